// Implementations of documents, workspaces, spreads, layers, page items and swatches.
#include <algorithm>

#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ISubject.h"
#include "host/model/ISwatch.h"
#include "host/model/Layout.h"
#include "host/model/ModelImpls.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {
namespace {

void XferUIDs(IPMStream* s, std::vector<UID>& uids) { s->XferUIDs(uids); }

// Base of the implementations whose state is stored with the object. Their setters call PreDirty
// before touching a field, so the store hears of a change while the old value is still there.
// ReadWrite serves both directions, so the order of its calls is the record's layout.
template <class I>
class PersistImpl : public CPMUnknown<I>, public Persistent {
 public:
  using CPMUnknown<I>::CPMUnknown;
};

class DocumentImpl : public PersistImpl<IDocument> {
 public:
  using PersistImpl::PersistImpl;
  PMString GetName() const override { return name_; }
  void SetName(const PMString& n) override { PreDirty(); name_ = n; }
  UIDRef GetDocWorkSpace() const override { return UIDRef(::GetDataBase(this), workspace_); }
  IDataBase* GetDocumentDataBase() const override { return ::GetDataBase(this); }
  void SetWorkspace(UID ws) { PreDirty(); workspace_ = ws; }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    name_.ReadWrite(s);
    s->XferObject(workspace_);
  }
  PMString name_;
  UID workspace_ = kInvalidUID;
};

// Not Persistent, as it has no state: it leads back to the database, and the swatches of a
// workspace sit in another implementation on the same object.
class WorkspaceImpl : public CPMUnknown<IWorkspace> {
 public:
  using CPMUnknown::CPMUnknown;
  IDataBase* GetDataBase() const override { return ::GetDataBase(this); }
};

class SpreadListImpl : public PersistImpl<ISpreadList> {
 public:
  using PersistImpl::PersistImpl;
  int32 GetSpreadCount() const override { return int32(spreads_.size()); }
  UID GetNthSpreadUID(int32 n) const override { return n >= 0 && n < GetSpreadCount() ? spreads_[size_t(n)] : kInvalidUID; }
  void AppendSpread(UID s) override { PreDirty(); spreads_.push_back(s); }
  void ReadWrite(IPMStream* s, ImplementationID) override { XferUIDs(s, spreads_); }
  std::vector<UID> spreads_;
};

class LayerListImpl : public PersistImpl<ILayerList> {
 public:
  using PersistImpl::PersistImpl;
  int32 GetCount() const override { return int32(layers_.size()); }
  UID GetNthLayerUID(int32 n) const override { return n >= 0 && n < GetCount() ? layers_[size_t(n)] : kInvalidUID; }
  IDocumentLayer* QueryLayer(int32 n) const override {
    UID u = GetNthLayerUID(n);
    return u ? static_cast<IDocumentLayer*>(InstantiateInterface(::GetDataBase(this), u, IID_IDOCUMENTLAYER)) : nullptr;
  }
  void AppendLayer(UID l) override { PreDirty(); layers_.push_back(l); }
  void ReadWrite(IPMStream* s, ImplementationID) override { XferUIDs(s, layers_); }
  std::vector<UID> layers_;
};

class DocumentLayerImpl : public PersistImpl<IDocumentLayer> {
 public:
  using PersistImpl::PersistImpl;
  PMString GetName() const override { return name_; }
  void SetName(const PMString& n) override { PreDirty(); name_ = n; }
  void ReadWrite(IPMStream* s, ImplementationID) override { name_.ReadWrite(s); }
  PMString name_;
};

