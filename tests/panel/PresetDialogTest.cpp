// The presets dialog and the new/edit preset dialog, worked by the user: the
// list, the summary, deleting, importing from other documents, creating and
// editing a preset, and what a refused value leaves behind.
#include <gmock/gmock.h>

#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/panel/LayoutRules.h"
#include "tests/panel/PresetFixture.h"
#include "tests/harness/Harness.h"
#include "panel/OrvGUIUtils.h"
#include "host/model/DataBase.h"
#include "host/ui/FileChooser.h"

namespace paneltest {
namespace {

using host::AlertRecord;
using Step = std::function<void(IDialog*)>;

// Dialogs here run nested. A step that presses New or Edit gets control back only after the dialog
// it opened has run its own step and closed, so the lines after the press already see the result.
// Steps are therefore listed in the order in which the dialogs open, not in the order in which
// they finish.
class PresetDialogTest : public PresetPanelTest {
 protected:
  // Opens the presets dialog from the panel; each dialog that opens takes the next step.
  void RunDialogs(std::vector<Step> steps) {
    std::deque<Step> queue(steps.begin(), steps.end());
    host::ui::DialogAnswers answers([&](IDialog* d) {
      // A dialog beyond the listed steps gets no step and is not reported here. The opposite case,
      // a step whose dialog never opened, is caught by the empty-queue check below.
      if (queue.empty()) return;
      // The step is copied and removed before it runs because it may open another dialog, which
      // enters this handler again. If it were removed afterwards, the nested dialog would run the
      // same step a second time.
      Step step = queue.front();
      queue.pop_front();
      step(d);
    });
    // A failed ASSERT leaves only the function it stands in. Here that is RunDialogs, and inside a
    // step it is that step, so the test body goes on in both cases.
    ASSERT_TRUE(host::ui::Choose(Widget(kTslGuiPresetDropDownWidgetID), PMString(kTslGuiPatternPresetsActionMenuKey)));
    EXPECT_TRUE(queue.empty());
  }
  static IControlView* In(IDialog* d, WidgetID id) { return host::ui::Find(d->GetDialogPanel(), id); }
  static std::vector<std::string> Rows(IDialog* d) {
    InterfacePtr<IStringListControlData> list(In(d, kTslGuiPresetListBoxWidgetID), IID_ISTRINGLISTCONTROLDATA);
    std::vector<std::string> rows;
    // The test of list in the loop condition makes a dialog without the list box give no rows
    // instead of a null access.
    for (int32 i = 0; list && i < list->Length(); ++i) rows.push_back(list->GetString(i).GetUTF8String());
    return rows;
  }
  // Without ws the preset goes into the active workspace. The InterfacePtr keeps that workspace
  // referenced while its raw pointer is in use. The name is marked as not translatable, so it is
  // stored as written.
  static void AddPreset(const char* name, const char* pattern, IWorkspace* ws = nullptr) {
    InterfacePtr<IWorkspace> active = Workspace();
    ASSERT_EQ(Utils<ITslMgrPresetUtils>()->CreatePreset(ws ? ws : active.get(), PMString(name, PMString::kNotTranslatable),
                                                        PMString(pattern), 0),
              kSuccess);
  }
  // Reads in binary mode so that line ends are not converted. A file that cannot be opened gives
  // an empty string, and two such results would compare equal, so callers first assert that saving
  // succeeded.
  static std::string Bytes(const IDFile& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The value widget of parameter n in the dialog's shown parameter panel.
  static IControlView* DialogValue(IDialog* d, int n) { return ShownValueWidget(In(d, kTslGuiParamContainerWidgetID), n); }
  static std::string Summary(IDialog* d) { return TextOf(In(d, kTslGuiPresetSummaryWidgetID)); }
};

TEST_F(PresetDialogTest, ListSummaryDeleteAndOKRefreshesThePanel) {
  AddPreset("Gamma", kCrosses);
  AddPreset("alpha", kCrosses);
  AddPreset("Beta", kEAN13);
  // Filled inside the step and compared after the dialogs have closed, which keeps the long
  // expected texts out of the step.
  std::string listed, deleted;
  RunDialogs({[&](IDialog* d) {
    // Plain byte order would put "alpha" last, because lower-case letters come after capitals.
    // Compared as ALPHA, BETA and GAMMA it comes first. The row indexes used below depend on this
    // order.
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"alpha", "Beta", "Gamma"}));  // by upper-cased name
    EXPECT_FALSE(host::ui::CanUse(In(d, kTslGuiEditPresetButtonWidgetID)));
    ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {1}));
    EXPECT_EQ(Summary(d).substr(0, 5), "Beta\n");
    const std::string summary = Summary(d);
    // The summary has twelve lines, the name and one for each parameter, with no line break after
    // the last. That makes eleven breaks.
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 11);  // EAN-13's eleven parameters
    listed = DumpWithoutFrames(d->GetDialogPanel());
    EXPECT_THAT(LayoutFaults(d->GetDialogPanel()), ::testing::IsEmpty());
    // No selection: Edit and Delete off, the summary stays.
    ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {}));
    EXPECT_FALSE(host::ui::CanUse(In(d, kTslGuiDeletePresetButtonWidgetID)));
    EXPECT_EQ(Summary(d).substr(0, 5), "Beta\n");
    // Two rows that are not neighbours, alpha and Gamma. Deleting by index one after the other
    // would miss Gamma: once row 0 is gone it sits at row 1, and index 2 is past the end.
    ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {0, 2}));
    ASSERT_TRUE(host::ui::Press(In(d, kTslGuiDeletePresetButtonWidgetID)));
    EXPECT_EQ(PresetNames(), std::vector<std::string>{"Beta"});
    EXPECT_EQ(Rows(d), std::vector<std::string>{"Beta"});
    // Deleting clears the summary, whereas merely taking the selection away, as above, keeps it.
    EXPECT_EQ(Summary(d), "");
    // Nothing stays armed on the deleted presets.
    EXPECT_FALSE(host::ui::CanUse(In(d, kTslGuiEditPresetButtonWidgetID)));
    EXPECT_FALSE(host::ui::CanUse(In(d, kTslGuiDeletePresetButtonWidgetID)));
    deleted = DumpWithoutFrames(d->GetDialogPanel());
    EXPECT_THAT(LayoutFaults(d->GetDialogPanel()), ::testing::IsEmpty());
    ASSERT_TRUE(host::ui::Press(In(d, kOKButtonWidgetID)));
    EXPECT_FALSE(d->IsOpen());
  }});
  // Blanks at line ends are part of this text: "Alternative Text: " and the colour line both end
  // in one, and an editor that strips them breaks the test. Frames are left out of the dump, so
  // moving a widget does not show here; positions are judged by LayoutFaults.
  EXPECT_EQ(listed, R"(0x0 dialog shown enabled
  0xE8D18 listbox shown enabled [3 entries]
  0xE8D1B statictext shown enabled "Beta
EAN-13: 100000000000
Alternative Text: 
Include Text: true
Whitespace: false
Font: Helvetica
Font style: Regular
Font size: 10
Position font vert.: 0
Barcode Height: 100
Ink Spread: -0.15
Barcode color: 0 0 0 1 setcmykcolor "
  0xE8D12 button shown enabled "New..."
  0xE8D13 button shown enabled "Edit..."
  0xE8D14 button shown enabled "Delete"
  0xE8D15 button shown enabled "Load..."
  0x5AF0 button shown enabled "OK"
  0x5AF1 button shown enabled "Cancel"
)");
  // Against the dump above, the list has one entry, the summary has no text, and Edit and Delete
  // are disabled. New and Load need no selection and stay enabled.
  EXPECT_EQ(deleted, R"(0x0 dialog shown enabled
  0xE8D18 listbox shown enabled [1 entries]
  0xE8D1B statictext shown enabled
  0xE8D12 button shown enabled "New..."
  0xE8D13 button shown disabled "Edit..."
  0xE8D14 button shown disabled "Delete"
  0xE8D15 button shown enabled "Load..."
  0x5AF0 button shown enabled "OK"
  0x5AF1 button shown enabled "Cancel"
)");
  // The dropdown begins with two actions and a separator, and the presets follow. Other tests rely
  // on this when they look at the last entry or count four entries for one preset.
  EXPECT_EQ(DropdownEntries(), (std::vector<std::string>{kTslGuiPatternPresetsActionMenuKey,
                                                         kTslGuiSaveAsPresetActionMenuKey, "-", "Beta"}));
}


