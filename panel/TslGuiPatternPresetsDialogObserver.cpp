// The presets dialog: lists the active workspace's presets, shows the chosen
// one's values and creates, edits, deletes and imports presets.
#include <algorithm>
#include <filesystem>

#include "panel/ITslGuiListBoxController.h"
#include "panel/ITslGuiPanelHelper.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "panel/OrvGUIUtils.h"
#include "contracts/TslMgrID.h"
#include "panel/UIHelper.h"
#include "host/base/StringUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/Documents.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/FileChooser.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialogController.h"
#include "host/ui/IPanelMgr.h"

namespace {

// Runs the presets dialog from attach to detach. AutoAttach subscribes to the buttons and the list
// box, and Update passes their messages to one private handler per action. Selected rows are
// turned into names and then, through the active workspace's style name table, into UIDs, which
// outlast a rename or a rebuilt list where row numbers do not. Creating, editing and importing end
// in rebuildList, which restores the selection; deleting takes its rows out of the list directly.
// AutoDetach refreshes the panel's preset dropdown and then forgets the selection.
constexpr uint32 kInDesignDocumentFileType = 273;
constexpr WidgetID kButtons[] = {kTslGuiNewPresetButtonWidgetID, kTslGuiEditPresetButtonWidgetID,
                                 kTslGuiDeletePresetButtonWidgetID, kTslGuiLoadPresetButtonWidgetID};

// The open document read from that file, nullptr when none is open.
IDataBase* OpenDocumentOf(IDFile const& file) {
  // With an error_code, equivalent returns false instead of throwing, for instance when a path no
  // longer exists, so the search goes on to the next document. Documents without a file of their
  // own are passed over.
  std::error_code ec;
  for (IDataBase* db : host::GetOpenDocuments()) {
    IDFile const* from = db->GetSysFile();
    if (from && std::filesystem::equivalent(*from, file, ec)) return db;
  }
  return nullptr;
}

}  // namespace

// The row numbers in m_selection and m_currentIndex are valid only until the rows change. m_chosen
// holds the same selection as UIDs, and m_selectedName is the name Edit acts on. Code that adds,
// removes or reorders rows has to bring these up to date together, as rebuildList and
// deletePresets do.
class TslGuiPatternPresetsDialogObserver : public CDialogObserver {
 public:
  explicit TslGuiPatternPresetsDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

  void AutoAttach() override {
    CDialogObserver::AutoAttach();
    IPanelControlData* panel = DialogPanel();
    if (!panel) return;
    for (WidgetID id : kButtons) OrvGUIUtils::AttachToSubject(panel->FindWidget(id), this, IID_IBOOLEANCONTROLDATA);
    OrvGUIUtils::AttachToSubject(panel->FindWidget(kTslGuiPresetListBoxWidgetID), this, IID_ISTRINGLISTCONTROLDATA);
    // No row is chosen yet, so both buttons stay disabled until selectionChanged finds a
    // selection.
    enableEditAndDelete(kFalse);
    refreshList();
  }

  void AutoDetach() override {
    CDialogObserver::AutoDetach();
    // However the dialog closes, the panel must not list presets deleted here.
    refreshPanelDropdown();
    // The widgets and protocols must mirror those in AutoAttach, or a subject would keep this
    // observer attached.
    IPanelControlData* panel = DialogPanel();
    if (panel) {
      for (WidgetID id : kButtons) OrvGUIUtils::DetachToSubject(panel->FindWidget(id), this, IID_IBOOLEANCONTROLDATA);
      OrvGUIUtils::DetachToSubject(panel->FindWidget(kTslGuiPresetListBoxWidgetID), this, IID_ISTRINGLISTCONTROLDATA);
    }
    m_currentIndex = -1;
    m_selection.clear();
    m_chosen.clear();
  }

  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override {
    InterfacePtr<IControlView> widget(theSubject, IID_ICONTROLVIEW);
    // A subject without a view gets kInvalidWidgetID, which is meant to match none of the handlers
    // below.
    WidgetID const id = widget ? widget->GetWidgetID() : kInvalidWidgetID;
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    if (theChange == kTrueStateMessage && protocol == IID_IBOOLEANCONTROLDATA) {
      if (id == kTslGuiNewPresetButtonWidgetID) newPreset();
      else if (id == kTslGuiEditPresetButtonWidgetID) editPreset();
      else if (id == kTslGuiDeletePresetButtonWidgetID) deletePresets();
      else if (id == kTslGuiLoadPresetButtonWidgetID) loadPresets();
    }
    if (protocol == IID_ISTRINGLISTCONTROLDATA && theChange == kPopupChangeStateMessage &&
        id == kTslGuiPresetListBoxWidgetID)
      selectionChanged();
  }

