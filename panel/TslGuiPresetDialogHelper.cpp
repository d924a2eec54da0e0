// The new/edit preset dialog's parameter panels, built like the pattern
// panel's and filled from the store's defaults or from a preset.
#include <map>

#include "panel/ITslGuiPresetDialogHelper.h"
#include "contracts/ITslMgrPreset.h"
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiRows.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialog.h"
#include "host/ui/UIIDs.h"
#include "host/ui/ViewResources.h"

namespace {

// A transient copy of a pattern with the store's defaults, or of a preset's pattern.
InterfacePtr<ITslMgrData> PatternData(PMString const& name, ITslMgrPreset const* preset = nullptr) {
  // The result is null when the object cannot be created, so callers test it. When a preset is
  // given its pattern is used and name is ignored.
  InterfacePtr<ITslMgrData> data(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
  if (!data) return data;
  if (preset) data->Set(preset->GetPattern());
  else data->Set(name);
  return data;
}

// OK and Cancel stay at the bottom right as the dialog grows and shrinks, below the last row.
void PlaceOKCancel(IPMUnknown* dialogBoss) {
  InterfacePtr<IControlView> dialog(dialogBoss, IID_ICONTROLVIEW);
  InterfacePtr<IPanelControlData> widgets(dialogBoss, IID_IPANELCONTROLDATA);
  if (!dialog || !widgets) return;
  // The buttons are placed from the dialog's present size, so the dialog must be resized first. At
  // 368 by 128, OK spans 218 to 288 and Cancel 293 to 363 across, both from 98 to 118 down.
  PMReal const w = dialog->GetFrame().Width(), h = dialog->GetFrame().Height();
  if (IControlView* ok = widgets->FindWidget(kOKButtonWidgetID)) ok->SetFrame(PMRect(w - 150, h - 30, w - 80, h - 10), kTrue);
  if (IControlView* cancel = widgets->FindWidget(kCancelButton_WidgetID))
    cancel->SetFrame(PMRect(w - 75, h - 30, w - 5, h - 10), kTrue);
}

}  // namespace

void TslGuiSizeDialogToPanel(IPMUnknown* dialogBoss, IControlView* panel) {
  InterfacePtr<IPanelControlData> widgets(dialogBoss, IID_IPANELCONTROLDATA);
  IControlView* container = OrvGUIUtils::FindWidget(widgets, kTslGuiParamContainerWidgetID);
  InterfacePtr<IControlView> dialog(dialogBoss, IID_ICONTROLVIEW);
  if (!container || !dialog || !panel) return;
  // Only the height follows the panel; the dialog keeps its left, top and right edges. A pattern
  // with three parameters has a panel 96 high, so the container becomes 96 high and the dialog 96
  // + 128 + 25 = 249. PlaceOKCancel comes last because it reads the new frame.
  PMReal const h = panel->GetFrame().Height();
  PMRect const c = container->GetFrame();
  container->SetFrame(PMRect(48, c.top, 48 + 197, c.top + h), kTrue);
  container->Show();
  PMRect const f = dialog->GetFrame();
  dialog->SetFrame(PMRect(f.left, f.top, f.right, f.top + h + 128 + 25), kTrue);
  PlaceOKCancel(dialogBoss);
}

// Builds one panel per pattern on first use, keeps it in the dialog's container and shows one at a
// time. ApplyPatternToDialog is the main path: it records the pattern in the dialog's own preset,
// hides the other panels, gets the right one from QueryPatternPanel, fills its rows with defaults
// and resizes the dialog. SetToDefault returns to the small dialog without a pattern.
class TslGuiPresetDialogHelper : public CPMUnknown<ITslGuiPresetDialogHelper> {
 public:
  // Each dialog starts with no pattern panel shown: one left by an earlier,
  // closed dialog must not pass for a chosen pattern.
  explicit TslGuiPresetDialogHelper(IPMUnknown* boss) : CPMUnknown<ITslGuiPresetDialogHelper>(boss) {
    ms_activePatternPanel = kInvalidWidgetID;
  }

  ErrorCode HideDynamicPanels() override {
    InterfacePtr<IPanelControlData> container = containerPanels();
    if (!container) return kFailure;
    // Panels are hidden and not removed, so that QueryPatternPanel can find them again by widget
    // ID.
    for (int32 i = 0; i < container->Length(); ++i) container->GetWidget(i)->Hide();
    return kSuccess;
  }

