// Checkboxes of boolean parameters: "true" when checked, "false" when not.
#include "panel/CTslGuiObserver.h"
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiID.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/IControlData.h"

// Turns a checkbox's state change into the stored text of a boolean parameter. The observer
// listens to its own widget on the tri-state protocol, and Update hands one of two fixed words to
// the inherited NewValueSet.
class TslGuiCheckboxObserver : public CTslGuiObserver {
 public:
  explicit TslGuiCheckboxObserver(IPMUnknown* boss) : CTslGuiObserver(boss) {}
  void AutoAttach() override { OrvGUIUtils::AttachToSubject(Boss(), this, IID_ITRISTATECONTROLDATA); }
  void AutoDetach() override { OrvGUIUtils::DetachToSubject(Boss(), this, IID_ITRISTATECONTROLDATA); }
  void Update(ClassID change, ISubject*, PMIID protocol, void*) override {
    if (protocol != IID_ITRISTATECONTROLDATA) return;
    // A change that is neither of the two state messages stores nothing.
    if (change == kTrueStateMessage) NewValueSet(PMString("true", PMString::kNotTranslatable));
    else if (change == kFalseStateMessage) NewValueSet(PMString("false", PMString::kNotTranslatable));
  }
};

REGISTER_PMINTERFACE(TslGuiCheckboxObserver, kTslGuiCheckboxObserverImpl);
