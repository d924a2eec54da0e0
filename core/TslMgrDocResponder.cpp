// Answers the document signals: around an opening it keeps the interchange
// flag (the boss's bool data) and regenerates an interchange document's
// patterns, loads every page item's pattern data and starts swatch tracking;
// before closing it stops it. A new document gets the application's presets
// and swatch tracking too.
#include <vector>

#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "contracts/ITslMgrUtils.h"
#include "contracts/TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/DocSignals.h"
#include "host/model/IDocument.h"
#include "host/model/ISubject.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

class TslMgrDocResponderServiceProvider : public CServiceProvider {
 public:
  explicit TslMgrDocResponderServiceProvider(IPMUnknown* boss)
      : CServiceProvider(boss),
        ids_{kBeforeOpenDocSignalResponderService, kAfterOpenDocSignalResponderService,
             kBeforeCloseDocSignalResponderService, kNewDocSignalResponderService} {}
  void GetName(PMString* name) override {
    if (name) *name = PMString("TslMgr Doc Responder service", PMString::kNotTranslatable);
  }
  ServiceID GetServiceID() override { return ids_.front(); }
  bool16 HasMultipleIDs() const override { return kTrue; }
  void GetServiceIDs(std::vector<ServiceID>& ids) override { ids.insert(ids.end(), ids_.begin(), ids_.end()); }

 private:
  std::vector<ServiceID> ids_;
};

REGISTER_PMINTERFACE(TslMgrDocResponderServiceProvider, kTslMgrDocResponderServiceProviderImpl);

class TslMgrDocResponder : public CResponder {
 public:
  explicit TslMgrDocResponder(IPMUnknown* boss) : CResponder(boss) {}

  void Respond(ISignalMgr* signal) override {
    InterfacePtr<IDocumentSignalData> data(signal, IID_IDOCUMENTSIGNALDATA);
    if (!signal || !data) return;
    UIDRef const doc = data->GetDocument();
    ServiceID const service = signal->GetSignalServiceID();
    InterfacePtr<IBoolData> skip(data->GetObject(), IID_ISIGNALSKIPQUERY);
    if ((skip && skip->GetBool()) || service == kInvalidService) return;
    GlobalErrorStatePreserver keep;  // nothing done here fails the host's own opening or closing
    if (service == kBeforeOpenDocSignalResponderService) {
      // Without the responder registered there is no flag to clear.
      if (Utils<ITslMgrPrivateUtils> utils; utils) (void)utils->SetAfterDocResponderINXState(0);
    } else if (service == kAfterOpenDocSignalResponderService) {
      dropPresetsWithoutPattern(doc);
      checkForINXDocument(doc);
      if (Utils<ITslMgrUtils> utils; utils) utils->VisitAllPatterns(doc, kCheckAppliedMode);
      attachDocObserver(doc);
    } else if (service == kBeforeCloseDocSignalResponderService) {
      detachDocObserver(doc);
    } else if (service == kNewDocSignalResponderService) {
      copyPresetsToDoc(doc);
      attachDocObserver(doc);
    }
  }

 private:
  ErrorCode checkForINXDocument(UIDRef const& doc) {
    InterfacePtr<IBoolData> flag(this, IID_IBOOLDATA);
    if (!flag) return kFailure;
    if (!flag->GetBool()) return kSuccess;
    if (Utils<ITslMgrUtils> utils; utils) utils->VisitAllPatterns(doc, kRefreshPatternMode);
    flag->Set(kFalse);
    return kSuccess;
  }

  static InterfacePtr<IWorkspace> WorkspaceOf(UIDRef const& doc) {
    InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
    if (!doc.GetDataBase() || !document) return {};
    return InterfacePtr<IWorkspace>(document->GetDocWorkSpace(), IID_IWORKSPACE);
  }

  static ErrorCode attachDocObserver(UIDRef const& doc) { return reachDocObserver(doc, true); }
  static ErrorCode detachDocObserver(UIDRef const& doc) { return reachDocObserver(doc, false); }

  static ErrorCode reachDocObserver(UIDRef const& doc, bool attach) {
    InterfacePtr<IObserver> observer(WorkspaceOf(doc), IID_ITSLMGRSWATCHESOBSERVER);
    if (!observer) return kFailure;
    if (attach) observer->AutoAttach();
    else observer->AutoDetach();
    return kSuccess;
  }

  // A preset whose stored record could not be read (dropped when the document
  // was converted) has no name and no pattern: it leaves the table as well, so
  // nothing lists it and the presets after it still load.
  static void dropPresetsWithoutPattern(UIDRef const& doc) {
    InterfacePtr<IWorkspace> ws = WorkspaceOf(doc);
    InterfacePtr<ITslMgrStyleNameTable> table(ws, IID_ITSLMGRSTYLENAMETABLE);
    if (!table) return;
    std::vector<UID> ghosts;
    for (int32 i = 0; i < table->GetNumStyles(); ++i) {
      UID const uid = table->GetNthStyle(i);
      InterfacePtr<ITslMgrPreset> preset(doc.GetDataBase(), uid, IID_ITSLMGRPRESET);
      if (!preset || preset->GetPatternName().IsEmpty()) ghosts.push_back(uid);
    }
    for (UID uid : ghosts) table->RemoveStyle(uid);
  }

  // Every application preset, in table order, without replacing; the first failure ends it.
  static void copyPresetsToDoc(UIDRef const& doc) {
    InterfacePtr<IWorkspace> target = WorkspaceOf(doc);
    InterfacePtr<IWorkspace> session(GetExecutionContextSession()->QueryWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(session, IID_ITSLMGRSTYLENAMETABLE);
    Utils<ITslMgrPresetUtils> presets;
    if (!target || !table || !presets) return;
    for (int32 i = 0; i < table->GetNumStyles(); ++i) {
      UIDRef const preset(session->GetDataBase(), table->GetNthStyle(i));
      if (presets->CopyPreset(preset, session, target, 0) != kSuccess) break;
    }
  }
};

REGISTER_PMINTERFACE(TslMgrDocResponder, kTslMgrDocResponderImpl);
