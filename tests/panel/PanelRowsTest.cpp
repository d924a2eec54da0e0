// The parameter rows: every type edits its parameter through the suite and
// shows the stored value; swatch lists follow the active workspace.
#include "panel/ITslGuiUtils.h"
#include "tests/panel/PanelEnvironment.h"
#include "host/model/ISubject.h"
#include "host/model/Layout.h"
#include "host/ui/IUnitOfMeasure.h"

namespace paneltest {
namespace {

using host::AlertRecord;

// Selects the host::ui gesture that the test body makes, and with it how the input text is read.
// For kCheck any text but "true" unchecks the box. For kPick the text is a swatch name that must
// already exist in the document.
enum class Edit { kType, kChoose, kCheck, kPick };

// Typed, stored and shown text are kept apart because they can differ. Typing "80%" into parameter
// 1 stores the bare "80", and the row shows "80%" again.
struct RowCase {
  const char* name;
  int n;  // parameter of panelfake.AllTypes
  Edit edit;
  const char* input;   // typed text, chosen entry, "true"/"false", or a swatch name
  const char* stored;  // the frame's value afterwards
  const char* shown;   // what the row's widget shows then
};
// googletest finds this overload through the argument's namespace and prints the case name in
// failures instead of the struct's raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ParameterRows : public PanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ParameterRows, EditStoresThroughTheSuiteAndShowsTheStoredValue) {
  const RowCase& c = GetParam();
  // Added for every case, though only the colour case needs it. Its components {0, 1, 0, 0} are
  // what that case expects to find stored as "0 1 0 0 setcmykcolor".
  host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Magenta", PMString::kNotTranslatable), kPMCsCMYK, {0, 1, 0, 0}});
  UIDRef frame = Frame();
  Apply(UIDList(frame), kAllTypesPattern);
  host::test::SelectFrames(UIDList(frame));
  // Must exist before the edit, since the check below reads the alerts recorded while it is alive.
  host::ScriptedAlerts alerts;
  IControlView* value = ValueWidget(c.n);
  ASSERT_NE(value, nullptr);
  // The baseline for the last check. A case's input therefore has to change the drawing: one that
  // repeats the pattern's default would fail there even if the row worked.
  const std::string before = ArtworkOf(frame);
  switch (c.edit) {
    case Edit::kType: ASSERT_TRUE(host::ui::Type(value, c.input)); break;
    case Edit::kChoose: ASSERT_TRUE(host::ui::Choose(value, PMString(c.input, PMString::kNotTranslatable))); break;
    // The std::string makes this a comparison of texts. Two const char* would be compared by
    // address.
    case Edit::kCheck: ASSERT_TRUE(host::ui::Check(value, std::string(c.input) == "true")); break;
    case Edit::kPick: {
      Utils<ISwatchUtils> swatches;
      ASSERT_TRUE(host::ui::PickSwatch(value, swatches->FindSwatch(doc_.GetDataBase(), PMString(c.input))));
      break;
    }
  }
  // The streamed message is evaluated only when the expectation fails, so Alerts()[0] is not
  // touched while the list is empty.
  EXPECT_TRUE(alerts.Alerts().empty()) << alerts.Alerts()[0].message;
  EXPECT_EQ(ValueOf(frame, c.n), c.stored);
  // The widget is looked up again, so the check holds for whatever the panel shows after the edit,
  // not for a pointer taken before it.
  const std::string line = host::ui::DescribeWidget(ValueWidget(c.n));
  EXPECT_NE(line.find(c.shown), std::string::npos) << line;
  EXPECT_NE(ArtworkOf(frame), before);  // regenerated
}

// The shown texts include the quotes that DescribeWidget puts around them, so "7" in quotes cannot
// match inside "17". \xC2\xB0 is the degree sign in UTF-8. The last argument builds the test
// names, which googletest wants unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, ParameterRows,
    ::testing::Values(RowCase{"Percent", 1, Edit::kType, "75", "75", "\"75%\""},
                      RowCase{"Measurement", 2, Edit::kType, "12.5", "12.5", "\"12.5 pt\""},
                      RowCase{"Angle", 3, Edit::kType, "30", "30", "\"30\xC2\xB0\""},
                      RowCase{"PercentWithItsSign", 1, Edit::kType, "80%", "80", "\"80%\""},
                      RowCase{"AngleWithItsSign", 3, Edit::kType, "15\xC2\xB0", "15", "\"15\xC2\xB0\""},
                      RowCase{"Colour", 4, Edit::kPick, "Magenta", "0 1 0 0 setcmykcolor",
                              "\"Magenta\""},
                      RowCase{"Choice", 5, Edit::kChoose, "c", "c", "\"c\""},
                      RowCase{"Integer", 6, Edit::kType, "7", "7", "\"7\""},
                      RowCase{"ScaledReal", 7, Edit::kType, "2.25", "2.25", "\"2.25\""},
                      RowCase{"Text", 8, Edit::kType, "world", "world", "\"world\""},
                      RowCase{"Boolean", 9, Edit::kCheck, "false", "false", "unchecked"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text that is no number, or none, is not stored and the row shows the stored value again.
TEST_F(PanelTest, TextThatIsNoNumberLeavesTheStoredValue) {
  UIDRef frame = Frame();
  Apply(UIDList(frame), kAllTypesPattern);
  host::test::SelectFrames(UIDList(frame));
  host::ScriptedAlerts alerts;
  for (const char* typed : {"twelve", ""}) {
    ASSERT_TRUE(host::ui::Type(ValueWidget(2), typed));
    // The stored value is a bare number in points, while the widget adds the unit: "10" against
    // "10 pt".
    EXPECT_EQ(ValueOf(frame, 2), "10") << typed;
    EXPECT_EQ(TextOf(ValueWidget(2)), "10 pt") << typed;
  }
  EXPECT_TRUE(alerts.Alerts().empty());
}

// A measurement row lists its entries in the workspace's unit; the chosen one is stored in points.
TEST_F(PanelTest, MeasurementEntriesFollowTheWorkspacesUnit) {
  InterfacePtr<IWorkspace> workspace(host::QueryWorkspaceOf(doc_.GetDataBase()));
  InterfacePtr<IUnitOfMeasureSettings> units(workspace, IID_IUNITOFMEASURESETTINGS);
  ASSERT_TRUE(units);
  // Both indexes get the same unit, so the expectations do not depend on which of the two a row
  // goes by.
  units->SetUnitIndexes(3, 3);  // millimetres
  UIDRef frame = Frame(), ean = Frame(200);
  Apply(UIDList(frame), kAllTypesPattern);
  Apply(UIDList(ean), kEAN13);
  host::test::SelectFrames(UIDList(frame));

  // GetMeasurementEntries hands over strings that the caller must delete. The comma operator
  // finishes copying the text before the delete. A widget without the interface gives an empty
  // list, which the size assertions then catch.
  auto entriesOf = [](IControlView* w) {
    InterfacePtr<IMeasurementType> type(w, IID_IMEASUREMENTTYPE);
    std::vector<PMString*> entries;
    if (type) type->GetMeasurementEntries(&entries);
    std::vector<std::string> texts;
    for (PMString* e : entries) texts.push_back(e->GetUTF8String()), delete e;
    return texts;
  };
  std::vector<std::string> own = entriesOf(ValueWidget(2));  // no entries of its own
  // Asserted, not expected, because own[9] would be out of range in a shorter list. The checked
  // entries fit steps of one up to 10 mm and steps of ten up to 100 mm: 10 + 9 = 19.
  ASSERT_EQ(own.size(), 19u);
  EXPECT_EQ(own.front(), "1 mm");
  EXPECT_EQ(own[9], "10 mm");
  EXPECT_EQ(own.back(), "100 mm");
  ASSERT_TRUE(host::ui::Choose(ValueWidget(2), PMString("10 mm")));
  // 10 mm is 10 * 72 / 25.4 = 28.34645... points. Only the first seven characters are compared, so
  // the number of digits stored after them does not matter.
  EXPECT_EQ(ValueOf(frame, 2).substr(0, 7), "28.3464");
  EXPECT_EQ(TextOf(ValueWidget(2)), "10 mm");
  // A bare number is in the workspace's unit too.
  ASSERT_TRUE(host::ui::Type(ValueWidget(2), "5"));
  EXPECT_EQ(ValueOf(frame, 2).substr(0, 7), "14.1732");
  EXPECT_EQ(TextOf(ValueWidget(2)), "5 mm");
  ASSERT_TRUE(host::ui::Type(ValueWidget(2), "12 pt"));
  // A unit typed with the number overrides the workspace's. 12 pt is stored unchanged and shown as
  // 12 * 25.4 / 72 = 4.2333..., cut to three decimals.
  EXPECT_EQ(ValueOf(frame, 2), "12");
  EXPECT_EQ(TextOf(ValueWidget(2)), "4.233 mm");

  // The ink spread's own entries are points, listed in millimetres.
  host::test::SelectFrames(UIDList(ean));
  IControlView* inkSpread = ValueWidget(10);
  ASSERT_NE(inkSpread, nullptr);
  std::vector<std::string> spread = entriesOf(inkSpread);
  ASSERT_EQ(spread.size(), 13u);
  // -0.176 mm is -0.5 pt, as 0.5 * 25.4 / 72 = 0.1764. Zero at index 6 is the middle of the
  // thirteen entries.
  EXPECT_EQ(spread.front(), "-0.176 mm");
  EXPECT_EQ(spread[6], "0 mm");
}

TEST_F(PanelTest, ARefusedSwatchGivesWayToThePreviousOneWhichStaysSelected) {
  UID rgb = host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Screen Red", PMString::kNotTranslatable), kPMCsRGB, {1, 0, 0}});
  UIDRef frame = Frame();
  Apply(UIDList(frame), kAllTypesPattern);
  host::test::SelectFrames(UIDList(frame));
  const UID previous = DataOf(frame)->GetColorUID(4);
  // Without a valid swatch to begin with, the comparisons with previous below could hold without
  // proving that anything was put back.
  ASSERT_NE(previous, kInvalidUID);
  const std::string before = ArtworkOf(frame);
  host::ScriptedAlerts alerts;
  IControlView* list = ValueWidget(4);
  host::ui::PickSwatch(list, rgb);
  ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
  // The key is translated here as well, so the comparison does not depend on the wording of the
  // message.
  PMString cmyk("0xA9B00kOnlySupportCMYKErrorKey");
  cmyk.Translate();
  EXPECT_EQ(alerts.Alerts()[0].message, cmyk.GetUTF8String());
  InterfacePtr<IColorListControlData> colours(list, IID_ICOLORLISTCONTROLDATA);
  // The refusal must leave three things alone: the list's selection, the swatch stored with the
  // frame, and the drawn artwork.
  EXPECT_EQ(colours->GetSelected(), previous);
  EXPECT_EQ(DataOf(frame)->GetColorUID(4), previous);
  EXPECT_EQ(ArtworkOf(frame), before);
  // Selecting a swatch says whether the list took it.
  Utils<ITslGuiUtils> utils;
  // The swatch refused by the edit above is accepted here. Success means that the list could
  // select it, not that the parameter can take the colour. An unknown UID fails, and so does a
  // widget that is no swatch list.
  EXPECT_EQ(utils->SelectColor(list, rgb, kFalse), kSuccess);
  EXPECT_EQ(colours->GetSelected(), rgb);
  EXPECT_EQ(utils->SelectColor(list, UID(99999), kFalse), kFailure);
  EXPECT_EQ(utils->SelectColor(Widget(kTslGuiPresetDropDownWidgetID), rgb, kFalse), kFailure);
}

TEST_F(PanelTest, ASwatchRowFollowsTheActiveWorkspaceAndLetsGoOfTheOldOne) {
  UIDRef frame = Frame();
  Apply(UIDList(frame), kAllTypesPattern);
  host::test::SelectFrames(UIDList(frame));
  // One widget is followed through both changes of document: the row is attached to another
  // workspace, not replaced by a new row.
  IControlView* list = ValueWidget(4);
  ASSERT_NE(list, nullptr);
  InterfacePtr<IWorkspace> firstWorkspace(host::QueryWorkspaceOf(doc_.GetDataBase()));
  InterfacePtr<ISubject> first(firstWorkspace, IID_ISUBJECT);
  // Establishes the starting point. Had the row never been attached here, the later check that it
  // let go would pass for nothing.
  ASSERT_TRUE(first->IsAttached(list, IID_IRENDERINGOBJECT));

  UIDRef second = host::test::NewDocument();  // the front document now
  InterfacePtr<IWorkspace> secondWorkspace(host::QueryWorkspaceOf(second.GetDataBase()));
  InterfacePtr<ISubject> now(secondWorkspace, IID_ISUBJECT);
  EXPECT_TRUE(now->IsAttached(list, IID_IRENDERINGOBJECT));
  // Attaching to the new workspace is not enough. A row still attached to the old one would go on
  // hearing about changes to swatches it no longer lists.
  EXPECT_FALSE(first->IsAttached(list, IID_IRENDERINGOBJECT));
  InterfacePtr<IColorListControlData> colours(list, IID_ICOLORLISTCONTROLDATA);
  EXPECT_EQ(colours->GetSwatchList(), ::GetUIDRef(now));

  // Closing the front document hands the row back to the first one's list.
  ASSERT_EQ(host::CloseDocument(second), kSuccess);
  EXPECT_TRUE(first->IsAttached(list, IID_IRENDERINGOBJECT));
  EXPECT_EQ(colours->GetSwatchList(), ::GetUIDRef(first));
}

}  // namespace
}  // namespace paneltest
