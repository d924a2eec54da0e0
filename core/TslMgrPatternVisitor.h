#pragma once
// Visits the page items of a document for one walk. Modes 7 (load every
// item's pattern data) and 8 (regenerate every applied pattern) act here; any
// other mode, the swatch modes 5 and 6 among them, stops the walk at once.
#include "TslMgrPatternVisitorMode.h"
#include "host/model/IDocument.h"
#include "host/model/UIDRef.h"

class TslMgrPatternVisitor : public ItemManipulator {
 public:
  using VisitorMode = TslMgrVisitorMode;

  explicit TslMgrPatternVisitor(VisitorMode mode) : m_Mode(mode) {}
  bool16 ManipulateItem(IHierarchy* item) override;

 private:
  bool16 RefreshPattern(IHierarchy* item);

  VisitorMode m_Mode = VisitorMode(-1);
  UIDList const* m_Swatches = nullptr;  // not owned
  UID m_Replacement = kInvalidUID;
  UIDRef m_Workspace;
};