// A node of the document's tree. Parent and children are UIDs stored in separate objects, so a
// link is two entries that must be kept in step.
class HierarchyImpl : public PersistImpl<IHierarchy> {
 public:
  using PersistImpl::PersistImpl;
  UID GetParentUID() const override { return parent_; }
  IHierarchy* QueryParent() const override {
    return parent_ ? static_cast<IHierarchy*>(InstantiateInterface(::GetDataBase(this), parent_, IID_IHIERARCHY)) : nullptr;
  }
  int32 GetChildCount() const override { return int32(children_.size()); }
  UID GetChildUID(int32 n) const override { return n >= 0 && n < GetChildCount() ? children_[size_t(n)] : kInvalidUID; }
  IHierarchy* QueryChild(int32 n) const override {
    UID u = GetChildUID(n);
    return u ? static_cast<IHierarchy*>(InstantiateInterface(::GetDataBase(this), u, IID_IHIERARCHY)) : nullptr;
  }
  std::vector<UID> GetChildren() const override { return children_; }
  // Inserts before index at, or appends when at is negative or beyond the count: with three
  // children, 1 goes before the second, 3 goes last, and -1 or 4 appends. The child's parent entry
  // is set too, but a former parent's list is left to a separate RemoveChild.
  void AddChild(IHierarchy* child, int32 at) override {
    if (!child) return;
    PreDirty();
    UID u = ::GetUID(child);
    if (at < 0 || at > GetChildCount()) children_.push_back(u);
    else children_.insert(children_.begin() + at, u);
    child->SetParentUID(::GetUID(this));
  }
  // Searches before PreDirty, so a UID that is not a child marks no change. The removed child's
  // own parent entry stays as it was until SetParentUID or another AddChild sets it.
  void RemoveChild(UID child) override {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    PreDirty();
    children_.erase(it);
  }
  void SetParentUID(UID p) override { PreDirty(); parent_ = p; }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    s->XferReference(parent_);
    XferUIDs(s, children_);
  }
  UID parent_ = kInvalidUID;
  std::vector<UID> children_;
};

class SpreadLayerImpl : public PersistImpl<ISpreadLayer> {
 public:
  using PersistImpl::PersistImpl;
  UID GetDocLayerUID() const override { return layer_; }
  void SetDocLayerUID(UID l) override { PreDirty(); layer_ = l; }
  void ReadWrite(IPMStream* s, ImplementationID) override { s->XferReference(layer_); }
  UID layer_ = kInvalidUID;
};

// Visits an item and then its children; children are read afresh so items the
// visitor adds or removes are taken as they are.
bool16 Walk(IDataBase* db, UID uid, ItemManipulator* v) {
  InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
  if (!h) return kTrue;
  // The visitor runs before the children are read. For a group holding A and B the order is group,
  // A, B; kFalse at A skips B and goes up through the levels to end the whole walk.
  if (!v->ManipulateItem(h)) return kFalse;
  // GetChildren returns a copy, so the loop survives a visitor that edits the list. An item
  // deleted meanwhile is still in the copy, which is why the UID is checked before it is opened;
  // one added to this list after the copy is not visited.
  for (UID child : h->GetChildren())
    if (db->IsValidUID(child) && !Walk(db, child, v)) return kFalse;
  return kTrue;
}

class SpreadImpl : public CPMUnknown<ISpread> {
 public:
  using CPMUnknown::CPMUnknown;
  // Walks the layers in order and their items depth first; the layers themselves are not shown to
  // the visitor. kFalse means the visitor stopped the walk, while a missing hierarchy or visitor
  // counts as a finished one.
  bool16 ManipulateItems(ItemManipulator* visitor, int32) override {
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    if (!h || !visitor) return kTrue;
    IDataBase* db = ::GetDataBase(this);
    for (UID layer : h->GetChildren()) {
      InterfacePtr<IHierarchy> lh(db, layer, IID_IHIERARCHY);
      if (!lh) continue;
      for (UID item : lh->GetChildren())
        if (db->IsValidUID(item) && !Walk(db, item, visitor)) return kFalse;
    }
    return kTrue;
  }
  // Compares UIDs, which mean something only within one database, so docLayer must come from this
  // spread's. Gives nullptr when the spread has no layer for it; none is made.
  ISpreadLayer* QueryLayer(IDocumentLayer* docLayer, bool16) override {
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    if (!h || !docLayer) return nullptr;
    UID want = ::GetUID(docLayer);
    for (UID layer : h->GetChildren()) {
      InterfacePtr<ISpreadLayer> sl(::GetDataBase(this), layer, IID_ISPREADLAYER);
      // forget passes the reference held by sl to the caller; otherwise it would be released on
      // return.
      if (sl && sl->GetDocLayerUID() == want) return sl.forget();
    }
    return nullptr;
  }
};