  // The caller receives a reference it must release, whichever way the panel is found: the stored
  // one is given an extra AddRef, and a new one is handed over with forget. A new panel comes back
  // with its rows set up but is not explicitly shown, which ApplyPatternToDialog does.
  IControlView* QueryPatternPanel(PMString const& name) override {
    InterfacePtr<IPanelControlData> container = containerPanels();
    if (!container) return nullptr;
    if (auto it = m_panels.find(name); it != m_panels.end()) {
      IControlView* panel = container->FindWidget(it->second);
      if (!panel) return nullptr;
      ms_activePatternPanel = it->second;
      panel->AddRef();
      return panel;
    }
    InterfacePtr<ITslMgrData> data = PatternData(name);
    InterfacePtr<IControlView> panel(host::ui::CreateView(kTslGuiPluginID, kTslGuiPatternPanelRsrcID));
    InterfacePtr<IPanelControlData> rows(panel, IID_IPANELCONTROLDATA);
    if (!data || !rows) return nullptr;
    // The counter is shared by all helpers, so a panel gets a number no earlier panel had: the
    // first is base + 0, the second base + 1. FindWidget could not tell panels with equal IDs
    // apart.
    panel->SetWidgetID(WidgetID{kTslGuiPatternPanelBaseWidgetID + uint32(ms_numberOfPanels)});
    ++ms_numberOfPanels;
    int32 const count = data->GetNumberOfParams();
    for (int32 n = 1; n <= count; ++n) {
      InterfacePtr<IControlView> row(QueryParamPanel(data->GetParamType(n), n));
      IControlView* value = row ? OrvGUIUtils::FindWidget(row, kTslGuiParamValueWidgetID) : nullptr;
      // Rows stop at the first parameter that has no row type, value widget or successful setup;
      // later parameters are not tried.
      if (!value || !TslGuiSetUpValueWidget(value, data, n)) break;
      rows->AddWidget(row, -1, kFalse);
    }
    // The height matches the row positions set in QueryParamPanel. For three parameters it is 27 *
    // 3 + 15 = 96, and the last row ends at 85; without parameters 15 remains.
    PMRect const f = panel->GetFrame();
    panel->SetFrame(PMRect(f.left, f.top, f.left + 197, f.top + 27 * count + 15), kFalse);
    container->AddWidget(panel, -1, kTrue);
    m_panels[name] = panel->GetWidgetID();
    ms_activePatternPanel = panel->GetWidgetID();
    return panel.forget();
  }

  ErrorCode SetDefaultDataInParamPanel(IPanelControlData* row, ITslMgrData* data, int n) override {
    InterfacePtr<IControlView> view(row, IID_ICONTROLVIEW);
    if (!view || !data) return kFailure;
    // Fills the row with whatever values data holds. SetDataInParamPanel uses this to show a
    // preset's values, so they need not be defaults.
    TslGuiFillRow(view, data, n);
    return kSuccess;
  }

  ErrorCode SetDataInParamPanel(IPanelControlData* row, ITslMgrPreset* preset, int n) override {
    if (!preset) return kFailure;
    InterfacePtr<ITslMgrData> data = PatternData(preset->GetPatternName(), preset);
    return SetDefaultDataInParamPanel(row, data, n);
  }

  IControlView* QueryParamPanel(ITslMgrData::ParamType type, int n) override {
    uint32 const rsrc = TslGuiRowResource(type);
    // 0 means there is no row layout for this parameter type.
    if (rsrc == 0) return nullptr;
    IControlView* row = host::ui::CreateView(kTslGuiPluginID, rsrc);
    if (!row) return nullptr;
    // The ID carries the parameter number, which is how ApplyPatternToDialog finds the row again.
    // The same IDs occur in every pattern panel, so a search has to start from one panel and not
    // from the dialog.
    row->SetWidgetID(WidgetID{kTslGuiParamRowBaseWidgetID + uint32(n)});
    PMRect const f = row->GetFrame();
    // Rows are 21 high and start 27 apart: row 1 spans 10 to 31 and row 2 spans 37 to 58.
    PMReal const top = 27 * n - 17;
    row->SetFrame(PMRect(f.left, top, 197, top + 21), kFalse);
    // The row is narrower here than in the panel: its widgets end inside it.
    PMReal const inner = 197 - f.left - 5;
    // With the row layouts registered for the panel, inner is 192, so a value widget spanning 100
    // to 202 is cut to 100 to 192, while the name label ending at 95 keeps its size.
    InterfacePtr<IPanelControlData> children(row, IID_IPANELCONTROLDATA);
    for (int32 i = 0; children && i < children->Length(); ++i) {
      IControlView* child = children->GetWidget(i);
      PMRect const c = child->GetFrame();
      if (c.right > inner) child->SetFrame(PMRect(c.left, c.top, inner, c.bottom), kFalse);
    }
    return row;
  }

