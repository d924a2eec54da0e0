/*
 * Holds the state of a widget's view (ID, frame, flags, redraw count) so that a derived view
 * overrides only what differs. Hide and Disable go through Show and Enable, so overriding those
 * two covers both directions.
 */
#pragma once
// Views of widgets. A palette panel's view may limit the dimensions the user
// (or program code) gives it.
#include <string>

#include "host/ui/IControlView.h"
#include "host/objects/CPMUnknown.h"

class HOST_API ControlViewBase : public CPMUnknown<IControlView> {
 public:
  ControlViewBase(IPMUnknown* boss, const char* kind) : CPMUnknown<IControlView>(boss), kind_(kind) {}
  WidgetID GetWidgetID() const override { return id_; }
  void SetWidgetID(WidgetID id) override { id_ = id; }
  PMRect GetFrame() const override { return frame_; }
  void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) override;
  void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) override;
  // Sets no limit: the desired size comes back unchanged. PalettePanelView inherits this, so a
  // panel with a minimum size has to override it.
  PMPoint ConstrainDimensions(const PMPoint& desired) const override { return desired; }
  void Show(bool16 show = kTrue) override;
  void Hide() override { Show(kFalse); }
  bool16 IsVisible() const override { return visible_; }
  void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) override;
  void Disable(bool16 invalidate = kTrue) override { Enable(kFalse, invalidate); }
  bool16 IsEnabled() const override { return enabled_; }
  void Invalidate() override { ++invalidations_; }
  int32 GetInvalidations() const override { return invalidations_; }
  const char* GetKind() const override { return kind_; }
  bool16 IsObserving() const override { return observing_; }
  void SetObserving(bool16 observing) override { observing_ = observing; }

 private:
  // Only the pointer is kept, so the text must outlive the view, as a string literal does.
  const char* kind_;
  WidgetID id_;
  PMRect frame_;
  // A new widget is shown and enabled but not observing, so CanUse refuses it until its observers
  // are attached.
  bool16 visible_ = kTrue, enabled_ = kTrue, observing_ = kFalse;
  int32 invalidations_ = 0;
};

class HOST_API PalettePanelView : public ControlViewBase {
 public:
  explicit PalettePanelView(IPMUnknown* boss) : ControlViewBase(boss, "palette") {}
};
