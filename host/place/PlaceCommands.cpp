// The place gun, the import service, and the commands that import, place and
// transform items.

#include "host/place/FileBytes.h"
#include "host/place/FileUtils.h"
#include "host/place/IGeometryUtils.h"
#include "host/place/IImport.h"
#include "host/place/ILinks.h"
#include "host/place/IPlaceGun.h"
#include "host/place/PlaceClasses.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/interp/Interpreter.h"
#include "host/model/IDataBase.h"
#include "host/model/IPMStream.h"
#include "host/model/IPageItem.h"
#include "host/model/Layout.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"
#include "host/place/PlaceErrors.h"

namespace fs = std::filesystem;

namespace host {
namespace {

using place::Fail;
using place::Text;


// Files larger than this are not read into a document.
constexpr uintmax_t kMaxImportBytes = uintmax_t(256) << 20;

// The document's list of imported items that wait to be placed, in the order they were added. The
// first one is the front item. PreDirty comes before a change to the list, and calls that would
// change nothing return without it.
class PlaceGunImpl : public CPMUnknown<IPlaceGun>, public Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  bool16 IsLoaded() const override { return !items_.empty(); }
  int32 CountItems() const override { return int32(items_.size()); }
  UID GetFirstPlaceGunItemUID() const override { return items_.empty() ? kInvalidUID : items_.front(); }
  // Returns a copy, so a caller can walk the list while items are deleted or taken out of the gun.
  std::vector<UID> GetItems() const override { return items_; }
  void AddItem(UID item) override {
    PreDirty();
    items_.push_back(item);
  }
  // Takes out the first match only. A UID the gun does not hold is ignored, so callers need not
  // check first.
  void RemoveItem(UID item) override {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    PreDirty();
    items_.erase(it);
  }
  void Clear() override {
    if (items_.empty()) return;
    PreDirty();
    items_.clear();
  }
  // The same call reads and writes the list, so the UIDs are all that the gun stores.
  void ReadWrite(IPMStream* s, ImplementationID) override { s->XferUIDs(items_); }

 private:
  std::vector<UID> items_;
};

// ---- the import service

class ImportServiceProvider : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  ServiceID GetServiceID() override { return kImportService; }
};

// Two import switches, both on at first. The setters turn any nonzero value into kTrue, so the
// getters return nothing but kTrue or kFalse. They are not persistent and start afresh with each
// new object.
class ImportPreferencesImpl : public CPMUnknown<IImportPreferences> {
 public:
  using CPMUnknown::CPMUnknown;
  bool16 GetRetainFormat() const override { return retain_; }
  bool16 GetConvertQuotes() const override { return quotes_; }
  void SetRetainFormat(bool16 v) override { retain_ = v ? kTrue : kFalse; }
  void SetConvertQuotes(bool16 v) override { quotes_ = v ? kTrue : kFalse; }

 private:
  bool16 retain_ = kTrue, quotes_ = kTrue;
};

class ImportManagerImpl : public CPMUnknown<IImportManager> {
 public:
  using CPMUnknown::CPMUnknown;
  // Asks its own boss for the preferences, which works because DeclarePlaceCommandClasses puts
  // both interfaces on kImportProviderBoss.
  IImportPreferences* QueryImportPreferences() const override {
    return static_cast<IImportPreferences*>(QueryInterface(IID_IIMPORTPREFERENCES));
  }
};

// The arguments of ImportCmd, carried on the same boss as the command. Until Set is called the
// database is null, which ImportCmd refuses, and the target is kInvalidUID, the one value it
// accepts.
class ImportResourceCmdDataImpl : public CPMUnknown<IImportResourceCmdData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(IDataBase* db, const URI& uri, int32 uiFlags, bool16 retain, bool16 quotes, bool16 /*grid*/, UID target) override {
    db_ = db;
    uri_ = uri;
    ui_ = uiFlags;
    retain_ = retain;
    quotes_ = quotes;
    target_ = target;
  }
  IDataBase* GetDataBase() const override { return db_; }
  const URI& GetURI() const override { return uri_; }
  int32 GetUIFlags() const override { return ui_; }
  bool16 GetRetainFormat() const override { return retain_; }
  bool16 GetConvertQuotes() const override { return quotes_; }
  UID GetTarget() const override { return target_; }

 private:
  IDataBase* db_ = nullptr;
  URI uri_;
  int32 ui_ = 0;
  bool16 retain_ = kFalse, quotes_ = kFalse;
  UID target_ = kInvalidUID;
};

