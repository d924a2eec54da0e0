/*
 * Builds frames, groups, stories and swatches in a real document for tests, lists its page items
 * and sets the selection. The functions that make page items without a given frame take the
 * document's database and a layer of spread 0, and return references that later calls accept as
 * input. Failure to make a rectangle or a group comes back as a null reference, not as a test
 * assertion, so the calling test has to check for it.
 */
#include "tests/harness/TestSupport.h"

#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace host::test {

UIDRef NewDocument() { return host::NewDocument(); }

UIDRef AddRectangleFrame(const UIDRef& doc, const PMRect& r, int32 layer) {
  UIDRef parent = GetSpreadLayer(doc.GetDataBase(), 0, layer);
  Utils<IPathUtils> paths;
  return paths ? paths->CreateRectangleSpline(parent, r, 2, kTrue, IPathUtils::kParentCoordinates, PMMatrix()) : UIDRef::gNull;
}

UIDRef AddGroup(const UIDRef& doc, const UIDList& items) {
  IDataBase* db = doc.GetDataBase();
  UIDRef group = NewPageItem(kGroupItemBoss, GetSpreadLayer(db, 0, 1), PMRect());
  InterfacePtr<IHierarchy> gh(group, IID_IHIERARCHY);
  InterfacePtr<IGeometry> gg(gh, IID_IGEOMETRY);
  if (!gh) return UIDRef::gNull;
  PMRect bounds;
  bool first = true;
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<IHierarchy> h(items.GetRef(i), IID_IHIERARCHY);
    if (!h) continue;
    InterfacePtr<IHierarchy> parent(h->QueryParent());
    // An item leaves its old parent before it joins the group, so it is never a child of both.
    // Items without a hierarchy interface are skipped.
    if (parent) parent->RemoveChild(items[i]);
    gh->AddChild(h);
    InterfacePtr<IGeometry> g(h, IID_IGEOMETRY);
    if (!g) continue;
    PMRect b = g->GetBoundingBox();
    // The first box is taken as it is, which keeps the default rectangle out of the union. Boxes
    // 5,5,10,10 and 8,2,30,9 give 5,2,30,10.
    bounds = first ? b : PMRect(std::min(bounds.left, b.left), std::min(bounds.top, b.top), std::max(bounds.right, b.right),
                                std::max(bounds.bottom, b.bottom));
    first = false;
  }
  if (gg) gg->SetBoundingBox(bounds);
  return group;
}

UIDRef AddPlacedGraphic(const UIDRef& frame, ClassID cls, const PMString& fileName, std::vector<uchar> bytes) {
  return NewPlacedGraphic(frame, cls, fileName, std::move(bytes));
}

std::vector<UIDRef> AddThreadedTextFrames(const UIDRef& doc, const std::vector<PMRect>& rects, const PMString& text) {
  std::vector<UIDRef> frames;
  UIDRef parent = GetSpreadLayer(doc.GetDataBase(), 0, 1);
  UIDRef story;
  for (const PMRect& r : rects) {
    UIDRef f = NewTextFrame(parent, r, story, text);
    // The first frame is made with a null story; the story it then shows is passed to each later
    // frame, which threads them in the order of the rectangles.
    if (story == UIDRef::gNull) story = GetStoryOfFrame(f);
    frames.push_back(f);
  }
  return frames;
}

UID AddSwatch(const UIDRef& doc, const SwatchSpec& desc) { return NewSwatch(doc.GetDataBase(), desc); }

namespace {
struct Collector : ItemManipulator {
  std::vector<UIDRef> items;
  bool16 ManipulateItem(IHierarchy* item) override {
    items.push_back(::GetUIDRef(item));
    return kTrue;
  }
};
}  // namespace

std::vector<UIDRef> AllPageItems(const UIDRef& doc) {
  Collector c;
  IDataBase* db = doc.GetDataBase();
  InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID, IID_ISPREADLIST);
  for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
    InterfacePtr<ISpread> s(db, spreads->GetNthSpreadUID(i), IID_ISPREAD);
    if (s) s->ManipulateItems(&c, 0);
  }
  return c.items;
}

void SelectFrames(const UIDList& frames) { SelectItems(frames, Selection::kReplace); }

void SelectFrameContent(const UIDRef& frame) {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  UIDList l(frame.GetDataBase());
  // A frame without children leaves the list empty, and the selection call is still made with it.
  if (h && h->GetChildCount() > 0) l.Append(h->GetChildUID(0));
  SelectItems(l, Selection::kReplace);
}

void SelectTextCaret(const UIDRef& frame, int32 index) { SelectText(GetStoryOfFrame(frame), index, 0); }

}  // namespace host::test
