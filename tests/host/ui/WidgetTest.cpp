// The headless widgets: trees made from view resources, observers attached
// while a window is open, the user's edits and their notifications, dialogs.
#include <gtest/gtest.h>

#include "host/model/Documents.h"
#include "host/model/ISubject.h"
#include "host/objects/Application.h"
#include "host/objects/ObjectModel.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialog.h"
#include "host/ui/IPanelMgr.h"
#include "host/ui/UserDriver.h"
#include "host/ui/ViewResources.h"
#include "host/ui/WidgetDump.h"

namespace {

using host::ui::WidgetSpec;

constexpr PluginID kTestPlugin{0x7500};
constexpr ClassID kObservedEditBoss{0x7501};
constexpr ClassID kObservedDropDownBoss{0x7502};
// The number repeats kObservedEditBoss, but an implementation ID and a class ID are separate
// types.
constexpr ImplementationID kRecorderImpl{0x7501};
constexpr WidgetID kPanelID{0x7510}, kGroupID{0x7511}, kEditID{0x7512}, kListID{0x7513}, kButtonID{0x7514};

struct Heard {
  WidgetID widget;
  ClassID message;
  PMIID protocol;
};
// The object model creates the Recorders, so a test holds no pointer to them; they report through
// these globals, in the order they are notified.
std::vector<Heard> gHeard;
int gAttaches = 0, gDetaches = 0;

// Hears its own widget's text and list changes while attached.
class Recorder : public CObserver {
 public:
  using CObserver::CObserver;
  // One class serves both the edit box and the drop-down, so it listens for both protocols
  // whichever widget carries it. The counter goes up once per widget, not once per protocol.
  void AutoAttach() override {
    ++gAttaches;
    InterfacePtr<ISubject> s(this, IID_ISUBJECT);
    s->AttachObserver(this, IID_ITEXTCONTROLDATA);
    s->AttachObserver(this, IID_ISTRINGLISTCONTROLDATA);
  }
  // Has to name the same two protocols as AutoAttach, or the subject would keep an observer for a
  // closed widget.
  void AutoDetach() override {
    ++gDetaches;
    InterfacePtr<ISubject> s(this, IID_ISUBJECT);
    s->DetachObserver(this, IID_ITEXTCONTROLDATA);
    s->DetachObserver(this, IID_ISTRINGLISTCONTROLDATA);
  }
  // The ID comes from the recorder's own widget, not from the subject passed in.
  void Update(ClassID change, ISubject*, PMIID protocol, void*) override {
    InterfacePtr<IControlView> v(this, IID_ICONTROLVIEW);
    gHeard.push_back({v->GetWidgetID(), change, protocol});
  }
};

WidgetSpec Spec(ClassID cls, WidgetID id, PMRect frame, const char* text = "", std::vector<WidgetSpec> children = {}) {
  WidgetSpec s;
  s.cls = cls;
  s.id = id;
  s.frame = frame;
  s.text = PMString(text, PMString::kNotTranslatable);
  s.children = std::move(children);
  return s;
}

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Application::Instance().Startup();
    auto& om = host::ObjectModel::Instance();
    om.Register<Recorder>(kRecorderImpl, kTestPlugin);
    // Both classes derive from the stock widgets and add only the Recorder as observer, so
    // everything else about them is stock behaviour.
    om.DeclareClass(kObservedEditBoss, kTextEditBoxWidgetBoss, kTestPlugin, {{IID_IOBSERVER, kRecorderImpl}});
    om.DeclareClass(kObservedDropDownBoss, kDropDownListWidgetBoss, kTestPlugin, {{IID_IOBSERVER, kRecorderImpl}});
    // The edit box and the list sit in a group below the panel, while the button is a direct
    // child. That gives the tests a widget two levels down and a parent they can hide.
    host::ui::RegisterView(
        kTestPlugin, 1,
        Spec(kPalettePanelWidgetBoss, kPanelID, PMRect(0, 0, 200, 100), "",
             {Spec(kGenericPanelWidgetBoss, kGroupID, PMRect(0, 10, 200, 60), "",
                   {Spec(kObservedEditBoss, kEditID, PMRect(5, 5, 95, 25), "old"),
                    Spec(kObservedDropDownBoss, kListID, PMRect(100, 5, 195, 25))}),
              Spec(kButtonWidgetBoss, kButtonID, PMRect(5, 70, 60, 90), "Go")}));
    // These globals outlive a single test, so counts from an earlier one have to be dropped.
    gHeard.clear();
    gAttaches = gDetaches = 0;
  }
  void TearDown() override {
    // Some tests leave their panel open; it is closed while the application is still running.
    host::ui::CloseAllPanels();
    host::Application::Instance().Shutdown();
  }
};

