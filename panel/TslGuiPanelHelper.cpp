// The pattern panel: resetting it, showing the selected frame's pattern,
// following the selection, and the pattern dropdown and Add/Refresh button.
#include "panel/TslGuiPanelHelper.h"

#include <cmath>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "contracts/ITslMgrSuite.h"
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiPanelControlView.h"
#include "contracts/TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/ISelection.h"
#include "host/model/ISubject.h"
#include "host/model/UIDRef.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"

// Shared by all helpers and only ever counted up: buildPatternPanel adds it to the base widget ID,
// so each panel built gets a new number.
int32 TslGuiPanelHelper::ms_numberOfPanels = 0;

namespace {

// Frame sizes are reals, so they are compared with a tolerance instead of exactly.
bool Differs(PMReal a, PMReal b) { return std::fabs(double(a - b)) >= 1e-8; }

// Moves a widget vertically only; left and right are kept, so a width that followed the panel is
// not lost.
void SetTopBottom(IControlView* w, PMReal top, PMReal bottom) {
  PMRect f = w->GetFrame();
  w->SetFrame(PMRect(f.left, top, f.right, bottom), kTrue);
}

// The widgets whose places and texts the panel's two states set.
struct StateWidgets {
  IControlView* button = nullptr;
  IControlView* container = nullptr;
  IControlView* presets = nullptr;
  IControlView* presetLabel = nullptr;
  InterfacePtr<ITextControlData> buttonText;
  InterfacePtr<IPanelControlData> panels;  // the container's parameter panels
  // The button and the container need no test of their own: buttonText and panels are queried from
  // them and are null when they are.
  bool Complete() const { return buttonText && panels && presets && presetLabel; }
  // Hides every parameter panel.
  void HidePanels() const {
    for (int32 i = 0; i < panels->Length(); ++i) panels->GetWidget(i)->Hide();
  }
};

StateWidgets FindStateWidgets(IPanelControlData* widgets) {
  StateWidgets w;
  w.button = OrvGUIUtils::FindWidget(widgets, kTslGuiApplyPatternButtonWidgetID);
  w.container = OrvGUIUtils::FindWidget(widgets, kTslGuiParamContainerWidgetID);
  w.presets = OrvGUIUtils::FindWidget(widgets, kTslGuiPresetDropDownWidgetID);
  w.presetLabel = OrvGUIUtils::FindWidget(widgets, kTslGuiPresetLabelWidgetID);
  w.buttonText = InterfacePtr<ITextControlData>(w.button, IID_ITEXTCONTROLDATA);
  w.panels = InterfacePtr<IPanelControlData>(w.container, IID_IPANELCONTROLDATA);
  return w;
}

// The result is not an owned reference, so callers keep it as a plain pointer and must not wrap it
// in an InterfacePtr that would release it.
ISelectionManager* ActiveSelection() {
  Utils<ISelectionUtils> selection;
  return selection ? selection->GetActiveSelection() : nullptr;
}

}  // namespace

InterfacePtr<IPanelControlData> TslGuiPanelHelper::panel() const {
  return InterfacePtr<IPanelControlData>(this, IID_IPANELCONTROLDATA);
}

// Comes back null when there is no suite, no single frame to name or no database behind it, so
// callers have to test the result before use.
InterfacePtr<ITslMgrData> TslGuiPanelHelper::selectedFrameData() const {
  InterfacePtr<ITslMgrSuite> suite(ActiveSelection(), IID_ITSLMGRSUITE);
  UIDRef frame;
  if (!suite || suite->GetSelectionSplineItemRef(&frame) != kSuccess || !frame.GetDataBase())
    return InterfacePtr<ITslMgrData>();
  return InterfacePtr<ITslMgrData>(frame, IID_ITSLMGRDATA);
}

// The height is stored in the view before the resize, because ConstrainDimensions replaces any
// other height with the stored one and would hold the panel at its old size.
void TslGuiPanelHelper::setPanelHeight(PMReal const& height) {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!view) return;
  // The panel's view is this plug-in's own.
  static_cast<TslGuiPanelControlView*>(view.get())->SetPanelHeight(height);
  view->Resize(PMPoint(view->GetFrame().Width(), height), kTrue);
}