 private:
  IControlView* listBox() const { return DialogPanel() ? DialogPanel()->FindWidget(kTslGuiPresetListBoxWidgetID) : nullptr; }

  // Gives kFailure when the dialog panel, its list box or the controller cannot be found; callers
  // in this class ignore the result.
  ErrorCode refreshList() const {
    InterfacePtr<ITslGuiListBoxController> list(listBox(), IID_ITSLGUILISTBOXCONTROLLER);
    return list ? list->Refresh() : kFailure;
  }

  // Rebuilds the list and selects again the presets that were selected, by
  // object: a renamed preset moves to its new row, and no row is left armed
  // for a preset the user never chose.
  void rebuildList() {
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    InterfacePtr<IStringListControlData> list(listBox(), IID_ISTRINGLISTCONTROLDATA);
    // Copied before the list is touched, because selectionChanged empties and refills m_chosen,
    // and a list notification during the rebuild would reach it through Update.
    std::vector<UID> const chosen = m_chosen;
    refreshList();
    InterfacePtr<IListBoxController> rows(listBox(), IID_ILISTBOXCONTROLLER);
    if (rows) rows->DeselectAll(kTrue, kFalse);
    // If a rename moves a chosen preset from row 2 to row 5, its UID is found again at row 5 and
    // that row is selected. The kInvalidUID test is needed because selectionChanged stores
    // whatever FindByName returns: an invalid entry in chosen would otherwise match any row whose
    // name is unknown.
    for (int32 i = 0; rows && list && table && i < list->Length(); ++i) {
      UID const uid = table->FindByName(list->GetString(i));
      if (uid != kInvalidUID && std::find(chosen.begin(), chosen.end(), uid) != chosen.end())
        rows->Select(i, kTrue, kTrue, kFalse);
    }
    // The old row numbers are dropped first and then read back from the list box, so the state
    // describes the rebuilt rows.
    m_selection.clear();
    m_currentIndex = -1;
    m_selectedName = PMString();
    selectionChanged();
  }

  void enableEditAndDelete(bool16 enable) const {
    OrvGUIUtils::EnableWidget(DialogPanel(), kTslGuiEditPresetButtonWidgetID, enable);
    OrvGUIUtils::EnableWidget(DialogPanel(), kTslGuiDeletePresetButtonWidgetID, enable);
  }

  void setSummary(PMString const& text) const {
    InterfacePtr<ITextControlData> summary(
        DialogPanel() ? DialogPanel()->FindWidget(kTslGuiPresetSummaryWidgetID) : nullptr, IID_ITEXTCONTROLDATA);
    if (summary) summary->SetString(text, kTrue, kTrue);
  }

