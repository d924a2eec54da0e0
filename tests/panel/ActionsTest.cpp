// The plug-in's menu actions, chosen through the host's action manager as the
// menu chooses them: the About dialog and its link, the product page, the
// options and presets dialogs, saving the selection as a preset, and when
// that last one may be chosen. A stand-in for the desktop records the web
// addresses handed to the browser. Also the catalogue reload that the
// plug-in offers to the host.
#include <gmock/gmock.h>

#include "contracts/ITslMgrBarCodeOptions.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrQuiltraAccess.h"
#include "tests/panel/PresetFixture.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "tests/harness/Harness.h"
#include "host/ui/IActionComponent.h"
#include "host/ui/IDialog.h"
#include "host/ui/URLOpener.h"

namespace paneltest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ActionsTest : public PresetPanelTest {
 protected:
  static InterfacePtr<IActiveContext> Context() {
    return InterfacePtr<IActiveContext>(GetExecutionContextSession(), IID_IACTIVECONTEXT);
  }
  static InterfacePtr<IActionManager> Manager() {
    return InterfacePtr<IActionManager>(GetExecutionContextSession(), IID_IACTIONMANAGER);
  }
  // Chooses the menu entry; false when the menu would not let the user.
  static bool Perform(ActionID id) { return Manager()->PerformAction(Context(), id); }
  static bool Enabled(ActionID id) {
    IActionStateList list;
    list.AddAction(id);
    Manager()->UpdateActionStates(Context(), &list);
    return list.GetNthActionState(0) == IActionStateList::kEnabledAction;
  }
  static bool Has(IDialog* d, WidgetID id) { return host::ui::Find(d->GetDialogPanel(), id) != nullptr; }

  host::ui::BrowserOpenings browser_;
};

TEST_F(ActionsTest, AboutShowsTheVersionTextAndItsLinkOpensThePageAndCloses) {
  for (ActionID about : {kTslGuiAboutActionID, kTslGuiPopupAboutActionID}) {
    SCOPED_TRACE(about.Get());
    for (WidgetID pressed : {kOKButtonWidgetID, kTslGuiWebLinkButtonWidgetID}) {
      std::string version;
      bool closedByPress = false;
      size_t const openedBefore = browser_.Addresses().size();
      host::ui::DialogAnswers answers([&](IDialog* d) {
        version = TextOf(host::ui::Find(d->GetDialogPanel(), kTslGuiAboutTextWidgetID));
        ASSERT_TRUE(host::ui::Press(host::ui::Find(d->GetDialogPanel(), pressed)));
        closedByPress = !d->IsOpen();
      });
      ASSERT_TRUE(Perform(about));
      ASSERT_EQ(answers.Opened(), 1);
      EXPECT_EQ(version, "Orvane Tessaly 1.0");
      EXPECT_TRUE(closedByPress);
      std::vector<std::string> const opened(browser_.Addresses().begin() + long(openedBefore),
                                            browser_.Addresses().end());
      if (pressed == kOKButtonWidgetID) EXPECT_THAT(opened, IsEmpty());
      else EXPECT_THAT(opened, ElementsAre(kTslGuiProductPageAddress));
    }
  }
}

TEST_F(ActionsTest, WebPageActionHandsTheProductPageToTheBrowser) {
  ASSERT_TRUE(Perform(kTslGuiWebPageActionID));
  EXPECT_THAT(browser_.Addresses(), ElementsAre("https://www.orvane.example/tessaly/"));
}

TEST_F(ActionsTest, OptionsAndPresetsActionsOpenTheirDialogs) {
  // The options dialog: what the user checks there is stored.
  {
    host::ui::DialogAnswers answers([&](IDialog* d) {
      ASSERT_TRUE(Has(d, kTslGuiISBNColonWidgetID));
      ASSERT_TRUE(host::ui::Check(host::ui::Find(d->GetDialogPanel(), kTslGuiISBNColonWidgetID), true));
      ASSERT_TRUE(host::ui::Press(host::ui::Find(d->GetDialogPanel(), kOKButtonWidgetID)));
    });
    ASSERT_TRUE(Perform(kTslGuiOptionsActionID));
    ASSERT_EQ(answers.Opened(), 1);
    InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
    InterfacePtr<ITslMgrBarCodeOptions> options(defaults, IID_ITSLMGRBARCODEOPTIONS);
    PMString value;
    ASSERT_EQ(options->GetOptionType(kTslGuiISBNColonWidgetID), kTslMgrOnOffOptionType);
    ASSERT_EQ(options->GetUnformattedOption(kTslGuiISBNColonWidgetID, value), kSuccess);
    EXPECT_EQ(value.GetUTF8String(), "true");
  }
  // The presets dialog lists the presets; the action returns once it is closed.
  EANFrame(0, "590123412345");
  ASSERT_TRUE(SaveAs("Price"));
  bool listed = false;
  {
    host::ui::DialogAnswers answers([&](IDialog* d) {
      InterfacePtr<IStringListControlData> list(host::ui::Find(d->GetDialogPanel(), kTslGuiPresetListBoxWidgetID),
                                                IID_ISTRINGLISTCONTROLDATA);
      listed = list && list->Length() == 1 && list->GetString(0).GetUTF8String() == "Price";
      ASSERT_TRUE(host::ui::Press(host::ui::Find(d->GetDialogPanel(), kOKButtonWidgetID)));
    });
    ASSERT_TRUE(Perform(kTslGuiPatternPresetsActionID));
    EXPECT_EQ(answers.Opened(), 1);
  }
  EXPECT_TRUE(listed);
  InterfacePtr<IDialogMgr> dialogs(GetExecutionContextSession(), IID_IDIALOGMGR);
  EXPECT_FALSE(dialogs->IsModalDialogOpen());
}