class GeometryImpl : public PersistImpl<IGeometry> {
 public:
  using PersistImpl::PersistImpl;
  PMRect GetBoundingBox() const override { return r_; }
  PMRect GetPathBoundingBox() const override { return r_; }
  void SetBoundingBox(const PMRect& r) override { PreDirty(); r_ = r; }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    s->XferReal(r_.left);
    s->XferReal(r_.top);
    s->XferReal(r_.right);
    s->XferReal(r_.bottom);
  }
  PMRect r_;
};

class ItemLockDataImpl : public PersistImpl<IItemLockData> {
 public:
  using PersistImpl::PersistImpl;
  bool16 IsLocked() const override { return locked_; }
  void SetLocked(bool16 l) override { PreDirty(); locked_ = l ? kTrue : kFalse; }
  void ReadWrite(IPMStream* s, ImplementationID) override { s->XferBool(locked_); }
  bool16 locked_ = kFalse;
};

bool IsTextColumnHolder(IDataBase* db, UID uid) {
  InterfacePtr<ITextFrameColumn> col(db, uid, IID_ITEXTFRAMECOLUMN);
  return bool(col);
}

class GraphicFrameDataImpl : public CPMUnknown<IGraphicFrameData> {
 public:
  using CPMUnknown::CPMUnknown;
  // A frame is graphic unless its first child holds text columns, so an empty frame counts as
  // graphic although HasContent is then false.
  bool16 IsGraphicFrame() const override {
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    return h && !(h->GetChildCount() > 0 && IsTextColumnHolder(::GetDataBase(this), h->GetChildUID(0)));
  }
  bool16 HasContent() const override { return GetGraphicContent() != kInvalidUID; }
  // Looks at the first child alone, which is the content when it carries IGraphicItemData, as
  // kEPSItem and kImageItem do. An empty frame, or one that starts with a text column or a group,
  // gives kInvalidUID.
  UID GetGraphicContent() const override {
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    if (!h || h->GetChildCount() == 0) return kInvalidUID;
    UID child = h->GetChildUID(0);
    InterfacePtr<IGraphicItemData> g(::GetDataBase(this), child, IID_IGRAPHICITEMDATA);
    return g ? child : kInvalidUID;
  }
};

// The record is the name, the length and the bytes. The undo image is made
// of the bytes' own chunks behind a small head, so an image costs no copy.
class GraphicItemDataImpl : public PersistImpl<IGraphicItemData>, public SnapshotSource {
 public:
  using PersistImpl::PersistImpl;
  PMString GetFileName() const override { return name_; }
  const SnapshotBytes& GetBytes() const override { return bytes_; }
  void Set(const PMString& n, SnapshotBytes b) override {
    PreDirty();
    name_ = n;
    bytes_ = std::move(b);
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    name_.ReadWrite(s);
    int32 n = int32(bytes_.size());
    s->XferInt32(n);
    if (!s->IsReading()) {
      // XferBytes takes a mutable pointer because it also reads. On this branch the stream is
      // writing, and the cast relies on the chunk being left alone, since undo images share it.
      for (const auto& c : bytes_.Chunks()) s->XferBytes(const_cast<uchar*>(c->data()), int32(c->size()));
      return;
    }
    bytes_ = SnapshotBytes();
    // The length comes from the stored record, so it is checked before memory is taken for it. A
    // length of -1, or of 1000 with 10 bytes left, marks the stream bad and leaves the item
    // without bytes.
    if (n < 0 || !s->CanRead(uint64_t(n))) {
      s->SetBad();
      return;
    }
    std::vector<uchar> stored(static_cast<size_t>(n));
    if (n > 0) s->XferBytes(stored.data(), n);
    bytes_ = SnapshotBytes(stored);
  }
  // Has to give the same bytes as writing through ReadWrite: name, length, data. A change to the
  // layout there needs the same change here, or the undo image no longer fits the reader.
  SnapshotBytes Snapshot(ImplementationID) const override {
    MemoryStream head;
    PMString name = name_;
    name.ReadWrite(&head);
    int32 n = int32(bytes_.size());
    head.XferInt32(n);
    std::vector<std::shared_ptr<const SnapshotBytes::Chunk>> chunks;
    chunks.reserve(bytes_.Chunks().size() + 1);
    chunks.push_back(std::make_shared<const SnapshotBytes::Chunk>(head.TakeBytes()));
    // Copies shared pointers, not data: three chunks give an image of four, the head and the same
    // three. Set and reading replace bytes_ as a whole, so an older image keeps its content.
    chunks.insert(chunks.end(), bytes_.Chunks().begin(), bytes_.Chunks().end());
    return SnapshotBytes::FromChunks(std::move(chunks));
  }
  PMString name_;
  SnapshotBytes bytes_;
};

