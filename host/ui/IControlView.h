#pragma once
// Widgets: every widget is a boss with a view (its ID, frame, states), a
// parent and a subject; panels hold their children. Frames are in points,
// relative to the parent's frame.
#include "host/ui/UIIDs.h"
#include "host/base/Geometry.h"
#include "host/objects/IPMUnknown.h"

class IControlView : public IPMUnknown {
 public:
  DECLARE_IID(IID_ICONTROLVIEW);
  virtual WidgetID GetWidgetID() const = 0;
  virtual void SetWidgetID(WidgetID id) = 0;
  virtual PMRect GetFrame() const = 0;
  virtual void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) = 0;
  // Keeps the top-left corner; the dimensions pass ConstrainDimensions first.
  virtual void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) = 0;
  virtual PMPoint ConstrainDimensions(const PMPoint& desired) const = 0;
  virtual void Show(bool16 show = kTrue) = 0;
  virtual void Hide() = 0;
  virtual bool16 IsVisible() const = 0;
  virtual void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) = 0;
  virtual void Disable(bool16 invalidate = kTrue) = 0;
  virtual bool16 IsEnabled() const = 0;
  // Asks for a redraw; the count is for tests.
  virtual void Invalidate() = 0;
  virtual int32 GetInvalidations() const = 0;
  // What the widget is ("button", "dropdown", ...), for dumps and drawings.
  virtual const char* GetKind() const = 0;
  // Set while the widget is in an open window: its observers are attached then.
  virtual bool16 IsObserving() const = 0;
  virtual void SetObserving(bool16 observing) = 0;
};

class IWidgetParent : public IPMUnknown {
 public:
  DECLARE_IID(IID_IWIDGETPARENT);
  // The parent widget (not referenced); nullptr for a window's root.
  virtual IPMUnknown* GetParent() const = 0;
  virtual void SetParent(IPMUnknown* parent) = 0;
  // The nearest ancestor (not the widget itself) with that interface, referenced.
  virtual IPMUnknown* QueryParentFor(PMIID iid) const = 0;
};

class IPanelControlData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IPANELCONTROLDATA);
  virtual int32 Length() const = 0;
  // Child i (not referenced), nullptr out of range.
  virtual IControlView* GetWidget(int32 i) const = 0;
  virtual int32 GetIndex(const IControlView* child) const = 0;
  // The descendant with that ID, searched breadth-first down to `depth`
  // levels (not referenced); nullptr when none.
  virtual IControlView* FindWidget(WidgetID id, int32 depth = 9999) const = 0;
  // Adds a child (at the end when at is -1); a child added to an open window
  // gets its observers attached, a removed one detached.
  virtual void AddWidget(IControlView* child, int32 at = -1, bool16 invalidate = kTrue) = 0;
  virtual void RemoveWidget(int32 i, bool16 invalidate = kTrue) = 0;
  virtual void ReleaseAll(bool16 invalidate = kTrue) = 0;
  // Moves the keyboard focus to the descendant with that ID.
  virtual void SetKeyFocus(WidgetID id) = 0;
  virtual WidgetID GetKeyFocus() const = 0;
};
