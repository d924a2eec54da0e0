/*
 * Gives the core's services, interfaces, classes, implementations and error codes the numbers by
 * which the host and the core's code look them up. Numbers repeat between kinds and equal numbers
 * do not make a pair: 0xA9B30 is both kTslMgrStartupServiceProviderImpl and
 * kTslMgrPatternProviderBoss. The lists are not in numeric order, and contracts/TslMgrScriptID.h
 * takes class, implementation and error numbers from the same range, so a new ID has to be checked
 * against both headers.
 */
#pragma once
// IDs of the core plug-in OrvaneTessalyModel. These numbers are written into
// documents and resources and do not change.
#include "host/base/IDs.h"
#include "host/base/Types.h"

// The core's string keys, such as the command name in TslMgrAddPresetCmd, begin with this same
// number, and the conversion provider puts this ID into its format versions.
constexpr PluginID kTslMgrPluginID{0xA9B00};

// Services
constexpr ServiceID kTslMgrPatternProviderService{0xA3201};
constexpr ServiceID kTslMgrErrorMessageService{0xA9B00};

// Interfaces
constexpr PMIID IID_ITSLMGRDATA{0xA9B00};
constexpr PMIID IID_ITSLMGRSUITE{0xA9B01};
constexpr PMIID IID_ITSLMGRUTILS{0xA9B02};
constexpr PMIID IID_ITSLMGRDATAACCESSOR{0xA9B03};
constexpr PMIID IID_ITSLMGRPARAMTYPEDATA{0xA9B04};
// Found on two objects: the workspace holds the stored table, and the change-options command
// carries the values that are copied into it.
constexpr PMIID IID_ITSLMGRBARCODEOPTIONS{0xA9B05};
constexpr PMIID IID_ITSLMGRSTYLENAMETABLE{0xA9B06};
// TslMgrAddPresetCmd queries this on itself for the preset to copy and asks for it again on the
// kTslMgrPresetBoss it creates in the database.
constexpr PMIID IID_ITSLMGRPRESET{0xA9B07};
constexpr PMIID IID_ITSLMGRPARAMDATA{0xA9B08};
constexpr PMIID IID_ITSLMGRPRESETUTILS{0xA9B09};
constexpr PMIID IID_ITSLMGRERRORSTRINGDATA{0xA9B0A};  // the host's string data, on the set-param command
constexpr PMIID IID_ITSLMGRPRIVATEUTILS{0xA9B0B};
constexpr PMIID IID_ITSLMGRSWATCHESOBSERVER{0xA9B0C};
constexpr PMIID IID_ITSLMGRERRORMESSAGEPROVIDER{0xA9B0D};
constexpr PMIID IID_ITSLMGRERRORMESSAGECACHE{0xA9B0E};
constexpr PMIID IID_ITSLMGRQUILTRAACCESS{0xA9B0F};  // on the session; the UI plug-in implements it
// Has the same number as kTslMgrPatternProviderService, outside the range of the other interfaces.
constexpr PMIID IID_ITSLMGRPATTERNPROVIDER{0xA3201};

// Classes
constexpr ClassID kTslMgrSetDataCmdBoss{0xA9B01};
constexpr ClassID kTslMgrDocResponderServiceBoss{0xA9B07};
constexpr ClassID kTslMgrSetParamCmdBoss{0xA9B0A};
constexpr ClassID kTslMgrPatternDataBoss{0xA9B0B};
constexpr ClassID kTslMgrChangeOptionsCmdBoss{0xA9B0C};
constexpr ClassID kTslMgrPresetBoss{0xA9B0D};
constexpr ClassID kTslMgrAddPresetCmdBoss{0xA9B0E};
constexpr ClassID kTslMgrSetPresetParamCmdBoss{0xA9B10};
constexpr ClassID kTslMgrDeletePresetCmdBoss{0xA9B11};
constexpr ClassID kTslMgrSetPresetPatternCmdBoss{0xA9B15};
constexpr ClassID kTslMgrSetPresetNameCmdBoss{0xA9B16};
constexpr ClassID kTslMgrMakeLinkCmdBoss{0xA9B12};
constexpr ClassID kTslMgrInitPatternDataCmdBoss{0xA9B18};
constexpr ClassID kTslMgrSetIsLinkedToPatternCmdBoss{0xA9B1B};

