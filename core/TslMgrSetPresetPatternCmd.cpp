// Gives a stored preset another pattern: the store's pattern of that name key
// with its default values. A name the store does not know changes nothing.
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommand.h"
#include "host/commands/ICommandData.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

class TslMgrSetPresetPatternCmd : public Command {
 public:
  explicit TslMgrSetPresetPatternCmd(IPMUnknown* boss) : Command(boss) {}
  Undoability GetUndoability() const override { return kAutoUndo; }

  void Do() override {
    InterfacePtr<ITslMgrPreset> preset(items_.IsEmpty() ? UIDRef() : items_.GetRef(0), IID_ITSLMGRPRESET);
    InterfacePtr<IStringData> name(this, IID_ISTRINGDATA);
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    if (!preset || !name || !accessor || !accessor->GetPattern(name->GetString()))
      return ErrorUtils::PMSetGlobalErrorCode(kFailure);
    preset->SetPattern(name->GetString());
    preset->InitParams(items_.GetDataBase());
  }
  PMString* CreateName() override { return new PMString("0xA9B00kTslMgrSetPresetPatternCmdNameKey"); }
};

REGISTER_PMINTERFACE(TslMgrSetPresetPatternCmd, kTslMgrSetPresetPatternCmdImpl);
