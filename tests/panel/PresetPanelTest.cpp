// The panel's preset dropdown and saving the selected frame as a preset, with
// the user's clicks and the name dialog answered as it opens.
#include "panel/ITslGuiUtils.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "tests/panel/PresetFixture.h"
#include "tests/harness/Harness.h"
#include "host/model/DataBase.h"
#include "host/model/IDocument.h"
#include "host/ui/IDialog.h"
#include "host/ui/ILayoutUIUtils.h"
#include "host/ui/UIIDs.h"

namespace paneltest {
namespace {

using host::AlertRecord;

TEST_F(PresetPanelTest, SaveAnEANFrameAsPresetAndApplyItToAnotherFrame) {
  host::ScriptedAlerts alerts;
  UIDRef first = EANFrame(0, "590123412345");
  ASSERT_TRUE(SaveAs("Price tag"));
  ASSERT_EQ(PresetNames(), std::vector<std::string>{"Price tag"});
  EXPECT_EQ(Preset("Price tag")->GetCurrentValue(1)->GetUTF8String(), "590123412345");
  const std::vector<std::string> listed{kTslGuiPatternPresetsActionMenuKey, kTslGuiSaveAsPresetActionMenuKey, "-",
                                        "Price tag"};
  EXPECT_EQ(DropdownEntries(), listed);
  EXPECT_EQ(DropdownSelection(), -1);  // the dropdown never shows a chosen entry
  EXPECT_FALSE(EntryEnabled(2));

  UIDRef second = Frame(300);
  host::test::SelectFrames(UIDList(second));
  EXPECT_FALSE(EntryEnabled(1));  // nothing to save from a frame without a pattern
  EXPECT_FALSE(host::ui::Choose(Widget(kTslGuiPresetDropDownWidgetID), PMString(kTslGuiSaveAsPresetActionMenuKey)));
  ASSERT_TRUE(host::ui::Choose(Widget(kTslGuiPresetDropDownWidgetID), PMString("Price tag")));
  EXPECT_EQ(DropdownSelection(), -1);
  ASSERT_EQ(DataOf(second)->GetPatternName()->GetUTF8String(), kEAN13);
  EXPECT_EQ(ValueOf(second, 1), "590123412345");
  EXPECT_EQ(TextOf(ValueWidget(1)), "590123412345");  // the panel shows the preset's values
  EXPECT_TRUE(EntryEnabled(1));
  harness::TempDir dir;
  auto decoded = harness::RenderAndDecode(ArtworkOf(second), dir, harness::Reader::Zbar);
  ASSERT_TRUE(decoded.render.ok) << decoded.render.errorMessage;
  EXPECT_EQ(decoded.texts, std::vector<std::string>{"5901234123457"});
  EXPECT_EQ(alerts.Count(AlertRecord::kError), 0u);
  (void)first;
}

struct ReplaceCase {
  const char* name;
  const char* typed;
  int16 answer;  // to the replace question; 0 when none is asked
  std::vector<std::string> presets;
  const char* priceValue;  // parameter 1 of "Price" afterwards
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class SaveOverExisting : public PresetPanelTest, public ::testing::WithParamInterface<ReplaceCase> {};

// An existing "Price" of another EAN-13 value; the selected frame holds 590123412345.
TEST_P(SaveOverExisting, AsksAndReplacesInOneStep) {
  const ReplaceCase& c = GetParam();
  UIDRef old = EANFrame(0, "400638133393");
  ASSERT_TRUE(SaveAs("Price"));
  EANFrame(300, "590123412345");
  host::ScriptedAlerts alerts({c.answer});
  ASSERT_TRUE(SaveAs(c.typed));
  EXPECT_EQ(alerts.Count(AlertRecord::kModal), c.answer ? 1u : 0u);
  EXPECT_EQ(PresetNames(), c.presets);
  EXPECT_EQ(Preset("Price")->GetCurrentValue(1)->GetUTF8String(), c.priceValue);
  if (c.answer == 1) {
    // The replacement is one undo step: undone, the old preset is back whole.
    ASSERT_EQ(host::GetUndoHistory(doc_.GetDataBase())->Undo(), kSuccess);
    EXPECT_EQ(PresetNames(), std::vector<std::string>{"Price"});
    EXPECT_EQ(Preset("Price")->GetCurrentValue(1)->GetUTF8String(), "400638133393");
  }
  (void)old;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveOverExisting,
    ::testing::Values(ReplaceCase{"Yes_replaces", "Price", 1, {"Price"}, "590123412345"},
                      ReplaceCase{"No_keeps_the_old", "Price", 2, {"Price"}, "400638133393"},
                      ReplaceCase{"Other_case_is_another_name", "PRICE", 0, {"Price", "PRICE"}, "400638133393"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name the core refuses is told, not swallowed with the dialog.
TEST_F(PresetPanelTest, AnEmptyNameIsToldAndSavesNothing) {
  EANFrame(0, "590123412345");
  host::ScriptedAlerts alerts;
  ASSERT_TRUE(SaveAs(""));
  ASSERT_EQ(alerts.Count(host::AlertRecord::kError), 1u);
  EXPECT_EQ(alerts.Alerts()[0].message, "A preset needs a name.");
  EXPECT_TRUE(PresetNames().empty());
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(PresetPanelTest, UnlinkedFrameAndVanishedPresetSaveAndApplyNothing) {
  UIDRef frame = EANFrame(0, "590123412345");
  ASSERT_TRUE(SaveAs("Price"));
  // A frame whose pattern is no longer linked saves nothing, even when asked directly.
  Utils<ITslMgrPrivateUtils>()->SetPatternsLinkState(UIDList(frame), 0);
  host::ui::DialogAnswers answers([&](IDialog* d) {
    host::ui::Type(host::ui::Find(d->GetDialogPanel(), kTslGuiSavePresetNameWidgetID), "Unlinked");
    host::ui::Press(host::ui::Find(d->GetDialogPanel(), kOKButtonWidgetID));
  });
  EXPECT_EQ(Utils<ITslGuiUtils>()->SaveAsPreset(), kSuccess);
  EXPECT_EQ(PresetNames(), std::vector<std::string>{"Price"});

  // A preset deleted behind the dropdown's back: nothing happens, the entry stays chosen.
  UIDRef other = Frame(300);
  host::test::SelectFrames(UIDList(other));
  InterfacePtr<IWorkspace> ws = Workspace();
  ASSERT_EQ(Utils<ITslMgrPresetUtils>()->DeletePreset(ws, PMString("Price")), kSuccess);
  ASSERT_TRUE(host::ui::Choose(Widget(kTslGuiPresetDropDownWidgetID), PMString("Price")));
  EXPECT_EQ(DropdownSelection(), 3);
  EXPECT_EQ(DataOf(other)->GetPatternName()->GetUTF8String(), "");
}

}  // namespace
}  // namespace paneltest