// Implementations
constexpr ImplementationID kTslMgrDataPersistImpl{0xA9B01};
// The transient holder, TslMgrData. The stored record of a page item goes by
// kTslMgrDataPersistImpl instead, and that is the one the conversion provider matches.
constexpr ImplementationID kTslMgrDataImpl{0xA9B02};
constexpr ImplementationID kTslMgrSetDataCmdImpl{0xA9B03};
constexpr ImplementationID kTslMgrSuiteASBImpl{0xA9B04};
constexpr ImplementationID kTslMgrSuiteLayoutCSBImpl{0xA9B05};
constexpr ImplementationID kTslMgrServiceProviderImpl{0xA9B09};
constexpr ImplementationID kTslMgrPatternProviderImpl{0xA9B0A};
constexpr ImplementationID kTslMgrUtilsImpl{0xA9B11};
constexpr ImplementationID kTslMgrDataAccessorImpl{0xA9B12};
constexpr ImplementationID kTslMgrSetParamCmdImpl{0xA9B13};
constexpr ImplementationID kTslMgrParamTypeDataImpl{0xA9B14};
constexpr ImplementationID kTslMgrChangeOptionsCmdImpl{0xA9B15};
// The table written under this ID has no version field and the conversion provider passes it over,
// so a change of its layout would need a conversion step of its own.
constexpr ImplementationID kTslMgrBarCodeOptionsImpl{0xA9B16};
constexpr ImplementationID kTslMgrSwatchesObserverImpl{0xA9B08};
constexpr ImplementationID kTslMgrDocResponderServiceProviderImpl{0xA9B0D};
constexpr ImplementationID kTslMgrDocResponderImpl{0xA9B0E};
constexpr ImplementationID kTslMgrStyleNameTableImpl{0xA9B17};
constexpr ImplementationID kTslMgrAddPresetCmdImpl{0xA9B18};
constexpr ImplementationID kTslMgrPresetImpl{0xA9B19};
// The conversion provider recognises a stored preset by this number and rewrites it in the step
// from 2.0 to 2.1 only.
constexpr ImplementationID kTslMgrPresetPersistImpl{0xA9B1A};
constexpr ImplementationID kTslMgrSetPresetParamCmdImpl{0xA9B1D};
constexpr ImplementationID kTslMgrDeletePresetCmdImpl{0xA9B20};
constexpr ImplementationID kTslMgrPresetUtilsImpl{0xA9B23};
constexpr ImplementationID kTslMgrSetPresetPatternCmdImpl{0xA9B24};
constexpr ImplementationID kTslMgrSetPresetNameCmdImpl{0xA9B25};
constexpr ImplementationID kTslMgrParamDataImpl{0xA9B1E};
constexpr ImplementationID kTslMgrMakeLinkCmdImpl{0xA9B21};
constexpr ImplementationID kTslMgrStringDataImpl{0xA9B26};
constexpr ImplementationID kTslMgrPrivateUtilsImpl{0xA9B28};
constexpr ImplementationID kTslMgrInitPatternDataCmdImpl{0xA9B29};
constexpr ImplementationID kTslMgrSetIsLinkedToPatternCmdImpl{0xA9B2D};
constexpr ImplementationID kTslMgrErrorMessageProviderImpl{0xA9B2E};
constexpr ImplementationID kTslMgrErrorMessageCacheImpl{0xA9B2F};
constexpr ImplementationID kTslMgrStartupShutdownResponderImpl{0xA9B07};
constexpr ImplementationID kTslMgrErrorStringServiceImpl{0xA9B22};
constexpr ImplementationID kTslMgrConversionProviderImpl{0xA9B27};
// Implementations and classes that only the core's resources name
constexpr ImplementationID kTslMgrStartupServiceProviderImpl{0xA9B30};
constexpr ImplementationID kTslMgrErrorStringServiceProviderImpl{0xA9B31};
constexpr ClassID kTslMgrPatternProviderBoss{0xA9B30};
constexpr ClassID kTslMgrStartupShutdownBoss{0xA9B31};
constexpr ClassID kTslMgrErrorStringServiceBoss{0xA9B32};
constexpr ImplementationID kTslMgrConversionServiceProviderImpl{0xA9B3A};
constexpr ClassID kTslMgrConversionProviderBoss{0xA9B3A};

// Where the notice that refuses loading beside an old Quiltra sends the user.
#define kQltr1DownloadPage "https://www.orvane.example/quiltra/download"

// Error codes
constexpr ErrorCode kTslMgrPatternNameNotFoundError = 0xA9B07;
constexpr ErrorCode kTslMgrFontFamilyNotFoundError = 0xA9B0C;
// A pattern's values that its drawing could not finish on the frame; the
// host's error string says which.
constexpr ErrorCode kTslMgrValuesNotDrawableError = 0xA9B09;