TEST_F(WidgetTest, ATreeFromItsResourceWithFramesTextsAndADump) {
  IControlView* panel = host::ui::OpenPanel(kTestPlugin, 1);
  ASSERT_NE(panel, nullptr);
  InterfacePtr<IPanelMgr> mgr(GetExecutionContextSession(), IID_IPANELMGR);
  EXPECT_EQ(mgr->GetPanelFromWidgetID(kPanelID), panel);
  InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
  IControlView* edit = data->FindWidget(kEditID);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(data->FindWidget(kEditID, 1), nullptr);  // two levels down
  InterfacePtr<IWidgetParent> parent(edit, IID_IWIDGETPARENT);
  // The search climbs the parent widgets only. The panel manager belongs to the session, as the
  // query above shows, so no parent supplies it.
  InterfacePtr<IPanelMgr> none(static_cast<IPanelMgr*>(parent->QueryParentFor(IID_IPANELMGR)));
  EXPECT_FALSE(none);
  // The nearest ancestor with a control view answers, so this is the group and not the outer
  // panel.
  InterfacePtr<IControlView> group(static_cast<IControlView*>(parent->QueryParentFor(IID_ICONTROLVIEW)));
  EXPECT_EQ(group->GetWidgetID(), kGroupID);

  InterfacePtr<IStringListControlData> list(data->FindWidget(kListID), IID_ISTRINGLISTCONTROLDATA);
  list->AddString(PMString("One", PMString::kNotTranslatable), IStringListControlData::kEnd, kFalse, kFalse);
  // Hiding marks the group alone: in the dump below its two children still read "shown".
  group->Hide();
  EXPECT_EQ(host::ui::DumpWidgetTree(panel),
            "0x7510 palette (0, 0, 200, 100) shown enabled\n"
            "  0x7511 panel (0, 10, 200, 60) hidden enabled\n"
            "    0x7512 editbox (5, 5, 95, 25) shown enabled \"old\"\n"
            "    0x7513 dropdown (100, 5, 195, 25) shown enabled [1 entries]\n"
            "  0x7514 button (5, 70, 60, 90) shown enabled \"Go\"\n");
}

