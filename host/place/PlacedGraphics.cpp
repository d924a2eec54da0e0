// What placed graphics draw: their file, outline bounds and pictures.
#include "host/place/PlacedGraphics.h"

#include "host/place/FileBytes.h"
#include "host/place/FileUtils.h"
#include "host/place/ILinks.h"
#include "host/place/PlaceClasses.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {

namespace {

// Makes a result for failures found before the interpreter is called, with a fixed error name that
// callers can test for.
InterpreterResult NoGraphic(const std::string& why) {
  InterpreterResult r;
  r.errorName = "nographic";
  r.errorMessage = why;
  return r;
}

}  // namespace

// The link's state decides where the bytes come from. A null data pointer is allowed and turns the
// call into a check that the bytes can be had.
HostResult GetPlacedGraphicData(const UIDRef& graphic, std::string* data) {
  InterfacePtr<IGraphicItemData> item(graphic, IID_IGRAPHICITEMDATA);
  if (!item) return HostResult::Failure("The item is not a placed graphic");
  IDataBase* db = graphic.GetDataBase();
  InterfacePtr<ILinkManager> mgr(db, db->GetRootUID(), IID_ILINKMANAGER);
  UIDList links;
  if (mgr) mgr->QueryLinksByObjectUID(graphic.GetUID(), links);
  // Only the first link counts. With no manager or no link this ends in a null resource, which
  // leads to the bytes kept in the item.
  InterfacePtr<ILink> link(links.IsEmpty() ? UIDRef::gNull : links.GetRef(0), IID_ILINK);
  InterfacePtr<ILinkResource> res(link ? link->QueryResource() : nullptr);
  if (!res || res->GetState() != ILinkResource::kLinked) {
    const auto& b = item->GetBytes();
    if (b.empty()) return HostResult::Failure("The placed graphic holds no file");
    if (data) *data = b.String();
    return {};
  }
  std::filesystem::path file;
  if (!URIToFile(res->GetURI(), &file) || FileUtils::IsDirectory(file))
    return HostResult::Failure("The link \"" + res->GetURI().GetURI() + "\" names no file");
  // Takes the same database, item and file that ImportCmd passes to RememberImport.
  std::shared_ptr<const std::string> bytes = place::ReadImportedFile(db, graphic.GetUID(), file);
  if (!bytes) return HostResult::Failure("The linked file \"" + file.string() + "\" cannot be read");
  if (data) *data = *bytes;
  return {};
}

InterpreterResult RenderPlacedGraphic(const UIDRef& graphic, const std::filesystem::path& png, double dpi, double margin,
                                      bool gray) {
  std::string eps;
  // Passes on the reason why the data could not be had, under the "nographic" name.
  if (HostResult had = GetPlacedGraphicData(graphic, &eps); !had) return NoGraphic(had.Text());
  return Interpreter::Instance().RenderEPS(eps, png, dpi, margin, gray);
}

InterpreterResult RenderFrame(const UIDRef& frame, const std::filesystem::path& png, double dpi, double margin,
                              bool gray) {
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  // Looks at child 0 alone, which is where PlaceItemInFrameCmd puts the content.
  if (!h || h->GetChildCount() == 0) return NoGraphic("The frame holds no graphic");
  return RenderPlacedGraphic(UIDRef(frame.GetDataBase(), h->GetChildUID(0)), png, dpi, margin, gray);
}

namespace {

// Measures by running the graphic's data through the interpreter, so the result is what is drawn,
// not what the file's bounding box claims.
class OutlineBoundsImpl : public CPMUnknown<IOutlineBounds> {
 public:
  using CPMUnknown::CPMUnknown;
  HostResult GetPlacedGraphicBounds(const UIDRef& graphic, PMRect* bounds) const override {
    if (!bounds) return HostResult::Failure("No place for the bounds was given");
    std::string eps;
    if (HostResult had = GetPlacedGraphicData(graphic, &eps); !had) return had;
    // Measured into a local first, so that *bounds stays as it was if the run fails or draws
    // nothing.
    PMRect measured;
    bool empty = false;
    if (HostResult measuring = Interpreter::Instance().MeasureEPS(eps, &measured, &empty).Status(); !measuring)
      return measuring;
    // A run can succeed without drawing, and there is then no box to report, so this counts as a
    // failure.
    if (empty) return HostResult::Failure("The placed graphic draws nothing");
    *bounds = measured;
    return {};
  }
};

}  // namespace

// Adds the bounds interface to the utils class, so callers reach it there and not on the graphic,
// which they pass as an argument.
void DeclarePlacedGraphicClasses() {
  auto& om = ObjectModel::Instance();
  om.Register<OutlineBoundsImpl>(kOutlineBoundsImpl, kHostPluginID);
  om.AddInToClass(kUtilsBoss, IID_IOUTLINEBOUNDS, kOutlineBoundsImpl, kHostPluginID);
}

}  // namespace host
