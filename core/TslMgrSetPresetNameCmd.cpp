// Renames a stored preset and sorts its table again. A name that another
// preset of the workspace has (exactly, case-sensitive) is refused.
#include "contracts/ITslMgrPreset.h"
#include "contracts/TslMgrID.h"
#include "host/commands/ICommand.h"
#include "core/TslMgrPresetWorkspace.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/objects/PlugIn.h"

class TslMgrSetPresetNameCmd : public Command {
 public:
  explicit TslMgrSetPresetNameCmd(IPMUnknown* boss) : Command(boss) {}
  Undoability GetUndoability() const override { return kAutoUndo; }

  void Do() override {
    InterfacePtr<IStringData> name(this, IID_ISTRINGDATA);
    InterfacePtr<ITslMgrPreset> preset(items_.IsEmpty() ? UIDRef() : items_.GetRef(0), IID_ITSLMGRPRESET);
    if (!name || !preset) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
    InterfacePtr<ITslMgrStyleNameTable> table(mossgate::PresetWorkspaceOf(items_.GetDataBase()),
                                              IID_ITSLMGRSTYLENAMETABLE);
    if (!table) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
    PMString const& wanted = name->GetString();
    if (wanted.IsEmpty()) return Refuse("0xA9B00kPresetNameEmptyErrorKey");
    if (!wanted.IsEqual(preset->GetPresetName(), true) && table->FindByName(wanted) != kInvalidUID)
      return Refuse("0xA9B00kPresetNameAlreadyExistsErrorKey");
    preset->SetName(wanted);
    if (ErrorCode const sorted = table->SortStyleList(); sorted != kSuccess)
      return ErrorUtils::PMSetGlobalErrorCode(sorted);
  }
  PMString* CreateName() override { return new PMString("0xA9B00kTslMgrSetPresetNameCmdNameKey"); }

 private:
  static void Refuse(const char* key) {
    PMString message(key);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
  }
};

REGISTER_PMINTERFACE(TslMgrSetPresetNameCmd, kTslMgrSetPresetNameCmdImpl);
