/*
 * Finds, builds and deletes the objects of a document directly in its database, linking them by
 * UID. The creating functions share a pattern: make the object, query the interfaces it needs,
 * fill it in, then enter it in the parent or list that holds it. Text hangs together in two ways,
 * through the hierarchy of frame items and through the story's own list of columns, and both have
 * to agree. Deletion walks the same links back: DeletePageItem detaches the top item, then
 * DeleteTree and DeleteText call each other through items, stories, owned items and table cells.
 */
#include "host/model/Layout.h"

#include "host/objects/InterfacePtr.h"
#include "host/model/ModelImpls.h"

namespace host {

IDocument* QueryDocumentOf(IDataBase* db) {
  return db ? static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT)) : nullptr;
}

IWorkspace* QueryWorkspaceOf(IDataBase* db) {
  if (!db) return nullptr;
  InterfacePtr<IDocument> doc(QueryDocumentOf(db));
  // With a document at the root, the workspace is a separate object it points to; without one, the
  // root itself is asked for the workspace interface.
  UID ws = doc ? doc->GetDocWorkSpace().GetUID() : db->GetRootUID();
  return static_cast<IWorkspace*>(db->Instantiate(ws, IID_IWORKSPACE));
}

UIDRef GetSpreadLayer(IDataBase* db, int32 spreadIndex, int32 layerIndex) {
  InterfacePtr<IDocument> doc(QueryDocumentOf(db));
  InterfacePtr<ISpreadList> spreads(doc, IID_ISPREADLIST);
  InterfacePtr<ILayerList> layers(doc, IID_ILAYERLIST);
  if (!spreads || !layers) return UIDRef::gNull;
  InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(spreadIndex), IID_ISPREAD);
  InterfacePtr<IDocumentLayer> layer(layers->QueryLayer(layerIndex));
  if (!spread || !layer) return UIDRef::gNull;
  // Spread layers are looked up by document layer, not by position, so layerIndex counts in the
  // document's layer list.
  InterfacePtr<ISpreadLayer> sl(spread->QueryLayer(layer));
  return sl ? ::GetUIDRef(sl) : UIDRef::gNull;
}

UIDRef NewPageItem(ClassID cls, const UIDRef& parent, const PMRect& bounds) {
  IDataBase* db = parent.GetDataBase();
  InterfacePtr<IHierarchy> ph(parent, IID_IHIERARCHY);
  if (!db || !ph) return UIDRef::gNull;
  UID uid = db->NewUID(cls);
  InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
  // A class without a hierarchy can't be a page item, so the object just made is taken out again.
  if (!h) {
    if (uid != kInvalidUID) db->DeleteUID(uid);
    return UIDRef::gNull;
  }
  InterfacePtr<IGeometry> g(h, IID_IGEOMETRY);
  // The bounds are stored as passed, with no conversion to the parent's coordinates.
  if (g) g->SetBoundingBox(bounds);
  ph->AddChild(h);
  return UIDRef(db, uid);
}

