// Adds a stored preset to a workspace: the command's preset gives its name
// and pattern; the new preset's UID comes back in the command's UID data.
// Nothing made is a failure: the caller is told, and nothing is created.
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/commands/ICommand.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrAddPresetCmd : public Command {
 public:
  explicit TslMgrAddPresetCmd(IPMUnknown* boss) : Command(boss) {}
  Undoability GetUndoability() const override { return kAutoUndo; }

  void Do() override {
    InterfacePtr<ITslMgrPreset> source(this, IID_ITSLMGRPRESET);
    IDataBase* db = items_.GetDataBase();
    if (items_.IsEmpty() || !db || !source) return Fail(nullptr);
    InterfacePtr<ITslMgrStyleNameTable> table(db, items_[0], IID_ITSLMGRSTYLENAMETABLE);
    if (!table) return Fail(nullptr);
    if (source->GetPresetName().IsEmpty()) return Fail("0xA9B00kPresetNameEmptyErrorKey");

    InterfacePtr<ITslMgrPreset> preset(static_cast<ITslMgrPreset*>(CreateObject(db, kTslMgrPresetBoss, IID_ITSLMGRPRESET)));
    UID uid = ::GetUID(preset);
    if (!preset || uid == kInvalidUID) return Fail(nullptr);
    preset->SetName(source->GetPresetName());
    preset->SetPattern(TslMgrPatternData(source->GetPattern()));
    // Colour parameters without a swatch take the default swatch of this database.
    preset->InitParams(db);
    table->AddStyle(uid);
    if (InterfacePtr<IUIDData> created(this, IID_IUIDDATA); created) created->Set(db, uid);
  }
  PMString* CreateName() override { return new PMString("0xA9B00kTslMgrAddPresetCmdNameKey"); }

 private:
  static void Fail(const char* key) {
    PMString message(key ? key : "");
    ErrorUtils::PMSetGlobalErrorCode(kFailure, key ? &message : nullptr);
  }
};

REGISTER_PMINTERFACE(TslMgrAddPresetCmd, kTslMgrAddPresetCmdImpl);