TEST_F(PresetDialogTest, NewAndEditAPresetThenUndoTheEdit) {
  host::ScriptedAlerts alerts;
  std::string small, grown;
  auto presets = [&](std::function<void(IDialog*)> inside) { return Step(inside); };
  RunDialogs({presets([&](IDialog* d) { ASSERT_TRUE(host::ui::Press(In(d, kTslGuiNewPresetButtonWidgetID))); }),
              [&](IDialog* e) {  // new mode: small, without parameters, OK off
                small = DumpWithoutFrames(e->GetDialogPanel());
                EXPECT_THAT(LayoutFaults(e->GetDialogPanel()), ::testing::IsEmpty());
                EXPECT_FALSE(host::ui::CanUse(In(e, kOKButtonWidgetID)));
                // Two patterns are chosen in turn so that the dialog has to switch from one set of
                // rows to another. The crosses' rows stay in the tree as a hidden panel, as the
                // grown dump shows, and must not count towards the height.
                ASSERT_TRUE(host::ui::Choose(In(e, kTslGuiPatternDropDownWidgetID), PMString(kCrosses)));
                ASSERT_TRUE(host::ui::Choose(In(e, kTslGuiPatternDropDownWidgetID), PMString(kEAN13)));
                // Eleven rows of 27 make 297, and 15 + 153 brings the height to 465. If the six
                // rows of the hidden crosses were counted as well, it would be 627.
                EXPECT_EQ(double(e->GetDialogPanel()->GetFrame().Height()), 27 * 11 + 15 + 153);
                ASSERT_TRUE(host::ui::Type(In(e, kTslGuiPresetNameWidgetID), "Tag"));
                // Possible only after a pattern has been chosen, since the parameter panel of a
                // new dialog starts hidden and without rows.
                ASSERT_TRUE(host::ui::Type(DialogValue(e, 1), "590123412345"));
                grown = DumpWithoutFrames(e->GetDialogPanel());
                EXPECT_THAT(LayoutFaults(e->GetDialogPanel()), ::testing::IsEmpty());
                ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
                EXPECT_FALSE(e->IsOpen());
              }});
  ASSERT_EQ(PresetNames(), std::vector<std::string>{"Tag"});
  EXPECT_EQ(Preset("Tag")->GetPatternName().GetUTF8String(), kEAN13);
  EXPECT_EQ(Preset("Tag")->GetCurrentValue(1)->GetUTF8String(), "590123412345");
  // The entry count covers the whole list of patterns, so adding or removing a pattern changes
  // this text and the grown one below.
  EXPECT_EQ(small, R"(0x0 dialog shown enabled "New Preset"
  0x0 statictext shown enabled "Name:"
  0xE8D20 editbox shown enabled
  0x0 statictext shown enabled "Pattern:"
  0xE8D02 dropdown shown enabled [51 entries]
  0xE8D01 panel hidden enabled
  0x5AF0 button shown disabled "OK"
  0x5AF1 button shown enabled "Cancel"
)");
  // The grown dialog's widgets; the rules above keep OK and Cancel clear of the rows.
  EXPECT_EQ(grown, R"(0x0 dialog shown enabled "New Preset"
  0x0 statictext shown enabled "Name:"
  0xE8D20 editbox shown enabled "Tag"
  0x0 statictext shown enabled "Pattern:"
  0xE8D02 dropdown shown enabled "Barcode EAN-13" [51 entries]
  0xE8D01 panel shown enabled
    0xE8D96 panel hidden enabled
      0xE8D32 panel shown enabled
        0xE8D06 statictext shown enabled "Cross Size"
        0xE8D05 combobox shown enabled "10 pt"
      0xE8D33 panel shown enabled
        0xE8D06 statictext shown enabled "Element Gap"
        0xE8D05 combobox shown enabled "15 pt"
      0xE8D34 panel shown enabled
        0xE8D06 statictext shown enabled "Pattern Angle"
        0xE8D05 combobox shown enabled "45°"
      0xE8D35 panel shown enabled
        0xE8D06 statictext shown enabled "Shape Angle"
        0xE8D05 combobox shown enabled "0°"
      0xE8D36 panel shown enabled
        0xE8D06 statictext shown enabled "Stroke Weight"
        0xE8D05 combobox shown enabled "1 pt"
      0xE8D37 panel shown enabled
        0xE8D06 statictext shown enabled "Stroke Color"
        0xE8D05 colorlist shown enabled "Black"
    0xE8D97 panel shown enabled
      0xE8D32 panel shown enabled
        0xE8D06 statictext shown enabled "EAN-13"
        0xE8D05 editbox shown enabled "590123412345"
      0xE8D33 panel shown enabled
        0xE8D06 statictext shown enabled "Alternative Text"
        0xE8D05 editbox shown enabled
      0xE8D34 panel shown enabled
        0xE8D05 checkbox shown enabled checked "Include Text"
      0xE8D35 panel shown enabled
        0xE8D05 checkbox shown enabled unchecked "Whitespace"
      0xE8D36 panel shown enabled
        0xE8D06 statictext shown enabled "Font"
        0xE8D05 dropdown shown enabled "Helvetica" [10 entries]
      0xE8D37 panel shown enabled
        0xE8D06 statictext shown enabled "Font style"
        0xE8D05 dropdown shown enabled "Regular" [4 entries]
      0xE8D38 panel shown enabled
        0xE8D06 statictext shown enabled "Font size"
        0xE8D05 combobox shown enabled "10 pt"
      0xE8D39 panel shown enabled
        0xE8D06 statictext shown enabled "Position font vert."
        0xE8D05 combobox shown enabled "0 pt"
      0xE8D3A panel shown enabled
        0xE8D06 statictext shown enabled "Barcode Height"
        0xE8D05 combobox shown enabled "100%"
      0xE8D3B panel shown enabled
        0xE8D06 statictext shown enabled "Ink Spread"
        0xE8D05 combobox shown enabled "-0.15 pt" [13 entries]
      0xE8D3C panel shown enabled
        0xE8D06 statictext shown enabled "Barcode color"
        0xE8D05 colorlist shown enabled "Black"
  0x5AF0 button shown enabled "OK"
  0x5AF1 button shown enabled "Cancel"
)");

  // Edit: the rows show the stored values; a new value is stored on OK, one undo takes it back.
  RunDialogs({[&](IDialog* d) {
                ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {0}));
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiEditPresetButtonWidgetID)));
              },
              [&](IDialog* e) {
                EXPECT_EQ(TextOf(In(e, kTslGuiPresetNameWidgetID)), "Tag");
                EXPECT_EQ(TextOf(DialogValue(e, 1)), "590123412345");
                ASSERT_TRUE(host::ui::Type(DialogValue(e, 1), "400638133393"));
                ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
              }});
  EXPECT_EQ(Preset("Tag")->GetCurrentValue(1)->GetUTF8String(), "400638133393");
  // A single Undo on the document's history must restore the old value, so the edit made through
  // the dialog has to be one undoable step.
  ASSERT_EQ(host::GetUndoHistory(doc_.GetDataBase())->Undo(), kSuccess);
  EXPECT_EQ(Preset("Tag")->GetCurrentValue(1)->GetUTF8String(), "590123412345");

  // A later new dialog has no pattern until one is chosen in it; an empty name is refused too.
  alerts.Clear();
  RunDialogs({[&](IDialog* d) { ASSERT_TRUE(host::ui::Press(In(d, kTslGuiNewPresetButtonWidgetID))); },
              [&](IDialog* e) {
                InterfacePtr<IPanelControlData> p(e->GetDialogPanel(), IID_IPANELCONTROLDATA);
                // OK is disabled in a fresh dialog, so a press could not reach the checks behind
                // it. Enabling the button by hand shows that those checks refuse on their own and
                // do not rely on the button's state.
                OrvGUIUtils::EnableWidget(p, kOKButtonWidgetID, kTrue);  // as if OK could be pressed
                ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
                EXPECT_TRUE(e->IsOpen());
              }});
  // One press raises two alerts, for the empty name and for the missing pattern, so checking does
  // not stop at the first refused field.
  ASSERT_EQ(alerts.Count(AlertRecord::kError), 2u);
  EXPECT_EQ(PresetNames(), std::vector<std::string>{"Tag"});
}