class TextFrameColumnImpl : public PersistImpl<ITextFrameColumn> {
 public:
  using PersistImpl::PersistImpl;
  UID GetTextModelUID() const override { return story_; }
  void SetTextModelUID(UID s) override { PreDirty(); story_ = s; }
  void ReadWrite(IPMStream* s, ImplementationID) override { s->XferReference(story_); }
  UID story_ = kInvalidUID;
};

class TextModelImpl : public PersistImpl<ITextModel> {
 public:
  using PersistImpl::PersistImpl;
  // One more than the characters: an empty text has length 1, and one of three characters has 4.
  int32 TotalLength() const override { return text_.CharCount() + 1; }
  PMString GetText() const override { return text_; }
  void SetText(const PMString& t) override { PreDirty(); text_ = t; }
  void ReadWrite(IPMStream* s, ImplementationID) override { text_.ReadWrite(s); }
  PMString text_;
};

class FrameListImpl : public PersistImpl<IFrameList> {
 public:
  using PersistImpl::PersistImpl;
  int32 GetFrameCount() const override { return int32(frames_.size()); }
  UID GetNthFrameUID(int32 n) const override { return n >= 0 && n < GetFrameCount() ? frames_[size_t(n)] : kInvalidUID; }
  ITextFrameColumn* QueryNthFrame(int32 n) const override {
    UID u = GetNthFrameUID(n);
    return u ? static_cast<ITextFrameColumn*>(InstantiateInterface(::GetDataBase(this), u, IID_ITEXTFRAMECOLUMN)) : nullptr;
  }
  void AppendFrame(UID c) override { PreDirty(); frames_.push_back(c); }
  void RemoveFrame(UID c) override {
    auto it = std::find(frames_.begin(), frames_.end(), c);
    if (it == frames_.end()) return;
    PreDirty();
    frames_.erase(it);
  }
  void ReadWrite(IPMStream* s, ImplementationID) override { XferUIDs(s, frames_); }
  std::vector<UID> frames_;
};

// Items a story owns at positions in its text, held as parallel lists: indexes_[i] belongs to
// items_[i]. Both must have the same length, and indexes_ must be sorted for the binary search in
// AddOwnedItem.
class OwnedItemsImpl : public PersistImpl<IOwnedItems> {
 public:
  using PersistImpl::PersistImpl;
  // The range is half open: with indexes 3, 7, 7 and 12, a call for 3 to 7 gives the item at 3
  // alone, and 7 to 13 gives the other three.
  std::vector<UID> GetOwnedItems(int32 start, int32 end) const override {
    std::vector<UID> out;
    for (size_t i = 0; i < items_.size(); ++i)
      if (indexes_[i] >= start && indexes_[i] < end) out.push_back(items_[i]);
    return out;
  }
  void AddOwnedItem(int32 index, UID item) override {
    PreDirty();
    // Kept in text order; an item added at an index goes after those already there.
    auto at = std::upper_bound(indexes_.begin(), indexes_.end(), index);
    // With indexes 3, 7, 7, 12 and a new 7, at points to the 12, so both inserts go to position 3.
    // items_ goes first because inserting into indexes_ invalidates at, from which the position is
    // worked out.
    items_.insert(items_.begin() + (at - indexes_.begin()), item);
    indexes_.insert(at, index);
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    s->XferInt32s(indexes_);
    XferUIDs(s, items_);
    // Lists of unequal length cannot be paired, so both are emptied and the record is refused;
    // otherwise GetOwnedItems could read past the end of indexes_.
    if (s->IsReading() && indexes_.size() != items_.size()) {
      indexes_.clear();
      items_.clear();
      s->SetBad();
    }
  }
  std::vector<int32> indexes_;
  std::vector<UID> items_;
};

