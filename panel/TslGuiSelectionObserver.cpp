// Follows the active selection for the pattern panel, and passes the hits of
// the pattern dropdown and the Add/Refresh button to the panel's logic.
#include "panel/ITslGuiPanelHelper.h"
#include "panel/OrvGUIUtils.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/ActiveSelectionObserver.h"
#include "host/ui/IControlData.h"

// Links the pattern panel's two controls and the active selection to ITslGuiPanelHelper. It keeps
// no panel state of its own: hits go to WidgetHit and selection changes to SelectionChanged, both
// on the helper queried from this observer's own boss, so the helper has to be aggregated there.
class TslGuiSelectionObserver : public ActiveSelectionObserver {
 public:
  explicit TslGuiSelectionObserver(IPMUnknown* boss) : ActiveSelectionObserver(boss) {}

  void AutoAttach() override {
    if (!hasInitialized) {
      // The flag belongs to the class, not to the instance, and is set before the lookup. The
      // container is therefore emptied at most once while the plug-in is loaded, and later
      // attaches keep the parameter panels that are there.
      hasInitialized = true;
      // No parameter panel kept with the panel survives: they are built anew.
      InterfacePtr<IPanelControlData> container(OrvGUIUtils::FindWidget(Boss(), kTslGuiParamContainerWidgetID),
                                                IID_IPANELCONTROLDATA);
      if (!container) return;
      container->ReleaseAll(kTrue);
    }
    IControlView* dropdown = OrvGUIUtils::FindWidget(Boss(), kTslGuiPatternDropDownWidgetID);
    IControlView* button = OrvGUIUtils::FindWidget(Boss(), kTslGuiApplyPatternButtonWidgetID);
    InterfacePtr<ISubject> dropdownSubject(dropdown, IID_ISUBJECT), buttonSubject(button, IID_ISUBJECT);
    // Both subjects are needed before either is attached, so the panel never listens to the
    // dropdown without the button or the reverse.
    if (dropdownSubject && buttonSubject) {
      OrvGUIUtils::AttachToSubject(button, this, IID_IBOOLEANCONTROLDATA);
      OrvGUIUtils::AttachToSubject(dropdown, this, IID_ISTRINGLISTCONTROLDATA);
    }
    InterfacePtr<ITslGuiPanelHelper> helper(this, IID_ITSLGUIPANELHELPER);
    // The panel is set up before the base class starts observing, so a selection change that
    // arrives through the base finds it initialised.
    if (helper) helper->InitializePanel();
    ActiveSelectionObserver::AutoAttach();
  }

  // Takes the base class off first and the widgets after it, the reverse of AutoAttach. The
  // protocols must match the ones used for attaching.
  void AutoDetach() override {
    ActiveSelectionObserver::AutoDetach();
    OrvGUIUtils::DetachToSubject(OrvGUIUtils::FindWidget(Boss(), kTslGuiApplyPatternButtonWidgetID), this,
                                 IID_IBOOLEANCONTROLDATA);
    OrvGUIUtils::DetachToSubject(OrvGUIUtils::FindWidget(Boss(), kTslGuiPatternDropDownWidgetID), this,
                                 IID_ISTRINGLISTCONTROLDATA);
  }

  void Update(ClassID change, ISubject* subject, PMIID protocol, void* changedBy) override {
    ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
    // Message and protocol have to match as a pair: a kTrueStateMessage on
    // IID_ISTRINGLISTCONTROLDATA, for example, is no hit and stops here, after the base class has
    // already seen it.
    bool const hit = (change == kPopupChangeStateMessage && protocol == IID_ISTRINGLISTCONTROLDATA) ||
                     (change == kTrueStateMessage && protocol == IID_IBOOLEANCONTROLDATA);
    if (!hit) return;
    InterfacePtr<IControlView> widget(subject, IID_ICONTROLVIEW);
    InterfacePtr<IWidgetParent> parent(subject, IID_IWIDGETPARENT);
    InterfacePtr<IControlView> parentView(parent ? parent->GetParent() : nullptr, IID_ICONTROLVIEW);
    // A widget without a parent view, or one sitting directly in the unobserved panel, is left out
    // even though its message matched.
    if (!widget || !parentView || parentView->GetWidgetID() == kTslGuiUnobservedPanelWidgetID) return;
    InterfacePtr<ITslGuiPanelHelper> helper(this, IID_ITSLGUIPANELHELPER);
    if (helper) helper->WidgetHit(widget->GetWidgetID(), change, subject, protocol, changedBy);
  }

 protected:
  void HandleSelectionChanged(ISelectionMessage const*) override {
    InterfacePtr<ITslGuiPanelHelper> helper(this, IID_ITSLGUIPANELHELPER);
    // The message is not handed on, so the helper has to look up the new selection itself.
    if (helper) helper->SelectionChanged();
  }

 private:
  static bool hasInitialized;
};

bool TslGuiSelectionObserver::hasInitialized = false;

REGISTER_PMINTERFACE(TslGuiSelectionObserver, kTslGuiSelectionObserverImpl);