// OK on a refused field keeps the dialog open with the keyboard on that field.
TEST_F(PresetDialogTest, ARefusedFieldTakesTheKeyFocus) {
  AddPreset("Tag", kEAN13);
  host::ScriptedAlerts alerts;
  // Presses OK and returns the id of the widget that then has the key focus. It uses EXPECT
  // because a googletest ASSERT cannot stand in a function that returns a value. Without a panel
  // it returns the invalid id, which matches neither expected field.
  auto focusAfterOK = [](IDialog* e) {
    InterfacePtr<IPanelControlData> p(e->GetDialogPanel(), IID_IPANELCONTROLDATA);
    OrvGUIUtils::EnableWidget(p, kOKButtonWidgetID, kTrue);  // as if OK could be pressed
    EXPECT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
    EXPECT_TRUE(e->IsOpen());
    return p ? p->GetKeyFocus() : kInvalidWidgetID;
  };
  RunDialogs({[&](IDialog* d) { ASSERT_TRUE(host::ui::Press(In(d, kTslGuiNewPresetButtonWidgetID))); },
              [&](IDialog* e) {
                // Each press leaves exactly one field at fault, so the focus can be traced to it.
                // First the name is good and the pattern missing; then a pattern is chosen and the
                // name is that of the existing preset.
                ASSERT_TRUE(host::ui::Type(In(e, kTslGuiPresetNameWidgetID), "Fresh"));
                EXPECT_EQ(focusAfterOK(e), kTslGuiPatternDropDownWidgetID);  // no pattern chosen
                ASSERT_TRUE(host::ui::Choose(In(e, kTslGuiPatternDropDownWidgetID), PMString(kEAN13)));
                ASSERT_TRUE(host::ui::Type(In(e, kTslGuiPresetNameWidgetID), "Tag"));
                EXPECT_EQ(focusAfterOK(e), kTslGuiPresetNameWidgetID);  // the name is taken
              }});
  // One alert for each of the two presses. No preset "Fresh" or second "Tag" may have come of
  // them.
  EXPECT_EQ(alerts.Count(AlertRecord::kError), 2u);
  EXPECT_EQ(PresetNames(), std::vector<std::string>{"Tag"});
}

