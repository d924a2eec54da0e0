// Swatch dropdowns of colour parameters: the chosen swatch becomes the
// colour's PostScript text; the list follows the active workspace's swatches.
#include "panel/CTslGuiObserver.h"
#include "panel/ITslGuiUtils.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/ITslMgrUtils.h"
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiID.h"
#include "host/base/ErrorUtils.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/ISelection.h"
#include "host/model/ISubject.h"
#include "host/model/ISwatch.h"
#include "host/model/ModelIDs.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialog.h"

namespace {

// Stores the swatch picked in a colour dropdown, either in the selected frame's parameter or in a
// dialog's preset, and keeps the swatch list in step with the active workspace. A change of active
// context moves the workspace subscription and refills the list. A pick goes to updateDialog when
// a dialog encloses the widget, otherwise to updatePanel; both turn the swatch into text first and
// store nothing when that text is empty. m_workspace remembers which workspace was subscribed to,
// so that detaching reaches that one and not whichever is active by then.
InterfacePtr<IWorkspace> ActiveWorkspace() { return InterfacePtr<IWorkspace>(OrvGUIUtils::QueryActiveWorkspace()); }

}  // namespace

class TslGuiColorDropdownObserver : public CObserver {
 public:
  explicit TslGuiColorDropdownObserver(IPMUnknown* boss) : CObserver(boss) {}

  void AutoAttach() override {
    CObserver::AutoAttach();
    OrvGUIUtils::AttachToSubject(Boss(), this, IID_ICOLORLISTCONTROLDATA);
    // The session is a subject too: it reports that another context became active, which the
    // widget's own protocol would not tell.
    OrvGUIUtils::AttachToSubject(GetExecutionContextSession(), this, IID_IACTIVECONTEXT);
    attachToCurrentWorkspace();
    Refresh();
  }
  void AutoDetach() override {
    CObserver::AutoDetach();
    OrvGUIUtils::DetachToSubject(Boss(), this, IID_ICOLORLISTCONTROLDATA);
    OrvGUIUtils::DetachToSubject(GetExecutionContextSession(), this, IID_IACTIVECONTEXT);
    detachFromCurrentWorkspace();
  }

  void Update(ClassID change, ISubject*, PMIID protocol, void*) override {
    if (change == kActiveContextChangedMessage && protocol == IID_IACTIVECONTEXT) {
      // The list of the workspace left behind no longer concerns this row.
      detachFromCurrentWorkspace();
      // The order matters: detaching uses the remembered workspace, and attaching then overwrites
      // it with the newly active one.
      attachToCurrentWorkspace();
      Refresh();
    }
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IDialog> dialog(parent ? static_cast<IDialog*>(parent->QueryParentFor(IID_IDIALOG)) : nullptr);
    InterfacePtr<IControlView> dialogView(dialog, IID_ICONTROLVIEW);
    if (dialogView) updateDialog(dialogView);
    else updatePanel(change);
  }

  // The workspace subscription is a lazy one, so changes to its swatches arrive here and not in
  // Update. They only call for a fresh list; no parameter is stored.
  void LazyUpdate(ISubject*, PMIID, void*) override { Refresh(); }

  virtual void Refresh() {
    InterfacePtr<IWorkspace> workspace = ActiveWorkspace();
    if (!workspace) return;
    // The selection is read before AddSwatches works on the list and is set again afterwards. With
    // nothing selected beforehand, the reselection is skipped.
    UID const remembered = OrvGUIUtils::GetSelectedColorUID(this);
    OrvGUIUtils::AddSwatches(this, workspace, kFalse);
    Utils<ITslGuiUtils> utils;
    if (remembered != kInvalidUID && utils) (void)utils->SelectColor(Boss(), remembered, kFalse);
  }

 private:
  // An empty result has two sources. A missing interface or an empty selection returns it
  // silently; a swatch that cannot be converted returns it after InvalidColorSelected has told the
  // user and selected another swatch. Callers treat both alike and must pass the colour stored so
  // far as the one to fall back on.
  PMString ConvertSelectedColorToPostscript(UID const& previous) {
    InterfacePtr<IWorkspace> workspace = ActiveWorkspace();
    InterfacePtr<IColorListControlData> colours(this, IID_ICOLORLISTCONTROLDATA);
    Utils<ITslMgrUtils> utils;
    if (!workspace || !colours || !utils || colours->GetSelected() == kInvalidUID) return PMString();
    PMString text = utils->ConverColorToPostscript(colours->GetSelected(), ::GetUIDRef(workspace));
    if (text.IsEmpty()) InvalidColorSelected(previous, colours, workspace);
    return text;
  }