// Empties a place gun; items in it that were never placed are deleted.
void EmptyPlaceGun(IDataBase* db, IPlaceGun* gun) {
  // An item counts as placed once its hierarchy has a parent, and such an item is only dropped
  // from the list. One without a hierarchy counts as not placed, so IsValidUID has to sort out
  // UIDs that no longer exist.
  for (UID item : gun->GetItems()) {
    InterfacePtr<IHierarchy> h(db, item, IID_IHIERARCHY);
    bool placed = h && h->GetParentUID() != kInvalidUID;
    // Lets go of the item's interface before the item itself may be deleted.
    h.reset();
    if (!placed && db->IsValidUID(item)) DeletePageItem(UIDRef(db, item));
  }
  gun->Clear();
}

// Accepts text that starts with "%!" or data that starts with one four-byte mark. The bytes are
// compared as uchar because a plain char may be signed, and 0xC5 would then never match. Data
// shorter than either mark gives false.
bool LooksLikeEPS(const std::string& data) {
  if (data.compare(0, 2, "%!") == 0) return true;
  return data.size() >= 4 && uchar(data[0]) == 0xC5 && uchar(data[1]) == 0xD0 && uchar(data[2]) == 0xD3 &&
         uchar(data[3]) == 0xC6;
}

// Imports an EPS file as a new, parentless item with a link to the file, and leaves it as the only
// item in the place gun. PlaceItemInFrameCmd later gives it a parent. The tests of the file come
// before the first NewUID, so a refused file creates no objects and leaves the gun as it was.
class ImportCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<IImportResourceCmdData> data(this, IID_IIMPORTRESOURCECMDDATA);
    IDataBase* db = data ? data->GetDataBase() : nullptr;
    if (!db) return Fail("There is no document to import into");
    InterfacePtr<IPlaceGun> gun(db, db->GetRootUID(), IID_IPLACEGUN);
    if (!gun) return Fail("The document has no place gun");
    if (data->GetTarget() != kInvalidUID) return Fail("Importing into an item is not supported");

    fs::path file;
    if (!URIToFile(data->GetURI(), &file)) return Fail("\"" + data->GetURI().GetURI() + "\" does not name a file");
    std::string name = file.filename().string();
    std::error_code ec;
    if (!FileUtils::DoesFileExist(file) || FileUtils::IsDirectory(file)) return Fail("There is no file \"" + file.string() + "\"");
    // With an error code, file_size returns the largest uintmax_t on failure, so a size that
    // cannot be found out is refused here too. The limit is 256 * 1048576 = 268435456 bytes, and a
    // file of just that size still passes.
    if (fs::file_size(file, ec) > kMaxImportBytes) return Fail("The file \"" + name + "\" is too large to place");
    place::FileStamp stamp;
    // The bytes are read once and shared: the checks below use them through a reference, and
    // RememberImport takes them over at the end, together with the stamp filled in here.
    std::shared_ptr<const std::string> read = place::ReadFileBytes(file, &stamp);
    if (!read) return Fail("The file \"" + name + "\" cannot be read");
    const std::string& bytes = *read;
    if (!LooksLikeEPS(bytes)) return Fail("The file \"" + name + "\" is not an EPS file");

    PMRect box;
    if (!ReadBoundingBox(PostScriptView(bytes), &box))
      return Fail("The file \"" + name + "\" cannot be placed: it has no usable %%BoundingBox");
    // Run it as its preview would be made: artwork the interpreter stops on is refused.
    InterpreterResult run = Interpreter::Instance().RunEPS(bytes);
    if (!run) return Fail("The file \"" + name + "\" cannot be placed: " + run.errorMessage);

    UID item = db->NewUID(kEPSItem);
    InterfacePtr<IGraphicItemData> graphic(db, item, IID_IGRAPHICITEMDATA);
    InterfacePtr<IItemTransform> transform(graphic, IID_IITEMTRANSFORM);
    InterfacePtr<ILinkManager> links(db, db->GetRootUID(), IID_ILINKMANAGER);
    if (!graphic || !transform || !links) return Fail("The document cannot hold placed graphics");
    // The item gets no bytes of its own. While its link is in the kLinked state,
    // GetPlacedGraphicData goes to the file instead.
    graphic->Set(Text(name), {});
    // The inner box keeps the size of the bounding box but starts at 0,0. A box from 10,20 to
    // 110,70 becomes 0,0,100,50.
    transform->Set(PMRect(0, 0, box.Width(), box.Height()), PMMatrix());

    UID resource = db->NewUID(kLinkResourceBoss);
    UID link = db->NewUID(kLinkBoss);
    InterfacePtr<ILinkResource> res(db, resource, IID_ILINKRESOURCE);
    InterfacePtr<ILink> l(db, link, IID_ILINK);
    if (!res || !l) return Fail("The document cannot hold links");
    res->Set(FileToURI(file), Text(name), ILinkResource::kLinked);
    // The link joins the item to the resource that names the file. It must also be added to the
    // link manager, since GetPlacedGraphicData finds links by asking the manager for those of an
    // item.
    l->Set(item, resource);
    links->AddLink(link);
    // A new import replaces what the gun held, so a load that was never
    // placed cannot be placed in its stead.
    EmptyPlaceGun(db, gun);
    // Must follow the emptying: the new item has no parent yet, so EmptyPlaceGun would delete it
    // if it were already in the gun.
    gun->AddItem(item);
    // The command's item list becomes its result, through which a caller can learn the new item's
    // UID.
    items_ = UIDList(db, {item});
    place::RememberImport(db, item, file, std::move(read), stamp);
  }
  PMString* CreateName() override { return new PMString("Place", PMString::kNotTranslatable); }
};

