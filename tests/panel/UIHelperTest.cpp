// The widget helpers of the panel plug-in on the host's widgets.
#include <gtest/gtest.h>

#include "panel/OrvGUIUtils.h"
#include "panel/UIHelper.h"
#include "host/model/ISubject.h"
#include "host/objects/Application.h"
#include "host/objects/ObjectModel.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialog.h"
#include "host/ui/ViewResources.h"

namespace {

constexpr PluginID kTestPlugin{0x7690};
constexpr WidgetID kList{0x7691}, kBox{0x7692};

host::ui::WidgetSpec Spec(ClassID cls, WidgetID id, PMRect frame) {
  host::ui::WidgetSpec s;
  s.cls = cls;
  s.id = id;
  s.frame = frame;
  return s;
}

class UIHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Application::Instance().Startup();
    host::ui::WidgetSpec panel = Spec(kGenericPanelWidgetBoss, WidgetID{0x7693}, PMRect(0, 0, 100, 100));
    panel.children = {Spec(kDropDownListWidgetBoss, kList, PMRect(0, 0, 50, 20)),
                      Spec(kCheckBoxWidgetBoss, kBox, PMRect(0, 30, 50, 50))};
    host::ui::RegisterView(kTestPlugin, 1, panel);
    host::ui::RegisterView(kTestPlugin, 2, Spec(kDialogBoss, WidgetID{0x7694}, PMRect(0, 0, 10, 10)));
    view_.reset(host::ui::CreateView(kTestPlugin, 1));
    data_ = InterfacePtr<IPanelControlData>(view_, IID_IPANELCONTROLDATA);
  }
  void TearDown() override { host::Application::Instance().Shutdown(); }

  InterfacePtr<IControlView> view_;
  InterfacePtr<IPanelControlData> data_;
};

TEST_F(UIHelperTest, DropdownEntriesAndSelection) {
  OrvGUIUtils::SetDropdownListItemsText(data_, kList, {PMString("a"), PMString("b")});
  PMString b("b"), z("z");
  EXPECT_TRUE(OrvGUIUtils::SetDropDownStringValue(data_, kList, &b));
  EXPECT_EQ(OrvGUIUtils::GetDropDownText(data_, kList), b);
  // Not listed: the first entry, and false.
  EXPECT_FALSE(OrvGUIUtils::SetDropDownStringValue(data_, kList, &z));
  EXPECT_EQ(OrvGUIUtils::GetDropDownText(data_, kList), PMString("a"));
  EXPECT_FALSE(OrvGUIUtils::SetDropDownStringValue(data_, WidgetID{0x1}, &b));
}

TEST_F(UIHelperTest, CheckBoxStateChangesOnlyWhenItDiffers) {
  mossgate::UIHelper ui;
  int16 state = -1;
  ASSERT_EQ(ui.SetCheckBoxState(data_, kBox, 1, 1, 1), kSuccess);
  ASSERT_EQ(ui.GetCheckBoxState(data_, kBox, state), kSuccess);
  EXPECT_EQ(state, 1);
  InterfacePtr<ITriStateControlData> box(OrvGUIUtils::FindWidget(view_, kBox), IID_ITRISTATECONTROLDATA);
  InterfacePtr<IControlView> boxView(box, IID_ICONTROLVIEW);
  const int32 redraws = boxView->GetInvalidations();
  ASSERT_EQ(ui.SetCheckBoxState(data_, kBox, 1, 1, 1), kSuccess);  // already checked: nothing happens
  EXPECT_EQ(boxView->GetInvalidations(), redraws);
  ASSERT_EQ(ui.SetCheckBoxState(data_, kBox, 0, 0, 1), kSuccess);
  EXPECT_FALSE(box->IsSelected());
  EXPECT_EQ(ui.GetCheckBoxState(data_, kList, state), kFailure);
}

TEST_F(UIHelperTest, NoDialogWhileAnAlertIsShowing) {
  mossgate::UIHelper ui;
  InterfacePtr<IDialog> outside(ui.CreateIDDialog(2, kTestPlugin, IDialog::kMovableModal, 0));
  EXPECT_TRUE(outside);
  bool none = false;
  host::AlertSink::Instance().SetHandler([&](const host::AlertRecord&) {
    InterfacePtr<IDialog> inside(ui.CreateIDDialog(2, kTestPlugin, IDialog::kMovableModal, 1));
    none = !inside;
    return int16(0);
  });
  CAlert::InformationAlert(PMString("x"));
  host::AlertSink::Instance().ResetHandler();
  EXPECT_TRUE(none);
}

}  // namespace