  // Tries the previous swatch first and reads the selection back to learn whether that worked. If,
  // say, previous is UID 120 and the list no longer has it, GetSelected() differs from 120, so a
  // second alert follows and the database's default swatch is selected. With kInvalidUID as
  // previous, the first attempt is left out.
  void InvalidColorSelected(UID previous, IColorListControlData* colours, IWorkspace* workspace) {
    CAlert::ErrorAlert(PMString("0xA9B00kOnlySupportCMYKErrorKey"));
    if (previous != kInvalidUID) {
      colours->Select(previous, kTrue, kFalse);
      if (colours->GetSelected() == previous) return;
    }
    CAlert::ErrorAlert(PMString("0xA9B00kCouldntFindColorKey"));
    Utils<ISwatchUtils> swatches;
    if (swatches) colours->Select(swatches->GetDefaultSwatchUID(workspace->GetDataBase()), kTrue, kFalse);
  }

  void updatePanel(ClassID const& change) {
    if (change != kPopupChangeStateMessage || ::GetClass(this) != kTslGuiSwatchDropDownWidgetBoss) return;
    InterfacePtr<IColorListControlData> colours(this, IID_ICOLORLISTCONTROLDATA);
    Utils<ISelectionUtils> selection;
    InterfacePtr<ITslMgrSuite> suite(selection ? selection->GetActiveSelection() : nullptr, IID_ITSLMGRSUITE);
    int32 n = 0;
    if (!ActiveWorkspace() || !colours || colours->GetSelected() == kInvalidUID || !suite ||
        !suite->CanGetSelectionPattern() || !RowNumber(&n))
      return;
    UIDRef frame;
    if (suite->GetSelectionSplineItemRef(&frame) != kSuccess || !frame.GetDataBase()) return;
    InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
    if (!data) return;
    // Taken before the conversion, because a refused swatch makes the conversion change the
    // selection.
    UID const chosen = colours->GetSelected();
    PMString const text = ConvertSelectedColorToPostscript(data->GetColorUID(n));
    // A refused swatch has given way to the previous one, which stays selected.
    if (text.IsEmpty()) return;
    PMString error;
    GlobalErrorStatePreserver keep;  // a refusal is told, and later commands run
    if (suite->SetParamSelection(ITslMgrData::kColorParam, n, text, &error, &chosen) != kSuccess && !error.IsEmpty())
      CAlert::ErrorAlert(error);
  }

  // Here the value goes into the preset found on the dialog itself, not into the selected frame,
  // so no selection is needed.
  void updateDialog(IControlView* dialog) {
    InterfacePtr<IColorListControlData> colours(this, IID_ICOLORLISTCONTROLDATA);
    InterfacePtr<ITslMgrPreset> preset(dialog, IID_ITSLMGRPRESET);
    int32 n = 0;
    if (!colours || colours->GetSelected() == kInvalidUID || !preset || !RowNumber(&n)) return;
    UID const chosen = colours->GetSelected();
    PMString const text = ConvertSelectedColorToPostscript(preset->GetColorUID(n));
    if (text.IsEmpty()) return;
    // The swatch follows the value only when the value was taken.
    if (preset->SetParam(n, text) != kSuccess) return;
    (void)preset->SetColorUID(n, chosen);  // row n holds a colour: it has just taken one
  }

  // The number counts only when this returns true, that is, when the widget sits in a parameter
  // row.
  bool RowNumber(int32* n) const { return ParamRowOf(this, n) != nullptr; }

  void attachToCurrentWorkspace() {
    InterfacePtr<IWorkspace> workspace = ActiveWorkspace();
    InterfacePtr<ISubject> subject(workspace, IID_ISUBJECT);
    if (!subject) return;
    // The test keeps repeated calls from subscribing twice. The workspace is remembered even when
    // the subscription already existed, so that it can still be ended later.
    if (!subject->IsAttached(this, IID_IRENDERINGOBJECT, GetAttachIID()))
      subject->AttachObserver(this, IID_IRENDERINGOBJECT, GetAttachIID(), ISubject::kLazyAttachment);
    m_workspace = ::GetUIDRef(workspace);
  }

  void detachFromCurrentWorkspace() {
    // The member is cleared before any early return, so it never goes on naming a workspace that
    // has been left.
    UIDRef const previous = m_workspace;
    m_workspace = UIDRef();
    // A workspace whose document has gone took its subscriptions with it.
    if (!host::IsOpenDataBase(previous.GetDataBase())) return;
    InterfacePtr<ISubject> subject(previous, IID_ISUBJECT);
    if (subject && subject->IsAttached(this, IID_IRENDERINGOBJECT, GetAttachIID()))
      subject->DetachObserver(this, IID_IRENDERINGOBJECT, GetAttachIID());
  }

  // A database and UID rather than an interface pointer: holding it does not keep the workspace
  // object alive, and the database can be checked before the reference is used.
  UIDRef m_workspace;
};

REGISTER_PMINTERFACE(TslGuiColorDropdownObserver, kTslGuiColorDropdownObserverImpl);