// The arguments of PlaceItemInFrameCmd. As long as Set has not been called the database is null,
// and the command fails before it looks at either UID.
class PlaceItemInFrameCmdDataImpl : public CPMUnknown<IPlaceItemInFrameCmdData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(IDataBase* db, UID frame, UID item, int32 flags) override {
    db_ = db;
    frame_ = frame;
    item_ = item;
    flags_ = flags;
  }
  IDataBase* GetDataBase() const override { return db_; }
  UID GetFrame() const override { return frame_; }
  UID GetItem() const override { return item_; }
  int32 GetFlags() const override { return flags_; }

 private:
  IDataBase* db_ = nullptr;
  UID frame_ = kInvalidUID, item_ = kInvalidUID;
  int32 flags_ = 0;
};

// Moves an item without a parent into a frame, in place of the frame's content, and takes it out
// of the gun. The frame, the lock and the item are checked before the old content is deleted, so a
// refusal at those checks costs the frame nothing.
class PlaceItemInFrameCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<IPlaceItemInFrameCmdData> data(this, IID_IPLACEITEMINFRAMECMDDATA);
    IDataBase* db = data ? data->GetDataBase() : nullptr;
    if (!db || !db->IsValidUID(data->GetFrame()) || !db->IsValidUID(data->GetItem()))
      return Fail("There is no frame or no item to place");
    UIDRef frame(db, data->GetFrame());
    if (db->GetClass(frame.GetUID()) != kSplineItemBoss) return Fail("Items can be placed only into frames");
    InterfacePtr<IHierarchy> fh(frame, IID_IHIERARCHY);
    InterfacePtr<IGeometry> fg(frame, IID_IGEOMETRY);
    InterfacePtr<IItemLockData> lock(frame, IID_IITEMLOCKDATA);
    InterfacePtr<IHierarchy> ih(db, data->GetItem(), IID_IHIERARCHY);
    InterfacePtr<IItemTransform> it(ih, IID_IITEMTRANSFORM);
    if (!fh || !fg || !ih || !it) return Fail("The item cannot be placed into the frame");
    // A frame without lock data counts as unlocked.
    if (lock && lock->IsLocked()) return Fail("The frame is locked");
    // An item has one parent at most, so one that already stands in a frame is not moved to
    // another by this command.
    if (ih->GetParentUID() != kInvalidUID) return Fail("The item is placed already");

    // The new content replaces whatever the frame held.
    for (UID child : fh->GetChildren())
      if (DeletePageItem(UIDRef(db, child)) != kSuccess) return Fail("The frame's old content cannot be removed");
    PMRect f = fg->GetBoundingBox();
    // Replaces the matrix, so an earlier scale or rotation is dropped and the content stands at
    // its own size in the frame's top-left corner. With a frame at 72,36 and an inner box of 100
    // by 50, the item's bounding box becomes 72,36,172,86. The frame's size plays no part.
    it->Set(it->GetInnerBounds(), PMMatrix::Translate(f.left, f.top));
    // Index 0 matters: RenderFrame draws the frame's first child.
    fh->AddChild(ih, 0);
    InterfacePtr<IPlaceGun> gun(db, db->GetRootUID(), IID_IPLACEGUN);
    // Done last, once the item has its parent. An item that never was in the gun can be placed
    // too, as RemoveItem then does nothing.
    if (gun) gun->RemoveItem(data->GetItem());
    items_ = UIDList(db, {data->GetItem()});
  }
  PMString* CreateName() override { return new PMString("Place", PMString::kNotTranslatable); }
};

