// The core plug-in: refuses to load beside a too old decorative provider, and
// declares the core's classes and the interfaces it adds to the host's.
#include "contracts/TslMgrID.h"
#include "core/TslMgrRefusedRelease.h"
#include "contracts/TslMgrScriptID.h"
#include "host/commands/CommandIDs.h"
#include "host/model/DocSignals.h"
#include "host/model/FormatVersion.h"
#include "host/model/ModelIDs.h"
#include "host/objects/HostIDs.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/script/IScriptProvider.h"
#include "host/ui/CAlert.h"

namespace {

// A decorative provider of 1.1 or older stops the core from loading.
constexpr TslMgrRefusedRelease kCoreRefusesQltr1{kQltr1PluginID, 1, 1};

class TslMgrPlugIn : public PlugIn {
 public:
  TslMgrPlugIn() : PlugIn(kTslMgrPluginID, "OrvaneTessalyModel", 1, 0) {}

  bool16 Load(ISession* session) override {
    bool16 result = PlugIn::Load(session);
    if (IsRefusedRelease(session, kCoreRefusesQltr1)) {
      host::ShowSystemNotice("Error",
                             "ERROR: You are using an older version of Quiltra that is not compatible with "
                             "Tessaly.  Tessaly will not load.  Please download the latest version of Quiltra "
                             "from " kQltr1DownloadPage,
                             "OK");
      return kFalse;
    }
    return result;
  }

