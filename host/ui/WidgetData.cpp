// The data of the headless widgets: texts, numbers, lists, check states,
// buttons and swatch lists.
#include <algorithm>
#include <cmath>
#include <map>

#include "host/ui/IControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IUnitOfMeasure.h"
#include "host/objects/Application.h"
#include "host/ui/WidgetImpls.h"
#include "host/model/ISubject.h"
#include "host/model/ISwatch.h"
#include "host/model/ModelIDs.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host::ui {

// Observers are reached through the widget's own ISubject; a widget without one stays silent. The
// last argument is null, so an observer has to read the new state from the widget itself. That is
// why the setters below store first and notify afterwards.
void Notify(const IPMUnknown* widget, ClassID message, PMIID protocol) {
  InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
  if (subject) subject->ModelChange(message, protocol, nullptr);
}

// Taking the flag here lets the setters pass their invalidate argument straight on. A widget
// without a view is left alone.
void Redraw(const IPMUnknown* widget, bool16 invalidate) {
  if (!invalidate) return;
  InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
  if (view) view->Invalidate();
}

namespace {

// Numbered on/off settings of a widget, off until set.
class Settings {
 public:
  void Set(int32 which, bool16 on) { on_[which] = on; }
  // Uses find rather than the index operator, so asking for a number that was never set adds no
  // entry and reads as off.
  bool16 Get(int32 which) const {
    auto it = on_.find(which);
    return it != on_.end() && it->second;
  }

 private:
  std::map<int32, bool16> on_;
};

class TextControlDataImpl : public CPMUnknown<ITextControlData> {
 public:
  using CPMUnknown::CPMUnknown;
  void SetString(const PMString& text, bool16 invalidate, bool16 notify) override {
    text_ = text;
    Redraw(this, invalidate);
    if (notify) Notify(this, kTextChangeStateMessage, IID_ITEXTCONTROLDATA);
  }
  PMString GetString() const override { return text_; }

 private:
  PMString text_;
};

class TextValueImpl : public CPMUnknown<ITextValue> {
 public:
  using CPMUnknown::CPMUnknown;
  // Reads the typed text in a fixed order: trailing spaces off, then the sign, then a unit, and
  // what remains must be a number. The result is in points when a unit applies and the bare number
  // otherwise. Text that can't be read gives 0 with valid set to false; valid may be null.
  PMReal GetTextAsValue(bool16* valid) const override {
    InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
    std::string typed = text ? text->GetString().GetUTF8String() : std::string();
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    std::string const sign = sign_.GetUTF8String();
    // With the sign "%", "50%" becomes "50". A text that is nothing but the sign is not longer
    // than it, so it is left whole for the number parser.
    if (!sign.empty() && typed.size() > sign.size() && typed.compare(typed.size() - sign.size(), sign.size(), sign) == 0)
      typed.resize(typed.size() - sign.size());
    PMString number(typed, PMString::kNotTranslatable);
    // A number with a unit ("10 mm") is a measurement in points; a bare one is
    // in the widget's own unit when it measures.
    InterfacePtr<IUnitList> units(GetExecutionContextSession(), IID_IUNITLIST);
    // The same string goes in and comes back out, so the parser below works on what FindUnitOfText
    // leaves of it. Only when that finds no unit does the widget's own unit count.
    const UnitOfMeasure* unit = units ? units->GetUnit(units->FindUnitOfText(number, &number)) : nullptr;
    if (!unit) unit = OwnUnit();
    bool error = true;
    double v = number.GetAsDouble(&error);
    // Infinities and NaN count as errors too, and v is reset so that a caller that ignores valid
    // still gets a finite number.
    if (error || !std::isfinite(v)) v = 0, error = true;
    // A typed unit wins over the widget's own: in a widget that measures in inches, "10 mm" gives
    // about 28.35 points, while a bare "10" gives 720.
    if (unit && !error) v = double(unit->UnitsToPoints(PMReal(v)));
    if (valid) *valid = !error;
    return PMReal(v);
  }
  // The way back from GetTextAsValue: a measuring widget expects the value in points and writes it
  // in its own unit, without the sign. A plain number gets the sign appended, which the reading
  // side takes off again.
  void SetTextFromValue(const PMReal& value, bool16 invalidate, bool16 notify) override {
    InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
    if (!text) return;
    if (const UnitOfMeasure* unit = OwnUnit()) return text->SetString(unit->Format(unit->PointsToUnits(value)), invalidate, notify);
    PMString s(std::string(), PMString::kNotTranslatable);
    s.AppendNumber(value, 4);
    s.Append(sign_);
    text->SetString(s, invalidate, notify);
  }
  void SetSign(const PMString& sign) override { sign_ = sign; }
  // The limits and the validation settings are only kept here for whoever asks; the two
  // conversions above do not consult them.
  void SetMinimum(const PMReal& min) override { min_ = min; }
  void SetMaximum(const PMReal& max) override { max_ = max; }
  PMReal GetMinimum() const override { return min_; }
  PMReal GetMaximum() const override { return max_; }
  void SetValidationSetting(int32 which, bool16 on) override { settings_.Set(which, on); }
  bool16 GetValidationSetting(int32 which) const override { return settings_.Get(which); }