// Empties the gun of the object named by the command's UID data. Missing data gives a null
// reference and so no gun, which means that data is known to exist once the check on the gun has
// passed.
class ClearPlaceGunCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<IUIDData> data(this, IID_IUIDDATA);
    InterfacePtr<IPlaceGun> gun(data ? data->GetRef() : UIDRef::gNull, IID_IPLACEGUN);
    if (!gun) return Fail("There is no place gun to empty");
    EmptyPlaceGun(data->GetItemDataBase(), gun);
  }
  PMString* CreateName() override { return new PMString("Clear Place Gun", PMString::kNotTranslatable); }
};

// ---- transformations

PMRect BoundsThrough(const PMMatrix& m, const PMRect& r) {
  // All four corners are needed, since after a rotation any of them can be the outermost. A
  // quarter turn that takes x,y to -y,x maps the box 0,0,100,50 to the corners 0,0 and 0,100 and
  // -50,0 and -50,100, so the result is -50,0,0,100.
  PMPoint p[4] = {m.Transform(PMPoint(r.left, r.top)), m.Transform(PMPoint(r.right, r.top)),
                  m.Transform(PMPoint(r.left, r.bottom)), m.Transform(PMPoint(r.right, r.bottom))};
  // Starts from a real corner, not from zeros, which would stretch the box to the origin.
  PMRect out(p[0].x, p[0].y, p[0].x, p[0].y);
  for (const auto& q : p) {
    out.left = std::min(out.left, q.x);
    out.top = std::min(out.top, q.y);
    out.right = std::max(out.right, q.x);
    out.bottom = std::max(out.bottom, q.y);
  }
  return out;
}

// The box of a graphic that was made without one (not by an import) is its
// bounding box, where it stands.
void EnsureInnerBounds(IItemTransform* t) {
  // One side above zero is enough to count as set, so a graphic that is a flat line keeps its box.
  if (t->GetInnerBounds().Width() > 0 || t->GetInnerBounds().Height() > 0) return;
  InterfacePtr<IGeometry> g(t, IID_IGEOMETRY);
  if (!g) return;
  PMRect b = g->GetBoundingBox();
  // Leaves the item where it is: a box 10,20,110,70 becomes the inner box 0,0,100,50 moved by
  // 10,20, from which Set works out 10,20,110,70 again.
  t->Set(PMRect(0, 0, b.Width(), b.Height()), PMMatrix::Translate(b.left, b.top));
}