namespace {
void DeleteTree(IDataBase* db, UID uid);

// A text goes with the items it holds and its tables' cells.
void DeleteText(IDataBase* db, UID text) {
  InterfacePtr<IOwnedItems> owned(db, text, IID_IOWNEDITEMS);
  // UIDs are gathered before anything is deleted, so no loop walks a list that the deletions may
  // change.
  std::vector<UID> items = owned ? owned->GetOwnedItems(0, INT32_MAX) : std::vector<UID>{};
  InterfacePtr<ITableList> tables(db, text, IID_ITABLELIST);
  std::vector<UID> tableUIDs;
  for (int32 i = 0; tables && i < tables->GetTableCount(); ++i) tableUIDs.push_back(tables->GetNthTableUID(i));
  owned.reset();
  tables.reset();
  for (UID item : items)
    if (db->IsValidUID(item)) DeleteTree(db, item);
  for (UID table : tableUIDs) {
    InterfacePtr<ITableModel> model(db, table, IID_ITABLEMODEL);
    std::vector<UID> cells;
    for (int32 i = 0; model && i < model->GetCellCount(); ++i) cells.push_back(model->GetNthCellText(i));
    model.reset();
    // A cell's text is a story too, so the recursion also clears the items and tables nested in
    // it.
    for (UID cell : cells)
      if (db->IsValidUID(cell)) DeleteText(db, cell);
    if (db->IsValidUID(table)) db->DeleteUID(table);
  }
  db->DeleteUID(text);
}

// Works depth first, children before the item itself. It leaves the parent's child list alone, so
// the caller must detach the top item.
void DeleteTree(IDataBase* db, UID uid) {
  InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
  if (h)
    for (UID child : h->GetChildren()) DeleteTree(db, child);
  // A text column leaves its story; a story without columns goes too.
  InterfacePtr<ITextFrameColumn> col(db, uid, IID_ITEXTFRAMECOLUMN);
  // The multi-column item also carries a story UID, but only the column is entered in the story's
  // frame list, hence the class check. For a story shown in two frames, deleting the first leaves
  // a count of 1 and the story stays; deleting the second gives 0 and the text goes too.
  if (col && db->GetClass(uid) == kFrameItemBoss) {
    UID story = col->GetTextModelUID();
    InterfacePtr<IFrameList> frames(db, story, IID_IFRAMELIST);
    if (frames) {
      frames->RemoveFrame(uid);
      if (frames->GetFrameCount() == 0) {
        frames.reset();
        DeleteText(db, story);
      }
    }
  }
  // Runs while the object still exists in the database.
  DeleteLinksOfObject(db, uid);
  db->DeleteUID(uid);
}
}  // namespace

ErrorCode DeletePageItem(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  if (!item.ExistsInDB()) return kFailure;
  InterfacePtr<IHierarchy> h(item, IID_IHIERARCHY);
  if (h) {
    InterfacePtr<IHierarchy> parent(h->QueryParent());
    // Detached first, so that the parent never lists a deleted child.
    if (parent) parent->RemoveChild(item.GetUID());
  }
  h.reset();
  DeleteTree(db, item.GetUID());
  return kSuccess;
}

UIDRef NewTextFrame(const UIDRef& parent, const PMRect& bounds, const UIDRef& story, const PMString& text) {
  UIDRef frame = NewPageItem(kSplineItemBoss, parent, bounds);
  if (frame == UIDRef::gNull) return frame;
  IDataBase* db = frame.GetDataBase();
  UID storyUID = story.GetUID();
  // The text argument counts only here; with an existing story it is ignored.
  if (storyUID == kInvalidUID) {
    storyUID = db->NewUID(kTextStoryBoss);
    InterfacePtr<ITextModel> model(db, storyUID, IID_ITEXTMODEL);
    if (model) model->SetText(text);
  }
  UIDRef multi = NewPageItem(kMultiColumnItemBoss, frame, bounds);
  UIDRef column = NewPageItem(kFrameItemBoss, multi, bounds);
  // Both levels get the story: GetStoryOfFrame reads it from the multi-column item, DeleteTree
  // from the column.
  for (const UIDRef& r : {multi, column}) {
    InterfacePtr<ITextFrameColumn> c(r, IID_ITEXTFRAMECOLUMN);
    if (c) c->SetTextModelUID(storyUID);
  }
  InterfacePtr<IFrameList> frames(db, storyUID, IID_IFRAMELIST);
  // Appending makes the new column the last of the story, so frames sharing one follow in the
  // order of the calls.
  if (frames) frames->AppendFrame(column.GetUID());
  return frame;
}

UIDRef GetStoryOfFrame(const UIDRef& frame) {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  // The story is read from the first child, so a frame with no children has none.
  if (!h || h->GetChildCount() == 0) return UIDRef::gNull;
  InterfacePtr<ITextFrameColumn> c(frame.GetDataBase(), h->GetChildUID(0), IID_ITEXTFRAMECOLUMN);
  return c ? UIDRef(frame.GetDataBase(), c->GetTextModelUID()) : UIDRef::gNull;
}

