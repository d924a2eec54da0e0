// The pattern panel end to end: applying a pattern with the user's clicks,
// editing a barcode's data, the panel's geometry, following the selection.
#include <gmock/gmock.h>

#include "tests/panel/LayoutRules.h"
#include "tests/panel/PanelEnvironment.h"
#include "tests/harness/Harness.h"
#include "contracts/ITslMgrPrivateUtils.h"

#include "host/model/DataBase.h"

namespace paneltest {
namespace {

using host::AlertRecord;

TEST_F(PanelTest, AddEAN13ThenTypeDataRefusedDataAndUndo) {
  UIDRef frame = Frame();
  host::test::SelectFrames(UIDList(frame));
  host::ScriptedAlerts alerts;
  EXPECT_EQ(TextOf(Widget(kTslGuiApplyPatternButtonWidgetID)), kTslGuiAddPatternLabelKey);
  ASSERT_TRUE(host::ui::Choose(Widget(kTslGuiPatternDropDownWidgetID), PMString(kEAN13)));
  EXPECT_EQ(DataOf(frame)->GetPatternName()->GetUTF8String(), "");  // choosing alone waits for the button
  ASSERT_TRUE(host::ui::Press(Widget(kTslGuiApplyPatternButtonWidgetID)));
  ASSERT_EQ(DataOf(frame)->GetPatternName()->GetUTF8String(), kEAN13);
  EXPECT_TRUE(alerts.Alerts().empty());
  EXPECT_EQ(TextOf(Widget(kTslGuiApplyPatternButtonWidgetID)), kRefreshPatternLabelKey);
  ASSERT_NE(ValueWidget(1), nullptr);
  EXPECT_EQ(TextOf(ValueWidget(1)), ValueOf(frame, 1));

  harness::TempDir dir;
  ASSERT_TRUE(host::ui::Type(ValueWidget(1), "590123412345"));
  EXPECT_EQ(ValueOf(frame, 1), "590123412345");
  EXPECT_EQ(TextOf(ValueWidget(1)), "590123412345");
  const std::string changed = ArtworkOf(frame);
  auto decoded = harness::RenderAndDecode(changed, dir, harness::Reader::Zbar);
  ASSERT_TRUE(decoded.render.ok) << decoded.render.errorMessage;
  EXPECT_EQ(decoded.texts, std::vector<std::string>{"5901234123457"});

  // Refused data: the provider's message, the frame and the row keep the value.
  ASSERT_TRUE(host::ui::Type(ValueWidget(1), "59012341234X"));
  ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
  EXPECT_FALSE(alerts.Alerts()[0].message.empty());
  EXPECT_EQ(ValueOf(frame, 1), "590123412345");
  EXPECT_EQ(TextOf(ValueWidget(1)), "590123412345");
  EXPECT_EQ(ArtworkOf(frame), changed);

  // Undo takes the frame back to the artwork before the data was typed.
  ASSERT_EQ(host::GetUndoHistory(doc_.GetDataBase())->Undo(), kSuccess);
  EXPECT_NE(ValueOf(frame, 1), "590123412345");
  decoded = harness::RenderAndDecode(ArtworkOf(frame), dir, harness::Reader::Zbar, {}, {}, "undone");
  ASSERT_EQ(decoded.texts.size(), 1u);
  EXPECT_EQ(decoded.texts[0].substr(0, 12), ValueOf(frame, 1));
}

struct GeometryCase {
  const char* name;
  const char* pattern;  // nullptr: a frame without a pattern
  int params;
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class PanelGeometry : public PanelTest, public ::testing::WithParamInterface<GeometryCase> {};

// Default state: 72 high; showing n parameters: 27n + 105 high, the n rows in
// the parameter container and the button, preset dropdown and caption below it.
TEST_P(PanelGeometry, FramesFollowTheNumberOfParameters) {
  const GeometryCase& c = GetParam();
  UIDRef frame = Frame();
  if (c.pattern) Apply(UIDList(frame), c.pattern);
  host::test::SelectFrames(UIDList(frame));
  const double H = c.pattern ? 27 * c.params + 105 : 72;
  EXPECT_EQ(PanelHeight(), H);
  EXPECT_THAT(LayoutFaults(panel_), ::testing::IsEmpty()) << host::ui::DumpWidgetTree(panel_);
  IControlView* container = Widget(kTslGuiParamContainerWidgetID);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(bool(container->IsVisible()), c.pattern != nullptr);
  for (int n = 1; n <= c.params + 1; ++n)
    EXPECT_EQ(ValueWidget(n) != nullptr, n <= c.params) << "row " << n;
  const PMReal above =
      (c.pattern ? container : Widget(kTslGuiPatternDropDownWidgetID))->GetFrame().bottom;
  const PMRect button = Widget(kTslGuiApplyPatternButtonWidgetID)->GetFrame();
  EXPECT_GE(button.top, above);
  for (WidgetID id : {kTslGuiPresetDropDownWidgetID, kTslGuiPresetLabelWidgetID})
    EXPECT_GE(Widget(id)->GetFrame().top, button.bottom) << Line(id);
  // The user may widen the panel, never change its height.
  ASSERT_TRUE(host::ui::ResizePanel(panel_, PMPoint(150, 500)));
  EXPECT_EQ(double(panel_->GetFrame().Width()), 207);
  EXPECT_EQ(PanelHeight(), H);
  ASSERT_TRUE(host::ui::ResizePanel(panel_, PMPoint(300, 10)));
  EXPECT_EQ(double(panel_->GetFrame().Width()), 300);
  EXPECT_EQ(PanelHeight(), H);
  EXPECT_THAT(LayoutFaults(panel_), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Patterns, PanelGeometry,
                         ::testing::Values(GeometryCase{"NoPattern", nullptr, 0}, GeometryCase{"Crosses", kCrosses, 6},
                                           GeometryCase{"AllTypes", kAllTypesPattern, 9},
                                           GeometryCase{"EAN13", kEAN13, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, TheSelectionDecidesWhatThePanelShows) {
  UIDRef crosses = Frame(0), ean = Frame(200), crosses2 = Frame(400), empty = Frame(600), gone = Frame(800);
  Apply(UIDList(crosses), kCrosses);
  Apply(UIDList(ean), kEAN13);
  Apply(UIDList(crosses2), kCrosses);
  Apply(UIDList(gone), kCrosses);
  // A pattern whose provider is no longer there.
  TslMgrPatternData orphan = *DataOf(gone)->Get();
  orphan.SetName(PMString("fake.NoProvider"));
  DataOf(gone)->Set(orphan);

  auto selectAndShow = [&](const UIDRef& f) {
    host::test::SelectFrames(UIDList(f));
    return std::make_pair(PanelHeight(), TextOf(Widget(kTslGuiApplyPatternButtonWidgetID)));
  };
  EXPECT_EQ(selectAndShow(crosses), std::make_pair(27.0 * 6 + 105, std::string(kRefreshPatternLabelKey)));
  EXPECT_EQ(TextOf(ValueWidget(1)), ValueOf(crosses, 1) + " pt");  // a measurement, in the workspace's unit
  EXPECT_EQ(selectAndShow(ean), std::make_pair(27.0 * 11 + 105, std::string(kRefreshPatternLabelKey)));
  EXPECT_EQ(TextOf(ValueWidget(1)), ValueOf(ean, 1));
  // The second frame of a pattern reuses the panel built for the first.
  EXPECT_EQ(selectAndShow(crosses2).first, 27.0 * 6 + 105);
  const std::string dump = host::ui::DumpWidgetTree(panel_);
  EXPECT_NE(dump.find("0xE8D97 panel"), std::string::npos);  // EAN-13's, hidden
  EXPECT_EQ(dump.find("0xE8D98"), std::string::npos) << dump;
  EXPECT_EQ(selectAndShow(empty), std::make_pair(72.0, std::string(kTslGuiAddPatternLabelKey)));
  selectAndShow(crosses);
  EXPECT_EQ(selectAndShow(gone), std::make_pair(72.0, std::string(kTslGuiAddPatternLabelKey)));
  EXPECT_NE(Line(kTslGuiParamContainerWidgetID).find("hidden"), std::string::npos);
}

TEST_F(PanelTest, RefreshOfSeveralFramesKeepsEachFramesOwnValues) {
  UIDRef a = Frame(0), b = Frame(200);
  Apply(UIDList(a), kAllTypesPattern);
  Apply(UIDList(b), kAllTypesPattern);
  host::test::SelectFrames(UIDList(b));
  ASSERT_TRUE(host::ui::Type(ValueWidget(8), "bee"));
  host::test::SelectFrames(UIDList(a));
  ASSERT_TRUE(host::ui::Type(ValueWidget(8), "ant"));
  ASSERT_EQ(ValueOf(b, 8), "bee");

  UIDList both(a);
  both.Append(b.GetUID());
  host::test::SelectFrames(both);
  host::ScriptedAlerts alerts;
  const int32 steps = host::GetUndoHistory(doc_.GetDataBase())->UndoCount();
  ASSERT_EQ(TextOf(Widget(kTslGuiApplyPatternButtonWidgetID)), kRefreshPatternLabelKey);
  ASSERT_TRUE(host::ui::Press(Widget(kTslGuiApplyPatternButtonWidgetID)));
  EXPECT_TRUE(alerts.Alerts().empty());
  EXPECT_EQ(ValueOf(a, 8), "ant");
  EXPECT_EQ(ValueOf(b, 8), "bee");
  EXPECT_NE(ArtworkOf(a).find("(0.5 10 45 b 3 1.5 ant true"), std::string::npos) << ArtworkOf(a);
  EXPECT_NE(ArtworkOf(b).find("(0.5 10 45 b 3 1.5 bee true"), std::string::npos) << ArtworkOf(b);
  EXPECT_EQ(host::GetUndoHistory(doc_.GetDataBase())->UndoCount(), steps + 1);  // one step for the refresh
}

// With the frames' graphics selected, a refresh replaces those graphics; the
// new ones are selected, so the panel goes on showing and editing the frames.
TEST_F(PanelTest, RefreshOfSeveralFramesWithTheirGraphicsSelected) {
  UIDRef a = Frame(0), b = Frame(200);
  Apply(UIDList(a), kAllTypesPattern);
  Apply(UIDList(b), kAllTypesPattern);
  auto graphicOf = [](const UIDRef& frame) {
    InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
    return h && h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID;
  };
  UIDList graphics(doc_.GetDataBase());
  graphics.Append(graphicOf(a));
  graphics.Append(graphicOf(b));
  host::test::SelectFrames(graphics);
  host::ScriptedAlerts alerts;
  ASSERT_EQ(TextOf(Widget(kTslGuiApplyPatternButtonWidgetID)), kRefreshPatternLabelKey);
  ASSERT_TRUE(host::ui::Press(Widget(kTslGuiApplyPatternButtonWidgetID)));
  EXPECT_TRUE(alerts.Alerts().empty()) << alerts.Alerts()[0].message;
  EXPECT_NE(graphicOf(a), graphics[0]);
  EXPECT_EQ(TextOf(Widget(kTslGuiApplyPatternButtonWidgetID)), kRefreshPatternLabelKey);
  ASSERT_TRUE(host::ui::Type(ValueWidget(8), "both"));
  EXPECT_TRUE(alerts.Alerts().empty()) << alerts.Alerts()[0].message;
  EXPECT_EQ(ValueOf(a, 8), "both");
  EXPECT_EQ(ValueOf(b, 8), "both");
}

TEST_F(PanelTest, RefreshKeepsValuesAnotherPatternReplacesThemAndAnUnlinkedFrameTakesNoEdit) {
  UIDRef frame = Frame();
  Apply(UIDList(frame), kAllTypesPattern);
  host::test::SelectFrames(UIDList(frame));
  ASSERT_TRUE(host::ui::Type(ValueWidget(8), "kept"));
  ASSERT_TRUE(host::ui::Press(Widget(kTslGuiApplyPatternButtonWidgetID)));
  EXPECT_EQ(ValueOf(frame, 8), "kept");

  // With a pattern on the frame, choosing another applies it at once, with its defaults.
  ASSERT_TRUE(host::ui::Choose(Widget(kTslGuiPatternDropDownWidgetID), PMString(kCrosses)));
  EXPECT_EQ(DataOf(frame)->GetPatternName()->GetUTF8String(), kCrosses);
  EXPECT_EQ(ValueOf(frame, 1), "10");
  EXPECT_EQ(PanelHeight(), 27 * 6 + 105);
  EXPECT_EQ(TextOf(ValueWidget(1)), "10 pt");

  // A frame whose pattern is not linked takes no edit, and the panel is left as it is.
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_EQ(utils->SetPatternsLinkState(UIDList(frame), 0), kSuccess);
  ASSERT_TRUE(host::ui::Type(ValueWidget(1), "20"));
  EXPECT_EQ(ValueOf(frame, 1), "10");
  EXPECT_EQ(TextOf(ValueWidget(1)), "20");
}

TEST_F(PanelTest, APatternWithATypeNoRowShowsIsAppliedButNotShown) {
  UIDRef frame = Frame();
  host::test::SelectFrames(UIDList(frame));
  host::ScriptedAlerts alerts;
  ASSERT_TRUE(host::ui::Choose(Widget(kTslGuiPatternDropDownWidgetID), PMString(kUntypedPattern)));
  ASSERT_TRUE(host::ui::Press(Widget(kTslGuiApplyPatternButtonWidgetID)));
  EXPECT_EQ(DataOf(frame)->GetPatternName()->GetUTF8String(), kUntypedPattern);
  ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
  PMString expected(kFailedToUpdatePanelErrorKey);
  expected.Translate();
  EXPECT_EQ(alerts.Alerts()[0].message, expected.GetUTF8String());
  // No panel was kept, yet its number is used up: the next pattern's panel comes after it.
  UIDRef other = Frame(200);
  Apply(UIDList(other), kCrosses);
  host::test::SelectFrames(UIDList(other));
  EXPECT_NE(host::ui::DumpWidgetTree(panel_).find("0xE8D97 panel"), std::string::npos);
}

}  // namespace
}  // namespace paneltest
