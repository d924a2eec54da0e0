// Sets one parameter of a stored preset by its name, and with a colour its
// swatch. The swatch is taken only once the value is accepted; a refused
// value fails the command with the refusal text and changes nothing.
#include "contracts/ITslMgrParamData.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/TslMgrID.h"
#include "host/commands/ICommand.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrSetPresetParamCmd : public Command {
 public:
  explicit TslMgrSetPresetParamCmd(IPMUnknown* boss) : Command(boss) {}
  Undoability GetUndoability() const override { return kAutoUndo; }

  void Do() override {
    InterfacePtr<ITslMgrParamData> data(this, IID_ITSLMGRPARAMDATA);
    InterfacePtr<ITslMgrPreset> preset(items_.IsEmpty() ? UIDRef() : items_.GetRef(0), IID_ITSLMGRPRESET);
    if (!data || !preset) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
    int n = NumberOf(preset, data->GetParamName());
    PMString refusal;
    ErrorCode r = n > 0 ? preset->SetCurrentValue(n, data->GetParamValue(), &refusal) : kFailure;
    if (r != kSuccess) {
      if (n == 0) {
        refusal = PMString("0xA9B00kUnfoundParameterErrorKey");
        refusal.Translate();
        StringUtils::ReplaceStringParameters(&refusal, data->GetParamName());
      }
      return ErrorUtils::PMSetGlobalErrorCode(r, refusal.IsEmpty() ? nullptr : &refusal);
    }
    if (data->GetColorUID() == kInvalidUID) return;
    if (ErrorCode const coloured = preset->SetColorUID(n, data->GetColorUID()); coloured != kSuccess)
      ErrorUtils::PMSetGlobalErrorCode(coloured);
  }
  PMString* CreateName() override { return new PMString("0xA9B00kTslMgrSetPresetParamCmdNameKey"); }

 private:
  // The number of the parameter of that name key; 0 when there is none.
  static int NumberOf(ITslMgrPreset* preset, PMString const& name) {
    for (int n = 1; n <= preset->GetNumberOfParams(); ++n)
      if (PMString const* p = preset->GetParamName(n); p && *p == name) return n;
    return 0;
  }
};

REGISTER_PMINTERFACE(TslMgrSetPresetParamCmd, kTslMgrSetPresetParamCmdImpl);
