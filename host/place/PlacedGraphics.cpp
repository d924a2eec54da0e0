// What placed graphics draw: their file, outline bounds and pictures.
#include "PlacedGraphics.h"

#include "FileBytes.h"
#include "FileUtils.h"
#include "ILinks.h"
#include "PlaceClasses.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {

namespace {

void Say(PMString* error, const std::string& text) {
  if (error) *error = PMString(text, PMString::kNotTranslatable);
}

InterpreterResult NoGraphic(const PMString& why) {
  InterpreterResult r;
  r.errorName = "nographic";
  r.errorMessage = why.GetUTF8String();
  return r;
}

}  // namespace

bool GetPlacedGraphicData(const UIDRef& graphic, std::string* data, PMString* error) {
  InterfacePtr<IGraphicItemData> item(graphic, IID_IGRAPHICITEMDATA);
  if (!item) {
    Say(error, "The item is not a placed graphic");
    return false;
  }
  IDataBase* db = graphic.GetDataBase();
  InterfacePtr<ILinkManager> mgr(db, db->GetRootUID(), IID_ILINKMANAGER);
  UIDList links;
  if (mgr) mgr->QueryLinksByObjectUID(graphic.GetUID(), links);
  InterfacePtr<ILink> link(links.IsEmpty() ? UIDRef::gNull : links.GetRef(0), IID_ILINK);
  InterfacePtr<ILinkResource> res(link ? link->QueryResource() : nullptr);
  if (!res || res->GetState() != ILinkResource::kLinked) {
    const auto& b = item->GetBytes();
    if (b.empty()) {
      Say(error, "The placed graphic holds no file");
      return false;
    }
    if (data) *data = b.String();
    return true;
  }
  std::filesystem::path file;
  if (!URIToFile(res->GetURI(), &file) || FileUtils::IsDirectory(file)) {
    Say(error, "The link \"" + res->GetURI().GetURI() + "\" names no file");
    return false;
  }
  std::shared_ptr<const std::string> bytes = place::ReadImportedFile(db, graphic.GetUID(), file);
  if (!bytes) {
    Say(error, "The linked file \"" + file.string() + "\" cannot be read");
    return false;
  }
  if (data) *data = *bytes;
  return true;
}

InterpreterResult RenderPlacedGraphic(const UIDRef& graphic, const std::filesystem::path& png, double dpi, double margin,
                                      bool gray) {
  std::string eps;
  PMString why;
  if (!GetPlacedGraphicData(graphic, &eps, &why)) return NoGraphic(why);
  return Interpreter::Instance().RenderEPS(eps, png, dpi, margin, gray);
}

InterpreterResult RenderFrame(const UIDRef& frame, const std::filesystem::path& png, double dpi, double margin,
                              bool gray) {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  if (!h || h->GetChildCount() == 0) return NoGraphic(PMString("The frame holds no graphic", PMString::kNotTranslatable));
  return RenderPlacedGraphic(UIDRef(frame.GetDataBase(), h->GetChildUID(0)), png, dpi, margin, gray);
}

namespace {

class OutlineBoundsImpl : public CPMUnknown<IOutlineBounds> {
 public:
  using CPMUnknown::CPMUnknown;
  ErrorCode GetPlacedGraphicBounds(const UIDRef& graphic, PMRect* bounds, PMString* error) const override {
    std::string eps;
    if (!bounds || !GetPlacedGraphicData(graphic, &eps, error)) return kFailure;
    PMRect measured;
    bool empty = false;
    InterpreterResult r = Interpreter::Instance().MeasureEPS(eps, &measured, &empty);
    if (!r) {
      Say(error, r.errorMessage);
      return kFailure;
    }
    if (empty) {
      Say(error, "The placed graphic draws nothing");
      return kFailure;
    }
    *bounds = measured;
    return kSuccess;
  }
};

}  // namespace

void DeclarePlacedGraphicClasses() {
  auto& om = ObjectModel::Instance();
  om.Register<OutlineBoundsImpl>(kOutlineBoundsImpl, kHostPluginID);
  om.AddInToClass(kUtilsBoss, IID_IOUTLINEBOUNDS, kOutlineBoundsImpl, kHostPluginID);
}

}  // namespace host