TEST_F(PresetDialogTest, ARefusedValueLeavesThePresetAsItWas) {
  AddPreset("Tag", kEAN13);
  harness::TempDir dir;
  // Saved before anything is touched, as the baseline for the comparison at the end.
  ASSERT_TRUE(host::SaveDocument(doc_, dir / "before.indd"));
  host::ScriptedAlerts alerts;
  RunDialogs({[&](IDialog* d) {
                ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {0}));
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiEditPresetButtonWidgetID)));
              },
              [&](IDialog* e) {
                // Twelve characters, as in a valid input, but the last is a letter, so it is the
                // content that is refused and not the length.
                ASSERT_TRUE(host::ui::Type(DialogValue(e, 1), "59012341234X"));
                ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
              }});
  EXPECT_GE(alerts.Count(AlertRecord::kError), 1u);
  EXPECT_EQ(PresetNames(), std::vector<std::string>{"Tag"});
  ASSERT_TRUE(host::SaveDocument(doc_, dir / "after.indd"));
  // Comparing whole files also catches traces that reading the preset back would miss. It relies
  // on saving an unchanged document twice giving the same bytes.
  EXPECT_EQ(Bytes(dir / "before.indd"), Bytes(dir / "after.indd"));

}

// The drawing of a dialog shows what the user sees: the list's rows, every
// line of the summary, the buttons' texts.
TEST_F(PresetDialogTest, TheDrawingShowsTheRowsAndTheSummary) {
  AddPreset("Gamma", kCrosses);
  AddPreset("Beta", kEAN13);
  harness::TempDir dir;
  std::string drawn;
  RunDialogs({[&](IDialog* d) {
    // Row 0 is Beta although Gamma was added first, because the list is sorted. The summary lines
    // expected below are therefore those of an EAN-13 preset.
    ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {0}));
    for (const std::string& line : harness::DrawnTextLines(host::ui::WidgetTreeEPS(d->GetDialogPanel()), dir))
      drawn += line + "\n";
  }});
  for (const char* seen : {"Beta", "Gamma", "EAN-13: 100000000000", "Barcode color: 0 0 0 1 setcmykcolor", "New...",
                           "Delete", "Cancel"})
    EXPECT_NE(drawn.find(seen), std::string::npos) << seen << " in\n" << drawn;
  // The panel's preset dropdown, a menu with nothing chosen, shows its first entry.
  std::vector<std::string> const panel = harness::DrawnTextLines(host::ui::WidgetTreeEPS(panel_), dir, "panel");
  // Asserted because calling back() on an empty vector is undefined.
  ASSERT_FALSE(panel.empty());
  EXPECT_NE(panel.back().find("Presets..."), std::string::npos) << panel.back();
}

