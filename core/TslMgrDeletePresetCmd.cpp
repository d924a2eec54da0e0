// Deletes presets of a workspace: each is taken out of the table and deleted
// from the database. Only presets of the table are deleted; any other UID
// fails the command, which then deletes nothing.
#include "contracts/ITslMgrStyleNameTable.h"
#include "contracts/TslMgrID.h"
#include "host/commands/ICommand.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrDeletePresetCmd : public Command {
 public:
  explicit TslMgrDeletePresetCmd(IPMUnknown* boss) : Command(boss) {}
  Undoability GetUndoability() const override { return kAutoUndo; }

  void Do() override {
    IDataBase* db = items_.GetDataBase();
    if (!db || items_.IsEmpty()) return;
    InterfacePtr<ITslMgrStyleNameTable> table(db, items_[0], IID_ITSLMGRSTYLENAMETABLE);
    InterfacePtr<IUIDListData> doomed(this, IID_IUIDLISTDATA);
    if (!table || !doomed) return;
    for (UID uid : doomed->GetRef().UIDs()) {
      if (uid == kInvalidUID) break;
      if (!table->IsStyleInTable(uid)) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
      table->RemoveStyle(uid);
      if (db->DeleteUID(uid) != kSuccess) break;
    }
  }
  PMString* CreateName() override { return new PMString("0xA9B00kTslMgrDeletePresetCmdNameKey"); }
};

REGISTER_PMINTERFACE(TslMgrDeletePresetCmd, kTslMgrDeletePresetCmdImpl);
