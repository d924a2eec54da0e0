// The options dialog, worked by the user: it shows the barcode options of the
// application defaults and stores them with the change-options command, so an
// ISBN applied afterwards draws its labels the new way (read back from the EPS).
#include <gmock/gmock.h>

#include "contracts/ITslMgrBarCodeOptions.h"
#include "tests/panel/PanelEnvironment.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "panel/UIHelper.h"
#include "tests/harness/Harness.h"
#include "host/model/IDocument.h"
#include "host/ui/IDialog.h"

namespace paneltest {
namespace {

using ::testing::ElementsAre;

constexpr const char* kISBN = "0xA9B001kISBNPatternName";

class OptionsDialogTest : public PanelTest {
 protected:
  static InterfacePtr<ITslMgrBarCodeOptions> Options() {
    InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
    return InterfacePtr<ITslMgrBarCodeOptions>(defaults, IID_ITSLMGRBARCODEOPTIONS);
  }
  static std::string Stored(WidgetID id) {
    PMString value("absent", PMString::kNotTranslatable);
    if (Options()->GetOptionType(id) != kTslMgrOnOffOptionType) return "absent";
    (void)Options()->GetUnformattedOption(id, value);
    return value.GetUTF8String();
  }
  static bool Checked(IDialog* d, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(host::ui::Find(d->GetDialogPanel(), id), IID_ITRISTATECONTROLDATA);
    return box && box->IsSelected();
  }
  // Opens the dialog; the user sees the boxes (recorded), may check them, and presses OK or Cancel.
  void RunDialog(std::vector<std::pair<WidgetID, bool>> checks, bool ok = true) {
    host::ui::DialogAnswers answers([&](IDialog* d) {
      shown_ = {Checked(d, kTslGuiISBNOrderWidgetID), Checked(d, kTslGuiISBNColonWidgetID)};
      for (auto [id, on] : checks) ASSERT_TRUE(host::ui::Check(host::ui::Find(d->GetDialogPanel(), id), on));
      ASSERT_TRUE(host::ui::Press(host::ui::Find(d->GetDialogPanel(), ok ? kOKButtonWidgetID : kCancelButton_WidgetID)));
    });
    InterfacePtr<IDialog> dialog(
        mossgate::UIHelper().CreateIDDialog(kTslGuiOptionsDialogRsrcID, kTslGuiPluginID, IDialog::kMovableModal, 0));
    ASSERT_TRUE(dialog);
    dialog->Open();
    ASSERT_EQ(answers.Opened(), 1);
  }
  // The ISBN lines an ISBN with both numbers, applied now to a new frame, draws.
  std::vector<std::string> ISBNLines() {
    UIDRef frame = Frame(0, 100 * double(++frames_));
    host::test::SelectFrames(UIDList(frame));
    InterfacePtr<ITslMgrData> p(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    p->Set(PMString(kISBN));
    EXPECT_EQ(p->SetCurrentValue(3, PMString("true", PMString::kNotTranslatable), nullptr), kSuccess);
    EXPECT_EQ(Suite()->PatternSelection(p, kFalse), kSuccess);
    std::vector<std::string> lines;
    for (const std::string& line : harness::DrawnTextLines(ArtworkOf(frame), dir_, "isbn" + std::to_string(frames_)))
      if (line.rfind("ISBN", 0) == 0) lines.push_back(line);
    return lines;
  }

  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
  std::pair<bool, bool> shown_{};
  int frames_ = 0;
};

TEST_F(OptionsDialogTest, OKStoresBothOptionsAndTheNextISBNFollowsThem) {
  EXPECT_THAT(ISBNLines(), ElementsAre("ISBN-10 1-00000-000-1", "ISBN-13 978-1-00000-000-9"));
  // Nothing stored yet: the boxes show the layout's defaults; OK stores both.
  RunDialog({{kTslGuiISBNColonWidgetID, true}});
  EXPECT_EQ(shown_, std::make_pair(false, false));
  EXPECT_EQ(Stored(kTslGuiISBNOrderWidgetID), "false");
  EXPECT_EQ(Stored(kTslGuiISBNColonWidgetID), "true");
  EXPECT_THAT(ISBNLines(), ElementsAre("ISBN-10: 1-00000-000-1", "ISBN-13: 978-1-00000-000-9"));

  RunDialog({{kTslGuiISBNOrderWidgetID, true}});
  EXPECT_EQ(shown_, std::make_pair(false, true));
  EXPECT_THAT(ISBNLines(), ElementsAre("ISBN-13: 978-1-00000-000-9", "ISBN-10: 1-00000-000-1"));

  // Cancel stores nothing.
  RunDialog({{kTslGuiISBNOrderWidgetID, false}, {kTslGuiISBNColonWidgetID, false}}, false);
  EXPECT_EQ(shown_, std::make_pair(true, true));
  EXPECT_EQ(Stored(kTslGuiISBNOrderWidgetID), "true");
  EXPECT_THAT(ISBNLines(), ElementsAre("ISBN-13: 978-1-00000-000-9", "ISBN-10: 1-00000-000-1"));
}

TEST_F(OptionsDialogTest, ShowsOnlyAnExactTrueAsOnAndOKAloneRebuildsThePatterns) {
  // Written into the table behind the store's back: the store's ISBN does not know yet.
  Options()->AddOption(kTslGuiISBNOrderWidgetID, kTslMgrOnOffOptionType, PMString("True", PMString::kNotTranslatable));
  Options()->AddOption(kTslGuiISBNColonWidgetID, kTslMgrOnOffOptionType, PMString("true", PMString::kNotTranslatable));
  EXPECT_THAT(ISBNLines(), ElementsAre("ISBN-10 1-00000-000-1", "ISBN-13 978-1-00000-000-9"));
  RunDialog({});
  EXPECT_EQ(shown_, std::make_pair(false, true));
  EXPECT_EQ(Stored(kTslGuiISBNOrderWidgetID), "false");
  EXPECT_THAT(ISBNLines(), ElementsAre("ISBN-10: 1-00000-000-1", "ISBN-13: 978-1-00000-000-9"));
}

}  // namespace
}  // namespace paneltest