// After a rebuild of the list the selection follows the preset it was on, so
// Delete never reaches a preset the user did not choose.
TEST_F(PresetDialogTest, TheSelectionFollowsItsPresetAcrossNewAndEdit) {
  AddPreset("Gamma", kCrosses);
  AddPreset("alpha", kCrosses);
  AddPreset("Beta", kEAN13);
  // Returns a step that types the name and presses OK. The inner lambda captures the pointer by
  // value because it outlives this call; the string literals it points to last for the whole
  // program.
  auto rename = [&](const char* to) {
    return [to](IDialog* e) {
      ASSERT_TRUE(host::ui::Type(In(e, kTslGuiPresetNameWidgetID), to));
      ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
    };
  };
  RunDialogs({[&](IDialog* d) {
                ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {2}));  // Gamma
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiEditPresetButtonWidgetID)));
                // When Press returns, the edit dialog has already renamed Gamma. "0 First" sorts
                // to the top, since digits come before letters, so the chosen preset has moved
                // from row 2 to row 0.
                EXPECT_EQ(Rows(d), (std::vector<std::string>{"0 First", "alpha", "Beta"}));
                EXPECT_EQ(Summary(d).substr(0, 8), "0 First\n");
                // Tells a selection that follows the preset from one that keeps its index. With
                // row 2 still selected this would delete Beta; it has to delete "0 First".
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiDeletePresetButtonWidgetID)));
                EXPECT_EQ(PresetNames(), (std::vector<std::string>{"alpha", "Beta"}));
                // A new preset sorted above the chosen one leaves the choice where it was.
                ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {1}));  // Beta
                // The new dialog adds "Aaron" at row 0 and pushes Beta from row 1 to row 2. A
                // selection kept by index would now be on alpha, and the Delete that follows would
                // take the wrong preset.
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiNewPresetButtonWidgetID)));
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiDeletePresetButtonWidgetID)));
                EXPECT_EQ(PresetNames(), (std::vector<std::string>{"Aaron", "alpha"}));
                // Nothing chosen before the rebuild: nothing armed after it.
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiNewPresetButtonWidgetID)));
                // The Delete just before left nothing selected, and the third nested dialog is
                // cancelled. The list must not pick a row by itself after that.
                EXPECT_FALSE(host::ui::CanUse(In(d, kTslGuiEditPresetButtonWidgetID)));
                EXPECT_FALSE(host::ui::CanUse(In(d, kTslGuiDeletePresetButtonWidgetID)));
              },
              rename("0 First"),
              [&](IDialog* e) {
                // A new preset needs a pattern before OK accepts it, so the rename step alone
                // would not do. It is enough for Edit, where the preset already has one.
                ASSERT_TRUE(host::ui::Choose(In(e, kTslGuiPatternDropDownWidgetID), PMString(kCrosses)));
                rename("Aaron")(e);
              },
              [&](IDialog* e) { ASSERT_TRUE(host::ui::Press(In(e, kCancelButton_WidgetID))); }});
}

