/*
 * Finds or makes, in a target database, the swatch that stands for one of another database, and
 * rewrites a pattern's colour parameters to use it. TakeSwatchesInto walks the parameters and
 * calls TakeSwatchInto for each colour; this uses SameColour to judge a swatch of the same name
 * before it copies one. A default swatch taken as a last resort is reported through a flag, and
 * the callers decide whether to warn the user.
 */
#include "core/TslMgrPresetSwatches.h"

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrUtils.h"
#include "host/model/IDataBase.h"
#include "host/model/ISwatch.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {

// Two swatches draw the same when their colour space, components, tint and
// spot kind agree.
bool SameColour(UIDRef const& a, UIDRef const& b) {
  InterfacePtr<IColorData> ca(a, IID_ICOLORDATA), cb(b, IID_ICOLORDATA);
  InterfacePtr<IRenderingObject> ra(a, IID_IRENDERINGOBJECT), rb(b, IID_IRENDERINGOBJECT);
  // When a colour can't be read the swatches count as different, which leads to a copy and not to
  // a wrong match.
  if (!ca || !cb || !ra || !rb) return false;
  if (ca->GetColorSpace() != cb->GetColorSpace() || ca->GetColorData() != cb->GetColorData()) return false;
  if (bool(ra->IsSpot()) != bool(rb->IsSpot())) return false;
  InterfacePtr<ITintData> ta(a, IID_ITINTDATA), tb(b, IID_ITINTDATA);
  // With -1 for a missing tint, two swatches without tint data agree, while one without and one
  // with a tint of 50 differ.
  PMReal const tintA = ta ? ta->GetTint() : PMReal(-1), tintB = tb ? tb->GetTint() : PMReal(-1);
  return tintA == tintB;
}

}  // namespace

namespace mossgate {

// The flag must not be null. It is only ever set to true, never cleared, so the caller starts it
// as false.
UID TakeSwatchInto(UIDRef const& source, IDataBase* target, bool* substituted) {
  Utils<ISwatchUtils> swatches;
  if (!swatches || !target) return kInvalidUID;
  InterfacePtr<ISwatchList> list(swatches->QuerySwatchList(target));
  IDataBase* from = source.GetDataBase();
  if (list && from && from->IsValidUID(source.GetUID())) {
    // "None" is every list's own reserved swatch.
    if (source.GetUID() == swatches->GetNoneSwatchUID(from)) return swatches->GetNoneSwatchUID(target);
    // A swatch the target already has, by name and colour, is used as it is:
    // copying it again would leave "Black 2", "Black 3" ... behind.
    UID const same = swatches->FindSwatch(target, swatches->GetSwatchName(source));
    if (same != kInvalidUID && SameColour(source, UIDRef(target, same))) return same;
    if (swatches->CanSwatchBeCopied(source, list)) {
      UIDList copies = swatches->CopySwatches(UIDList(source), list, PMString());
      if (!copies.IsEmpty()) return copies[0];
    }
  }
  *substituted = true;
  return swatches->GetDefaultSwatchUID(target);
}

void TakeSwatchesInto(TslMgrPatternData* pattern, IDataBase* from, UIDRef const& targetWorkspace, bool* substituted) {
  IDataBase* to = targetWorkspace.GetDataBase();
  if (!pattern || !from || !to || from == to) return;
  Utils<ITslMgrUtils> utils;
  for (int n = 1; n <= int(pattern->m_Params.size()); ++n) {
    TslMgrParamInfo const* param = pattern->FindParam(n);
    if (!param || param->GetParamType() != ITslMgrData::kColorParam || param->GetColorUID() == kInvalidUID) continue;
    // A fresh flag for each parameter: only a parameter whose own swatch was substituted gets new
    // colour text.
    bool substitute = false;
    UID const swatch = TakeSwatchInto(UIDRef(from, param->GetColorUID()), to, &substitute);
    if (substitute && utils) {
      PMString const colour = utils->ConverColorToPostscript(swatch, targetWorkspace);
      if (!colour.IsEmpty()) (void)pattern->SetParam(n, colour, nullptr);
    }
    (void)pattern->SetParamColor(n, swatch);
    *substituted = *substituted || substitute;
  }
}

void WarnSwatchColourUnusable() {
  constexpr int32 kApplyColorWarningID = 0xA9B00;
  CAlert::WarningAlertWithDontShowAgain(PMString("0xA9B00kApplyColorWarningKey"), kApplyColorWarningID, 0, 2,
                                        PMString(), PMString(), PMString(), 1);
}

}  // namespace mossgate
