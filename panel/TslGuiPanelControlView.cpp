/*
 * Sizes the pattern panel: a width below 207 becomes 207, and a height that differs from the
 * stored one is replaced by it.
 */
#include "panel/TslGuiPanelControlView.h"

#include <cmath>

#include "panel/TslGuiID.h"
#include "host/objects/PlugIn.h"

PMPoint TslGuiPanelControlView::ConstrainDimensions(PMPoint const& desired) const {
  PMReal width = desired.x < 206.99999999 ? PMReal(207) : desired.x;
  PMReal height = std::fabs(double(desired.y - m_panelHeight)) < 1e-8 ? desired.y : m_panelHeight;
  return PMPoint(width, height);
}

REGISTER_PMINTERFACE(TslGuiPanelControlView, kTslGuiPanelControlViewImpl);