class TableListImpl : public PersistImpl<ITableList> {
 public:
  using PersistImpl::PersistImpl;
  int32 GetTableCount() const override { return int32(tables_.size()); }
  UID GetNthTableUID(int32 n) const override { return n >= 0 && n < GetTableCount() ? tables_[size_t(n)] : kInvalidUID; }
  void AddTable(UID t) override { PreDirty(); tables_.push_back(t); }
  void ReadWrite(IPMStream* s, ImplementationID) override { XferUIDs(s, tables_); }
  std::vector<UID> tables_;
};

class TableModelImpl : public PersistImpl<ITableModel> {
 public:
  using PersistImpl::PersistImpl;
  int32 GetCellCount() const override { return int32(cells_.size()); }
  UID GetNthCellText(int32 n) const override { return n >= 0 && n < GetCellCount() ? cells_[size_t(n)] : kInvalidUID; }
  void AddCell(UID text) override { PreDirty(); cells_.push_back(text); }
  void ReadWrite(IPMStream* s, ImplementationID) override { XferUIDs(s, cells_); }
  std::vector<UID> cells_;
};

// The swatches of a workspace, with two reserved UIDs kept beside the list. SetReservedSwatches
// does not add to the list, so a reserved swatch is counted and found by name only if AddSwatch
// was called for it too.
class SwatchListImpl : public PersistImpl<ISwatchList> {
 public:
  using PersistImpl::PersistImpl;
  int32 GetSwatchCount() const override { return int32(swatches_.size()); }
  UID GetNthSwatchUID(int32 n) const override { return n >= 0 && n < GetSwatchCount() ? swatches_[size_t(n)] : kInvalidUID; }
  UID GetNoneSwatchUID() const override { return none_; }
  UID GetDefaultSwatchUID() const override { return default_; }
  // Opens the swatches one by one in list order, so the cost grows with the list and the first of
  // two equal names wins. Entries without an IRenderingObject are passed over.
  UID FindSwatch(const PMString& name) const override {
    IDataBase* db = ::GetDataBase(this);
    for (UID u : swatches_) {
      InterfacePtr<IRenderingObject> r(db, u, IID_IRENDERINGOBJECT);
      if (r && r->GetSwatchName() == name) return u;
    }
    return kInvalidUID;
  }
  void AddSwatch(UID s) override { PreDirty(); swatches_.push_back(s); }
  void RemoveSwatch(UID s) override {
    auto it = std::find(swatches_.begin(), swatches_.end(), s);
    if (it == swatches_.end()) return;
    PreDirty();
    swatches_.erase(it);
  }
  void SetReservedSwatches(UID none, UID def) override {
    PreDirty();
    none_ = none;
    default_ = def;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    XferUIDs(s, swatches_);
    s->XferReference(none_);
    s->XferReference(default_);
  }
  std::vector<UID> swatches_;
  UID none_ = kInvalidUID, default_ = kInvalidUID;
};

class ColorDataImpl : public PersistImpl<IColorData> {
 public:
  using PersistImpl::PersistImpl;
  int32 GetColorSpace() const override { return space_; }
  const std::vector<PMReal>& GetColorData() const override { return comps_; }
  void SetColorData(int32 space, const std::vector<PMReal>& c) override {
    PreDirty();
    space_ = space;
    comps_ = c;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    s->XferInt32(space_);
    int32 n = int32(comps_.size());
    s->XferInt32(n);
    if (s->IsReading()) {
      comps_.clear();
      // Checked before resize: at 8 bytes a component, a count of 4 needs 32 more bytes. Widening
      // to 64 bits first keeps a large count from overflowing the product. A refused record has no
      // components, though its space is already read.
      if (n < 0 || !s->CanRead(uint64_t(n) * 8)) { s->SetBad(); return; }
      comps_.resize(size_t(n));
    }
    for (auto& c : comps_) s->XferReal(c);
  }
  int32 space_ = kPMCsCMYK;
  std::vector<PMReal> comps_;
};

class RenderingObjectImpl : public PersistImpl<IRenderingObject> {
 public:
  using PersistImpl::PersistImpl;
  PMString GetSwatchName() const override { return name_; }
  void SetSwatchName(const PMString& n) override { PreDirty(); name_ = n; }
  bool16 IsSpot() const override { return spot_; }
  void SetSpot(bool16 s) override { PreDirty(); spot_ = s ? kTrue : kFalse; }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    name_.ReadWrite(s);
    s->XferBool(spot_);
  }
  PMString name_;
  bool16 spot_ = kFalse;
};

