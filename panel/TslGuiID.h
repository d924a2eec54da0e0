/*
 * Gives the plug-in's code, its layouts and the host one shared set of numbers and string keys for
 * interfaces, widgets, classes, implementations, actions and resources. Each kind is numbered on
 * its own, so a number may recur between kinds: 0xE8D00 is the plug-in, an interface, a widget, an
 * implementation and an action. Within one kind a number must stay unique, since it is all that
 * tells two entries apart.
 */
#pragma once
// IDs of the panel and dialog plug-in OrvaneTessalyGUI.
#include "host/base/IDs.h"
#include "host/base/Types.h"

// The IDs of interfaces, widgets, classes, implementations and actions below all continue from
// this number. It also opens most of the string keys, there as text, so changing it here alone
// would leave the keys behind.
constexpr PluginID kTslGuiPluginID{0xE8D00};

// Interfaces
constexpr PMIID IID_ITSLGUIPANELHELPER{0xE8D00};
constexpr PMIID IID_ITSLGUIPRESETDIALOGHELPER{0xE8D01};
constexpr PMIID IID_ITSLGUILISTBOXCONTROLLER{0xE8D02};
constexpr PMIID IID_ITSLGUIUTILS{0xE8D03};

// Widgets of the pattern panel
constexpr WidgetID kTslGuiPanelWidgetID{0xE8D00};
// This ID and the pattern dropdown's are also used in the layout of the new/edit preset dialog. A
// search by ID must therefore start from the right panel or dialog.
constexpr WidgetID kTslGuiParamContainerWidgetID{0xE8D01};
constexpr WidgetID kTslGuiPatternDropDownWidgetID{0xE8D02};
constexpr WidgetID kTslGuiApplyPatternButtonWidgetID{0xE8D03};
constexpr WidgetID kTslGuiPatternLabelWidgetID{0xE8D04};
constexpr WidgetID kTslGuiParamValueWidgetID{0xE8D05};
constexpr WidgetID kTslGuiParamNameWidgetID{0xE8D06};
constexpr WidgetID kTslGuiPresetLabelWidgetID{0xE8D16};
constexpr WidgetID kTslGuiPresetDropDownWidgetID{0xE8D1E};
constexpr WidgetID kTslGuiUnobservedPanelWidgetID{0xE8D1F};
// Widgets of the presets dialog
constexpr WidgetID kTslGuiNewPresetButtonWidgetID{0xE8D12};
constexpr WidgetID kTslGuiEditPresetButtonWidgetID{0xE8D13};
constexpr WidgetID kTslGuiDeletePresetButtonWidgetID{0xE8D14};
constexpr WidgetID kTslGuiLoadPresetButtonWidgetID{0xE8D15};
constexpr WidgetID kTslGuiPresetListBoxWidgetID{0xE8D18};
constexpr WidgetID kTslGuiPresetSummaryWidgetID{0xE8D1B};
constexpr WidgetID kTslGuiPresetSummaryScrollWidgetID{0xE8D1D};
// Widgets of the new/edit preset dialog and of the name dialog
constexpr WidgetID kTslGuiPresetNameWidgetID{0xE8D20};
// Separate from the name box of the new/edit preset dialog, although both hold a preset's name.
constexpr WidgetID kTslGuiSavePresetNameWidgetID{0xE8D21};
// Widgets of the About dialog (the options dialog's checkboxes are the option keys)
constexpr WidgetID kTslGuiAboutTextWidgetID{0xE8D0A};
constexpr WidgetID kTslGuiWebLinkButtonWidgetID{0xE8D0D};
// Parameter 1 gets 0xE8D32 and parameter 100 gets 0xE8D95, the last number below the base for
// parameter panels. A new fixed widget ID has to stay out of this range.
constexpr uint32 kTslGuiParamRowBaseWidgetID = 0xE8D31;      // + n: the row of parameter n
// A plain number like the row base, because an index is added before a WidgetID is made from it; k
// = 1 gives 0xE8D97. Numbers above this base are taken at run time, so no fixed widget ID belongs
// there.
constexpr uint32 kTslGuiPatternPanelBaseWidgetID = 0xE8D96;  // + k: the k-th parameter panel built