TEST_F(ActionsTest, SaveAsPresetActionSavesTheSelectedPattern) {
  EANFrame(0, "400638133393");
  host::ui::DialogAnswers answers([&](IDialog* d) {
    ASSERT_TRUE(host::ui::Type(host::ui::Find(d->GetDialogPanel(), kTslGuiSavePresetNameWidgetID), "Shelf"));
    ASSERT_TRUE(host::ui::Press(host::ui::Find(d->GetDialogPanel(), kOKButtonWidgetID)));
  });
  ASSERT_TRUE(Perform(kTslGuiSaveAsPresetActionID));
  ASSERT_EQ(answers.Opened(), 1);
  ASSERT_EQ(PresetNames(), std::vector<std::string>{"Shelf"});
  EXPECT_EQ(Preset("Shelf")->GetCurrentValue(1)->GetUTF8String(), "400638133393");
}

struct StateCase {
  const char* name;
  std::vector<bool> patterned;  // the selected frames: with a live pattern or without
  bool unlinkFirst;             // the first frame's pattern no longer linked
  bool saveEnabled;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class SaveAsPresetState : public ActionsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SaveAsPresetState, OnlyASelectionOfLivePatternsMaySave) {
  const StateCase& c = GetParam();
  UIDList selected(doc_.GetDataBase());
  double left = 0;
  for (bool patterned : c.patterned) {
    UIDRef frame = Frame(left);
    left += 200;
    if (patterned) Apply(UIDList(frame), kEAN13);
    selected.Append(frame.GetUID());
  }
  if (c.unlinkFirst) Utils<ITslMgrPrivateUtils>()->SetPatternsLinkState(UIDList(selected.GetRef(0)), 0);
  if (selected.IsEmpty()) host::DeselectAll();
  else host::test::SelectFrames(selected);

  EXPECT_EQ(Enabled(kTslGuiSaveAsPresetActionID), c.saveEnabled);
  // The action a disabled menu entry stands for cannot be chosen: no name is asked.
  host::ui::DialogAnswers answers([](IDialog* d) { d->Close(kFalse); });
  EXPECT_EQ(Perform(kTslGuiSaveAsPresetActionID), c.saveEnabled);
  EXPECT_EQ(answers.Opened(), c.saveEnabled ? 1 : 0);
  // The other actions are always there.
  for (ActionID other : {kTslGuiAboutActionID, kTslGuiPopupAboutActionID, kTslGuiWebPageActionID,
                         kTslGuiUnembedPatternsActionID, kTslGuiOptionsActionID, kTslGuiPatternPresetsActionID})
    EXPECT_TRUE(Enabled(other)) << other.Get();
}

INSTANTIATE_TEST_SUITE_P(
    Selections, SaveAsPresetState,
    ::testing::Values(StateCase{"Nothing_selected", {}, false, false},
                      StateCase{"Frame_without_pattern", {false}, false, false},
                      StateCase{"Frame_with_pattern", {true}, false, true},
                      StateCase{"Pattern_no_longer_linked", {true}, true, false},
                      StateCase{"Two_with_patterns", {true, true}, false, true},
                      StateCase{"One_of_two_without", {true, false}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The store asks the providers again (here: after the options were changed
// behind its back) and the panel, opened when it was closed, lists the result.
TEST_F(ActionsTest, ReloadPatternsRebuildsTheCatalogueAndOpensThePanel) {
  InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
  InterfacePtr<ITslMgrBarCodeOptions> options(defaults, IID_ITSLMGRBARCODEOPTIONS);
  options->AddOption(kTslGuiISBNColonWidgetID, kTslMgrOnOffOptionType, PMString("true", PMString::kNotTranslatable));
  host::ui::ClosePanel(kTslGuiPanelWidgetID);
  InterfacePtr<IPanelMgr> panels(GetExecutionContextSession(), IID_IPANELMGR);
  ASSERT_EQ(panels->GetPanelFromWidgetID(kTslGuiPanelWidgetID), nullptr);

  InterfacePtr<ITslMgrQuiltraAccess> reload(GetExecutionContextSession(), IID_ITSLMGRQUILTRAACCESS);
  ASSERT_TRUE(reload);
  EXPECT_EQ(reload->ReloadPatterns(), kSuccess);
  panel_ = panels->GetPanelFromWidgetID(kTslGuiPanelWidgetID);
  ASSERT_NE(panel_, nullptr);
  InterfacePtr<IStringListControlData> patterns(Widget(kTslGuiPatternDropDownWidgetID), IID_ISTRINGLISTCONTROLDATA);
  std::vector<std::string> listed;
  for (int32 i = 0; patterns && i < patterns->Length(); ++i) listed.push_back(patterns->GetString(i).GetUTF8String());
  EXPECT_THAT(listed, ::testing::Contains(PMString("0xA9B001kISBNPatternName").GetUTF8String()));

  UIDRef frame = Frame();
  host::test::SelectFrames(UIDList(frame));
  InterfacePtr<ITslMgrData> p(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
  p->Set(PMString("0xA9B001kISBNPatternName"));
  ASSERT_EQ(p->SetCurrentValue(3, PMString("true", PMString::kNotTranslatable), nullptr), kSuccess);
  ASSERT_EQ(Suite()->PatternSelection(p, kFalse), kSuccess);
  harness::TempDir dir;
  EXPECT_THAT(harness::DrawnTextLines(ArtworkOf(frame), dir, "isbn"), ::testing::Contains("ISBN-10: 1-00000-000-1"));
}

}  // namespace
}  // namespace paneltest