void TslGuiPanelHelper::WidgetHit(WidgetID widget, ClassID const&, ISubject* subject, PMIID const&, void*) {
  if (widget == kTslGuiPatternDropDownWidgetID) {
    dropdownHit();
  } else if (widget == kTslGuiApplyPatternButtonWidgetID && subject) {
    // The button's caption is passed on because it tells buttonHit whether to add a pattern or
    // refresh one.
    InterfacePtr<ITextControlData> text(subject, IID_ITEXTCONTROLDATA);
    buttonHit(text ? text->GetString() : PMString());
  }
}

void TslGuiPanelHelper::InitializePanel() {
  InterfacePtr<IPanelControlData> widgets = panel();
  IControlView* dropdown = OrvGUIUtils::FindWidget(widgets, kTslGuiPatternDropDownWidgetID);
  // Read before the dropdown is refilled below, since the refill replaces the entries the choice
  // was made from.
  PMString const remembered = OrvGUIUtils::GetSelectedListItemText(dropdown);

  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  if (!accessor) return;
  // Listed by translated name; of two keys with the same text only the first is kept.
  std::map<PMString, PMString> byText;
  for (PMString const& key : accessor->GetPatternNames()) {
    PMString text = key;
    text.Translate();
    byText.emplace(text, key);
  }
  std::vector<PMString> keys;
  // The map is ordered by translated text, so the keys leave it in the order the user reads them,
  // while the dropdown still receives the keys themselves.
  for (auto const& [text, key] : byText) keys.push_back(key);
  OrvGUIUtils::SetDropdownListItemsText(widgets, kTslGuiPatternDropDownWidgetID, keys);

  // An earlier choice wins over the selection: it is selected again and only the presets are
  // renewed. The selected frame's pattern is shown only when nothing was remembered.
  if (!remembered.IsEmpty()) {
    OrvGUIUtils::SelectItemFromDropdown(dropdown, &remembered);
    UpdatePresetDropdown();
    return;
  }
  InterfacePtr<ITslMgrSuite> suite(ActiveSelection(), IID_ITSLMGRSUITE);
  if (!suite || !suite->IsSelectionLinkedToPattern()) return;
  if (showPattern() == 0) UpdatePresetDropdown();
}

// Brings the panel into one of its two states: showPattern for a frame linked to an available
// pattern, resetToDefault for a frame without one. When the frame or its pattern cannot be asked
// for, the panel stays as it was.
void TslGuiPanelHelper::SelectionChanged() {
  // Asking an empty selection for its frame fails; following the selection
  // must not leave that failure behind for the next command.
  GlobalErrorStatePreserver keep;
  ISelectionManager* selection = ActiveSelection();
  if (!selection) return;
  InterfacePtr<ITslMgrSuite> suite(selection, IID_ITSLMGRSUITE);
  if (!suite) return resetToDefault();
  UIDRef frame;
  if (suite->GetSelectionSplineItemRef(&frame) != kSuccess) return;
  if (!suite->CanGetSelectionPattern()) return;
  // A frame without a database is swapped for an empty reference, so that data comes out null and
  // the panel is reset.
  InterfacePtr<ITslMgrData> data(frame.GetDataBase() ? frame : UIDRef(), IID_ITSLMGRDATA);
  if (!data || !suite->IsSelectedPatternAvailable()) return resetToDefault();
  // An unlinked frame resets the panel and then goes on to enable the preset widgets, as a shown
  // pattern does. If showPattern fails, they keep the state they had.
  if (!data->IsLinkedToPattern()) {
    resetToDefault();
  } else if (showPattern() != 0) {
    return;
  }
  InterfacePtr<IPanelControlData> widgets = panel();
  OrvGUIUtils::EnableWidget(widgets, kTslGuiPresetDropDownWidgetID, kTrue);
  OrvGUIUtils::EnableWidget(widgets, kTslGuiPresetLabelWidgetID, kTrue);
}

