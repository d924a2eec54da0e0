// Copies the options carried by the command into a workspace's barcode
// options, then has the pattern store ask every provider again, so that a
// provider that reads the options builds its patterns with the new values.
#include "contracts/ITslMgrBarCodeOptions.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrPatternDataStore.h"
#include "host/commands/ICommand.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrChangeOptionsCmd : public Command {
 public:
  explicit TslMgrChangeOptionsCmd(IPMUnknown* boss) : Command(boss) {}
  Undoability GetUndoability() const override { return kRegularUndo; }

  void Do() override {
    if (items_.IsEmpty() || !items_.GetDataBase()) return;
    InterfacePtr<IWorkspace> workspace(items_.GetRef(0), IID_IWORKSPACE);
    if (!workspace) return;
    InterfacePtr<ITslMgrBarCodeOptions> target(workspace, IID_ITSLMGRBARCODEOPTIONS);
    if (!target) return;
    InterfacePtr<ITslMgrBarCodeOptions> source(this, IID_ITSLMGRBARCODEOPTIONS);
    if (!source) return;
    for (WidgetID const& id : source->GetIDs()) {
      PMString value;
      if (source->GetUnformattedOption(id, value) == kSuccess)
        target->AddOption(id, source->GetOptionType(id), value);
    }
    TslMgrPatternDataStore::Instance()->InitializePatterns();
  }
};

REGISTER_PMINTERFACE(TslMgrChangeOptionsCmd, kTslMgrChangeOptionsCmdImpl);