// Classes
constexpr ClassID kTslGuiSwatchDropDownWidgetBoss{0xE8D08};
// The observers compare a widget's class with this ID and the swatch dropdown's before storing a
// pick made in the panel. A dropdown built with a different class would have its picks ignored
// there.
constexpr ClassID kTslGuiChoiceDropDownWidgetBoss{0xE8D09};
constexpr ClassID kTslGuiPanelWidgetBoss{0xE8D40};
constexpr ClassID kTslGuiNumericComboWidgetBoss{0xE8D41};
constexpr ClassID kTslGuiTextEditWidgetBoss{0xE8D42};
constexpr ClassID kTslGuiCheckBoxWidgetBoss{0xE8D43};
constexpr ClassID kTslGuiMeasureComboWidgetBoss{0xE8D44};
constexpr ClassID kTslGuiPresetsDropDownWidgetBoss{0xE8D45};
// This class and the other dialog classes below serve as the root widgets of the registered dialog
// layouts.
constexpr ClassID kTslGuiNamePresetDialogBoss{0xE8D46};
constexpr ClassID kTslGuiPresetsDialogBoss{0xE8D47};
constexpr ClassID kTslGuiPresetListBoxWidgetBoss{0xE8D48};
constexpr ClassID kTslGuiEditPresetDialogBoss{0xE8D49};
constexpr ClassID kTslGuiOptionsDialogBoss{0xE8D4A};
constexpr ClassID kTslGuiAboutDialogBoss{0xE8D4B};
constexpr ClassID kTslGuiActionComponentBoss{0xE8D4C};
constexpr ClassID kTslGuiErrorStringServiceBoss{0xE8D4D};

// Implementations
constexpr ImplementationID kTslGuiPanelHelperImpl{0xE8D01};
// Each of these is tied to a C++ class by REGISTER_PMINTERFACE in the source that defines the
// class.
constexpr ImplementationID kTslGuiSelectionObserverImpl{0xE8D02};
constexpr ImplementationID kTslGuiDropdownObserverImpl{0xE8D04};
constexpr ImplementationID kTslGuiColorDropdownObserverImpl{0xE8D05};
constexpr ImplementationID kTslGuiTextEditObserverImpl{0xE8D07};
constexpr ImplementationID kTslGuiCheckboxObserverImpl{0xE8D08};
constexpr ImplementationID kTslGuiMeasurementTypeImpl{0xE8D0B};
constexpr ImplementationID kTslGuiPatternPresetsDialogObserverImpl{0xE8D11};
constexpr ImplementationID kTslGuiEditPresetDialogObserverImpl{0xE8D13};
constexpr ImplementationID kTslGuiEditPresetDialogControllerImpl{0xE8D14};
constexpr ImplementationID kTslGuiPresetDialogHelperImpl{0xE8D15};
constexpr ImplementationID kTslGuiListBoxControllerImpl{0xE8D16};
constexpr ImplementationID kTslGuiUtilsImpl{0xE8D17};
constexpr ImplementationID kTslGuiNamePresetDialogControllerImpl{0xE8D18};
constexpr ImplementationID kTslGuiPresetsDropdownObserverImpl{0xE8D19};
constexpr ImplementationID kTslGuiPanelControlViewImpl{0xE8D1A};
// The list is not in numeric order from here on and has gaps, so a free number has to be looked
// for in the whole list and not after its last entry.
constexpr ImplementationID kTslGuiOptionDialogControllerImpl{0xE8D0F};
constexpr ImplementationID kTslGuiActionComponentImpl{0xE8D00};
constexpr ImplementationID kTslGuiSplashScreenDialogControllerImpl{0xE8D09};
constexpr ImplementationID kTslGuiSplashScreenObserverImpl{0xE8D0A};
constexpr ImplementationID kTslGuiQuiltraAccessImpl{0xE8D0C};
constexpr ImplementationID kTslGuiErrorStringServiceImpl{0xE8D0D};
constexpr ImplementationID kTslGuiErrorStringServiceProviderImpl{0xE8D1B};

// Menu actions
constexpr ActionID kTslGuiAboutActionID{0xE8D00};
constexpr ActionID kTslGuiPopupAboutActionID{0xE8D03};
constexpr ActionID kTslGuiWebPageActionID{0xE8D08};
constexpr ActionID kTslGuiUnembedPatternsActionID{0xE8D0A};
constexpr ActionID kTslGuiOptionsActionID{0xE8D0B};
constexpr ActionID kTslGuiPatternPresetsActionID{0xE8D0D};
constexpr ActionID kTslGuiSaveAsPresetActionID{0xE8D11};

// The maker's product page, opened from the About dialog and the web-page action.
#define kTslGuiProductPageAddress "https://www.orvane.example/tessaly/"

// View resources
constexpr uint32 kTslGuiPanelRsrcID = 100;  // the pattern panel
// Its number lies among those of the parameter rows, which therefore skip 207.
constexpr uint32 kTslGuiPatternPanelRsrcID = 207;  // an empty parameter panel
constexpr uint32 kTslGuiPresetsDialogRsrcID = 1000;
constexpr uint32 kTslGuiEditPresetDialogRsrcID = 1200;
constexpr uint32 kTslGuiNamePresetDialogRsrcID = 1400;
constexpr uint32 kTslGuiOptionsDialogRsrcID = 900;
constexpr uint32 kTslGuiAboutDialogRsrcID = 210;
// This one names a string table and not a view; it is handed to the error string service.
constexpr int32 kTslGuiErrorStringTableRsrcID = 214;
// Rows by parameter type 4 to 12 (none for other types).
constexpr uint32 kTslGuiPercentRowRsrcID = 200;
// The rows run from 200 to 206 and go on with 208 and 209. Because of that jump, a row's resource
// cannot be found by adding the parameter type to a fixed base; each type needs its own case.
constexpr uint32 kTslGuiMeasurementRowRsrcID = 201;
constexpr uint32 kTslGuiAngleRowRsrcID = 202;
constexpr uint32 kTslGuiColorRowRsrcID = 203;
constexpr uint32 kTslGuiChoiceRowRsrcID = 204;
constexpr uint32 kTslGuiIntegerRowRsrcID = 205;
constexpr uint32 kTslGuiScaledRealRowRsrcID = 206;
constexpr uint32 kTslGuiTextRowRsrcID = 208;
constexpr uint32 kTslGuiBooleanRowRsrcID = 209;

