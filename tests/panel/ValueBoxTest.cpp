// A number box of the panel: a cleared box keeps the stored value, and a
// value the drawing could not finish is refused with the fill's own account.
#include "tests/panel/PanelEnvironment.h"

namespace paneltest {
namespace {

using host::AlertRecord;

TEST_F(PanelTest, AClearedBoxKeepsTheValueAndAHeavyValueSaysWhy) {
  UIDRef frame = Frame(0, 0, 2000, 2000);
  host::test::SelectFrames(UIDList(frame));
  host::ScriptedAlerts alerts;
  ASSERT_TRUE(host::ui::Choose(Widget(kTslGuiPatternDropDownWidgetID), PMString(kCrosses)));
  ASSERT_TRUE(host::ui::Press(Widget(kTslGuiApplyPatternButtonWidgetID)));
  ASSERT_EQ(DataOf(frame)->GetPatternName()->GetUTF8String(), kCrosses);
  const std::string artwork = ArtworkOf(frame);

  ASSERT_NE(ValueWidget(1), nullptr);
  ASSERT_TRUE(host::ui::Type(ValueWidget(1), ""));
  EXPECT_TRUE(alerts.Alerts().empty());
  EXPECT_EQ(ValueOf(frame, 1), "10");
  EXPECT_EQ(TextOf(ValueWidget(1)), "10 pt");

  // Half a point between crosses over two thousand points square is more than the drawing finishes.
  ASSERT_TRUE(host::ui::Type(ValueWidget(2), "0.5"));
  ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
  EXPECT_NE(alerts.Alerts()[0].message.find("Element Gap 0.5"), std::string::npos) << alerts.Alerts()[0].message;
  EXPECT_EQ(ValueOf(frame, 2), "15");
  EXPECT_EQ(ArtworkOf(frame), artwork);
}

}  // namespace
}  // namespace paneltest