  void selectionChanged() {
    InterfacePtr<IListBoxController> rows(listBox(), IID_ILISTBOXCONTROLLER);
    if (!rows) return;
    rows->GetSelected(m_selection);
    // The presets themselves, as the rows name them now: a rename later must not lose them.
    m_chosen.clear();
    InterfacePtr<IStringListControlData> list(listBox(), IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    for (int32 row : m_selection)
      if (list && table) m_chosen.push_back(table->FindByName(list->GetString(row)));
    if (m_selection.empty()) return enableEditAndDelete(kFalse);
    enableEditAndDelete(kTrue);
    // With several rows selected, the last entry is the current one. If GetSelected gives rows 1
    // and 4 in that order, row 4 supplies the summary and the preset that Edit opens, while Delete
    // works on both.
    m_currentIndex = m_selection.back();
    if (m_currentIndex >= 0) updateSummary();
  }

  void updateSummary() {
    InterfacePtr<IStringListControlData> list(listBox(), IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    if (!list || !table) return;
    // Stored before the lookup, because editPreset finds its preset through this name.
    m_selectedName = list->GetString(m_currentIndex);
    UID const uid = table->FindByName(m_selectedName);
    if (uid == kInvalidUID) return;
    InterfacePtr<ITslMgrPreset> preset(UIDRef(workspace->GetDataBase(), uid), IID_ITSLMGRPRESET);
    if (!preset) return;
    std::string summary = preset->GetPresetName().GetUTF8String();
    // Parameters are numbered from 1, and a missing name or value ends the summary there, with the
    // lines gathered so far still shown. Only the parameter names are translated. A preset called
    // Dots with one parameter Size gives the line "Dots" and below it "Size: 3 mm".
    for (int32 n = 1; n <= preset->GetNumberOfParams(); ++n) {
      PMString const* name = preset->GetParamName(n);
      PMString const* value = preset->GetCurrentValue(n);
      if (!name || !value) break;
      PMString translated = *name;
      translated.Translate();
      summary += "\n" + translated.GetUTF8String() + ": " + value->GetUTF8String();
    }
    setSummary(PMString(summary, PMString::kNotTranslatable));
  }

  // Opens the new/edit dialog in a mode, on a preset when editing.
  void runEditDialog(int32 mode, UIDRef const& preset) {
    InterfacePtr<IDialog> dialog(
        mossgate::UIHelper().CreateIDDialog(kTslGuiEditPresetDialogRsrcID, kTslGuiPluginID, IDialog::kMovableModal, 1));
    if (!dialog) return;
    InterfacePtr<IIntData> modeData(dialog, IID_IINTDATA);
    InterfacePtr<IUIDData> presetData(dialog, IID_IUIDDATA);
    if (!modeData || !presetData) return;
    // The mode and the preset travel on the dialog object, through the IIntData and IUIDData its
    // class declares, so both are set before Open. The rebuild after Open counts on the modal
    // dialog having closed by then; otherwise the list would miss what was created or renamed.
    modeData->Set(mode);
    presetData->Set(preset);
    dialog->Open();
    rebuildList();
  }

  // Mode 1 goes with a null reference because there is no preset yet; editPreset passes mode 0 and
  // the preset's UIDRef.
  void newPreset() { runEditDialog(1, UIDRef::gNull); }

  void editPreset() {
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    Utils<ITslMgrPresetUtils> presets;
    if (!workspace || !presets) return;
    runEditDialog(0, presets->GetPresetUIDRef(workspace, m_selectedName));
  }

  void deletePresets() {
    if (m_selection.empty()) return;
    InterfacePtr<IStringListControlData> list(listBox(), IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    Utils<ITslMgrPresetUtils> presets;
    if (!list || !table || !presets) return;
    // The list keeps its rows during this loop, so the numbers in m_selection go on naming the
    // same presets while the presets themselves are deleted.
    for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it) {
      PMString const name = list->GetString(*it);
      if (table->FindByName(name) == kInvalidUID) break;
      if (presets->DeletePreset(workspace, name) != kSuccess) break;
    }
    // Rows are removed from the highest number down, because removing one moves the rows after it
    // up. For rows 1 and 4, removing 4 first leaves 1 valid, while removing 1 first would turn row
    // 4 into row 3. The sort ensures this whatever order the list box reported.
    std::vector<int32> rows = m_selection;
    std::sort(rows.begin(), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) list->RemoveString(*it, kTrue, kFalse);
    // Nothing is selected now: Edit and Delete have nothing to act on.
    InterfacePtr<IListBoxController> selection(listBox(), IID_ILISTBOXCONTROLLER);
    if (selection) selection->DeselectAll(kTrue, kFalse);
    m_selection.clear();
    m_chosen.clear();
    m_currentIndex = -1;
    m_selectedName = PMString();
    enableEditAndDelete(kFalse);
    setSummary(PMString());
  }

  void loadPresets() {
    SDKFileOpenChooser chooser;
    chooser.AddFilter(kInDesignDocumentFileType, PMString("InDesign documents", PMString::kNotTranslatable));
    chooser.ShowDialog();
    std::error_code ec;
    // A cancelled chooser and a missing file both end here without a message. With an error_code,
    // exists returns false on failure instead of throwing.
    if (!chooser.IsChosen() || !std::filesystem::exists(chooser.GetIDFile(), ec)) return;
    IDFile const file = chooser.GetIDFile();
    // The target is fetched before the source is opened, so that a newly opened document cannot
    // become the active workspace and receive its own presets.
    InterfacePtr<IWorkspace> target(OrvGUIUtils::QueryActiveWorkspace());
    Utils<ITslMgrPresetUtils> presets;
    if (!target || !presets) return;

    // A document already open is used as it is, unsaved changes and all, and stays open.
    IDataBase* source = OpenDocumentOf(file);
    // Source and target in the same database would make each preset collide with its own name, so
    // this is refused before any copying.
    if (source && source == target->GetDataBase()) {
      CAlert::ErrorAlert(PMString(kTslGuiLoadFromItselfErrorKey));
      return;
    }
    // Stays null when the document was already open, and that is how the close below knows to
    // leave such a document alone.
    UIDRef opened;
    if (!source) {
      HostResult const opening = host::OpenDocument(file, &opened);
      source = opened.GetDataBase();
      if (!opening) {
        PMString message(kTslGuiLoadNotADocumentErrorKey);
        message.Translate();
        message.SetTranslatable(kFalse);
        StringUtils::ReplaceStringParameters(&message, PMString(file.filename().string(), PMString::kNotTranslatable),
                                             opening.Message());
        CAlert::ErrorAlert(message);
        return;
      }
    }
    // The copies run inside one named command sequence. If no sequence can be started, the presets
    // are still copied, which is why both uses of seq are guarded.
    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    if (seq) seq->SetName(PMString("0xE8D00 \"XTX\"kTslGuiLoadPresetsCmdNameKey"));
    copyPresets(source, target, presets);
    if (seq) CmdUtils::EndCommandSequence(seq);
    // Closing has to wait until copyPresets is done, since it reads the presets from this
    // database.
    if (opened.GetDataBase()) host::CloseDocument(opened);
    rebuildList();
  }

  void copyPresets(IDataBase* source, IWorkspace* target, ITslMgrPresetUtils* presets) const {
    // A missing source, document or workspace is passed along as a null reference, so the single
    // test of table below covers all three.
    InterfacePtr<IDocument> doc(source, source ? source->GetRootUID() : kInvalidUID, IID_IDOCUMENT);
    InterfacePtr<IWorkspace> from(doc ? doc->GetDocWorkSpace() : UIDRef::gNull, IID_IWORKSPACE);
    InterfacePtr<ITslMgrStyleNameTable> table(from, IID_ITSLMGRSTYLENAMETABLE);
    if (!table) return;
    // The names first: copying into the target never changes the source's table.
    std::vector<UID> uids;
    // Styles are counted from 0, unlike preset parameters, which are counted from 1.
    for (int32 i = 0; i < table->GetNumStyles(); ++i) uids.push_back(table->GetNthStyle(i));
    for (UID uid : uids) {
      UIDRef const ref(source, uid);
      InterfacePtr<ITslMgrPreset> preset(ref, IID_ITSLMGRPRESET);
      if (!preset) break;
      PMString const name = preset->GetPresetName();
      short replace = 0;
      if (presets->PresetExistsWithName(target, name)) {
        PMString question(kPresetAlreadyExistsStringKey);
        question.Translate();
        question.SetTranslatable(kFalse);
        StringUtils::ReplaceStringParameters(&question, name);
        // The answer is the button's position: 1 replaces the existing preset, 2 skips this one
        // and goes on with the next, and 3 stops the import. Presets copied before a stop are not
        // rolled back here.
        int16 const answer = CAlert::ModalAlert(question, PMString("Yes"), PMString("No"), PMString("Cancel"), 2, 1);
        if (answer == 3) break;
        if (answer == 2) continue;
        replace = 1;
      }
      if (presets->CopyPreset(ref, from, target, replace) != kSuccess) break;
    }
  }

  void refreshPanelDropdown() const {
    InterfacePtr<IPanelMgr> mgr(GetExecutionContextSession(), IID_IPANELMGR);
    if (!mgr) return;
    IControlView* panel = mgr->GetPanelFromWidgetID(kTslGuiPanelWidgetID);
    // When the panel is not there it is opened, so closing this dialog can bring up the pattern
    // panel.
    if (!panel) panel = host::ui::OpenPanel(kTslGuiPluginID, kTslGuiPanelRsrcID);
    InterfacePtr<ITslGuiPanelHelper> helper(panel, IID_ITSLGUIPANELHELPER);
    if (helper) helper->UpdatePresetDropdown();
  }

  std::vector<int32> m_selection;
  std::vector<UID> m_chosen;  // the presets of the selected rows
  // -1 means no current row; 0 is a valid row.
  int32 m_currentIndex = -1;
  PMString m_selectedName;
};

REGISTER_PMINTERFACE(TslGuiPatternPresetsDialogObserver, kTslGuiPatternPresetsDialogObserverImpl);
