// Text edit boxes: their raw text is the value.
#include "panel/CTslGuiObserver.h"
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiID.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/IControlData.h"

// Observes the edit box it is aggregated on: the boss is subject and observer at once, so no
// widget lookup is needed.
class TslGuiTextEditObserver : public CTslGuiObserver {
 public:
  explicit TslGuiTextEditObserver(IPMUnknown* boss) : CTslGuiObserver(boss) {}
  void AutoAttach() override { OrvGUIUtils::AttachToSubject(Boss(), this, IID_ITEXTCONTROLDATA); }
  void AutoDetach() override { OrvGUIUtils::DetachToSubject(Boss(), this, IID_ITEXTCONTROLDATA); }
  void Update(ClassID change, ISubject*, PMIID protocol, void*) override {
    if (change != kTextChangeStateMessage || protocol != IID_ITEXTCONTROLDATA) return;
    // Only a result of 1 goes on to the focus step; with other results the focus stays where it
    // is.
    if (NewValueSet(OrvGUIUtils::GetEditBoxText(Boss())) != 1) return;
    // Row wants somewhere to put the parameter's index, which is not used here.
    int32 n = 0;
    if (IControlView* row = Row(&n)) FocusInRow(row, false);
  }
};

REGISTER_PMINTERFACE(TslGuiTextEditObserver, kTslGuiTextEditObserverImpl);
