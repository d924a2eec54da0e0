#pragma once
// What the layout window reports: the front document and the active workspace
// (the front document's while a document is open, else the session's).
#include "host/ui/UIIDs.h"
#include "host/objects/IPMUnknown.h"

class IDocument;
class IWorkspace;

class ILayoutUIUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILAYOUTUIUTILS);
  // Referenced; nullptr when there is none.
  virtual IWorkspace* QueryActiveWorkspace() const = 0;
  // The front document, not referenced; nullptr when none is open.
  virtual IDocument* GetFrontDocument() const = 0;
};