// Puts the panel into its compact state: no parameters, an Add button and the presets below it.
void TslGuiPanelHelper::resetToDefault() {
  InterfacePtr<IPanelControlData> widgets = panel();
  StateWidgets const w = FindStateWidgets(widgets);
  // Every widget is checked before the first one is touched, so a missing one leaves the panel
  // unchanged instead of half reset.
  if (!OrvGUIUtils::FindWidget(widgets, kTslGuiPatternDropDownWidgetID) ||
      !OrvGUIUtils::FindWidget(widgets, kTslGuiPatternLabelWidgetID) || !w.Complete())
    return;

  w.HidePanels();
  w.button->Show();
  // The compact layout is fixed: button 28 to 43, presets 50 to 67 and their label 52 to 69, all
  // within the panel height of 72 set below.
  SetTopBottom(w.button, 28, 43);
  SetTopBottom(w.presets, 50, 67);
  SetTopBottom(w.presetLabel, 52, 69);
  InterfacePtr<IDropDownListController> presetSelection(w.presets, IID_IDROPDOWNLISTCONTROLLER);
  if (presetSelection) presetSelection->Deselect(kTrue, kFalse);
  w.container->Hide();
  // buttonHit takes any caption but the refresh one as adding, so this text also switches what the
  // button does.
  w.buttonText->SetString(PMString(kTslGuiAddPatternLabelKey), kTrue, kFalse);
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  // The resize is skipped when the panel already has the compact height.
  if (view && Differs(view->GetFrame().Height(), 72)) setPanelHeight(72);
  UpdatePresetDropdown();
}

// Puts the panel into its tall state for the selected frame. Returns 0 when the pattern and the
// presets are both shown, otherwise 1. The checks up to the pattern panel come before any widget
// is moved; a later failure can leave the new layout in place.
int32 TslGuiPanelHelper::showPattern() {
  InterfacePtr<ITslMgrSuite> suite(ActiveSelection(), IID_ITSLMGRSUITE);
  if (!suite || !suite->IsSelectedPatternAvailable()) return 1;
  InterfacePtr<IPanelControlData> widgets = panel();
  StateWidgets const w = FindStateWidgets(widgets);
  if (!w.Complete()) return 1;
  IControlView* patternPanel = getPatternPanel();
  if (!patternPanel) return 1;
  // getPatternPanel returns a pointer without a reference, so this one keeps the view alive while
  // it is laid out and filled.
  InterfacePtr<IControlView> keep(patternPanel, IID_ICONTROLVIEW);

  PMReal const h = patternPanel->GetFrame().Height();
  // The layout below is measured up from the bottom H. With two parameters h is 27 * 2 + 15 = 69
  // and H is 159, which puts the button at 107 to 122, the presets at 131 to 151 and their label
  // at 133 to 153.
  PMReal const H = h + 30 + 60;
  w.container->Show();
  setPanelHeight(H);
  // Read after the panel was resized, so left and right are the current ones; only the bottom
  // changes, to fit the pattern panel exactly.
  PMRect c = w.container->GetFrame();
  w.container->SetFrame(PMRect(c.left, c.top, c.right, c.top + h), kTrue);

  OrvGUIUtils::EnableWidget(widgets, kTslGuiPatternDropDownWidgetID, kTrue);
  OrvGUIUtils::EnableWidget(widgets, kTslGuiPatternLabelWidgetID, kTrue);
  // All panels are hidden first because the container holds one for each pattern shown so far;
  // then only the wanted one is shown.
  w.HidePanels();
  patternPanel->Show();

  SetTopBottom(w.button, H - 52, H - 37);
  // buttonHit compares the caption with this same key to choose replacing over adding.
  w.buttonText->SetString(PMString(kRefreshPatternLabelKey), kTrue, kFalse);
  w.button->Enable();
  SetTopBottom(w.presets, H - 28, H - 8);
  SetTopBottom(w.presetLabel, H - 26, H - 6);

  InterfacePtr<ITslMgrData> data = selectedFrameData();
  if (!data) return 1;
  OrvGUIUtils::SetDropDownStringValue(widgets, kTslGuiPatternDropDownWidgetID, data->GetPatternName());
  InterfacePtr<IPanelControlData> rows(patternPanel, IID_IPANELCONTROLDATA);
  for (int32 n = 1; rows && n <= data->GetNumberOfParams(); ++n) {
    // Parameters count from 1, and buildPatternPanel gave row n the base ID plus n. The first row
    // not found ends the loop, which fits a panel whose building stopped early.
    IControlView* row = rows->FindWidget(WidgetID{kTslGuiParamRowBaseWidgetID + uint32(n)});
    InterfacePtr<IPanelControlData> rowWidgets(row, IID_IPANELCONTROLDATA);
    if (!rowWidgets) break;
    fillRow(row, data, n);
  }

  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (view) view->Invalidate();
  int32 result = UpdatePresetDropdown() == 0 ? 0 : 1;
  PMRect p = patternPanel->GetFrame();
  PMReal const width = c.right - c.left;
  // An existing panel may date from when the container had another width, so its right edge is
  // brought to the present one.
  if (Differs(p.right, width)) patternPanel->SetFrame(PMRect(p.left, p.top, width, p.bottom), kTrue);
  return result;
}