class TintDataImpl : public PersistImpl<ITintData> {
 public:
  using PersistImpl::PersistImpl;
  PMReal GetTint() const override { return tint_; }
  void SetTint(PMReal t) override { PreDirty(); tint_ = t; }
  void ReadWrite(IPMStream* s, ImplementationID) override { s->XferReal(tint_); }
  // Stays -1 until a tint is set; CopySwatches passes the same value for a source without tint
  // data.
  PMReal tint_ = -1;
};

// ---- utilities

class PageItemUtilsImpl : public CPMUnknown<IPageItemUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  // Goes through the ISubject of the root object, so observers must be attached there to hear of
  // the change. Without a database or a subject on its root, the call does nothing.
  void NotifyDocumentObservers(IDataBase* db, ClassID change, PMIID protocol, void* changedBy, void* data) override {
    if (!db) return;
    InterfacePtr<ISubject> subject(db, db->GetRootUID(), IID_ISUBJECT);
    if (subject) subject->ModelChange(change, protocol, changedBy, data);
  }
  bool16 IsContainer(const UIDRef& item) const override {
    return item.GetDataBase() && item.GetDataBase()->GetClass(item.GetUID()) == kGroupItemBoss;
  }
};

class FrameUtilsImpl : public CPMUnknown<IFrameUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  bool16 IsTextFrame(IPMUnknown* item) const override { return item && IsTextFrame(::GetUIDRef(item)); }
  // For a kSplineItemBoss this is the opposite of IsGraphicFrame, as both look at the first child;
  // an empty frame is not a text frame. The class test comes first, so a group or a text column
  // gives kFalse.
  bool16 IsTextFrame(const UIDRef& item) const override {
    if (item.GetDataBase() == nullptr || item.GetDataBase()->GetClass(item.GetUID()) != kSplineItemBoss) return kFalse;
    InterfacePtr<IHierarchy> h(item, IID_IHIERARCHY);
    return h && h->GetChildCount() > 0 && IsTextColumnHolder(item.GetDataBase(), h->GetChildUID(0));
  }
};

class SwatchUtilsImpl : public CPMUnknown<ISwatchUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  // Asks the database's workspace object for its swatch list. The result carries a reference the
  // caller must release, which the methods below do by holding it in an InterfacePtr; nullptr when
  // there is no workspace.
  ISwatchList* QuerySwatchList(IDataBase* db) const override {
    InterfacePtr<IWorkspace> ws(QueryWorkspaceOf(db));
    return ws ? static_cast<ISwatchList*>(ws->QueryInterface(IID_ISWATCHLIST)) : nullptr;
  }
  UID GetNoneSwatchUID(IDataBase* db) const override {
    InterfacePtr<ISwatchList> l(QuerySwatchList(db));
    return l ? l->GetNoneSwatchUID() : kInvalidUID;
  }
  UID GetDefaultSwatchUID(IDataBase* db) const override {
    InterfacePtr<ISwatchList> l(QuerySwatchList(db));
    return l ? l->GetDefaultSwatchUID() : kInvalidUID;
  }
  UID FindSwatch(IDataBase* db, const PMString& name) const override {
    InterfacePtr<ISwatchList> l(QuerySwatchList(db));
    return l ? l->FindSwatch(name) : kInvalidUID;
  }
  PMString GetSwatchName(const UIDRef& s) const override {
    InterfacePtr<IRenderingObject> r(s, IID_IRENDERINGOBJECT);
    return r ? r->GetSwatchName() : PMString();
  }
  bool16 IsSpotColor(const UIDRef& s) const override {
    InterfacePtr<IRenderingObject> r(s, IID_IRENDERINGOBJECT);
    return r && r->IsSpot();
  }
  // Color data is what makes a swatch copyable; kNoneSwatchBoss is declared without it, so a none
  // swatch is refused.
  bool16 CanSwatchBeCopied(const UIDRef& s, ISwatchList* target) const override {
    InterfacePtr<IColorData> c(s, IID_ICOLORDATA);
    return target && c;
  }
  // Lists the new UIDs, in the target's database, in the order of their sources. A source without
  // color data or a rendering object, or one NewSwatch makes nothing of, leaves no gap, so results
  // must not be matched to the input by position.
  UIDList CopySwatches(const UIDList& swatches, ISwatchList* target, const PMString& suffix) const override {
    IDataBase* to = target ? ::GetDataBase(target) : nullptr;
    UIDList out(to);
    if (!to) return out;
    for (int32 i = 0; i < swatches.Length(); ++i) {
      UIDRef s = swatches.GetRef(i);
      InterfacePtr<IColorData> c(s, IID_ICOLORDATA);
      InterfacePtr<IRenderingObject> r(s, IID_IRENDERINGOBJECT);
      InterfacePtr<ITintData> t(s, IID_ITINTDATA);
      if (!c || !r) continue;
      SwatchSpec desc{r->GetSwatchName(), c->GetColorSpace(), c->GetColorData(), r->IsSpot(), t ? t->GetTint() : PMReal(-1)};
      desc.name.SetTranslatable(kFalse);
      // A free name is kept. A taken one gets the suffix, then a number from 2, built from base
      // afresh: if Red and Red copy exist and the suffix is " copy", the new name is Red copy 2,
      // then Red copy 3. An existing swatch is not reused, even when its color is equal.
      if (target->FindSwatch(desc.name) != kInvalidUID) {
        PMString base = desc.name;
        base.Append(suffix);
        desc.name = base;
        for (int32 k = 2; target->FindSwatch(desc.name) != kInvalidUID; ++k) {
          desc.name = base;
          desc.name.Append(" ");
          desc.name.AppendNumber(k);
        }
      }
      UID u = NewSwatch(to, desc);
      if (u != kInvalidUID) out.Append(u);
    }
    return out;
  }
};

}  // namespace

