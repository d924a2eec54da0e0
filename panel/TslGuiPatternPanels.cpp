// The parameter panels: one per pattern name, one row per parameter by type,
// built once with the widgets' limits, choices and flags; rows show the
// selected frame's values.
#include <cmath>

#include "contracts/ITslMgrData.h"
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiPanelHelper.h"
#include "panel/TslGuiRows.h"
#include "host/base/StringUtils.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/ViewResources.h"

namespace {

// The types that TslGuiFillRow shows through ITextValue; the remaining ones are told apart in its
// switch.
bool IsNumeric(ITslMgrData::ParamType type) {
  return type == ITslMgrData::kPercentParam || type == ITslMgrData::kMeasurementParam ||
         type == ITslMgrData::kAngleParam || type == ITslMgrData::kIntegerParam ||
         type == ITslMgrData::kScaledRealParam;
}

// Works on a copy, so the caller's string keeps its key; text marked as not translatable comes
// back unchanged.
PMString Translated(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s;
}

// An error alert of a stored value its row cannot show: ^1 the value, ^2 the parameter's name.
void ValueAlert(const char* key, PMString const& value, PMString const& name) {
  PMString message(key);
  message.Translate();
  // The stored value is inserted as literal text, so that it appears exactly as stored even if it
  // happens to match a string key.
  StringUtils::ReplaceStringParameters(&message, PMString(value.GetUTF8String(), PMString::kNotTranslatable),
                                       Translated(name));
  // The message is finished text by now and must not be looked up as a key again.
  message.SetTranslatable(kFalse);
  CAlert::ErrorAlert(message);
}

}  // namespace

// The row resource of a parameter type; 0 for a type without a row.
uint32 TslGuiRowResource(ITslMgrData::ParamType type) {
  switch (type) {
    case ITslMgrData::kPercentParam: return kTslGuiPercentRowRsrcID;
    case ITslMgrData::kMeasurementParam: return kTslGuiMeasurementRowRsrcID;
    case ITslMgrData::kAngleParam: return kTslGuiAngleRowRsrcID;
    case ITslMgrData::kColorParam: return kTslGuiColorRowRsrcID;
    case ITslMgrData::kChoiceParam: return kTslGuiChoiceRowRsrcID;
    case ITslMgrData::kIntegerParam: return kTslGuiIntegerRowRsrcID;
    case ITslMgrData::kScaledRealParam: return kTslGuiScaledRealRowRsrcID;
    case ITslMgrData::kTextParam: return kTslGuiTextRowRsrcID;
    case ITslMgrData::kBooleanParam: return kTslGuiBooleanRowRsrcID;
  }
  return 0;
}

// The limits, choices and flags of a parameter on its value widget; false stops adding rows.
bool TslGuiSetUpValueWidget(IControlView* value, ITslMgrData* data, int32 n) {
  int32 const maxChars = data->GetMaxChars(n);
  InterfacePtr<ITextEditAttributes> edit(value, IID_ITEXTEDITATTRIBUTES);
  // A negative count means no limit, and the widget keeps the one from its resource.
  if (maxChars >= 0 && edit) edit->SetMaxNumChars(maxChars);
  InterfacePtr<ITextValue> numeric(value, IID_ITEXTVALUE);
  if (numeric) {
    PMReal const min = data->GetMinValue(n), max = data->GetMaxValue(n);
    // A minimum of 1000000, or a maximum from about that value up, means the parameter has no such
    // limit and the widget's own stays. A maximum of 100 is set; one of 1000000 is not.
    if (std::fabs(double(min) - 1000000.0) >= 1e-8) numeric->SetMinimum(min);
    if (max < 999999.99999999) numeric->SetMaximum(max);
    // Percent and angle boxes show what their number is.
    if (data->GetParamType(n) == ITslMgrData::kPercentParam) numeric->SetSign(PMString("%", PMString::kNotTranslatable));
    if (data->GetParamType(n) == ITslMgrData::kAngleParam)
      numeric->SetSign(PMString("\xC2\xB0", PMString::kNotTranslatable));
  }
  if (data->GetParamType(n) == ITslMgrData::kColorParam) {
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    if (!workspace) return false;
    OrvGUIUtils::AddSwatches(value, workspace, kFalse);
  }
  std::vector<PMString> const* choices = data->GetPossibleValues(n);
  // A null list is a failure and stops the rows, whereas an empty one only means that there are no
  // choices to offer.
  if (!choices) return false;
  if (!choices->empty()) {
    InterfacePtr<IStringListControlData> list(value, IID_ISTRINGLISTCONTROLDATA);
    if (!list) return false;
    // A combo box takes them silently as its list; a dropdown's entries notify.
    bool16 const notify = numeric ? kFalse : kTrue;
    list->Clear(kFalse, notify);
    for (PMString const& c : *choices) list->AddString(c, IStringListControlData::kEnd, kFalse, notify);
  }
  int32 const flags = data->GetWidgetFlags(n);
  // Has to be tested before the bits: -1 has every bit set and would otherwise turn on every
  // setting below.
  if (flags == -1) return true;
  if (numeric) {
    numeric->SetValidationSetting(0, (flags & 0x20) != 0);
    numeric->SetValidationSetting(1, (flags & 0x04) != 0);
  }
  if (edit) {
    edit->SetAttribute(0, (flags & 0x01) != 0);
    edit->SetAttribute(1, (flags & 0x02) != 0);
  }
  // Visibility and enabling are separate bits: flags of 0x18 show and enable the widget and turn
  // the four settings above off, while 0x08 alone shows it disabled.
  if (flags & 0x08) value->Show();
  else value->Hide();
  value->Enable((flags & 0x10) != 0, kTrue);
  return true;
}