// Refills the dropdown from the active workspace. Three fixed entries come first, at 0 to 2, so
// style i stands at i + 3: the first preset is entry 3. Returns 1 when an interface or the
// selection is missing. Without a selection the fixed entries are already in place but no presets
// follow.
int32 TslGuiPanelHelper::UpdatePresetDropdown() {
  InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
  InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
  InterfacePtr<IPanelControlData> widgets = panel();
  IControlView* dropdown = widgets ? OrvGUIUtils::FindWidget(widgets, kTslGuiPresetDropDownWidgetID) : nullptr;
  InterfacePtr<IStringListControlData> list(dropdown, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> entries(dropdown, IID_IDROPDOWNLISTCONTROLLER);
  if (!table || !list || !entries) return 1;
  list->Clear(kTrue, kFalse);
  list->AddString(PMString(kTslGuiPatternPresetsActionMenuKey), IStringListControlData::kEnd, kTrue, kFalse);
  list->AddString(PMString(kTslGuiSaveAsPresetActionMenuKey), IStringListControlData::kEnd, kTrue, kFalse);
  list->AddString(PMString("-", PMString::kNotTranslatable), IStringListControlData::kEnd, kTrue, kFalse);
  ISelectionManager* selection = ActiveSelection();
  if (!selection) return 1;
  // Only a frame whose pattern is linked can be saved as a preset.
  InterfacePtr<ITslMgrSuite> suite(selection, IID_ITSLMGRSUITE);
  if (list->Length() >= 2) entries->EnableItem(1, suite && suite->IsSelectionLinkedToPattern());
  // Entry 2 is the separator, disabled so that it cannot be picked.
  entries->EnableItem(2, kFalse);
  IDataBase* db = workspace->GetDataBase();
  for (int32 i = 0; i < table->GetNumStyles(); ++i) {
    UID const uid = table->GetNthStyle(i);
    // As in the presets dialog, the first unusable style ends the list, which keeps the entries in
    // step with the style numbers; the result is still 0.
    if (uid == kInvalidUID || !db) break;
    InterfacePtr<ITslMgrPreset> preset(UIDRef(db, uid), IID_ITSLMGRPRESET);
    if (!preset) break;
    PMString name = preset->GetPresetName();
    name.SetTranslatable(kFalse);
    list->AddString(name, IStringListControlData::kEnd, kTrue, kFalse);
  }
  return 0;
}

void TslGuiPanelHelper::buttonHit(PMString const& text) {
  ISelectionManager* selection = ActiveSelection();
  if (!selection) return;
  InterfacePtr<ITslMgrSuite> suite(selection, IID_ITSLMGRSUITE);
  if (!suite) return CAlert::ErrorAlert(PMString(kSelectItemWarningKey));
  // The caption serves as the state: only the refresh key means replace. An empty text, passed
  // when the subject has no text data, therefore means add.
  bool16 const replace = text.GetUTF8String() == kRefreshPatternLabelKey;
  PMString const name = OrvGUIUtils::GetDropDownText(panel(), kTslGuiPatternDropDownWidgetID);
  // Nothing is applied without a chosen pattern; the user is told so instead.
  if (name.IsEmpty()) return CAlert::ErrorAlert(PMString("0xA9B00kInvalidPatternErrorKey"));
  applyPattern(name, suite, replace);
}

void TslGuiPanelHelper::dropdownHit() {
  InterfacePtr<ITslMgrSuite> suite(ActiveSelection(), IID_ITSLMGRSUITE);
  InterfacePtr<ITslMgrData> data = selectedFrameData();
  // Without a pattern on the frame, choosing one only waits for the button.
  if (!suite || !data || !data->IsPatternApplied()) return;
  // The frame already carries a pattern here, so the new choice is applied at once and as a
  // replacement, whatever the button's caption says.
  applyPattern(OrvGUIUtils::GetDropDownText(panel(), kTslGuiPatternDropDownWidgetID), suite, kTrue);
}

REGISTER_PMINTERFACE(TslGuiPanelHelper, kTslGuiPanelHelperImpl);
