#pragma once
// Visits the page items of a document for one walk: rewrites the colour
// parameters that use deleted (5) or edited (6) swatches, loads every item's
// pattern data (7) or regenerates every applied pattern (8). A frame that
// cannot be regenerated does not end the walk: it is counted, and the walk's
// owner reports the count once afterwards.
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrPatternVisitorMode.h"
#include "host/model/IDocument.h"
#include "host/model/UIDRef.h"
#include "host/objects/InterfacePtr.h"

class ITslMgrData;

class TslMgrPatternVisitor : public ItemManipulator {
 public:
  using VisitorMode = TslMgrVisitorMode;

  explicit TslMgrPatternVisitor(VisitorMode mode) : m_Mode(mode) {}
  // A walk after a swatch change of a workspace (the swatches are not owned).
  TslMgrPatternVisitor(VisitorMode mode, UIDList const* swatches, UID replacement, UIDRef const& workspace)
      : m_Mode(mode), m_Swatches(swatches), m_Replacement(replacement), m_Workspace(workspace) {}
  bool16 ManipulateItem(IHierarchy* item) override;

  // Tells the user once how many frames could not be regenerated; nothing when none.
  void ReportFailures() const;

 private:
  void ColorDeleted(IHierarchy* item);
  void ColorUpdated(IHierarchy* item);
  bool16 RefreshPattern(IHierarchy* item);
  // Sets colour parameter n of the item to the swatch and its text; false when it did not change.
  bool SetColour(IHierarchy* item, int n, UID swatch, PMString const& colour);
  void Regenerate(IHierarchy* item, InterfacePtr<ITslMgrData>& data, short measure);

  VisitorMode m_Mode = VisitorMode(-1);
  UIDList const* m_Swatches = nullptr;  // not owned
  UID m_Replacement = kInvalidUID;
  UIDRef m_Workspace;
  int32 m_Failures = 0;
};

namespace mossgate {
// Walks every page item of a document's spreads with the visitor; a spread
// that cannot be walked, or a walk that stops, ends the whole visit.
void WalkDocument(UIDRef const& document, ItemManipulator* visitor);
}  // namespace mossgate
