#pragma once
// The active selection. The abstract selection (what callers hold) carries a
// suite's abstract half; the concrete selections (layout items, text) carry
// the concrete halves, which read their targets.
#include <vector>

#include "host/model/ModelIDs.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

class ITextModel;

namespace Selection {
enum Action { kReplace = 0, kAddTo = 1, kRemoveFrom = 2 };
enum ScrollChoice { kDontScrollSelection = 0, kScrollIntoView = 1 };
}  // namespace Selection

class ISelectionManager : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISELECTIONMANAGER);
  // The database of what is selected (the active document's).
  virtual IDataBase* GetDataBase() const = 0;
  virtual bool16 SelectionExists() const = 0;
  virtual void DeselectAll() = 0;
};

class ISelectionIntegrator : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISELECTIONINTEGRATOR);
  // The concrete selections taking part now, in order (not referenced: they
  // live for the session).
  virtual std::vector<IPMUnknown*> GetConcreteSelections() const = 0;
};

class ILayoutTarget : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILAYOUTTARGET);
  enum StandoffStripping { kStripStandoffs = 0, kDontStripStandoffs = 1 };
  enum LockStripping { kStripIfParentLocked = 0, kDontStripIfParentLocked = 1 };
  // The selected page items still in the document.
  virtual UIDList GetUIDList(StandoffStripping s = kStripStandoffs, LockStripping l = kStripIfParentLocked) const = 0;
};

class ITextTarget : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTTARGET);
  // The story of the selected text, referenced.
  virtual ITextModel* QueryTextModel() const = 0;
  virtual UIDRef GetTextModelRef() const = 0;
  virtual int32 GetStart() const = 0;
  virtual int32 GetLength() const = 0;  // 0 for a caret
};

// On the abstract selection.
class ILayoutSelectionSuite : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILAYOUTSELECTIONSUITE);
  virtual void Select(const UIDList& items, Selection::Action action, Selection::ScrollChoice scroll) = 0;
  virtual void DeselectAll() = 0;
};

// On the utils boss.
class ISelectionUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISELECTIONUTILS);
  // The abstract selection of the active document (not referenced); nullptr without a document.
  virtual ISelectionManager* GetActiveSelection() const = 0;
  virtual ILayoutSelectionSuite* QueryActiveLayoutSelectionSuite() const = 0;
};

namespace host {
// The document whose selection is active (the last one made or opened, unless set).
HOST_API void SetActiveDocument(IDataBase* db);
HOST_API IDataBase* GetActiveDocument();
// Selects page items of the active document (or of the items' document, which becomes active).
HOST_API void SelectItems(const UIDList& items, Selection::Action action = Selection::kReplace);
// Selects text of a story (length 0: a caret at start), as the user does (tests).
HOST_API void SelectText(const UIDRef& story, int32 start, int32 length = 0);
HOST_API void DeselectAll();
HOST_API UIDList GetSelectedItems();
}  // namespace host