 private:
  // The unit of a measuring widget (nullptr for a plain number).
  const UnitOfMeasure* OwnUnit() const {
    // Looked up at each conversion and not cached, so a changed unit index counts from the next
    // read or write. A widget without IMeasurementType, or a session without a unit list, gives
    // nullptr.
    InterfacePtr<IMeasurementType> type(this, IID_IMEASUREMENTTYPE);
    InterfacePtr<IUnitList> units(GetExecutionContextSession(), IID_IUNITLIST);
    return type && units ? units->GetUnit(type->GetUnitOfMeasureIndex()) : nullptr;
  }
  PMReal min_ = -1e6, max_ = 1e6;
  Settings settings_;
  PMString sign_;
};

// Holds the limit and the attributes for readers of this interface. TextControlDataImpl does not
// look at them when a text is set.
class TextEditAttributesImpl : public CPMUnknown<ITextEditAttributes> {
 public:
  using CPMUnknown::CPMUnknown;
  void SetMaxNumChars(int32 n) override { max_ = n; }
  int32 GetMaxNumChars() const override { return max_; }
  void SetAttribute(int32 which, bool16 on) override { attributes_.Set(which, on); }
  bool16 GetAttribute(int32 which) const override { return attributes_.Get(which); }

 private:
  int32 max_ = -1;
  Settings attributes_;
};

class StringListControlDataImpl : public CPMUnknown<IStringListControlData> {
 public:
  using CPMUnknown::CPMUnknown;
  // Entries go first, then the selections of whichever controllers the widget has. Both are
  // dropped without redrawing or notifying, so an observer gets a single list message and by then
  // sees an empty list with nothing selected.
  void Clear(bool16 invalidate, bool16 notify) override {
    entries_.clear();
    InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
    if (controller) controller->Deselect(kFalse, kFalse);
    InterfacePtr<IListBoxController> rows(this, IID_ILISTBOXCONTROLLER);
    if (rows) rows->DeselectAll(kFalse, kFalse);
    Changed(invalidate, notify);
  }
  void AddString(const PMString& text, int32 at, bool16 invalidate, bool16 notify) override {
    // Any position outside the list means the end: in a list of 3, both -1 and 7 insert at 3.
    if (at < 0 || at > Length()) at = Length();
    entries_.insert(entries_.begin() + at, text);
    Changed(invalidate, notify);
  }
  int32 Length() const override { return int32(entries_.size()); }
  // An index outside the list gives an empty string, so callers may pass on the "no selection"
  // index without testing it first.
  PMString GetString(int32 i) const override { return i >= 0 && i < Length() ? entries_[size_t(i)] : PMString(); }
  // With duplicate entries the first one is found; -1 means the text is not in the list.
  int32 GetIndex(const PMString& text) const override {
    auto it = std::find(entries_.begin(), entries_.end(), text);
    return it == entries_.end() ? -1 : int32(it - entries_.begin());
  }
  void RemoveString(int32 i, bool16 invalidate, bool16 notify) override {
    if (i < 0 || i >= Length()) return;
    entries_.erase(entries_.begin() + i);
    // Rows below move up; a list box's selection is of rows, so it is dropped.
    InterfacePtr<IListBoxController> rows(this, IID_ILISTBOXCONTROLLER);
    if (rows) rows->DeselectAll(kFalse, kFalse);
    Changed(invalidate, notify);
  }