TEST_F(WidgetTest, ObserversHearTheUsersEditsOnlyWhileTheWindowIsOpen) {
  IControlView* panel = host::ui::OpenPanel(kTestPlugin, 1);
  ASSERT_NE(panel, nullptr);
  // The edit box and the drop-down carry a Recorder; the panel, the group and the button do not.
  EXPECT_EQ(gAttaches, 2);
  IControlView* edit = host::ui::Find(panel, kEditID);
  IControlView* list = host::ui::Find(panel, kListID);

  // Program code sets values silently; the user's edits notify.
  InterfacePtr<ITextControlData> text(edit, IID_ITEXTCONTROLDATA);
  // The last argument turns the notification off; the end of this test passes kTrue there instead.
  text->SetString(PMString("quiet"), kTrue, kFalse);
  InterfacePtr<IStringListControlData> entries(list, IID_ISTRINGLISTCONTROLDATA);
  entries->AddString(PMString("A"), IStringListControlData::kEnd, kFalse, kFalse);
  EXPECT_TRUE(gHeard.empty());
  ASSERT_TRUE(host::ui::Type(edit, "typed"));
  ASSERT_TRUE(host::ui::Choose(list, PMString("A")));
  EXPECT_FALSE(host::ui::Choose(list, PMString("B")));  // not listed
  // Two edits were accepted, and the refused choice of "B" sent nothing. The assertion also guards
  // the indexing below.
  ASSERT_EQ(gHeard.size(), 2u);
  EXPECT_EQ(gHeard[0].message, kTextChangeStateMessage);
  EXPECT_EQ(gHeard[0].protocol, IID_ITEXTCONTROLDATA);
  EXPECT_EQ(gHeard[1].message, kPopupChangeStateMessage);
  EXPECT_EQ(gHeard[1].widget, kListID);
  EXPECT_EQ(text->GetString(), PMString("typed"));

  // The user reaches no hidden or disabled widget.
  edit->Disable();
  EXPECT_FALSE(host::ui::Type(edit, "x"));
  edit->Enable();
  // The edit box is enabled and itself still shown; a hidden parent is enough to put it out of
  // reach.
  host::ui::Find(panel, kGroupID)->Hide();
  EXPECT_FALSE(host::ui::Type(edit, "x"));
  EXPECT_EQ(gHeard.size(), 2u);

  // A character limit stops typing.
  host::ui::Find(panel, kGroupID)->Show();
  InterfacePtr<ITextEditAttributes>(edit, IID_ITEXTEDITATTRIBUTES)->SetMaxNumChars(3);
  // The first character takes two bytes in UTF-8, so a limit of 3 keeps four bytes: that
  // character, b and c. The literal is split because b to f are hex digits and would otherwise
  // extend the escape. Typing replaces the earlier "typed", and cutting the text short still
  // counts as success.
  ASSERT_TRUE(host::ui::Type(edit, "\xC3\xA9" "bcdef"));
  EXPECT_EQ(text->GetString().GetUTF8String(), "\xC3\xA9" "bc");

  // A widget taken out of the open window is detached, one put back attached.
  InterfacePtr<IPanelControlData> group(host::ui::Find(panel, kGroupID), IID_IPANELCONTROLDATA);
  // Holds a reference of its own, so edit stays valid between RemoveWidget and AddWidget.
  InterfacePtr<IControlView> keep(edit, IID_ICONTROLVIEW);
  group->RemoveWidget(group->GetIndex(edit));
  EXPECT_EQ(gDetaches, 1);
  EXPECT_FALSE(host::ui::Type(edit, "gone"));
  group->AddWidget(edit);
  // Two attaches from opening the panel plus one from putting the edit box back.
  EXPECT_EQ(gAttaches, 3);
  host::ui::ClosePanel(kPanelID);
  // One detach from the removal plus two from closing the window, which balances the three
  // attaches.
  EXPECT_EQ(gDetaches, 3);
  gHeard.clear();
  // Notification is asked for this time, but the closed window has detached its observers. The
  // text interface is still usable because this pointer holds a reference.
  text->SetString(PMString("after"), kTrue, kTrue);
  EXPECT_TRUE(gHeard.empty());
}

TEST_F(WidgetTest, ModalDialogsAreAnsweredBeforeOpenReturns) {
  host::ui::RegisterView(kTestPlugin, 2,
                         Spec(kDialogBoss, WidgetID{0x7520}, PMRect(0, 0, 300, 200), "",
                              {Spec(kObservedEditBoss, kEditID, PMRect(5, 5, 95, 25))}));
  InterfacePtr<IDialogMgr> mgr(GetExecutionContextSession(), IID_IDIALOGMGR);
  ASSERT_TRUE(mgr);
  EXPECT_EQ(mgr->CreateNewDialog(99, kTestPlugin, IDialog::kMovableModal), nullptr);  // no such resource
  EXPECT_EQ(mgr->CreateNewDialog(1, kTestPlugin, IDialog::kMovableModal), nullptr);   // not a dialog

  InterfacePtr<IDialog> dialog(mgr->CreateNewDialog(2, kTestPlugin, IDialog::kMovableModal));
  ASSERT_TRUE(dialog);
  bool modalWhileOpen = false;
  // Has to be in place before Open, which does not return until the dialog is answered. The
  // handler runs inside that call, so the modal state is recorded there and checked afterwards.
  host::ui::DialogAnswers answers([&](IDialog* d) {
    modalWhileOpen = mgr->IsModalDialogOpen();
    EXPECT_TRUE(host::ui::Type(host::ui::Find(d->GetDialogPanel(), kEditID), "42"));
    // Passing kTrue closes the dialog as accepted, which WasClosedWithOK reports below.
    d->Close(kTrue);
  });
  dialog->Open();
  EXPECT_EQ(answers.Opened(), 1);
  EXPECT_TRUE(modalWhileOpen);
  EXPECT_FALSE(mgr->IsModalDialogOpen());
  EXPECT_TRUE(dialog->WasClosedWithOK());
  // The dialog holds one observed widget, typed into once and detached once on closing.
  ASSERT_EQ(gHeard.size(), 1u);
  EXPECT_EQ(gDetaches, 1);
}

}  // namespace
