/*
 * Collects references to spreads and page items by recursive descent through the hierarchy,
 * appending to the caller's vector without clearing it. GetAllFramesOnSpread feeds the items of
 * each layer to AddItem, which lists splines and passes through containers. A spline's text leads
 * on into its story and tables, and the objects found there come back to AddItem, so walking
 * frames and walking text call each other.
 */
#include "panel/Accessors.h"

#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/objects/Utils.h"
#include "host/objects/InterfacePtr.h"

namespace mossgate {

namespace {

// The database is tested first because the class is asked of it; a reference without one counts as
// no spline.
bool IsSplineItem(UIDRef const& item) {
  return item.GetDataBase() && item.GetDataBase()->GetClass(item.GetUID()) == kSplineItemBoss;
}

std::vector<UID> ChildrenOf(UIDRef const& item) {
  InterfacePtr<IHierarchy> h(item, IID_IHIERARCHY);
  return h ? h->GetChildren() : std::vector<UID>{};
}

}  // namespace

void Accessors::GetAllSpreadsFromDocument(UIDRef const& document, std::vector<UIDRef>& spreads) const {
  InterfacePtr<ISpreadList> list(document, IID_ISPREADLIST);
  for (int32 i = 0; list && i < list->GetSpreadCount(); ++i) {
    UID const spread = list->GetNthSpreadUID(i);
    // The first invalid UID ends the walk, so later indexes are not read.
    if (spread == kInvalidUID) break;
    spreads.push_back(UIDRef(document.GetDataBase(), spread));
  }
}

void Accessors::GetAllFramesOnSpread(UIDRef const& spread, std::vector<UIDRef>& frames) const {
  IDataBase* db = spread.GetDataBase();
  for (UID const layer : ChildrenOf(spread))
    for (UID const item : ChildrenOf(UIDRef(db, layer))) AddItem(UIDRef(db, item), frames);
}

void Accessors::AddItem(UIDRef const& item, std::vector<UIDRef>& frames) const {
  if (IsSplineItem(item)) {
    frames.push_back(item);
    GetChildSplineItemsFromSplineItem(item, frames);
    // Without this return a spline that also counts as a container would have its children listed
    // twice.
    return;
  }
  Utils<IPageItemUtils> items;
  if (!items || !items->IsContainer(item)) return;
  for (UID const child : ChildrenOf(item)) AddItem(UIDRef(item.GetDataBase(), child), frames);
}

void Accessors::GetChildSplineItemsFromSplineItem(UIDRef const& item, std::vector<UIDRef>& frames) const {
  IDataBase* db = item.GetDataBase();
  for (UID const child : ChildrenOf(item)) {
    UIDRef const ref(db, child);
    if (IsSplineItem(ref)) {
      frames.push_back(ref);
      GetChildSplineItemsFromSplineItem(ref, frames);
      continue;
    }
    InterfacePtr<ITextFrameColumn> text(ref, IID_ITEXTFRAMECOLUMN);
    // The frame is passed, not the child: the called method starts at the frame and steps down to
    // the column itself.
    if (text) GetChildSplineItemsFromTextFrame(item, frames);
  }
}

void Accessors::GetChildSplineItemsFromTextFrame(UIDRef const& textFrame, std::vector<UIDRef>& frames) const {
  IDataBase* db = textFrame.GetDataBase();
  InterfacePtr<IHierarchy> h(textFrame, IID_IHIERARCHY);
  InterfacePtr<IHierarchy> multi(h ? h->QueryChild(0) : nullptr);
  InterfacePtr<IHierarchy> first(multi ? multi->QueryChild(0) : nullptr);
  InterfacePtr<ITextFrameColumn> column(first, IID_ITEXTFRAMECOLUMN);
  if (!column) return;
  UIDRef const story(db, column->GetTextModelUID());
  InterfacePtr<IFrameList> thread(story, IID_IFRAMELIST);
  // Entry 0 must be this frame's own column. With a thread of columns 21 and 34, the frame holding
  // 34 returns here and the one holding 21 goes on.
  if (!thread || thread->GetNthFrameUID(0) != ::GetUID(column)) return;
  InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
  if (model) getOwnedItems(story, 0, model->TotalLength(), frames);
  InterfacePtr<ITableList> tables(story, IID_ITABLELIST);
  for (int32 i = 0; tables && i < tables->GetTableCount(); ++i)
    getOwnedItemsInTable(UIDRef(db, tables->GetNthTableUID(i)), frames);
}

void Accessors::getOwnedItems(UIDRef const& textModel, int32 start, int32 end, std::vector<UIDRef>& frames) const {
  InterfacePtr<IOwnedItems> owned(textModel, IID_IOWNEDITEMS);
  if (!owned) return;
  IDataBase* db = textModel.GetDataBase();
  // The owned object itself is not listed; its children go through AddItem, so an inline frame
  // brings its own descendants along.
  for (UID const inlineObject : owned->GetOwnedItems(start, end))
    for (UID const item : ChildrenOf(UIDRef(db, inlineObject))) AddItem(UIDRef(db, item), frames);
}

void Accessors::getOwnedItemsInTable(UIDRef const& table, std::vector<UIDRef>& frames) const {
  InterfacePtr<ITableModel> cells(table, IID_ITABLEMODEL);
  IDataBase* db = table.GetDataBase();
  for (int32 i = 0; cells && i < cells->GetCellCount(); ++i) {
    UIDRef const text(db, cells->GetNthCellText(i));
    InterfacePtr<ITextModel> model(text, IID_ITEXTMODEL);
    // A cell without a text model is skipped and the rest are still walked.
    if (model) getOwnedItems(text, 0, model->TotalLength(), frames);
  }
}

}  // namespace mossgate