// Panels are found again by pattern name, so all frames with the same pattern share one. The
// limits and flags stay as they were when it was built; only the values are filled in anew by
// showPattern.
IControlView* TslGuiPanelHelper::getPatternPanel() {
  IControlView* container = OrvGUIUtils::FindWidget(panel(), kTslGuiParamContainerWidgetID);
  InterfacePtr<IPanelControlData> panels(container, IID_IPANELCONTROLDATA);
  InterfacePtr<ITslMgrData> data = selectedFrameData();
  if (!panels || !data) return nullptr;
  PMString const key = *data->GetPatternName();
  auto it = m_patternPanels.find(key);
  // The map keeps widget IDs, not pointers, so the container stays the one holder of the panels.
  if (it != m_patternPanels.end()) return panels->FindWidget(it->second);
  return buildPatternPanel(data);
}

IControlView* TslGuiPanelHelper::buildPatternPanel(ITslMgrData* data) {
  InterfacePtr<IControlView> patternPanel(host::ui::CreateView(kTslGuiPluginID, kTslGuiPatternPanelRsrcID));
  InterfacePtr<IPanelControlData> rows(patternPanel, IID_IPANELCONTROLDATA);
  // This also catches a view that could not be created, since rows is queried from it.
  if (!rows) return nullptr;
  patternPanel->SetWidgetID(WidgetID{kTslGuiPatternPanelBaseWidgetID + uint32(ms_numberOfPanels)});
  // Counted up before the rows are made, so a build that fails below uses up its number and the
  // next panel still gets a different ID.
  ++ms_numberOfPanels;

  int32 const count = data->GetNumberOfParams();
  for (int32 n = 1; n <= count; ++n) {
    uint32 const rsrc = TslGuiRowResource(data->GetParamType(n));
    // A parameter no row can show leaves the pattern without a panel.
    if (rsrc == 0) return nullptr;
    InterfacePtr<IControlView> row(host::ui::CreateView(kTslGuiPluginID, rsrc));
    if (!row) break;
    // Row IDs start again in each pattern panel, so a row must be looked up inside its own panel,
    // as showPattern does.
    row->SetWidgetID(WidgetID{kTslGuiParamRowBaseWidgetID + uint32(n)});
    PMRect f = row->GetFrame();
    // Rows are 27 apart: row 1 starts at 7, row 2 at 34.
    PMReal const top = 27 * n - 20;
    row->SetFrame(PMRect(f.left, top, f.right, top + f.Height()), kFalse);
    IControlView* value = OrvGUIUtils::FindWidget(row, kTslGuiParamValueWidgetID);
    // Leaving before AddWidget keeps a row that is only partly set up out of the panel. The rows
    // before it stay, and the panel is still added and remembered.
    if (!value || !TslGuiSetUpValueWidget(value, data, n)) break;
    rows->AddWidget(row, -1, kFalse);
  }

  PMRect f = patternPanel->GetFrame();
  // The height follows the parameter count, not the rows actually added: three parameters give 27
  // * 3 + 15 = 96. showPattern derives the whole layout from it.
  patternPanel->SetFrame(PMRect(f.left, f.top, f.right, f.top + 27 * count + 15), kFalse);
  IControlView* container = OrvGUIUtils::FindWidget(panel(), kTslGuiParamContainerWidgetID);
  InterfacePtr<IPanelControlData> panels(container, IID_IPANELCONTROLDATA);
  if (!panels) return nullptr;
  panels->AddWidget(patternPanel, -1, kTrue);
  // Recorded only after the container has taken the panel, so a name in the map stands for a panel
  // that was added. After an earlier return the next call tries to build it again.
  m_patternPanels[*data->GetPatternName()] = patternPanel->GetWidgetID();
  return patternPanel.get();  // the container holds it
}

