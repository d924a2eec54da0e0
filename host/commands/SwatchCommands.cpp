/*
 * Implements the delete and edit swatch commands and registers them with the object model. Each
 * command's Do first has the shared base class resolve the workspace from the command's UID data
 * and check the items against that workspace's swatch list; only then does it change a swatch. The
 * base keeps the workspace it found, and the notification uses it to reach the subject, so Do has
 * to run before DoNotify. Observers are handed the command itself and can read its items and data
 * from it.
 */
#include "host/commands/SwatchCommands.h"

#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/ISubject.h"
#include "host/model/ModelImpls.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommand.h"
#include "host/commands/ICommandData.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {
namespace {

class SwatchReplacementDataImpl : public CPMUnknown<ISwatchReplacementData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(UID swatch) override { uid_ = swatch; }
  UID GetReplacementSwatch() const override { return uid_; }
  // Stays kInvalidUID until Set is called. DeleteSwatchCmd::Do does not read it; it travels on the
  // command for observers to query.
  UID uid_ = kInvalidUID;
};

// What both commands share: the workspace, its list, the swatches, and telling the list's observers.
class SwatchCmd : public Command {
 public:
  using Command::Command;
  void DoNotify() override {
    InterfacePtr<ISubject> subject(workspace_, IID_ISUBJECT);
    if (subject) subject->ModelChange(ClassOf(), IID_IRENDERINGOBJECT, static_cast<ICommand*>(this));
  }

 protected:
  virtual ClassID ClassOf() const = 0;
  // The workspace's list when every item is one of its own, ordinary swatches.
  InterfacePtr<ISwatchList> CheckedList() {
    // Sets workspace_ as a side effect, which DoNotify depends on.
    InterfacePtr<IUIDData> ws(this, IID_IUIDDATA);
    workspace_ = ws ? ws->GetRef() : UIDRef();
    InterfacePtr<ISwatchList> list(workspace_, IID_ISWATCHLIST);
    // A UID has meaning only within its database, so items from another one are refused before
    // their numbers are compared with the list. An empty item list is a failure too.
    if (!list || items_.IsEmpty() || items_.GetDataBase() != workspace_.GetDataBase()) return {};
    for (UID s : items_.UIDs()) {
      if (s == list->GetNoneSwatchUID() || s == list->GetDefaultSwatchUID()) return {};
      bool listed = false;
      for (int32 i = 0; i < list->GetSwatchCount() && !listed; ++i) listed = list->GetNthSwatchUID(i) == s;
      if (!listed) return {};
    }
    return list;
  }
  UIDRef workspace_;
};

class DeleteSwatchCmd : public SwatchCmd {
 public:
  using SwatchCmd::SwatchCmd;
  void Do() override {
    // The whole item list is checked before the first removal, so one reserved or unlisted swatch
    // fails the command with nothing deleted.
    InterfacePtr<ISwatchList> list = CheckedList();
    if (!list) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
    for (UID s : items_.UIDs()) {
      // The list entry goes first, so that the list does not hold the UID of an object already
      // deleted.
      list->RemoveSwatch(s);
      items_.GetDataBase()->DeleteUID(s);
    }
  }
  PMString* CreateName() override { return new PMString("Delete Swatch", PMString::kNotTranslatable); }

 private:
  ClassID ClassOf() const override { return kDeleteSwatchCmdBoss; }
};

class EditSwatchCmd : public SwatchCmd {
 public:
  using SwatchCmd::SwatchCmd;
  void Do() override {
    InterfacePtr<ISwatchList> list = CheckedList();
    InterfacePtr<IColorData> colour(this, IID_ICOLORDATA);
    InterfacePtr<ITintData> tint(this, IID_ITINTDATA);
    if (!list || !colour || !tint) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
    for (UID s : items_.UIDs()) {
      InterfacePtr<IColorData> c(items_.GetDataBase(), s, IID_ICOLORDATA);
      InterfacePtr<ITintData> t(items_.GetDataBase(), s, IID_ITINTDATA);
      if (!c || !t) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
      c->SetColorData(colour->GetColorSpace(), colour->GetColorData());
      t->SetTint(tint->GetTint());
    }
  }
  PMString* CreateName() override { return new PMString("Edit Swatch", PMString::kNotTranslatable); }

 private:
  ClassID ClassOf() const override { return kEditSwatchCmdBoss; }
};

}  // namespace

void DeclareSwatchCommandClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<SwatchReplacementDataImpl>(kSwatchReplacementDataImpl, h);
  om.Register<DeleteSwatchCmd>(kDeleteSwatchCmdImpl, h);
  om.Register<EditSwatchCmd>(kEditSwatchCmdImpl, h);
  // Do and CheckedList query these interfaces on the command itself; without the IUIDData entry
  // here, or the colour and tint entries below, the command would fail.
  om.DeclareClass(kDeleteSwatchCmdBoss, kInvalidClass, h,
                  {{IID_ICOMMAND, kDeleteSwatchCmdImpl},
                   {IID_IUIDDATA, kUIDDataImpl},
                   {IID_ISWATCHREPLACEMENTDATA, kSwatchReplacementDataImpl}});
  om.DeclareClass(kEditSwatchCmdBoss, kInvalidClass, h,
                  {{IID_ICOMMAND, kEditSwatchCmdImpl},
                   {IID_IUIDDATA, kUIDDataImpl},
                   {IID_ICOLORDATA, kColorDataImpl},
                   {IID_ITINTDATA, kTintDataImpl}});
}

}  // namespace host