// Holds a graphic's own box and the matrix that takes it to the page. Set derives the item's
// bounding box from the two, so changes should go through Set to keep all three in step.
class ItemTransformImpl : public CPMUnknown<IItemTransform>, public Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  PMRect GetInnerBounds() const override { return inner_; }
  PMMatrix GetInnerToPage() const override { return m_; }
  void Set(const PMRect& inner, const PMMatrix& m) override {
    PreDirty();
    inner_ = inner;
    m_ = m;
    InterfacePtr<IGeometry> g(this, IID_IGEOMETRY);
    if (g) g->SetBoundingBox(BoundsThrough(m_, inner_));
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    // The order of these ten numbers is the stored form. Reading and writing share it, so a
    // changed order would misread data written before. The bounding box is not recomputed here.
    for (PMReal* v : {&inner_.left, &inner_.top, &inner_.right, &inner_.bottom, &m_.a, &m_.b, &m_.c, &m_.d, &m_.tx, &m_.ty})
      s->XferReal(*v);
  }

 private:
  PMRect inner_;
  PMMatrix m_;
};

class TransformCmdDataImpl : public CPMUnknown<ITransformCmdData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(const PMMatrix& m) override { m_ = m; }
  const PMMatrix& GetMatrix() const override { return m_; }

 private:
  PMMatrix m_;
};

// Applies one matrix to each listed item about the top-left corner of that item's own bounding
// box, not about a corner common to them all.
class TransformItemsCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<ITransformCmdData> data(this, IID_ITRANSFORMCMDDATA);
    IDataBase* db = items_.GetDataBase();
    if (!data || !db || items_.IsEmpty()) return Fail("There are no items to transform");
    PMMatrix m = data->GetMatrix();
    // Drops the translation, so the command scales, rotates or skews but cannot be used to move
    // items.
    m.tx = m.ty = 0;
    for (int32 i = 0; i < items_.Length(); ++i) {
      UIDRef ref = items_.GetRef(i);
      InterfacePtr<IGeometry> g(ref, IID_IGEOMETRY);
      if (!g) return Fail("An item to transform is not a page item");
      // The fixed point is taken from the upright box on the page, which for a rotated graphic
      // need not be a corner of the graphic itself. Scaling 10,20,110,70 by 2 gives 10,20,210,120.
      PMRect b = g->GetBoundingBox();
      // About the top-left corner: move it to the origin, transform, move back.
      PMMatrix about = PMMatrix::Translate(-b.left, -b.top).Then(m).Then(PMMatrix::Translate(b.left, b.top));
      InterfacePtr<IItemTransform> t(ref, IID_IITEMTRANSFORM);
      // Has to come before the inner box is read below: an unset box has no size, and Set would
      // shrink the item's bounding box to a point.
      if (t) EnsureInnerBounds(t);
      // The new step is added after the existing matrix, so it works in page coordinates, and Set
      // updates the bounding box. An item without a transform has only its box changed and keeps
      // no record of the matrix.
      if (t) t->Set(t->GetInnerBounds(), t->GetInnerToPage().Then(about));
      else g->SetBoundingBox(BoundsThrough(about, b));
    }
  }
  PMString* CreateName() override { return new PMString("Transform", PMString::kNotTranslatable); }
};

class GeometryUtilsImpl : public CPMUnknown<IGeometryUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  // Gives one x and y scale per item, in list order. The values are gathered in a local list, so
  // *scales is untouched on failure, and an empty list of items succeeds with an empty result. An
  // item without a transform reports the scales of a default matrix.
  ErrorCode GetItemsScale(const UIDList& items, std::vector<PMPoint>* scales) const override {
    if (!scales) return kFailure;
    std::vector<PMPoint> out;
    for (int32 i = 0; i < items.Length(); ++i) {
      UIDRef ref = items.GetRef(i);
      if (!ref.ExistsInDB()) return kFailure;
      InterfacePtr<IItemTransform> t(ref, IID_IITEMTRANSFORM);
      PMMatrix m = t ? t->GetInnerToPage() : PMMatrix();
      out.emplace_back(m.GetXScale(), m.GetYScale());
    }
    *scales = std::move(out);
    return kSuccess;
  }
  // Runs the change as a command instead of touching the items here, and returns that command's
  // outcome. The translation in m has no effect, because TransformItemsCmd clears it.
  ErrorCode TransformItems(const UIDList& items, const PMMatrix& m) const override {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTransformItemsCmdBoss));
    InterfacePtr<ITransformCmdData> data(cmd, IID_ITRANSFORMCMDDATA);
    if (!cmd || !data) return kFailure;
    cmd->SetItemList(items);
    data->Set(m);
    return CmdUtils::ProcessCommand(cmd);
  }
};

}  // namespace

