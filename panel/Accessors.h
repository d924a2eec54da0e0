#pragma once
// Walks of a document's page items in document order: spreads in order,
// items in hierarchy order, descendants right after their parent, and the
// items that stories and table cells hold where their text holds them.
#include <vector>

#include "host/model/UIDRef.h"

namespace mossgate {

class Accessors {
 public:
  virtual ~Accessors() {}
  void GetAllSpreadsFromDocument(UIDRef const& document, std::vector<UIDRef>& spreads) const;
  // Every spline item of the spread, each followed by its descendants; groups
  // are walked without being listed.
  void GetAllFramesOnSpread(UIDRef const& spread, std::vector<UIDRef>& frames) const;
  void GetChildSplineItemsFromSplineItem(UIDRef const& item, std::vector<UIDRef>& frames) const;
  // The items of the frame's story and of its tables. A story threaded through
  // several frames is walked from its first frame only, so its items are listed once.
  void GetChildSplineItemsFromTextFrame(UIDRef const& textFrame, std::vector<UIDRef>& frames) const;
  void getOwnedItems(UIDRef const& textModel, int32 start, int32 end, std::vector<UIDRef>& frames) const;
  void getOwnedItemsInTable(UIDRef const& table, std::vector<UIDRef>& frames) const;

 private:
  // A spline item is listed and walked; a group is walked.
  void AddItem(UIDRef const& item, std::vector<UIDRef>& frames) const;
};

}  // namespace mossgate