UIDRef NewInlineFrame(const UIDRef& text, int32 index, const PMRect& bounds) {
  IDataBase* db = text.GetDataBase();
  InterfacePtr<IOwnedItems> owned(text, IID_IOWNEDITEMS);
  if (!db || !owned) return UIDRef::gNull;
  UID inlineUID = db->NewUID(kInlineBoss);
  // The inline object acts as the frame's parent, and the text owns that object, not the frame
  // returned.
  UIDRef frame = NewPageItem(kSplineItemBoss, UIDRef(db, inlineUID), bounds);
  if (frame == UIDRef::gNull) {
    db->DeleteUID(inlineUID);
    return frame;
  }
  owned->AddOwnedItem(index, inlineUID);
  return frame;
}

UIDRef NewTable(const UIDRef& story, int32 cells) {
  IDataBase* db = story.GetDataBase();
  InterfacePtr<ITableList> tables(story, IID_ITABLELIST);
  if (!db || !tables || cells < 0) return UIDRef::gNull;
  UID table = db->NewUID(kTableModelBoss);
  InterfacePtr<ITableModel> model(db, table, IID_ITABLEMODEL);
  // Cells are full stories, numbered from 0: with cells = 3, GetCellText takes n from 0 to 2. Zero
  // cells gives an empty table.
  for (int32 i = 0; model && i < cells; ++i) model->AddCell(db->NewUID(kTextStoryBoss));
  tables->AddTable(table);
  return UIDRef(db, table);
}

UIDRef GetCellText(const UIDRef& table, int32 n) {
  InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
  UID cell = model ? model->GetNthCellText(n) : kInvalidUID;
  return cell == kInvalidUID ? UIDRef::gNull : UIDRef(table.GetDataBase(), cell);
}

UIDRef NewPlacedGraphic(const UIDRef& frame, ClassID cls, const PMString& fileName, std::vector<uchar> bytes) {
  InterfacePtr<IGeometry> fg(frame, IID_IGEOMETRY);
  PMRect bounds = fg ? fg->GetBoundingBox() : PMRect();
  IDataBase* db = frame.GetDataBase();
  InterfacePtr<IHierarchy> fh(frame, IID_IHIERARCHY);
  if (!db || !fh) return UIDRef::gNull;
  UID uid = db->NewUID(cls);
  InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
  InterfacePtr<IGraphicItemData> data(h, IID_IGRAPHICITEMDATA);
  // The class needs both a hierarchy and graphic data; otherwise the new object is removed and the
  // frame stays unchanged.
  if (!h || !data) {
    if (uid != kInvalidUID) db->DeleteUID(uid);
    return UIDRef::gNull;
  }
  InterfacePtr<IGeometry> g(h, IID_IGEOMETRY);
  if (g) g->SetBoundingBox(bounds);
  data->Set(fileName, std::move(bytes));
  fh->AddChild(h, 0);
  return UIDRef(db, uid);
}

UID NewSwatch(IDataBase* db, const SwatchSpec& desc) {
  InterfacePtr<IWorkspace> ws(QueryWorkspaceOf(db));
  InterfacePtr<ISwatchList> list(ws, IID_ISWATCHLIST);
  if (!list) return kInvalidUID;
  UID uid = db->NewUID(kSwatchBoss);
  InterfacePtr<IRenderingObject> r(db, uid, IID_IRENDERINGOBJECT);
  InterfacePtr<IColorData> c(r, IID_ICOLORDATA);
  InterfacePtr<ITintData> t(r, IID_ITINTDATA);
  if (!r || !c || !t) return kInvalidUID;
  r->SetSwatchName(desc.name);
  r->SetSpot(desc.spot);
  c->SetColorData(desc.space, desc.components);
  t->SetTint(desc.tint);
  // Listed last, once name, colour and tint are set. The name goes in as given, even if the list
  // already has it.
  list->AddSwatch(uid);
  return uid;
}

}  // namespace host