// String keys of the plug-in
#define kTslGuiAddPatternLabelKey "0xE8D00 \"XTX\"kTslGuiAddPatternLabelKey"
// The whole literal is the key, including the number in front and the quoted part. Changing any
// character makes it a different key, so the matching string entry would no longer be found.
#define kRefreshPatternLabelKey "0xE8D00 \"XTX\"kRefreshPatternLabelKey"
#define kSelectItemWarningKey "0xE8D00 \"XTX\"kSelectItemWarningKey"
#define kFailedToUpdatePanelErrorKey "0xE8D00 \"XTX\"kFailedToUpdatePanelErrorKey"
#define kTslGuiPatternPresetsActionMenuKey "0xE8D00 \"XTX\"kTslGuiPatternPresetsActionMenuKey"
#define kTslGuiSaveAsPresetActionMenuKey "0xE8D00 \"XTX\"kTslGuiSaveAsPresetActionMenuKey"
#define kTslGuiPatternCaptionKey "0xE8D00 \"XTX\"kTslGuiPatternCaptionKey"
#define kTslGuiPresetCaptionKey "0xE8D00 \"XTX\"kTslGuiPresetCaptionKey"
#define kPresetAlreadyExistsStringKey "0xE8D00 \"XTX\"kPresetAlreadyExistsStringKey"
// The title of the preset dialog when it opens for a new preset; the next key is the title for
// editing.
#define kTslGuiNewPresetDialogTitleStringKey "0xE8D00 \"XTX\"kTslGuiNewPresetDialogTitleStringKey"
#define kTslGuiEditPresetDialogTitleStringKey "0xE8D00 \"XTX\"kTslGuiEditPresetDialogTitleStringKey"
// This key and the next two are the alerts of the preset dialog's checks: no name, a name already
// taken, and no pattern chosen.
#define kTslGuiNoPresetNameErrorKey "0xE8D00 \"XTX\"kTslGuiNoPresetNameErrorKey"
#define kTslGuiPresetWithNameExistsKey "0xE8D00 \"XTX\"kTslGuiPresetWithNameExistsKey"
#define kTslGuiSelectPatternErrorKey "0xE8D00 \"XTX\"kTslGuiSelectPatternErrorKey"
#define kTslGuiISBNOrderOptionKey "0xE8D00 \"XTX\"kTslGuiISBNOrderOptionKey"
#define kTslGuiISBNColonOptionKey "0xE8D00 \"XTX\"kTslGuiISBNColonOptionKey"
#define kTslGuiNoWebBrowserKey "0xE8D00 \"XTX\"kTslGuiNoWebBrowserKey"
#define kTslGuiAboutMenuKey "0xE8D00 \"XTX\"kTslGuiAboutMenuKey"
#define kTslGuiWebPageMenuKey "0xE8D00 \"XTX\"kTslGuiWebPageMenuKey"
#define kTslGuiUnembedPatternsMenuKey "0xE8D00 \"XTX\"kTslGuiUnembedPatternsMenuKey"
#define kTslGuiOptionsMenuKey "0xE8D00 \"XTX\"kTslGuiOptionsMenuKey"
#define kTslGuiWebLinkButtonKey "0xE8D00 \"XTX\"kTslGuiWebLinkButtonKey"
#define kTslGuiUnembedFailedKey "0xE8D00 \"XTX\"kTslGuiUnembedFailedKey"
#define kUnembedPatternsStringKey "0xE8D00 \"XTX\"kUnembedPatternsStringKey"
// This key and the next begin with 0xA9B00 and lack the quoted part, unlike their neighbours.
// Error keys written out in the observers and in the preset dialog have the same form, so the
// difference must be kept.
#define kNoEmbeddedPatternsStringKey "0xA9B00kNoEmbeddedPatternsStringKey"
#define kPackagePreflightWarningKey "0xA9B00kPackagePreflightWarningKey"
#define kTslGuiLoadFromItselfErrorKey "0xE8D00 \"XTX\"kTslGuiLoadFromItselfErrorKey"
#define kTslGuiSavePresetFailedKey "0xE8D00 \"XTX\"kTslGuiSavePresetFailedKey"
#define kTslGuiLoadNotADocumentErrorKey "0xE8D00 \"XTX\"kTslGuiLoadNotADocumentErrorKey"
