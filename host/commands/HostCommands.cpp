// Command data implementations and the host's own commands.
#include "host/commands/HostCommands.h"

#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/base/ErrorUtils.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/model/Layout.h"
#include "host/model/ModelImpls.h"
#include "host/model/ModelIDs.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {
namespace {

class IntDataImpl : public CPMUnknown<IIntData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(int32 v) override { v_ = v; }
  int32 GetInt() const override { return v_; }
  int32 v_ = 0;
};

class BoolDataImpl : public CPMUnknown<IBoolData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(bool16 v) override { v_ = v ? kTrue : kFalse; }
  bool16 GetBool() const override { return v_; }
  bool16 v_ = kFalse;
};

class UIDDataImpl : public CPMUnknown<IUIDData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(const UIDRef& r) override { ref_ = r; }
  void Set(IDataBase* db, UID uid) override { ref_ = UIDRef(db, uid); }
  const UIDRef& GetRef() const override { return ref_; }
  IDataBase* GetItemDataBase() const override { return ref_.GetDataBase(); }
  UID GetItemUID() const override { return ref_.GetUID(); }
  UIDRef ref_;
};

class UIDListDataImpl : public CPMUnknown<IUIDListData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(const UIDList& l) override { list_ = l; }
  const UIDList& GetRef() const override { return list_; }
  UIDList list_;
};

class StringDataImpl : public CPMUnknown<IStringData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(const PMString& s) override { s_ = s; }
  const PMString& GetString() const override { return s_; }
  PMString s_;
};

class NewPageItemCmdDataImpl : public CPMUnknown<INewPageItemCmdData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(ClassID cls, const PMRect& r) override { cls_ = cls; r_ = r; }
  ClassID GetClass() const override { return cls_; }
  const PMRect& GetBounds() const override { return r_; }
  ClassID cls_ = kSplineItemBoss;
  PMRect r_;
};

void Fail() { ErrorUtils::PMSetGlobalErrorCode(kFailure); }

// Every item must exist; an empty list fails too.
bool CheckItems(const UIDList& items) {
  if (items.IsEmpty() || !items.GetDataBase()) return false;
  for (UID u : items.UIDs())
    if (!items.GetDataBase()->IsValidUID(u)) return false;
  return true;
}

class DeleteUIDCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    if (!CheckItems(items_)) return Fail();
    for (UID u : items_.UIDs())
      if (items_.GetDataBase()->DeleteUID(u) != kSuccess) return Fail();
  }
  PMString* CreateName() override { return new PMString("Delete UID", PMString::kNotTranslatable); }
};

class DeletePageItemCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    if (!CheckItems(items_)) return Fail();
    for (int32 i = 0; i < items_.Length(); ++i) {
      // An item inside one deleted earlier is gone already.
      if (!items_.GetDataBase()->IsValidUID(items_[i])) continue;
      if (DeletePageItem(items_.GetRef(i)) != kSuccess) return Fail();
    }
  }
  PMString* CreateName() override { return new PMString("Delete Page Item", PMString::kNotTranslatable); }
};

class SetLockCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<IIntData> lock(this, IID_IINTDATA);
    if (!lock || !CheckItems(items_)) return Fail();
    for (int32 i = 0; i < items_.Length(); ++i) {
      InterfacePtr<IItemLockData> l(items_.GetRef(i), IID_IITEMLOCKDATA);
      if (l) l->SetLocked(lock->GetInt() != 0);
    }
  }
  PMString* CreateName() override {
    InterfacePtr<IIntData> lock(this, IID_IINTDATA);
    return new PMString(lock && lock->GetInt() ? "Lock" : "Unlock", PMString::kNotTranslatable);
  }
};

class NewPageItemCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<IUIDData> parent(this, IID_IUIDDATA);
    InterfacePtr<INewPageItemCmdData> data(this, IID_INEWPAGEITEMCMDDATA);
    if (!parent || !data || !parent->GetRef().ExistsInDB()) return Fail();
    UIDRef made = NewPageItem(data->GetClass(), parent->GetRef(), data->GetBounds());
    if (made == UIDRef::gNull) return Fail();
    items_ = UIDList(made);
  }
  PMString* CreateName() override { return new PMString("New Page Item", PMString::kNotTranslatable); }
};

// The path utilities make their rectangle through the new-page-item command.
class PathUtilsImpl : public CPMUnknown<IPathUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  UIDRef CreateRectangleSpline(const UIDRef& parent, const PMRect& rect, int32, bool16, int32,
                               const PMMatrix& m) override {
    if (!parent.ExistsInDB()) return UIDRef::gNull;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
    InterfacePtr<IUIDData> data(cmd, IID_IUIDDATA);
    InterfacePtr<INewPageItemCmdData> item(cmd, IID_INEWPAGEITEMCMDDATA);
    if (!cmd || !data || !item) return UIDRef::gNull;
    PMPoint a = m.Transform(PMPoint(rect.left, rect.top)), b = m.Transform(PMPoint(rect.right, rect.bottom));
    item->Set(kSplineItemBoss, PMRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
    data->Set(parent);
    if (CmdUtils::ProcessCommand(cmd) != kSuccess) return UIDRef::gNull;
    const UIDList* made = cmd->GetItemList();
    return made && made->Length() == 1 ? made->GetRef(0) : UIDRef::gNull;
  }
};

}  // namespace

void DeclareCommandClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<IntDataImpl>(kIntDataImpl, h);
  om.Register<BoolDataImpl>(kBoolDataImpl, h);
  om.Register<UIDDataImpl>(kUIDDataImpl, h);
  om.Register<UIDListDataImpl>(kUIDListDataImpl, h);
  om.Register<StringDataImpl>(kStringDataImpl, h);
  om.Register<NewPageItemCmdDataImpl>(kNewPageItemCmdDataImpl, h);
  om.Register<DeleteUIDCmd>(kDeleteUIDCmdImpl, h);
  om.Register<DeletePageItemCmd>(kDeletePageItemCmdImpl, h);
  om.Register<SetLockCmd>(kSetLockCmdImpl, h);
  om.Register<NewPageItemCmd>(kNewPageItemCmdImpl, h);
  om.DeclareClass(kDeleteUIDCmdBoss, kInvalidClass, h, {{IID_ICOMMAND, kDeleteUIDCmdImpl}});
  om.DeclareClass(kDeletePageItemCmdBoss, kInvalidClass, h, {{IID_ICOMMAND, kDeletePageItemCmdImpl}});
  om.DeclareClass(kDeleteCmdBoss, kInvalidClass, h, {{IID_ICOMMAND, kDeletePageItemCmdImpl}});
  om.DeclareClass(kSetLockPositionCmdBoss, kInvalidClass, h, {{IID_ICOMMAND, kSetLockCmdImpl}, {IID_IINTDATA, kIntDataImpl}});
  om.DeclareClass(kNewPageItemCmdBoss, kInvalidClass, h,
                  {{IID_ICOMMAND, kNewPageItemCmdImpl},
                   {IID_IUIDDATA, kUIDDataImpl},
                   {IID_INEWPAGEITEMCMDDATA, kNewPageItemCmdDataImpl}});
  om.Register<PathUtilsImpl>(kPathUtilsImpl, h);
  om.AddInToClass(kUtilsBoss, IID_IPATHUTILS, kPathUtilsImpl, h);
}

}  // namespace host
