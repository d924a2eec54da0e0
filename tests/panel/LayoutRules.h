#pragma once
// The rules a laid-out widget tree keeps, whatever its coordinates: every shown
// widget lies inside its parent, shown siblings do not overlap, parameter rows
// follow their numbers down the page, and a row's value widget lies beside its
// name. Also the widget dump without its frames, for tests that pin the
// widgets, states and texts but leave the coordinates to the rules.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "panel/TslGuiID.h"
#include "host/base/Geometry.h"
#include "host/base/PMString.h"
#include "host/objects/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetDump.h"

namespace paneltest {

namespace layout_detail {

inline std::string Name(IControlView* w) { return host::ui::DescribeWidget(w).substr(0, 60); }

inline std::string Text(const PMRect& r) {
  auto n = [](PMReal v) { return host::FormatReal(double(v), 3, false); };
  return "(" + n(r.left) + ", " + n(r.top) + ", " + n(r.right) + ", " + n(r.bottom) + ")";
}

inline bool Overlap(const PMRect& a, const PMRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool IsRow(WidgetID id) {
  return id.Get() > kTslGuiParamRowBaseWidgetID && id.Get() < kTslGuiPatternPanelBaseWidgetID;
}

inline void Check(IControlView* parent, std::vector<std::string>* faults) {
  InterfacePtr<IPanelControlData> children(parent, IID_IPANELCONTROLDATA);
  if (!children) return;
  const PMRect bounds(0, 0, parent->GetFrame().Width(), parent->GetFrame().Height());
  std::vector<IControlView*> shown;
  for (int32 i = 0; i < children->Length(); ++i) {
    IControlView* child = children->GetWidget(i);
    if (child && child->IsVisible()) shown.push_back(child);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const PMRect f = shown[i]->GetFrame();
    if (f.left < bounds.left || f.top < bounds.top || f.right > bounds.right || f.bottom > bounds.bottom)
      faults->push_back(Name(shown[i]) + " lies outside its parent " + Name(parent) + " " + Text(bounds));
    for (size_t k = i + 1; k < shown.size(); ++k)
      if (Overlap(f, shown[k]->GetFrame()))
        faults->push_back(Name(shown[i]) + " overlaps " + Name(shown[k]));
  }
  // Rows in the order of their numbers, top to bottom.
  std::vector<IControlView*> rows;
  std::copy_if(shown.begin(), shown.end(), std::back_inserter(rows),
               [](IControlView* w) { return IsRow(w->GetWidgetID()); });
  std::sort(rows.begin(), rows.end(),
            [](IControlView* a, IControlView* b) { return a->GetWidgetID().Get() < b->GetWidgetID().Get(); });
  for (size_t i = 1; i < rows.size(); ++i)
    if (!(rows[i]->GetFrame().top >= rows[i - 1]->GetFrame().bottom))
      faults->push_back(Name(rows[i]) + " is not below " + Name(rows[i - 1]));
  // A row's value widget right of its name.
  if (IsRow(parent->GetWidgetID())) {
    IControlView* name = children->FindWidget(kTslGuiParamNameWidgetID, 0);
    IControlView* value = children->FindWidget(kTslGuiParamValueWidgetID, 0);
    if (!value) faults->push_back(Name(parent) + " has no value widget");
    else if (name && name->IsVisible() && value->GetFrame().left < name->GetFrame().right)
      faults->push_back(Name(value) + " is not right of its name");
  }
  for (IControlView* child : shown) Check(child, faults);
}

}  // namespace layout_detail

// One sentence per broken rule; empty when the tree keeps them all.
inline std::vector<std::string> LayoutFaults(IControlView* root) {
  std::vector<std::string> faults;
  if (root) layout_detail::Check(root, &faults);
  return faults;
}

// The widget dump with every frame left out.
inline std::string DumpWithoutFrames(IControlView* root) {
  static const std::regex frame(R"( \(-?[0-9.]+, -?[0-9.]+, -?[0-9.]+, -?[0-9.]+\))");
  return std::regex_replace(host::ui::DumpWidgetTree(root), frame, "");
}

}  // namespace paneltest
