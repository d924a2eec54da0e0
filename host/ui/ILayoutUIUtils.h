#pragma once
// What the layout window reports: the active workspace (the front document's
// while a document is open, else the session's).
#include "UIIDs.h"
#include "host/objects/IPMUnknown.h"

class IWorkspace;

class ILayoutUIUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILAYOUTUIUTILS);
  // Referenced; nullptr when there is none.
  virtual IWorkspace* QueryActiveWorkspace() const = 0;
};
