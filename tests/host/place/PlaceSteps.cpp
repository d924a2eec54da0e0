/*
 * Runs the host's import, place, clear and embed steps for the tests. Placing follows a fixed
 * order: the old content's scale is read, the file is imported into the place gun, the gun's first
 * item is placed, the gun is unloaded, and the new content is scaled. The scale has to come first
 * because placing replaces the child it is read from. The gun hangs on the document's root object,
 * so it is state that successive calls on one document share.
 */
#include "tests/host/place/PlaceSteps.h"

#include <vector>

#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/objects/Application.h"
#include "host/place/FileUtils.h"
#include "host/place/IGeometryUtils.h"
#include "host/place/IImport.h"
#include "host/place/ILinks.h"
#include "host/place/IPlaceGun.h"

namespace placetest {

namespace {
// The gun is dereferenced at once, so callers must pass a non-null one. An empty gun counts as
// success and runs no command.
ErrorCode UnloadPlaceGun(IPlaceGun* gun) {
  if (!gun->IsLoaded()) return kSuccess;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kClearPlaceGunCmdBoss));
  if (!cmd) return kFailure;
  InterfacePtr<IUIDData> data(cmd, IID_IUIDDATA);
  if (!data) return kFailure;
  data->Set(GetUIDRef(gun));
  return CmdUtils::ProcessCommand(cmd);
}
}  // namespace

UIDRef ContentOf(const UIDRef& frame) {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  // A frame without a hierarchy or without children gives gNull, which callers test for.
  return h && h->GetChildCount() > 0 ? UIDRef(frame.GetDataBase(), h->GetChildUID(0)) : UIDRef::gNull;
}

ErrorCode PlaceFileIntoFrame(const IDFile& file, const UIDRef& frame, bool allowTextFrame) {
  if (!FileUtils::DoesFileExist(file) || FileUtils::IsDirectory(file)) return kFailure;
  // Checked before the import, so a refused text frame leaves the gun and the document untouched.
  if (!allowTextFrame && Utils<IFrameUtils>()->IsTextFrame(frame)) return kFailure;
  IDataBase* db = frame.GetDataBase();
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  if (!db || !h) return kFailure;

  // Stays empty when the frame has no child or holds a text column, and the scaling step at the
  // end is then skipped.
  std::vector<PMPoint> scale;
  if (h->GetChildCount() > 0) {
    InterfacePtr<ITextFrameColumn> text(db, h->GetChildUID(0), IID_ITEXTFRAMECOLUMN);
    if (!text) Utils<IGeometryUtils>()->GetItemsScale(UIDList(db, {h->GetChildUID(0)}), &scale);
  }

  InterfacePtr<ICommand> import(CmdUtils::CreateCommand(kImportAndLoadPlaceGunCmdBoss));
  if (!import) return kFailure;
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  InterfacePtr<IK2ServiceProvider> provider(registry ? registry->QueryNthServiceProvider(kImportService, 0) : nullptr);
  InterfacePtr<IImportManager> manager(provider, IID_IIMPORTMANAGER);
  InterfacePtr<IImportPreferences> prefs(manager ? manager->QueryImportPreferences() : nullptr);
  if (!prefs) return kFailure;
  bool16 first = prefs->GetRetainFormat(), second = prefs->GetConvertQuotes();

  URI uri;
  Utils<IURIUtils>()->IDFileToURI(file, uri);
  InterfacePtr<IImportResourceCmdData> data(import, IID_IIMPORTRESOURCECMDDATA);
  if (!data) return kFailure;
  data->Set(db, uri, 0, first, second, 0, kInvalidUID);
  ErrorCode r = CmdUtils::ProcessCommand(import);

  InterfacePtr<IPlaceGun> gun(db, db->GetRootUID(), IID_IPLACEGUN);
  if (!gun) return r;
  if (r != kSuccess) {
    // The import's own error is returned, whatever the unloading gives.
    UnloadPlaceGun(gun);
    return r;
  }
  InterfacePtr<ICommand> place(CmdUtils::CreateCommand(kPlaceItemInGraphicFrameCmdBoss));
  InterfacePtr<IPlaceItemInFrameCmdData> placeData(place, IID_IPLACEITEMINFRAMECMDDATA);
  if (!import->GetItemList() || !place || !placeData) return kSuccess;
  placeData->Set(db, frame.GetUID(), gun->GetFirstPlaceGunItemUID(), 0);
  CmdUtils::ProcessCommand(place);
  ErrorCode result = UnloadPlaceGun(gun);
  if (!scale.empty()) {
    UIDRef graphic = ContentOf(frame);
    // The old x and y scale go on the diagonal with no offset: at 0.5, 0.5 a 60 x 80 graphic comes
    // out 30 x 40.
    Utils<IGeometryUtils>()->TransformItems(UIDList(graphic), PMMatrix(scale[0].x, 0, 0, scale[0].y, 0, 0));
  }
  return result;
}

ErrorCode EmbedContentLinks(const UIDRef& frame) {
  UIDRef child = ContentOf(frame);
  IDataBase* db = frame.GetDataBase();
  InterfacePtr<ILinkManager> mgr(db, db->GetRootUID(), IID_ILINKMANAGER);
  if (child == UIDRef::gNull || !mgr) return kFailure;
  UIDList links;
  mgr->QueryLinksByObjectUID(child.GetUID(), links);
  UIDList embed(db);
  for (UID l : links.UIDs()) {
    InterfacePtr<ILink> link(db, l, IID_ILINK);
    InterfacePtr<ILinkResource> res(link ? link->QueryResource() : nullptr);
    if (!link || !res) break;
    // Links in another state, such as those already embedded, stay out of the list.
    if (res->GetState() == ILinkResource::kLinked) embed.Append(l);
  }
  return Utils<ILinkUtils>()->EmbedLinks(embed);
}

}  // namespace placetest
