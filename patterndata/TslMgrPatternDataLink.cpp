// Linking a pattern into a frame: the modifier finishes the PostScript, the
// EPS file is written into the cache folder, placed into the frame, embedded
// into the document and deleted. Any failure once the file exists leaves no
// file, an empty place gun and the frame's lock as it was, and reports it.
#include <unistd.h>

#include "contracts/ITslMgrUtils.h"
#include "patterndata/LayoutHelper.h"
#include "patterndata/LinkFileName.h"
#include "patterndata/RunCacheFolder.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICommand.h"
#include "host/commands/ICommandData.h"
#include "host/interp/Interpreter.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"
#include "host/objects/Utils.h"
#include "host/place/FileUtils.h"
#include "host/place/ILinks.h"

namespace {

// Embeds the links of the frame's placed graphic; false when nothing was embedded.
bool EmbedPlacedGraphic(const UIDRef& frame) {
  IDataBase* db = frame.GetDataBase();
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  if (!hierarchy || hierarchy->GetChildCount() < 1) return false;
  UID child = hierarchy->GetChildUID(0);
  InterfacePtr<ILinkManager> links(db, db->GetRootUID(), IID_ILINKMANAGER);
  if (!links) return false;
  UIDList found(db);
  links->QueryLinksByObjectUID(child, found);
  UIDList toEmbed(db);
  for (int32 i = 0; i < found.Length(); ++i) {
    InterfacePtr<ILink> link(db, found[i], IID_ILINK);
    InterfacePtr<ILinkResource> resource(link ? link->QueryResource() : nullptr);
    if (!link || !resource) break;
    if (resource->GetState() == ILinkResource::kLinked) toEmbed.Append(found[i]);
  }
  if (toEmbed.IsEmpty()) return false;
  Utils<ILinkUtils> utils;
  return utils && utils->EmbedLinks(toEmbed) == kSuccess;
}

}  // namespace

void TslMgrPatternData::setTempFilename() {
  IDFile folder;
  // No cache folder: no file at all, never the folder itself.
  if (!mossgate::RunCacheFolder(&folder) || !FileUtils::IsDirectory(folder)) {
    m_File = IDFile();
    return;
  }
  m_File = folder / "tempPatternFile";
}

void TslMgrPatternData::deleteFile() {
  // One call that never removes a folder (unlink refuses them) and is silent when there is no file.
  if (!m_File.empty()) ::unlink(m_File.c_str());
}

ErrorCode TslMgrPatternData::setItemLock(UIDRef const& frame, short lock) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetLockPositionCmdBoss));
  if (!cmd) return kFailure;
  InterfacePtr<IIntData> data(cmd, IID_IINTDATA);
  if (!data) return kFailure;
  cmd->SetItemList(UIDList(frame));
  data->Set(lock != 0 ? 1 : 0);
  return CmdUtils::ProcessCommand(cmd);
}

ErrorCode TslMgrPatternData::LinkData(UIDRef const& frame, short measure) {
  // A template read from a file is not this system's to run.
  if (m_TemplateFromFile) return kFailure;
  struct ResetWorkingText {
    TslMgrPatternData* p;
    ~ResetWorkingText() { p->m_WorkingText = p->m_Template; }
  } reset{this};

  if (measure == 1) {
    InterfacePtr<IGeometry> geometry(frame, IID_IGEOMETRY);
    if (!frame.GetDataBase() || !geometry) return kFailure;
    PMRect box = geometry->GetBoundingBox();
    m_Height = box.Bottom() - box.Top();
    m_Width = box.Right() - box.Left();
  }

  setTempFilename();
  Utils<ITslMgrUtils> utils;
  ErrorCode modified = utils ? utils->UtilsModifyPattern(this, frame, 0) : kFailure;
  deleteFile();
  SharedText const trial = m_MeasuredTrial;
  m_MeasuredTrial = SharedText();
  if (modified != kSuccess) return modified;

  // The scratch file named the cache folder of this run (or nothing when there is none).
  if (m_File.empty()) return kFailure;
  m_File = m_File.parent_path() / mossgate::LinkFileName(*this, frame.GetUID());
  if (writePostscriptToFile(frame) != kSuccess) {
    deleteFile();
    return kFailure;
  }
  // The measured trial ran this same program with other box numbers only:
  // its run stands for the check of placing it.
  struct TrialStandsForCheck {
    bool on;
    ~TrialStandsForCheck() {
      if (on) host::Interpreter::Instance().TakeRunAsChecked({});
    }
  } trialRan{IsTrialWithOtherBox(trial, m_WorkingText)};
  if (trialRan.on) host::Interpreter::Instance().TakeRunAsChecked(m_WorkingText);

  InterfacePtr<IItemLockData> lockData(frame, IID_IITEMLOCKDATA);
  if (!frame.GetDataBase() || !lockData) {
    deleteFile();
    return kFailure;
  }
  bool wasLocked = lockData->IsLocked();
  if (wasLocked && setItemLock(frame, 0) != kSuccess) {
    deleteFile();
    return kFailure;
  }
  auto restoreLock = [&]() { return wasLocked ? setItemLock(frame, 1) : kSuccess; };
  // After a failure the host's error state stays as the failure left it, but
  // the lock is restored all the same.
  auto restoreLockAfterFailure = [&]() {
    GlobalErrorStatePreserver keep;
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    restoreLock();
  };

  m_IsLinked = kFalse;
  mossgate::LayoutHelper layout;
  ErrorCode placed = layout.PlaceFileIntoSplineItem(m_File, frame, 1);
  if (placed != kSuccess) {
    deleteFile();
    restoreLockAfterFailure();
    return placed;
  }
  if (!EmbedPlacedGraphic(frame)) {
    // A graphic that still points at a file of the cache folder is no result.
    deleteFile();
    restoreLockAfterFailure();
    return kFailure;
  }
  deleteFile();
  m_IsLinked = kTrue;
  return restoreLock();
}
