#pragma once
// The real core, the linear barcodes and the panel plug-in beside a fake
// provider (the harness's fixture, afresh for each test), on a real document,
// with the pattern panel open; the ways tests reach its widgets and the
// frames' data.
#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrSuite.h"
#include "tests/panel/PanelFakes.h"
#include "panel/TslGuiID.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/model/Documents.h"
#include "host/model/IPageItem.h"
#include "host/model/ISelection.h"
#include "tests/harness/PlugInFixture.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/place/PlacedGraphics.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/IPanelMgr.h"
#include "host/ui/UserDriver.h"
#include "host/ui/WidgetDump.h"

namespace paneltest {

inline constexpr const char* kEAN13 = "0xA9B001kEAN13PatternName";
inline constexpr const char* kCrosses = "0xA9B00kTslMgrCrossesStringKey";

class PanelTest : public harness::PlugInTest {
 protected:
  PanelTest() : PlugInTest({PANEL_PLUGIN_DIR}) {}
  void SetUp() override {
    PlugInTest::SetUp();
    panel_ = host::ui::OpenPanel(kTslGuiPluginID, kTslGuiPanelRsrcID);
    ASSERT_NE(panel_, nullptr);
  }

  IControlView* Widget(WidgetID id) const { return host::ui::Find(panel_, id); }
  // The value widget of parameter n in the panel shown now (nullptr when none).
  IControlView* ValueWidget(int n) const { return ShownValueWidget(Widget(kTslGuiParamContainerWidgetID), n); }
  // The value widget of parameter n in the shown one of a container's parameter panels.
  static IControlView* ShownValueWidget(IControlView* parameterContainer, int n) {
    InterfacePtr<IPanelControlData> container(parameterContainer, IID_IPANELCONTROLDATA);
    for (int32 i = 0; container && i < container->Length(); ++i) {
      IControlView* p = container->GetWidget(i);
      if (!p->IsVisible()) continue;
      IControlView* row = host::ui::Find(p, WidgetID{kTslGuiParamRowBaseWidgetID + uint32(n)});
      return row ? host::ui::Find(row, kTslGuiParamValueWidgetID) : nullptr;
    }
    return nullptr;
  }
  static std::string TextOf(IControlView* w) {
    InterfacePtr<ITextControlData> t(w, IID_ITEXTCONTROLDATA);
    return t ? t->GetString().GetUTF8String() : "<no text>";
  }
  std::string Line(WidgetID id) const {
    IControlView* w = Widget(id);
    return w ? host::ui::DescribeWidget(w) : "<none>";
  }
  double PanelHeight() const { return double(panel_->GetFrame().Height()); }

  UIDRef Frame(double left = 0, double top = 0, double width = 144, double height = 72) {
    return host::test::AddRectangleFrame(doc_, PMRect(left, top, left + width, top + height));
  }
  static InterfacePtr<ITslMgrSuite> Suite() {
    return InterfacePtr<ITslMgrSuite>(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
  }
  // Applies a pattern to the frames through the suite, as a script would.
  static void Apply(const UIDList& frames, const char* name) {
    host::test::SelectFrames(frames);
    InterfacePtr<ITslMgrData> p(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    p->Set(PMString(name));
    ASSERT_EQ(Suite()->PatternSelection(p, kFalse), kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  }
  static InterfacePtr<ITslMgrData> DataOf(const UIDRef& frame) { return InterfacePtr<ITslMgrData>(frame, IID_ITSLMGRDATA); }
  static std::string ValueOf(const UIDRef& frame, int n) {
    const PMString* v = DataOf(frame)->GetCurrentValue(n);
    return v ? v->GetUTF8String() : "<none>";
  }
  static std::string ArtworkOf(const UIDRef& frame) {
    InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
    std::string eps;
    if (!h || h->GetChildCount() < 1 || !host::GetPlacedGraphicData(UIDRef(frame.GetDataBase(), h->GetChildUID(0)), &eps))
      return "";
    return eps;
  }

  IControlView* panel_ = nullptr;
};

}  // namespace paneltest