// The presets dialog closed by Cancel still leaves the panel listing what is there.
TEST_F(PresetDialogTest, CancelRefreshesThePanelsPresetDropdown) {
  AddPreset("Gamma", kCrosses);
  AddPreset("Beta", kEAN13);
  RunDialogs({[&](IDialog* d) {
    ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {1}));
    // Deleting takes effect at once. The Cancel that follows closes the dialog but does not bring
    // Gamma back, so the panel must drop it too.
    ASSERT_TRUE(host::ui::Press(In(d, kTslGuiDeletePresetButtonWidgetID)));
    ASSERT_TRUE(host::ui::Press(In(d, kCancelButton_WidgetID)));
  }});
  EXPECT_EQ(DropdownEntries().back(), "Beta");
  // Two actions, the separator and Beta. The count also rules out a stale Gamma elsewhere in the
  // list, which the last entry alone would not show.
  EXPECT_EQ(DropdownEntries().size(), 4u);
}

// Choosing a font refills the style row with that font's styles, and a style
// chosen from them is the one stored.
TEST_F(PresetDialogTest, AFontBringsItsOwnStylesIntoTheDialog) {
  host::ScriptedAlerts alerts;
  RunDialogs({[&](IDialog* d) { ASSERT_TRUE(host::ui::Press(In(d, kTslGuiNewPresetButtonWidgetID))); },
              [&](IDialog* e) {
                ASSERT_TRUE(host::ui::Type(In(e, kTslGuiPresetNameWidgetID), "Serif"));
                ASSERT_TRUE(host::ui::Choose(In(e, kTslGuiPatternDropDownWidgetID), PMString(kEAN13)));
                ASSERT_TRUE(host::ui::Choose(DialogValue(e, 5), PMString("Times", PMString::kNotTranslatable)));
                // Fetched after the font was chosen, so that it reads the refilled list and not
                // the one for the default font.
                InterfacePtr<IStringListControlData> styles(DialogValue(e, 6), IID_ISTRINGLISTCONTROLDATA);
                ASSERT_NE(styles, nullptr);
                // The default font Helvetica shows "Regular" in this row, so "Roman" in first
                // place proves that the list now belongs to Times.
                EXPECT_EQ(styles->GetString(0).GetUTF8String(), "Roman");
                ASSERT_TRUE(host::ui::Choose(DialogValue(e, 6), PMString("Italic", PMString::kNotTranslatable)));
                ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
              }});
  EXPECT_TRUE(alerts.Alerts().empty()) << alerts.Alerts()[0].message;
  EXPECT_EQ(Preset("Serif")->GetCurrentValue(5)->GetUTF8String(), "Times");
  EXPECT_EQ(Preset("Serif")->GetCurrentValue(6)->GetUTF8String(), "Italic");
}

