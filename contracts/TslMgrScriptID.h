/*
 * Lists what ties the script providers to the host: implementation and class IDs, the
 * four-character script IDs and the error codes. The implementation and class numbers continue
 * those of contracts/TslMgrID.h, where 0xA9B1B and 0xA9B1C are left free between
 * kTslMgrPresetPersistImpl and kTslMgrSetPresetParamCmdImpl. The error codes skip 0xA9B09, which
 * is kTslMgrValuesNotDrawableError there.
 */
#pragma once
// Script access to page items and presets: implementation and class IDs,
// script IDs and the codes the script providers return.
#include "host/base/IDs.h"
#include "host/base/Types.h"
#include "host/script/ScriptTypes.h"

constexpr ImplementationID kTslMgrScriptProviderImpl{0xA9B0F};
constexpr ImplementationID kTslMgrPresetScriptProviderImpl{0xA9B1B};
constexpr ImplementationID kTslMgrPresetScriptImpl{0xA9B1C};
constexpr ImplementationID kTslMgrPresetScriptProvider50Impl{0xA9B2C};
constexpr ImplementationID kTslMgrScriptServiceProviderImpl{0xA9B3B};
constexpr ClassID kTslMgrScriptProviderBoss{0xA9B3C};
constexpr ClassID kTslMgrPresetScriptProviderBoss{0xA9B3D};
constexpr ClassID kTslMgrPresetScriptProvider50Boss{0xA9B3E};

// Page items.
constexpr ScriptID p_TslPatternName = MakeScriptID("Tslp");
constexpr ScriptID p_TslPatternParams = MakeScriptID("pnpm");
constexpr ScriptID e_TslChangePatternParam = MakeScriptID("espp");
constexpr ScriptID p_TslParamName = MakeScriptID("pppn");
constexpr ScriptID p_TslParamValue = MakeScriptID("pppv");
// Presets.
constexpr ScriptID c_TslPreset = MakeScriptID("TSPR");
constexpr ScriptID e_TslDuplicatePreset = MakeScriptID("TSdu");
constexpr ScriptID e_TslApplyPreset = MakeScriptID("TSse");
// Differs from c_TslPreset only in the case of its last two letters, so the spelling must be kept
// exactly.
constexpr ScriptID p_TslPreset = MakeScriptID("TSpr");
constexpr ScriptID e_TslSetPresetParam = MakeScriptID("espr");

constexpr ErrorCode kTslMgrScriptNoInputError = 0xA9B00;
constexpr ErrorCode kTslMgrScriptNoParamNameError = 0xA9B01;
constexpr ErrorCode kTslMgrScriptNoParamValueError = 0xA9B02;
constexpr ErrorCode kTslMgrScriptNoPatternDataError = 0xA9B03;
constexpr ErrorCode kTslMgrScriptNotAppliedError = 0xA9B04;
constexpr ErrorCode kTslMgrScriptUnknownParamError = 0xA9B05;
constexpr ErrorCode kTslMgrScriptLinkFailedError = 0xA9B06;
// Equal to kTslMgrPatternNameNotFoundError, so a caller cannot tell the two apart by number.
constexpr ErrorCode kTslMgrScriptUnknownPatternError = 0xA9B07;
constexpr ErrorCode kTslMgrScriptNoPresetError = 0xA9B0A;
constexpr ErrorCode kTslMgrScriptPresetExistsError = 0xA9B0B;
