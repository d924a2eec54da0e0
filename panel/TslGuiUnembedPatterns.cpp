// Unembedding: the front document's embedded pattern graphics are written
// out as files into a folder the user chooses, and their links point at the
// files from then on. The frames stay live patterns.
#include "panel/Accessors.h"
#include "panel/ITslGuiUtils.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "panel/TslGuiID.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/objects/Utils.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/FileUtils.h"
#include "host/place/ILinks.h"
#include "host/ui/CAlert.h"
#include "host/ui/FileChooser.h"
#include "host/ui/ILayoutUIUtils.h"

namespace {

// The first link of a frame's placed graphic; kInvalidUID when there is none.
UID FirstLinkOfContent(UIDRef const& frame) {
  // Looks only at the frame's first child, which is where the placed graphic hangs. A frame
  // without a database is caught as well: the link manager query then gets kInvalidUID and leaves
  // links empty.
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  IDataBase* db = frame.GetDataBase();
  InterfacePtr<ILinkManager> links(db, db ? db->GetRootUID() : kInvalidUID, IID_ILINKMANAGER);
  if (!h || h->GetChildCount() == 0 || !links) return kInvalidUID;
  UIDList found;
  return links->QueryLinksByObjectUID(h->GetChildUID(0), found) > 0 ? found[0] : kInvalidUID;
}

}  // namespace

ErrorCode TslGuiCheckForEmbeddedPattern(bool16* notEmbeddedPattern, UIDRef const& frame) {
  // The answer is preset to "not embedded" before anything is looked up, so a caller that ignores
  // the result still reads a usable value. For example, a frame without an applied pattern gives
  // kFailure with kTrue, a linked graphic kSuccess with kTrue, and an embedded one kSuccess with
  // kFalse.
  if (!notEmbeddedPattern) return kFailure;
  *notEmbeddedPattern = kTrue;
  InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
  if (!data || !data->IsPatternApplied()) return kFailure;
  InterfacePtr<ILink> link(frame.GetDataBase(), FirstLinkOfContent(frame), IID_ILINK);
  InterfacePtr<ILinkResource> resource(link ? link->QueryResource() : nullptr);
  if (!resource) return kFailure;
  if (resource->GetState() == ILinkResource::kEmbedded) *notEmbeddedPattern = kFalse;
  return kSuccess;
}

// The embedded pattern graphics of the front document, in document order.
std::vector<UIDRef> TslGuiCollectEmbeddedPatterns() {
  Utils<ILayoutUIUtils> layout;
  IDocument* document = layout ? layout->GetFrontDocument() : nullptr;
  if (!document) return {};
  mossgate::Accessors walk;
  std::vector<UIDRef> spreads, frames, embedded;
  walk.GetAllSpreadsFromDocument(::GetUIDRef(document), spreads);
  // One vector is passed for all spreads, so this relies on GetAllFramesOnSpread appending to it.
  for (UIDRef const& spread : spreads) walk.GetAllFramesOnSpread(spread, frames);
  for (UIDRef const& frame : frames) {
    // Starts anew for each frame. The call's result can be ignored, because on failure the flag
    // stays kTrue and the frame is passed over.
    bool16 notEmbedded = kTrue;
    (void)TslGuiCheckForEmbeddedPattern(&notEmbedded, frame);
    if (!notEmbedded) embedded.push_back(frame);
  }
  return embedded;
}

namespace {

// Writes the links out; 1 when the folder or a file cannot take them.
ErrorCode WriteLinks(UIDList const& links, IDFile const& folder) {
  Utils<IURIUtils> uris;
  Utils<ILinkUtils> linkUtils;
  URI uri;
  if (!uris || !linkUtils || !uris->IDFileToURI(folder, uri)) return kFailure;
  // The whole list is checked against the folder before the first link is touched, so a refusal
  // here leaves all links as they were.
  if (!linkUtils->CanUnembedLinks(links, uri, ILinkUtils::kCheckAll)) return kFailure;
  // UnembedLinks needs a list to report into; its content is not used afterwards.
  UIDList written(links.GetDataBase());
  return linkUtils->UnembedLinks(links, uri, PMString(), 0, &written);
}

void TellNotWritten(IDFile const& folder) {
  PMString message(kTslGuiUnembedFailedKey);
  // The order matters: the key is translated while it is still a key, then the text is marked as
  // final, and only then is the folder's path put in. Translating last would look up a string that
  // already holds the path.
  message.Translate();
  message.SetTranslatable(kFalse);
  StringUtils::ReplaceStringParameters(&message, FileUtils::SysFileToPMString(folder));
  CAlert::ErrorAlert(message);
}

}  // namespace

// Runs as one command sequence, so the user can undo it in a single step. The frames must all come
// from one document, since the database of the first one serves for all of them.
ErrorCode TslGuiUnembed(std::vector<UIDRef> const& frames) {
  if (frames.empty()) return kSuccess;
  // Puts the caller's global error state back on return, so the errors set below act only inside
  // this function; the caller learns of a failure from the returned code.
  GlobalErrorStatePreserver keepCallersError;
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  if (!seq) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return kFailure;
  }
  seq->SetName(PMString(kUnembedPatternsStringKey));
  // Stays kFailure when the user cancels the folder chooser, so cancelling returns a failure but
  // shows no alert.
  ErrorCode result = kFailure;
  SDKFolderChooser chooser;
  chooser.ShowDialog();
  if (chooser.IsChosen()) {
    IDataBase* db = frames.front().GetDataBase();
    UIDList framesList(db), links(db);
    for (UIDRef const& frame : frames) {
      InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
      // A frame without content goes into neither list, so its link state is not touched either.
      if (!h || h->GetChildCount() == 0) continue;
      framesList.Append(frame.GetUID());
      InterfacePtr<ILinkManager> manager(db, db->GetRootUID(), IID_ILINKMANAGER);
      UIDList found;
      if (manager) manager->QueryLinksByObjectUID(h->GetChildUID(0), found);
      // Takes all links of the graphic, whereas FirstLinkOfContent, which decided that the frame
      // is embedded, looks at the first one only.
      for (int32 i = 0; i < found.Length(); ++i) links.Append(found[i]);
    }
    Utils<ITslMgrPrivateUtils> patterns;
    // Unlinked from their patterns, the frames are left alone while their links change.
    result = patterns ? patterns->SetPatternsLinkState(framesList, 0) : kFailure;
    if (result == kSuccess) {
      result = WriteLinks(links, chooser.GetIDFile());
      // Relinking runs whether or not the files were written, so a failed write does not leave the
      // frames unlinked. The write's error takes precedence: if writing succeeds and relinking
      // fails, the relinking error is returned without an alert.
      ErrorCode const relinked = patterns->SetPatternsLinkState(framesList, 1);
      if (result != kSuccess) TellNotWritten(chooser.GetIDFile());
      else result = relinked;
    }
  }
  // Must come before the sequence ends: the host rolls a sequence back when the global error is
  // set at its end.
  if (result != kSuccess) ErrorUtils::PMSetGlobalErrorCode(result);
  CmdUtils::EndCommandSequence(seq);
  return result;
}