// The kept and shown texts differ when the parameter has a unit: a font size is held as "10" and
// shown as "10 pt". The message is compared only over its own length, so a case can leave out the
// limits that follow in the alert.
struct RefusedCase {
  const char* name;
  int n;  // parameter of EAN-13
  const char* typed;
  const char* message;  // the start of the alert
  const char* kept;     // the preset's value
  const char* shown;    // the box then
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedInDialog : public PresetDialogTest, public ::testing::WithParamInterface<RefusedCase> {};

// A value the preset refuses is told with what the parameter takes, and the box
// shows the value the preset holds; the stored preset is untouched.
TEST_P(RefusedInDialog, IsToldAndTheBoxShowsThePresetsValue) {
  const RefusedCase& c = GetParam();
  AddPreset("Tag", kEAN13);
  host::ScriptedAlerts alerts;
  RunDialogs({[&](IDialog* d) {
                ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {0}));
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiEditPresetButtonWidgetID)));
              },
              [&](IDialog* e) {
                ASSERT_TRUE(host::ui::Type(DialogValue(e, c.n), c.typed));
                // The alert comes as soon as the value is typed, before OK is pressed. It is
                // asserted because the next lines read Alerts()[0].
                ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
                EXPECT_EQ(alerts.Alerts()[0].message.substr(0, std::string(c.message).size()), c.message)
                    << alerts.Alerts()[0].message;
                EXPECT_EQ(alerts.Alerts()[0].message.find("could not be made"), std::string::npos);
                EXPECT_EQ(TextOf(DialogValue(e, c.n)), c.shown);
                // The box has gone back to the preset's value, so OK finds nothing to refuse. That
                // is why the count after the dialogs is still one.
                ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
              }});
  EXPECT_EQ(alerts.Count(AlertRecord::kError), 1u);
  EXPECT_EQ(Preset("Tag")->GetCurrentValue(c.n)->GetUTF8String(), c.kept);
}

