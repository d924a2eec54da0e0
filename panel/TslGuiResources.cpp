// The pattern panel's layout, the empty parameter panel and one row per
// parameter type, and the widget classes that carry the plug-in's observers.
#include "panel/TslGuiResources.h"

#include "panel/TslGuiID.h"
#include "host/base/PMString.h"
#include "host/commands/CommandIDs.h"
#include "host/model/ModelIDs.h"
#include "contracts/TslMgrID.h"
#include "host/objects/HostIDs.h"
#include "host/ui/IActionComponent.h"
#include "host/ui/IUnitOfMeasure.h"
#include "host/ui/UIIDs.h"
#include "host/ui/ViewResources.h"

using host::ui::WidgetSpec;

namespace {

// Sets up the plug-in's user interface as data: classes that tie widgets to their observers and
// controllers, and views that say which widgets go where. DeclareTslGuiClasses adds the classes to
// the object model, and RegisterTslGuiViews registers the layouts under resource IDs, from which
// CreateView later builds panels and rows. A view names its widgets' classes, so a widget gets its
// behaviour from the class chosen here. RegisterTslGuiViews also registers the dialogs' views and
// the menu actions.
WidgetSpec Widget(ClassID cls, WidgetID id, PMRect frame, const char* key = "", bool visible = true) {
  WidgetSpec w;
  w.cls = cls;
  w.id = id;
  w.frame = frame;
  w.text = PMString(key);
  w.visible = visible;
  return w;
}

// A row: the parameter's name beside its value widget.
WidgetSpec Row(ClassID valueClass) {
  // The row has no ID yet, because one layout serves many parameters; QueryParamPanel assigns it.
  // The value widget has the same ID whatever its class, so callers can find it without knowing
  // the parameter's type.
  WidgetSpec row = Widget(kGenericPanelWidgetBoss, WidgetID{}, PMRect(0, 0, 207, 22));
  row.children = {Widget(kStaticTextWidgetBoss, kTslGuiParamNameWidgetID, PMRect(5, 3, 95, 19)),
                  Widget(valueClass, kTslGuiParamValueWidgetID, PMRect(100, 0, 202, 20))};
  return row;
}

}  // namespace

