#pragma once
// The pattern panel's view: the user may widen the panel but never change its
// height, which the panel logic sets for the state it shows.
#include "host/ui/PalettePanelView.h"

class TslGuiPanelControlView : public PalettePanelView {
 public:
  explicit TslGuiPanelControlView(IPMUnknown* boss) : PalettePanelView(boss) {}
  PMPoint ConstrainDimensions(PMPoint const& desired) const override;
  void SetPanelHeight(PMReal const& h) { m_panelHeight = h; }

 private:
  PMReal m_panelHeight = 72;
};