  void DeclareResources(host::ObjectModel& om) override {
    PluginID me = GetPluginID();
    // Documents store the core's data in format 2.1 (older ones are converted on opening).
    host::SetFormatVersion(me, {2, 1});
    om.AddInToClass(kUtilsBoss, IID_ITSLMGRPRIVATEUTILS, kTslMgrPrivateUtilsImpl, me);
    om.AddInToClass(kUtilsBoss, IID_ITSLMGRUTILS, kTslMgrUtilsImpl, me);
    om.AddInToClass(kUtilsBoss, IID_ITSLMGRPRESETUTILS, kTslMgrPresetUtilsImpl, me);
    // Presets live per workspace: the application's and each document's.
    om.AddInToClass(kWorkspaceBoss, IID_ITSLMGRSTYLENAMETABLE, kTslMgrStyleNameTableImpl, me);
    om.AddInToClass(kDocWorkspaceBoss, IID_ITSLMGRSTYLENAMETABLE, kTslMgrStyleNameTableImpl, me);
    // The barcode options live with the application defaults.
    om.AddInToClass(kWorkspaceBoss, IID_ITSLMGRBARCODEOPTIONS, kTslMgrBarCodeOptionsImpl, me);
    // Swatch tracking: the application's and each document's swatch list.
    om.AddInToClass(kWorkspaceBoss, IID_ITSLMGRSWATCHESOBSERVER, kTslMgrSwatchesObserverImpl, me);
    om.AddInToClass(kDocWorkspaceBoss, IID_ITSLMGRSWATCHESOBSERVER, kTslMgrSwatchesObserverImpl, me);
    om.DeclareClass(kTslMgrDocResponderServiceBoss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrDocResponderServiceProviderImpl},
                     {IID_IRESPONDER, kTslMgrDocResponderImpl},
                     {IID_IBOOLDATA, kBoolDataImpl}});
    om.DeclareClass(kTslMgrPresetBoss, kInvalidClass, me,
                    {{IID_ITSLMGRPRESET, kTslMgrPresetPersistImpl}, {IID_ISCRIPT, kTslMgrPresetScriptImpl}});
    om.AddInToClass(kSessionBoss, IID_ITSLMGRDATAACCESSOR, kTslMgrDataAccessorImpl, me);
    om.AddInToClass(kSessionBoss, IID_ITSLMGRERRORMESSAGECACHE, kTslMgrErrorMessageCacheImpl, me);
    // Every frame carries its pattern data; the panel's transient pattern-data boss carries one too.
    om.AddInToClass(kSplineItemBoss, IID_ITSLMGRDATA, kTslMgrDataPersistImpl, me);
    om.DeclareClass(kTslMgrPatternDataBoss, kInvalidClass, me, {{IID_ITSLMGRDATA, kTslMgrDataImpl}});
    // The selection suite: the abstract half on the abstract selection, the
    // concrete half on the layout and the text selection.
    om.AddInToClass(kAbstractSelectionBoss, IID_ITSLMGRSUITE, kTslMgrSuiteASBImpl, me);
    om.AddInToClass(kLayoutSelectionBoss, IID_ITSLMGRSUITE, kTslMgrSuiteLayoutCSBImpl, me);
    om.AddInToClass(kTextSelectionBoss, IID_ITSLMGRSUITE, kTslMgrSuiteLayoutCSBImpl, me);
    DeclareCommands(om, me);
    // Script access: the providers the host's script dispatch finds by their service.
    om.DeclareClass(kTslMgrScriptProviderBoss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrScriptServiceProviderImpl},
                     {IID_ISCRIPTPROVIDER, kTslMgrScriptProviderImpl}});
    om.DeclareClass(kTslMgrPresetScriptProviderBoss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrScriptServiceProviderImpl},
                     {IID_ISCRIPTPROVIDER, kTslMgrPresetScriptProviderImpl}});
    om.DeclareClass(kTslMgrPresetScriptProvider50Boss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrScriptServiceProviderImpl},
                     {IID_ISCRIPTPROVIDER, kTslMgrPresetScriptProvider50Impl}});
    om.DeclareClass(kTslMgrPatternProviderBoss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrServiceProviderImpl},
                     {IID_ITSLMGRPATTERNPROVIDER, kTslMgrPatternProviderImpl}});
    om.DeclareClass(kTslMgrStartupShutdownBoss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrStartupServiceProviderImpl},
                     {IID_ISTARTUPSHUTDOWN, kTslMgrStartupShutdownResponderImpl}});
    om.DeclareClass(kTslMgrErrorStringServiceBoss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrErrorStringServiceProviderImpl},
                     {IID_IERRORSTRINGSERVICE, kTslMgrErrorStringServiceImpl}});
    om.DeclareClass(kTslMgrConversionProviderBoss, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, kTslMgrConversionServiceProviderImpl},
                     {IID_ICONVERSIONPROVIDER, kTslMgrConversionProviderImpl}});
  }

  // The core's commands with the data interfaces of their bosses.
  static void DeclareCommands(host::ObjectModel& om, PluginID me) {
    om.DeclareClass(kTslMgrSetDataCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrSetDataCmdImpl}, {IID_ITSLMGRDATA, kTslMgrDataImpl}});
    om.DeclareClass(kTslMgrSetParamCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrSetParamCmdImpl},
                     {IID_IINTDATA, kIntDataImpl},
                     {IID_ITSLMGRPARAMTYPEDATA, kTslMgrParamTypeDataImpl},
                     {IID_ISTRINGDATA, kTslMgrStringDataImpl},
                     {IID_IUIDDATA, kUIDDataImpl},
                     {IID_ITSLMGRERRORSTRINGDATA, kTslMgrStringDataImpl}});
    om.DeclareClass(kTslMgrMakeLinkCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrMakeLinkCmdImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
    om.DeclareClass(kTslMgrInitPatternDataCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrInitPatternDataCmdImpl}, {IID_ISTRINGDATA, kTslMgrStringDataImpl}});
    om.DeclareClass(kTslMgrSetIsLinkedToPatternCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrSetIsLinkedToPatternCmdImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
    // The command's own table holds the options to copy; it is never stored.
    om.DeclareClass(kTslMgrChangeOptionsCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrChangeOptionsCmdImpl},
                     {IID_ITSLMGRBARCODEOPTIONS, kTslMgrBarCodeOptionsImpl}});
    DeclarePresetCommands(om, me);
  }

  static void DeclarePresetCommands(host::ObjectModel& om, PluginID me) {
    // The add command hands back the new preset in its UID data.
    om.DeclareClass(kTslMgrAddPresetCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrAddPresetCmdImpl},
                     {IID_ITSLMGRPRESET, kTslMgrPresetImpl},
                     {IID_IUIDDATA, kUIDDataImpl}});
    om.DeclareClass(kTslMgrDeletePresetCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrDeletePresetCmdImpl}, {IID_IUIDLISTDATA, kUIDListDataImpl}});
    om.DeclareClass(kTslMgrSetPresetParamCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrSetPresetParamCmdImpl}, {IID_ITSLMGRPARAMDATA, kTslMgrParamDataImpl}});
    om.DeclareClass(kTslMgrSetPresetPatternCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrSetPresetPatternCmdImpl}, {IID_ISTRINGDATA, kTslMgrStringDataImpl}});
    om.DeclareClass(kTslMgrSetPresetNameCmdBoss, kInvalidClass, me,
                    {{IID_ICOMMAND, kTslMgrSetPresetNameCmdImpl}, {IID_ISTRINGDATA, kTslMgrStringDataImpl}});
  }

  std::vector<ClassID> ServiceProviderClasses() const override {
    return {kTslMgrPatternProviderBoss, kTslMgrStartupShutdownBoss, kTslMgrErrorStringServiceBoss,
            kTslMgrConversionProviderBoss, kTslMgrDocResponderServiceBoss, kTslMgrScriptProviderBoss,
            kTslMgrPresetScriptProviderBoss, kTslMgrPresetScriptProvider50Boss};
  }
};

TslMgrPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