// Ties each implementation ID to its C++ class first, then builds the command and provider classes
// from those IDs, and last adds interfaces to classes declared elsewhere.
void DeclarePlaceCommandClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<PlaceGunImpl>(kPlaceGunImpl, h);
  om.Register<ImportServiceProvider>(kImportServiceProviderImpl, h);
  om.Register<ImportManagerImpl>(kImportManagerImpl, h);
  om.Register<ImportPreferencesImpl>(kImportPreferencesImpl, h);
  om.Register<ImportResourceCmdDataImpl>(kImportResourceCmdDataImpl, h);
  om.Register<ImportCmd>(kImportCmdImpl, h);
  om.Register<PlaceItemInFrameCmdDataImpl>(kPlaceItemInFrameCmdDataImpl, h);
  om.Register<PlaceItemInFrameCmd>(kPlaceItemInFrameCmdImpl, h);
  om.Register<ClearPlaceGunCmd>(kClearPlaceGunCmdImpl, h);
  om.Register<ItemTransformImpl>(kItemTransformImpl, h);
  om.Register<TransformCmdDataImpl>(kTransformCmdDataImpl, h);
  om.Register<TransformItemsCmd>(kTransformItemsCmdImpl, h);
  om.Register<GeometryUtilsImpl>(kGeometryUtilsImpl, h);

  om.DeclareClass(kImportProviderBoss, kInvalidClass, h,
                  {{IID_IK2SERVICEPROVIDER, kImportServiceProviderImpl},
                   {IID_IIMPORTMANAGER, kImportManagerImpl},
                   {IID_IIMPORTPREFERENCES, kImportPreferencesImpl}});
  // A command and its data must share one class, because Do finds its arguments by asking its own
  // object for the data interface.
  om.DeclareClass(kImportAndLoadPlaceGunCmdBoss, kInvalidClass, h,
                  {{IID_ICOMMAND, kImportCmdImpl}, {IID_IIMPORTRESOURCECMDDATA, kImportResourceCmdDataImpl}});
  om.DeclareClass(kPlaceItemInGraphicFrameCmdBoss, kInvalidClass, h,
                  {{IID_ICOMMAND, kPlaceItemInFrameCmdImpl}, {IID_IPLACEITEMINFRAMECMDDATA, kPlaceItemInFrameCmdDataImpl}});
  om.DeclareClass(kClearPlaceGunCmdBoss, kInvalidClass, h, {{IID_ICOMMAND, kClearPlaceGunCmdImpl}, {IID_IUIDDATA, kUIDDataImpl}});
  om.DeclareClass(kTransformItemsCmdBoss, kInvalidClass, h,
                  {{IID_ICOMMAND, kTransformItemsCmdImpl}, {IID_ITRANSFORMCMDDATA, kTransformCmdDataImpl}});
  // Puts the gun on the document's class, where the commands look for it through the database's
  // root UID.
  om.AddInToClass(kDocBoss, IID_IPLACEGUN, kPlaceGunImpl, h);
  // Only these two kinds of graphic get a transform here. TransformItemsCmd falls back to the
  // bounding box for items that have none.
  for (ClassID c : {kEPSItem, kImageItem}) om.AddInToClass(c, IID_IITEMTRANSFORM, kItemTransformImpl, h);
  om.AddInToClass(kUtilsBoss, IID_IGEOMETRYUTILS, kGeometryUtilsImpl, h);
}

}  // namespace host