void DeclareTslGuiClasses(host::ObjectModel& om) {
  PluginID const me = kTslGuiPluginID;
  // The helper sits on the panel itself, so widgets inside it, such as the preset dropdown, can
  // reach it through their parents.
  om.DeclareClass(kTslGuiPanelWidgetBoss, kPalettePanelWidgetBoss, me,
                  {{IID_ICONTROLVIEW, kTslGuiPanelControlViewImpl},
                   {IID_ITSLGUIPANELHELPER, kTslGuiPanelHelperImpl},
                   {IID_IOBSERVER, kTslGuiSelectionObserverImpl}});
  om.DeclareClass(kTslGuiNumericComboWidgetBoss, kComboBoxWidgetBoss, me, {{IID_IOBSERVER, kTslGuiDropdownObserverImpl}});
  // Like the numeric combo box, with a measurement type added for values that have a unit.
  om.DeclareClass(kTslGuiMeasureComboWidgetBoss, kComboBoxWidgetBoss, me,
                  {{IID_IOBSERVER, kTslGuiDropdownObserverImpl}, {IID_IMEASUREMENTTYPE, kTslGuiMeasurementTypeImpl}});
  om.DeclareClass(kTslGuiChoiceDropDownWidgetBoss, kDropDownListWidgetBoss, me,
                  {{IID_IOBSERVER, kTslGuiDropdownObserverImpl}});
  om.DeclareClass(kTslGuiSwatchDropDownWidgetBoss, kColorListDropDownWidgetBoss, me,
                  {{IID_IOBSERVER, kTslGuiColorDropdownObserverImpl}});
  om.DeclareClass(kTslGuiTextEditWidgetBoss, kTextEditBoxWidgetBoss, me, {{IID_IOBSERVER, kTslGuiTextEditObserverImpl}});
  om.DeclareClass(kTslGuiCheckBoxWidgetBoss, kCheckBoxWidgetBoss, me, {{IID_IOBSERVER, kTslGuiCheckboxObserverImpl}});
  // Its observer runs the chosen entry as a command, where the choice dropdown above has the
  // observer shared with the combo boxes.
  om.DeclareClass(kTslGuiPresetsDropDownWidgetBoss, kDropDownListWidgetBoss, me,
                  {{IID_IOBSERVER, kTslGuiPresetsDropdownObserverImpl}});
  om.DeclareClass(kTslGuiNamePresetDialogBoss, kDialogBoss, me,
                  {{IID_IDIALOGCONTROLLER, kTslGuiNamePresetDialogControllerImpl}, {IID_IOBSERVER, kCDialogObserverImpl}});
  om.DeclareClass(kTslGuiPresetsDialogBoss, kDialogBoss, me, {{IID_IOBSERVER, kTslGuiPatternPresetsDialogObserverImpl}});
  // The presets dialog refreshes its list through this controller, so the list box has to be of
  // this class and not a plain one.
  om.DeclareClass(kTslGuiPresetListBoxWidgetBoss, kListBoxWidgetBoss, me,
                  {{IID_ITSLGUILISTBOXCONTROLLER, kTslGuiListBoxControllerImpl}});
  // The dialog carries its own working data: the integer holds the mode and the UID the preset to
  // edit, both set by the presets dialog before opening. The preset interface is the one the
  // helper changes when a pattern is applied.
  om.DeclareClass(kTslGuiEditPresetDialogBoss, kDialogBoss, me,
                  {{IID_IDIALOGCONTROLLER, kTslGuiEditPresetDialogControllerImpl},
                   {IID_IOBSERVER, kTslGuiEditPresetDialogObserverImpl},
                   {IID_ITSLGUIPRESETDIALOGHELPER, kTslGuiPresetDialogHelperImpl},
                   {IID_IINTDATA, kIntDataImpl},
                   {IID_IUIDDATA, kUIDDataImpl},
                   {IID_ITSLMGRPRESET, kTslMgrPresetImpl}});
  om.DeclareClass(kTslGuiOptionsDialogBoss, kDialogBoss, me,
                  {{IID_IDIALOGCONTROLLER, kTslGuiOptionDialogControllerImpl}, {IID_IOBSERVER, kCDialogObserverImpl}});
  om.DeclareClass(kTslGuiAboutDialogBoss, kDialogBoss, me,
                  {{IID_IDIALOGCONTROLLER, kTslGuiSplashScreenDialogControllerImpl},
                   {IID_IOBSERVER, kTslGuiSplashScreenObserverImpl}});
  om.DeclareClass(kTslGuiActionComponentBoss, kInvalidClass, me, {{IID_IACTIONCOMPONENT, kTslGuiActionComponentImpl}});
  // The plug-in object names this class as its service provider, so the class has to be declared
  // for the service to be found.
  om.DeclareClass(kTslGuiErrorStringServiceBoss, kInvalidClass, me,
                  {{IID_IK2SERVICEPROVIDER, kTslGuiErrorStringServiceProviderImpl},
                   {IID_IERRORSTRINGSERVICE, kTslGuiErrorStringServiceImpl}});
  // These two extend existing classes instead of declaring new ones: the utilities are reached
  // through Utils, and the catalogue reload through the session.
  om.AddInToClass(kUtilsBoss, IID_ITSLGUIUTILS, kTslGuiUtilsImpl, me);
  om.AddInToClass(kSessionBoss, IID_ITSLMGRQUILTRAACCESS, kTslGuiQuiltraAccessImpl, me);
}