// Ties implementation classes to their IDs, then lists for the boss classes which interface is
// served by which implementation. Tests that ask whether an object has an interface, such as those
// for text columns and graphic content, depend on these tables.
void DeclareModelClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<DocumentImpl>(kDocumentImpl, h);
  om.Register<WorkspaceImpl>(kWorkspaceImpl, h);
  om.Register<SpreadListImpl>(kSpreadListImpl, h);
  om.Register<LayerListImpl>(kLayerListImpl, h);
  om.Register<DocumentLayerImpl>(kDocumentLayerImpl, h);
  om.Register<SpreadImpl>(kSpreadImpl, h);
  om.Register<SpreadLayerImpl>(kSpreadLayerImpl, h);
  om.Register<HierarchyImpl>(kHierarchyImpl, h);
  om.Register<GeometryImpl>(kGeometryImpl, h);
  om.Register<ItemLockDataImpl>(kItemLockDataImpl, h);
  om.Register<GraphicFrameDataImpl>(kGraphicFrameDataImpl, h);
  om.Register<GraphicItemDataImpl>(kGraphicItemDataImpl, h);
  om.Register<TextFrameColumnImpl>(kTextFrameColumnImpl, h);
  om.Register<TextModelImpl>(kTextModelImpl, h);
  om.Register<FrameListImpl>(kFrameListImpl, h);
  om.Register<OwnedItemsImpl>(kOwnedItemsImpl, h);
  om.Register<TableListImpl>(kTableListImpl, h);
  om.Register<TableModelImpl>(kTableModelImpl, h);
  om.Register<SwatchListImpl>(kSwatchListImpl, h);
  om.Register<ColorDataImpl>(kColorDataImpl, h);
  om.Register<RenderingObjectImpl>(kRenderingObjectImpl, h);
  om.Register<TintDataImpl>(kTintDataImpl, h);
  om.Register<PageItemUtilsImpl>(kPageItemUtilsImpl, h);
  om.Register<FrameUtilsImpl>(kFrameUtilsImpl, h);
  om.Register<SwatchUtilsImpl>(kSwatchUtilsImpl, h);

  const std::pair<PMIID, ImplementationID> subject{IID_ISUBJECT, kSubjectImpl};
  const std::pair<PMIID, ImplementationID> hierarchy{IID_IHIERARCHY, kHierarchyImpl};
  const std::pair<PMIID, ImplementationID> geometry{IID_IGEOMETRY, kGeometryImpl};
  om.DeclareClass(kDocBoss, kInvalidClass, h,
                  {{IID_IDOCUMENT, kDocumentImpl}, {IID_ISPREADLIST, kSpreadListImpl}, {IID_ILAYERLIST, kLayerListImpl}, subject});
  for (ClassID ws : {kWorkspaceBoss, kDocWorkspaceBoss})
    om.DeclareClass(ws, kInvalidClass, h, {{IID_IWORKSPACE, kWorkspaceImpl}, {IID_ISWATCHLIST, kSwatchListImpl}, subject});
  om.DeclareClass(kSpreadBoss, kInvalidClass, h, {{IID_ISPREAD, kSpreadImpl}, hierarchy});
  // Spread layers are nodes of the tree; document layers have no hierarchy and are reached through
  // the layer list or the UID a spread layer keeps.
  om.DeclareClass(kSpreadLayerBoss, kInvalidClass, h, {{IID_ISPREADLAYER, kSpreadLayerImpl}, hierarchy});
  om.DeclareClass(kDocumentLayerBoss, kInvalidClass, h, {{IID_IDOCUMENTLAYER, kDocumentLayerImpl}});
  om.DeclareClass(kSplineItemBoss, kInvalidClass, h,
                  {hierarchy, geometry, {IID_IITEMLOCKDATA, kItemLockDataImpl}, {IID_IGRAPHICFRAMEDATA, kGraphicFrameDataImpl}});
  om.DeclareClass(kGroupItemBoss, kInvalidClass, h, {hierarchy, geometry, {IID_IITEMLOCKDATA, kItemLockDataImpl}});
  // Both classes carry ITextFrameColumn, so a frame counts as a text frame whichever of them is
  // its first child.
  for (ClassID c : {kMultiColumnItemBoss, kFrameItemBoss})
    om.DeclareClass(c, kInvalidClass, h, {hierarchy, geometry, {IID_ITEXTFRAMECOLUMN, kTextFrameColumnImpl}});
  // A story (shown by text frames) or the text of a table cell (no frames).
  om.DeclareClass(kTextStoryBoss, kInvalidClass, h,
                  {{IID_ITEXTMODEL, kTextModelImpl}, {IID_IFRAMELIST, kFrameListImpl},
                   {IID_IOWNEDITEMS, kOwnedItemsImpl}, {IID_ITABLELIST, kTableListImpl}});
  // In the tree but without geometry, so code that walks items cannot count on finding an
  // IGeometry.
  om.DeclareClass(kInlineBoss, kInvalidClass, h, {hierarchy});
  om.DeclareClass(kTableModelBoss, kInvalidClass, h, {{IID_ITABLEMODEL, kTableModelImpl}});
  for (ClassID c : {kEPSItem, kImageItem})
    om.DeclareClass(c, kInvalidClass, h, {hierarchy, geometry, {IID_IGRAPHICITEMDATA, kGraphicItemDataImpl}});
  om.DeclareClass(kSwatchBoss, kInvalidClass, h,
                  {{IID_IRENDERINGOBJECT, kRenderingObjectImpl}, {IID_ICOLORDATA, kColorDataImpl}, {IID_ITINTDATA, kTintDataImpl}});
  om.DeclareClass(kNoneSwatchBoss, kInvalidClass, h, {{IID_IRENDERINGOBJECT, kRenderingObjectImpl}});

  // The utilities keep no state and share one class apart from the document's objects; the
  // database or item to work on comes as an argument.
  om.AddInToClass(kUtilsBoss, IID_IPAGEITEMUTILS, kPageItemUtilsImpl, h);
  om.AddInToClass(kUtilsBoss, IID_IFRAMEUTILS, kFrameUtilsImpl, h);
  om.AddInToClass(kUtilsBoss, IID_ISWATCHUTILS, kSwatchUtilsImpl, h);
}

// SetWorkspace is not part of IDocument, hence the cast. It is unchecked, so doc must be served by
// DocumentImpl, as it is for kDocBoss.
void SetDocumentWorkspace(IDocument* doc, UID ws) { static_cast<DocumentImpl*>(doc)->SetWorkspace(ws); }

}  // namespace host