 private:
  void Changed(bool16 invalidate, bool16 notify) {
    Redraw(this, invalidate);
    if (notify) Notify(this, kListChangedMessage, IID_ISTRINGLISTCONTROLDATA);
  }
  std::vector<PMString> entries_;
};

class DropDownListControllerImpl : public CPMUnknown<IDropDownListController> {
 public:
  using CPMUnknown::CPMUnknown;
  // An index outside the list is ignored and keeps the old selection; Deselect is the way to clear
  // it.
  void Select(int32 i, bool16 invalidate, bool16 notify) override {
    InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
    if (!list || i < 0 || i >= list->Length()) return;
    selected_ = i;
    // A combo box shows the chosen entry as its text.
    InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
    // With notify set, a combo box sends two messages, the text change first. The new index is
    // already stored then, so an observer of the text reads the right selection.
    if (text) text->SetString(list->GetString(i), invalidate, notify);
    Redraw(this, invalidate);
    if (notify) Notify(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
  }
  void Deselect(bool16 invalidate, bool16 notify) override {
    selected_ = kNoSelection;
    Redraw(this, invalidate);
    if (notify) Notify(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
  }
  // The stored index is checked against the list's current length: with entry 4 of 5 selected,
  // removing one entry leaves a length of 4, and the answer is kNoSelection.
  int32 GetSelected() const override {
    InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
    return list && selected_ < list->Length() ? selected_ : kNoSelection;
  }
  // Only disabled indexes are listed, so entries are enabled by default. Disabling an entry twice
  // adds it once, which keeps the list free of duplicates.
  void EnableItem(int32 i, bool16 enable) override {
    if (enable) disabled_.erase(std::remove(disabled_.begin(), disabled_.end(), i), disabled_.end());
    else if (!IsItemEnabled(i)) return;
    else disabled_.push_back(i);
  }
  bool16 IsItemEnabled(int32 i) const override {
    return std::find(disabled_.begin(), disabled_.end(), i) == disabled_.end();
  }

 private:
  int32 selected_ = kNoSelection;
  std::vector<int32> disabled_;
};

class ListBoxControllerImpl : public CPMUnknown<IListBoxController> {
 public:
  using CPMUnknown::CPMUnknown;
  // Replaces the contents of rows. Stored rows past the end of the list are left out, and without
  // a list the result is empty.
  void GetSelected(std::vector<int32>& rows) const override {
    InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
    rows.clear();
    for (int32 r : selected_)
      if (list && r < list->Length()) rows.push_back(r);
  }
  void Select(int32 row, bool16 extend, bool16 invalidate, bool16 notify) override {
    InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
    if (!list || row < 0 || row >= list->Length()) return;
    if (!extend) selected_.clear();
    // Keeps the rows unique and ascending: selecting 3 and then extending with 1 and 3 again
    // leaves 1, 3. Without extend the new row replaces the earlier ones.
    if (std::find(selected_.begin(), selected_.end(), row) == selected_.end()) selected_.push_back(row);
    std::sort(selected_.begin(), selected_.end());
    Redraw(this, invalidate);
    if (notify) Notify(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
  }
  void DeselectAll(bool16 invalidate, bool16 notify) override {
    selected_.clear();
    Redraw(this, invalidate);
    if (notify) Notify(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
  }

 private:
  std::vector<int32> selected_;
};

class TriStateControlDataImpl : public CPMUnknown<ITriStateControlData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Select(bool16 invalidate, bool16 notify) override { Set(kTrue, invalidate, notify); }
  void Deselect(bool16 invalidate, bool16 notify) override { Set(kFalse, invalidate, notify); }
  bool16 IsSelected() const override { return selected_; }

 private:
  // The message itself carries the new state, one for on and one for off. It is sent even when the
  // state was the same before.
  void Set(bool16 on, bool16 invalidate, bool16 notify) {
    selected_ = on;
    Redraw(this, invalidate);
    if (notify) Notify(this, on ? kTrueStateMessage : kFalseStateMessage, IID_ITRISTATECONTROLDATA);
  }
  bool16 selected_ = kFalse;
};

class BooleanControlDataImpl : public CPMUnknown<IBooleanControlData> {
 public:
  using CPMUnknown::CPMUnknown;
  // A button keeps no state; a press is nothing but the message, so without notify this does
  // nothing.
  void Press(bool16 notify) override {
    if (notify) Notify(this, kTrueStateMessage, IID_IBOOLEANCONTROLDATA);
  }
};

class ColorListControlDataImpl : public CPMUnknown<IColorListControlData> {
 public:
  using CPMUnknown::CPMUnknown;
  // Binding the same list again keeps the selection. A different one drops it, because a UID means
  // something only within its own database.
  void SetSwatchList(const UIDRef& workspace) override {
    if (workspace == workspace_) return;
    workspace_ = workspace;
    selected_ = kInvalidUID;
  }
  UIDRef GetSwatchList() const override { return workspace_; }
  // A swatch the bound list doesn't have, kInvalidUID included, is ignored and the earlier choice
  // stays.
  void Select(UID swatch, bool16 invalidate, bool16 notify) override {
    if (!Lists(swatch)) return;
    selected_ = swatch;
    Redraw(this, invalidate);
    if (notify) Notify(this, kPopupChangeStateMessage, IID_ICOLORLISTCONTROLDATA);
  }
  void Deselect(bool16 invalidate, bool16 notify) override {
    selected_ = kInvalidUID;
    Redraw(this, invalidate);
    if (notify) Notify(this, kPopupChangeStateMessage, IID_ICOLORLISTCONTROLDATA);
  }
  // Checked again at each reading, so a swatch removed from the list after it was chosen reads as
  // no selection.
  UID GetSelected() const override { return Lists(selected_) ? selected_ : kInvalidUID; }

 private:
  // Only a swatch of the bound list can be selected (a closed document's list lists nothing).
  bool Lists(UID swatch) const {
    // The database must be known to be open before the workspace is queried, since the UIDRef can
    // outlast its document.
    if (swatch == kInvalidUID || !IsOpenDataBase(workspace_.GetDataBase())) return false;
    InterfacePtr<ISwatchList> list(workspace_, IID_ISWATCHLIST);
    for (int32 i = 0; list && i < list->GetSwatchCount(); ++i)
      if (list->GetNthSwatchUID(i) == swatch) return true;
    return false;
  }
  UIDRef workspace_;
  UID selected_ = kInvalidUID;
};

}  // namespace

// Makes the implementations known under their IDs. DeclareWidgetClasses in Widgets.cpp combines
// them into widget classes, and a new implementation has to be added in both places to be usable
// there.
void DeclareWidgetDataImpls() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<TextControlDataImpl>(kTextControlDataImpl, h);
  om.Register<TextValueImpl>(kTextValueImpl, h);
  om.Register<TextEditAttributesImpl>(kTextEditAttributesImpl, h);
  om.Register<StringListControlDataImpl>(kStringListControlDataImpl, h);
  om.Register<DropDownListControllerImpl>(kDropDownListControllerImpl, h);
  om.Register<ListBoxControllerImpl>(kListBoxControllerImpl, h);
  om.Register<TriStateControlDataImpl>(kTriStateControlDataImpl, h);
  om.Register<BooleanControlDataImpl>(kBooleanControlDataImpl, h);
  om.Register<ColorListControlDataImpl>(kColorListControlDataImpl, h);
}

}  // namespace host::ui