void RegisterTslGuiViews() {
  using host::ui::RegisterView;
  PluginID const me = kTslGuiPluginID;

  // The parameter container starts hidden and with no height, its top and bottom both at 28, level
  // with the top of the Apply button. The preset label and dropdown lie below at 50 and 52, so
  // they have to move down when the container grows.
  WidgetSpec panel = Widget(kTslGuiPanelWidgetBoss, kTslGuiPanelWidgetID, PMRect(0, 0, 207, 72));
  panel.children = {
      Widget(kStaticTextWidgetBoss, kTslGuiPatternLabelWidgetID, PMRect(5, 5, 60, 21), kTslGuiPatternCaptionKey),
      Widget(kDropDownListWidgetBoss, kTslGuiPatternDropDownWidgetID, PMRect(62, 3, 202, 23)),
      Widget(kButtonWidgetBoss, kTslGuiApplyPatternButtonWidgetID, PMRect(130, 28, 202, 43), kTslGuiAddPatternLabelKey),
      Widget(kGenericPanelWidgetBoss, kTslGuiParamContainerWidgetID, PMRect(0, 28, 207, 28), "", false),
      Widget(kStaticTextWidgetBoss, kTslGuiPresetLabelWidgetID, PMRect(5, 52, 60, 69), kTslGuiPresetCaptionKey),
      Widget(kTslGuiPresetsDropDownWidgetBoss, kTslGuiPresetDropDownWidgetID, PMRect(62, 50, 202, 67)),
  };
  RegisterView(me, kTslGuiPanelRsrcID, panel);
  // An empty panel without an ID. QueryPatternPanel gives each copy its ID, adds the rows and sets
  // the height, starting from the 15 that remain when there are none.
  RegisterView(me, kTslGuiPatternPanelRsrcID, Widget(kGenericPanelWidgetBoss, WidgetID{}, PMRect(0, 0, 207, 15)));

  // These four types share one combo box row but keep separate resource IDs, so a layout can be
  // changed for one type alone.
  for (uint32 numeric : {kTslGuiPercentRowRsrcID, kTslGuiAngleRowRsrcID, kTslGuiIntegerRowRsrcID,
                         kTslGuiScaledRealRowRsrcID})
    RegisterView(me, numeric, Row(kTslGuiNumericComboWidgetBoss));
  RegisterView(me, kTslGuiMeasurementRowRsrcID, Row(kTslGuiMeasureComboWidgetBoss));
  RegisterView(me, kTslGuiColorRowRsrcID, Row(kTslGuiSwatchDropDownWidgetBoss));
  RegisterView(me, kTslGuiChoiceRowRsrcID, Row(kTslGuiChoiceDropDownWidgetBoss));
  RegisterView(me, kTslGuiTextRowRsrcID, Row(kTslGuiTextEditWidgetBoss));
  // A boolean's checkbox carries the parameter's name itself.
  WidgetSpec boolean = Widget(kGenericPanelWidgetBoss, WidgetID{}, PMRect(0, 0, 207, 22));
  // There is no separate name label here, yet the checkbox keeps the usual value ID, so it is
  // found like any other value widget.
  boolean.children = {Widget(kTslGuiCheckBoxWidgetBoss, kTslGuiParamValueWidgetID, PMRect(5, 2, 202, 20))};
  RegisterView(me, kTslGuiBooleanRowRsrcID, boolean);
  RegisterDialogViews();
  RegisterTslGuiActions();
}

void RegisterTslGuiActions() {
  struct Action {
    ActionID id;
    const char* menuKey;
  };
  // All actions go to the same component, which has to tell them apart by ID. The two About
  // actions share a menu key but have different IDs. The keys of the last two are also what the
  // preset dropdown compares its entries with, so changing a key affects both places.
  for (Action const& a : {Action{kTslGuiAboutActionID, kTslGuiAboutMenuKey},
                          Action{kTslGuiPopupAboutActionID, kTslGuiAboutMenuKey},
                          Action{kTslGuiWebPageActionID, kTslGuiWebPageMenuKey},
                          Action{kTslGuiUnembedPatternsActionID, kTslGuiUnembedPatternsMenuKey},
                          Action{kTslGuiOptionsActionID, kTslGuiOptionsMenuKey},
                          Action{kTslGuiPatternPresetsActionID, kTslGuiPatternPresetsActionMenuKey},
                          Action{kTslGuiSaveAsPresetActionID, kTslGuiSaveAsPresetActionMenuKey}})
    host::ui::RegisterAction(kTslGuiPluginID, a.id, kTslGuiActionComponentBoss, PMString(a.menuKey));
}
