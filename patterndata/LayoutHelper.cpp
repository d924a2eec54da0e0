/*
 * Places files into frames and creates, finds and deletes the page items needed for that, all
 * through the host's commands and utilities. Placing goes by way of the document's place gun: an
 * import command loads it, a second command moves its first item into the frame, and then the gun
 * is emptied. The gun is shared by the whole document, so its state matters beyond a single call.
 * The helpers keep no state; lookups that fail come back as kFailure or an empty UIDRef.
 */
#include "patterndata/LayoutHelper.h"

#include <vector>

#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICommand.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/place/FileUtils.h"
#include "host/place/IGeometryUtils.h"
#include "host/place/IImport.h"
#include "host/place/IPlaceGun.h"
#include "host/place/URI.h"

namespace mossgate {

// The file must exist and not be a folder, and a text frame is refused when allowTextFrame is 0.
// These checks and the lookups up to the import command return kFailure before the document is
// changed.
ErrorCode LayoutHelper::PlaceFileIntoSplineItem(const IDFile& file, const UIDRef& frame, short allowTextFrame) const {
  if (!FileUtils::DoesFileExist(file) || FileUtils::IsDirectory(file)) return kFailure;
  if (allowTextFrame == 0) {
    Utils<IFrameUtils> frames;
    if (frames && frames->IsTextFrame(frame)) return kFailure;
  }
  IDataBase* db = frame.GetDataBase();
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  if (!db || !hierarchy) return kFailure;

  // The scale of the graphic the frame holds now, so the new one matches it.
  std::vector<PMPoint> scale;
  // Measured before the import, because afterwards the first child may be another item. A frame
  // whose first child is a text column has no graphic to match, so scale stays empty.
  if (hierarchy->GetChildCount() > 0) {
    InterfacePtr<IPMUnknown> textColumn(UIDRef(db, hierarchy->GetChildUID(0)), IID_ITEXTFRAMECOLUMN);
    Utils<IGeometryUtils> geometry;
    if (!textColumn && geometry) {
      UIDList child(db);
      child.Append(hierarchy->GetChildUID(0));
      // An empty vector is the sign for "no scale known"; clearing it keeps a half-filled result
      // from being applied at the end.
      if (geometry->GetItemsScale(child, &scale) != kSuccess) scale.clear();
    }
  }

  InterfacePtr<ICommand> import(CmdUtils::CreateCommand(kImportAndLoadPlaceGunCmdBoss));
  if (!import) return kFailure;
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  if (!registry) return kFailure;
  // The import command does not fetch the user's import preferences here by itself: they are read
  // from the first import service and handed over in Set below.
  InterfacePtr<IK2ServiceProvider> service(registry->QueryNthServiceProvider(kImportService, 0));
  InterfacePtr<IImportManager> manager(service, IID_IIMPORTMANAGER);
  if (!manager) return kFailure;
  InterfacePtr<IImportPreferences> prefs(manager->QueryImportPreferences());
  if (!prefs) return kFailure;
  bool16 retainFormat = prefs->GetRetainFormat();
  bool16 convertQuotes = prefs->GetConvertQuotes();

  URI uri;
  Utils<IURIUtils> uris;
  if (uris) uris->IDFileToURI(file, uri);
  InterfacePtr<IImportResourceCmdData> data(import, IID_IIMPORTRESOURCECMDDATA);
  if (!data) return kFailure;
  data->Set(db, uri, 0, retainFormat, convertQuotes, 0, kInvalidUID);
  ErrorCode r = CmdUtils::ProcessCommand(import);

  InterfacePtr<IPlaceGun> placeGun(db, db->GetRootUID(), IID_IPLACEGUN);
  // Without a gun there is nothing to place or empty, so the import's own result is the answer.
  if (!placeGun) return r;
  if (r != kSuccess) {
    // The import's error stays the caller's to see; emptying the gun must still run.
    GlobalErrorStatePreserver keep;
    // Cleared only for the time of the clean-up: keep restores the import's error when this block
    // is left, and r carries it to the caller as well.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    (void)unloadPlaceGun(placeGun);
    return r;
  }
  const UIDList* imported = import->GetItemList();
  InterfacePtr<ICommand> place(CmdUtils::CreateCommand(kPlaceItemInGraphicFrameCmdBoss));
  InterfacePtr<IPlaceItemInFrameCmdData> placeData(place, IID_IPLACEITEMINFRAMECMDDATA);
  if (!imported || !place || !placeData) return kSuccess;
  // The item's UID is read from the gun, so this has to happen before unloadPlaceGun empties it.
  placeData->Set(db, frame.GetUID(), placeGun->GetFirstPlaceGunItemUID(), 0);
  CmdUtils::ProcessCommand(place);
  ErrorCode result = unloadPlaceGun(placeGun);

  // The child is looked up again, since the hierarchy now holds the newly placed graphic.
  if (!scale.empty() && hierarchy->GetChildCount() > 0) {
    Utils<IGeometryUtils> geometry;
    UIDList child(db);
    child.Append(hierarchy->GetChildUID(0));
    // The old scale becomes a pure scaling matrix without rotation or offset: an old graphic at
    // 0.5 by 0.25 gives (0.5, 0, 0, 0.25, 0, 0).
    if (geometry) geometry->TransformItems(child, PMMatrix(scale[0].x, 0, 0, scale[0].y, 0, 0));
  }
  return result;
}

ErrorCode LayoutHelper::unloadPlaceGun(IPlaceGun* placeGun) const {
  // A missing or already empty gun counts as success, so callers need not ask first.
  if (!placeGun || !placeGun->IsLoaded()) return kSuccess;
  InterfacePtr<ICommand> clear(CmdUtils::CreateCommand(kClearPlaceGunCmdBoss));
  if (!clear) return kFailure;
  InterfacePtr<IUIDData> data(clear, IID_IUIDDATA);
  if (!data) return kFailure;
  // The command is aimed at this gun by its own UIDRef, so it clears the gun of the right
  // document.
  data->Set(GetUIDRef(placeGun));
  return CmdUtils::ProcessCommand(clear);
}

UIDRef LayoutHelper::CreateRectangleFrame(const UIDRef& parent, const PMRect& rect) const {
  Utils<IPathUtils> paths;
  if (!paths) return UIDRef();
  // rect is read in the parent's coordinates, not in those of the page or spread. The caller must
  // test the returned UIDRef, which is empty when the path utilities are missing.
  return paths->CreateRectangleSpline(parent, rect, 2, kTrue, IPathUtils::kParentCoordinates, PMMatrix());
}

// Goes from index to spread layer in two steps: layerIndex counts in the document's layer list,
// and the spread is then asked for its own layer belonging to that document layer. An index
// without a layer, or a spread without a counterpart, gives an empty UIDRef.
UIDRef LayoutHelper::GetSpreadLayerRef(const UIDRef& spread, int layerIndex, short flag) const {
  IDataBase* db = spread.GetDataBase();
  if (!db) return UIDRef();
  InterfacePtr<ISpread> s(spread, IID_ISPREAD);
  // The document is the root object of its database, so the spread's database is enough to find
  // it.
  InterfacePtr<IDocument> doc(db, db->GetRootUID(), IID_IDOCUMENT);
  InterfacePtr<ILayerList> layers(doc, IID_ILAYERLIST);
  if (!s || !layers) return UIDRef();
  InterfacePtr<IDocumentLayer> docLayer(layers->QueryLayer(layerIndex));
  if (!docLayer) return UIDRef();
  InterfacePtr<ISpreadLayer> spreadLayer(s->QueryLayer(docLayer, flag));
  return spreadLayer ? GetUIDRef(spreadLayer) : UIDRef();
}

ErrorCode DeleteHelper::DeleteGraphicFrame(const UIDRef& frame) const {
  InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeletePageItemCmdBoss));
  if (!del) return kFailure;
  // The command works on a list, here with this one frame; the list also carries the database.
  del->SetItemList(UIDList(frame));
  // Marked as not translatable, so the name is used as it stands and not as a string key.
  del->SetName(PMString("Delete Page Item", PMString::kNotTranslatable));
  return CmdUtils::ProcessCommand(del);
}

}  // namespace mossgate