// Text that is no number is told here, as with "large". In the panel's measurement row, "twelve"
// is put back without any alert. The two behave differently, and both are pinned by tests.
INSTANTIATE_TEST_SUITE_P(
    EAN13, RefusedInDialog,
    ::testing::Values(RefusedCase{"AboveTheMaximum", 7, "1000", "\"Font size\" takes a number from", "10", "10 pt"},
                      RefusedCase{"NoNumber", 7, "large", "\"Font size\" takes a number from", "10", "10 pt"},
                      RefusedCase{"TextOfWrongDigits", 1, "59012341234X", "", "100000000000", "100000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cleared number box stores nothing and shows the preset's value again.
TEST_F(PresetDialogTest, AClearedBoxShowsThePresetsValueAgain) {
  AddPreset("Tag", kEAN13);
  host::ScriptedAlerts alerts;
  RunDialogs({[&](IDialog* d) {
                ASSERT_TRUE(host::ui::SelectRows(In(d, kTslGuiPresetListBoxWidgetID), {0}));
                ASSERT_TRUE(host::ui::Press(In(d, kTslGuiEditPresetButtonWidgetID)));
              },
              [&](IDialog* e) {
                ASSERT_TRUE(host::ui::Type(DialogValue(e, 7), ""));
                EXPECT_EQ(TextOf(DialogValue(e, 7)), "10 pt");
                // OK carries whatever the box was left with into the preset, so the last check
                // covers what is stored as well as what is displayed.
                ASSERT_TRUE(host::ui::Press(In(e, kOKButtonWidgetID)));
              }});
  EXPECT_TRUE(alerts.Alerts().empty());
  EXPECT_EQ(Preset("Tag")->GetCurrentValue(7)->GetUTF8String(), "10");
}

TEST_F(PresetDialogTest, LoadFromADocumentOnDiskOneAlreadyOpenAndNotFromItself) {
  AddPreset("Alpha", kCrosses);
  harness::TempDir dir;
  IDFile const other = dir / "other.indd";
  {
    // The new document becomes the active one, and Workspace() below then gives its workspace. The
    // assertion on the database makes sure of that before any presets are added to it.
    UIDRef second = host::test::NewDocument();
    // Following the selection into a new, empty document leaves no failure behind.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    InterfacePtr<IWorkspace> ws = Workspace();
    ASSERT_EQ(ws->GetDataBase(), second.GetDataBase());
    // The same name as the preset in the first document but another pattern. The pattern is what
    // later tells whose Alpha survived the import.
    AddPreset("Alpha", kEAN13, ws);
    AddPreset("Delta", kEAN13, ws);
    ASSERT_TRUE(host::SaveDocument(second, other));
    // Closed so that the first import below has to open the file from disk.
    ASSERT_EQ(host::CloseDocument(second), kSuccess);
  }
  // Presets are loaded into the active document, so the target is made active explicitly before
  // each import that follows work in another document.
  host::SetActiveDocument(doc_.GetDataBase());
  auto load = [&](const IDFile& file) {
    host::ui::FileChoices pick({file});
    RunDialogs({[&](IDialog* d) { ASSERT_TRUE(host::ui::Press(In(d, kTslGuiLoadPresetButtonWidgetID))); }});
  };
  {  // From disk: "No" keeps our Alpha; the document is closed again.
    // The one scripted answer is for the clash over Alpha. Delta has no counterpart and is taken
    // without a question, which is why a single modal alert is expected.
    host::ScriptedAlerts alerts({2});
    load(other);
    EXPECT_EQ(alerts.Count(AlertRecord::kModal), 1u);
    EXPECT_EQ(PresetNames(), (std::vector<std::string>{"Alpha", "Delta"}));
    EXPECT_EQ(Preset("Alpha")->GetPatternName().GetUTF8String(), kCrosses);
    // Only the target is left open: a document that the import opened itself has to be closed by
    // it.
    EXPECT_EQ(host::GetOpenDocuments().size(), 1u);
  }
  {  // Already open with unsaved work: used as it is and left open, the work intact.
    UIDRef opened;
    ASSERT_TRUE(host::OpenDocument(other, &opened));
    ASSERT_NE(opened.GetDataBase(), nullptr);
    // Taken while the opened document is active. After the switch back to the first document,
    // Workspace() would no longer give this one.
    InterfacePtr<IWorkspace> ws = Workspace();
    // Never saved, so Epsilon exists only in the open document and not in the file. Its arrival in
    // the target proves that the import read the open document and not the copy on disk.
    AddPreset("Epsilon", kCrosses, ws);
    host::SetActiveDocument(doc_.GetDataBase());
    // Two answers, because Delta came in with the first import and now clashes as Alpha does.
    host::ScriptedAlerts alerts({2, 2});
    load(other);
    EXPECT_EQ(PresetNames(), (std::vector<std::string>{"Alpha", "Delta", "Epsilon"}));
    ASSERT_TRUE(host::IsOpenDataBase(opened.GetDataBase()));
    // The source must also keep its unsaved preset. Closing it or reading it again from disk would
    // lose Epsilon.
    EXPECT_TRUE(Utils<ITslMgrPresetUtils>()->PresetExistsWithName(ws, PMString("Epsilon")));
  }
  {  // A file that is no document: told, nothing loaded.
    IDFile const text = dir / "notes.indd";
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before the import opens it. The extension is that of a document, so only the content
    // can give it away.
    std::ofstream(text) << "not a document";
    host::ScriptedAlerts alerts;
    load(text);
    ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
    EXPECT_NE(alerts.Alerts()[0].message.find("\"notes.indd\" is not a document"), std::string::npos)
        << alerts.Alerts()[0].message;
    EXPECT_EQ(PresetNames(), (std::vector<std::string>{"Alpha", "Delta", "Epsilon"}));
  }
  {  // The target itself is refused with a message.
    // Saving under this name makes it the target's own file, so choosing it asks the document to
    // import from itself.
    ASSERT_TRUE(host::SaveDocument(doc_, dir / "self.indd"));
    host::ScriptedAlerts alerts;
    load(dir / "self.indd");
    ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
    EXPECT_EQ(PresetNames(), (std::vector<std::string>{"Alpha", "Delta", "Epsilon"}));
  }
}

TEST_F(PresetDialogTest, TheDefaultsPresetsAreOfferedInEveryNewDocument) {
  InterfacePtr<IWorkspace> session(GetExecutionContextSession()->QueryWorkspace());
  // Added to the session's workspace, not to a document's. It has to happen before the new
  // document is created, since that document is expected to start out with the preset.
  AddPreset("House style", kCrosses, session);
  UIDRef later = host::test::NewDocument();
  // Selecting a frame in the new document brings the panel to it, so the checks cover the dropdown
  // as well as the document's own presets.
  host::test::SelectFrames(UIDList(host::test::AddRectangleFrame(later, PMRect(0, 0, 100, 100))));
  EXPECT_EQ(PresetNames(), std::vector<std::string>{"House style"});
  EXPECT_EQ(DropdownEntries().back(), "House style");
}

}  // namespace
}  // namespace paneltest
