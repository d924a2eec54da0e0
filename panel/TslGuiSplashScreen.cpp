// The About dialog: its version text stands as the layout gives it; OK closes
// the dialog, the link button opens the product page and closes it.
#include "panel/OrvGUIUtils.h"
#include "panel/OrvNetworkUtils.h"
#include "panel/TslGuiID.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialogController.h"

// Adds nothing to CDialogController; it gives the registration below an implementation for the
// dialog's boss.
class TslGuiSplashScreenDialogController : public CDialogController {
 public:
  explicit TslGuiSplashScreenDialogController(IPMUnknown* boss) : CDialogController(boss) {}
};

REGISTER_PMINTERFACE(TslGuiSplashScreenDialogController, kTslGuiSplashScreenDialogControllerImpl);

// Listens to the dialog's OK and link buttons from AutoAttach to AutoDetach, and acts on them in
// Update.
class TslGuiSplashScreenObserver : public CDialogObserver {
 public:
  explicit TslGuiSplashScreenObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

  void AutoAttach() override {
    CDialogObserver::AutoAttach();
    IPanelControlData* panel = DialogPanel();
    if (!panel) return;
    // AutoDetach walks the same two IDs. A button added here must be added there too, and needs
    // its own branch in Update.
    for (WidgetID const id : {kOKButtonWidgetID, kTslGuiWebLinkButtonWidgetID})
      OrvGUIUtils::AttachToSubject(panel->FindWidget(id), this, IID_IBOOLEANCONTROLDATA);
    InterfacePtr<ITextControlData> version(panel->FindWidget(kTslGuiAboutTextWidgetID), IID_ITEXTCONTROLDATA);
    if (!version) return;
    PMString text = version->GetString();
    // The text is read from the widget, marked as not translatable and written back, so that it is
    // shown literally and not looked up as a string key.
    text.SetTranslatable(kFalse);
    version->SetString(text, kTrue, kTrue);
  }

  void AutoDetach() override {
    CDialogObserver::AutoDetach();
    IPanelControlData* panel = DialogPanel();
    if (!panel) return;
    for (WidgetID const id : {kOKButtonWidgetID, kTslGuiWebLinkButtonWidgetID})
      OrvGUIUtils::DetachToSubject(panel->FindWidget(id), this, IID_IBOOLEANCONTROLDATA);
  }

  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void*) override {
    if (theChange != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
    InterfacePtr<IControlView> button(theSubject, IID_ICONTROLVIEW);
    // The dialog is queried from the observer's own boss, so this class only works when it is
    // aggregated on the dialog itself.
    InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
    if (!button || !dialog) return;
    WidgetID const id = button->GetWidgetID();
    // The result of opening the address is dropped, so the dialog closes even when no page could
    // be opened. Hits of widgets other than these two buttons leave it open.
    if (id == kTslGuiWebLinkButtonWidgetID) {
      (void)OrvNetworkUtils::OpenURL(PMString(kTslGuiProductPageAddress, PMString::kNotTranslatable));
      dialog->Close(kTrue);
    } else if (id == kOKButtonWidgetID) {
      dialog->Close(kTrue);
    }
  }
};

REGISTER_PMINTERFACE(TslGuiSplashScreenObserver, kTslGuiSplashScreenObserverImpl);