  ErrorCode ApplyPatternToDialog(PMString const& name) override {
    InterfacePtr<ITslMgrPreset> edited(this, IID_ITSLMGRPRESET);
    if (!edited) return kFailure;
    edited->SetPattern(name);
    // Everything is hidden before the chosen panel is shown, or the previous pattern's rows would
    // remain visible in the same container.
    HideDynamicPanels();
    InterfacePtr<IControlView> panel(QueryPatternPanel(name));
    if (!panel) return kFailure;
    panel->Show();
    InterfacePtr<ITslMgrData> defaults = PatternData(name);
    InterfacePtr<IPanelControlData> rows(panel, IID_IPANELCONTROLDATA);
    // A stored panel may still hold values from earlier use, so its rows are filled with defaults
    // each time the pattern is applied.
    for (int32 n = 1; defaults && rows && n <= defaults->GetNumberOfParams(); ++n) {
      InterfacePtr<IPanelControlData> row(rows->FindWidget(WidgetID{kTslGuiParamRowBaseWidgetID + uint32(n)}),
                                          IID_IPANELCONTROLDATA);
      if (!row) break;
      SetDefaultDataInParamPanel(row, defaults, n);
    }
    SizeToPanel(panel);
    // OK is enabled only once a pattern's panel is in place; SetToDefault disables it again.
    OrvGUIUtils::EnableWidget(dialogPanel(), kOKButtonWidgetID, kTrue);
    return kSuccess;
  }

  ErrorCode SetToDefault() override {
    HideDynamicPanels();
    IControlView* container = OrvGUIUtils::FindWidget(dialogPanel(), kTslGuiParamContainerWidgetID);
    InterfacePtr<IControlView> dialog(this, IID_ICONTROLVIEW);
    if (!container || !dialog) return kFailure;
    container->Hide();
    PMRect const f = dialog->GetFrame();
    // Back to the fixed size of 368 by 128, without the space for a parameter panel; the buttons
    // follow once the new frame is set.
    dialog->SetFrame(PMRect(f.left, f.top, f.left + 368, f.top + 128), kTrue);
    PlaceOKCancel(this);
    OrvGUIUtils::EnableWidget(dialogPanel(), kOKButtonWidgetID, kFalse);
    return kSuccess;
  }

  WidgetID GetActivePatternPanel() override { return ms_activePatternPanel; }

  void SizeToPanel(IControlView* panel) { TslGuiSizeDialogToPanel(this, panel); }

 private:

  IPanelControlData* dialogPanel() const { return InterfacePtr<IPanelControlData>(this, IID_IPANELCONTROLDATA).get(); }
  InterfacePtr<IPanelControlData> containerPanels() const {
    return InterfacePtr<IPanelControlData>(OrvGUIUtils::FindWidget(dialogPanel(), kTslGuiParamContainerWidgetID),
                                           IID_IPANELCONTROLDATA);
  }

  // Pattern name to widget ID. The panel itself is looked up in the container each time, so no
  // pointer to it is kept here.
  std::map<PMString, WidgetID> m_panels;
  static int32 ms_numberOfPanels;
  static WidgetID ms_activePatternPanel;
};

int32 TslGuiPresetDialogHelper::ms_numberOfPanels = 0;
WidgetID TslGuiPresetDialogHelper::ms_activePatternPanel = kInvalidWidgetID;

REGISTER_PMINTERFACE(TslGuiPresetDialogHelper, kTslGuiPresetDialogHelperImpl);
