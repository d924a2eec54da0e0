#pragma once
// IDs of the host's headless widget toolkit (the 0x5A00 to 0x5CFF block).
#include "host/base/IDs.h"

// Interfaces of widgets and of the window system
constexpr PMIID IID_ICONTROLVIEW{0x5A01};
constexpr PMIID IID_IPANELCONTROLDATA{0x5A02};
constexpr PMIID IID_IWIDGETPARENT{0x5A03};
constexpr PMIID IID_ITEXTCONTROLDATA{0x5A04};
constexpr PMIID IID_ITEXTVALUE{0x5A05};
constexpr PMIID IID_ITEXTEDITATTRIBUTES{0x5A06};
constexpr PMIID IID_ISTRINGLISTCONTROLDATA{0x5A07};
constexpr PMIID IID_IDROPDOWNLISTCONTROLLER{0x5A08};
constexpr PMIID IID_ITRISTATECONTROLDATA{0x5A09};
constexpr PMIID IID_IBOOLEANCONTROLDATA{0x5A0A};
constexpr PMIID IID_ICOLORLISTCONTROLDATA{0x5A0B};
constexpr PMIID IID_IDIALOG{0x5A0C};
constexpr PMIID IID_IDIALOGMGR{0x5A0D};
constexpr PMIID IID_IPANELMGR{0x5A0E};
constexpr PMIID IID_ILAYOUTUIUTILS{0x5A0F};
constexpr PMIID IID_IMEASUREMENTTYPE{0x5A10};
constexpr PMIID IID_IUNITLIST{0x5A11};                 // on the session
constexpr PMIID IID_IUNITOFMEASURESETTINGS{0x5A12};    // on workspaces
constexpr PMIID IID_IDIALOGCONTROLLER{0x5A13};
constexpr PMIID IID_ILISTBOXCONTROLLER{0x5A14};       // a list box's several selected rows
constexpr PMIID IID_IACTIONCOMPONENT{0x5A15};
constexpr PMIID IID_IACTIONMANAGER{0x5A16};           // on the session

// Messages widgets send to their observers (the protocol is the interface
// whose state changed: text, string list, tri-state, boolean, colour list).
constexpr ClassID kTextChangeStateMessage{0x5A80};
constexpr ClassID kPopupChangeStateMessage{0x5A81};  // a list's selection changed
constexpr ClassID kListChangedMessage{0x5A82};       // a list's entries changed
constexpr ClassID kTrueStateMessage{0x5A83};         // checked; a button pressed
constexpr ClassID kFalseStateMessage{0x5A84};        // unchecked

constexpr WidgetID kInvalidWidgetID{0};
// The OK and Cancel buttons of every dialog
constexpr WidgetID kOKButtonWidgetID{0x5AF0};
constexpr WidgetID kCancelButton_WidgetID{0x5AF1};

// Widget classes
constexpr ClassID kGenericPanelWidgetBoss{0x5B01};
constexpr ClassID kPalettePanelWidgetBoss{0x5B02};
constexpr ClassID kDialogBoss{0x5B03};
constexpr ClassID kButtonWidgetBoss{0x5B04};
constexpr ClassID kCheckBoxWidgetBoss{0x5B05};
constexpr ClassID kTextEditBoxWidgetBoss{0x5B06};
constexpr ClassID kNumericEditBoxWidgetBoss{0x5B07};
constexpr ClassID kDropDownListWidgetBoss{0x5B08};
constexpr ClassID kComboBoxWidgetBoss{0x5B09};
constexpr ClassID kColorListDropDownWidgetBoss{0x5B0A};
constexpr ClassID kListBoxWidgetBoss{0x5B0B};
constexpr ClassID kStaticTextWidgetBoss{0x5B0C};

// Implementations (plug-ins may put them on classes of their own)
constexpr ImplementationID kGenericPanelViewImpl{0x5C01};
constexpr ImplementationID kPalettePanelViewImpl{0x5C02};
constexpr ImplementationID kDialogViewImpl{0x5C03};
constexpr ImplementationID kButtonViewImpl{0x5C04};
constexpr ImplementationID kCheckBoxViewImpl{0x5C05};
constexpr ImplementationID kTextEditBoxViewImpl{0x5C06};
constexpr ImplementationID kNumericEditBoxViewImpl{0x5C07};
constexpr ImplementationID kDropDownListViewImpl{0x5C08};
constexpr ImplementationID kComboBoxViewImpl{0x5C09};
constexpr ImplementationID kColorListViewImpl{0x5C0A};
constexpr ImplementationID kListBoxViewImpl{0x5C0B};
constexpr ImplementationID kStaticTextViewImpl{0x5C0C};
constexpr ImplementationID kPanelControlDataImpl{0x5C20};
constexpr ImplementationID kWidgetParentImpl{0x5C21};
constexpr ImplementationID kTextControlDataImpl{0x5C22};
constexpr ImplementationID kTextValueImpl{0x5C23};
constexpr ImplementationID kTextEditAttributesImpl{0x5C24};
constexpr ImplementationID kStringListControlDataImpl{0x5C25};
constexpr ImplementationID kDropDownListControllerImpl{0x5C26};
constexpr ImplementationID kTriStateControlDataImpl{0x5C27};
constexpr ImplementationID kBooleanControlDataImpl{0x5C28};
constexpr ImplementationID kColorListControlDataImpl{0x5C29};
constexpr ImplementationID kDialogImpl{0x5C2A};
constexpr ImplementationID kDialogMgrImpl{0x5C2B};
constexpr ImplementationID kPanelMgrImpl{0x5C2C};
constexpr ImplementationID kLayoutUIUtilsImpl{0x5C2D};
constexpr ImplementationID kUnitListImpl{0x5C2E};
constexpr ImplementationID kUnitOfMeasureSettingsImpl{0x5C2F};
constexpr ImplementationID kCDialogObserverImpl{0x5C30};  // a dialog's observer that only closes it
constexpr ImplementationID kListBoxControllerImpl{0x5C31};
constexpr ImplementationID kActionManagerImpl{0x5C32};
constexpr ImplementationID kActiveContextImpl{0x5C33};  // on the session