void TslGuiPanelHelper::fillRow(IControlView* row, ITslMgrData* data, int32 n) { TslGuiFillRow(row, data, n); }

// Shows one stored value in its row. The setters are called with kFalse as their last argument,
// which leaves out the change notification, so that filling a row is not taken for input by the
// user.
void TslGuiFillRow(IControlView* row, ITslMgrData* data, int32 n) {
  IControlView* value = OrvGUIUtils::FindWidget(row, kTslGuiParamValueWidgetID);
  PMString const* name = data->GetParamName(n);
  PMString const* current = data->GetCurrentValue(n);
  // If any of the three is missing, the row keeps what it showed before.
  if (!value || !name || !current) return;
  InterfacePtr<ITextControlData> label(OrvGUIUtils::FindWidget(row, kTslGuiParamNameWidgetID), IID_ITEXTCONTROLDATA);
  if (label) label->SetString(*name, kTrue, kFalse);

  ITslMgrData::ParamType const type = data->GetParamType(n);
  InterfacePtr<ITextControlData> text(value, IID_ITEXTCONTROLDATA);
  if (IsNumeric(type)) {
    InterfacePtr<ITextValue> numeric(value, IID_ITEXTVALUE);
    if (!text || !numeric) return;
    // An empty value is a blank box, not a zero and not an error.
    if (current->IsEmpty()) return text->SetString(PMString(), kTrue, kFalse);
    bool error = false;
    double v = current->GetAsDouble(&error);
    // The box is not touched in this case, so beside the alert it still shows its former text.
    if (error) return ValueAlert("0xA9B00kInvalidValueInPatternKey", *current, *name);
    return numeric->SetTextFromValue(PMReal(v), kTrue, kFalse);
  }
  switch (type) {
    case ITslMgrData::kTextParam:
      if (text) text->SetString(*current, kTrue, kFalse);
      return;
    case ITslMgrData::kBooleanParam: {
      InterfacePtr<ITriStateControlData> box(value, IID_ITRISTATECONTROLDATA);
      if (!box) return;
      // The comparison is exact: text other than "true" or "false" leaves the box in its former
      // state.
      if (current->GetUTF8String() == "true") box->Select(kTrue, kFalse);
      else if (current->GetUTF8String() == "false") box->Deselect(kTrue, kFalse);
      // A checkbox carries the parameter's name as its own caption.
      if (text) text->SetString(*name, kTrue, kFalse);
      return;
    }
    case ITslMgrData::kColorParam: {
      InterfacePtr<IColorListControlData> colours(value, IID_ICOLORLISTCONTROLDATA);
      // The colour is selected by its UID; the stored text only had to exist for the code to get
      // here.
      if (colours) colours->Select(data->GetColorUID(n), kTrue, kFalse);
      return;
    }
    case ITslMgrData::kChoiceParam: {
      std::vector<PMString> const* choices = data->GetPossibleValues(n);
      InterfacePtr<IStringListControlData> list(value, IID_ISTRINGLISTCONTROLDATA);
      InterfacePtr<IDropDownListController> controller(value, IID_IDROPDOWNLISTCONTROLLER);
      if (!choices || !list || !controller) return;
      // The panel may have been built for another frame with this pattern, so the choices are
      // filled in again from the present frame's data.
      list->Clear(kTrue, kFalse);
      for (PMString const& c : *choices) list->AddString(c, IStringListControlData::kEnd, kTrue, kFalse);
      int32 const i = list->GetIndex(*current);
      // A value that is not among the choices selects the first entry and raises the alert: with
      // the choices A and B, a stored C shows A. The stored value itself is not changed here.
      controller->Select(i >= 0 ? i : 0, kTrue, kFalse);
      if (i < 0) ValueAlert("0xA9B00kTslGuiCouldntFindEnumKey", *current, *name);
      return;
    }
    default:
      return;
  }
}
