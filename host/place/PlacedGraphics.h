#pragma once
// What placed graphics draw: their PostScript, their outline bounds, and
// pictures of them.
#include <filesystem>
#include <string>

#include "host/place/PlaceIDs.h"
#include "host/base/Geometry.h"
#include "host/base/PMString.h"
#include "host/interp/Interpreter.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

// On the utils boss: the bounds of what a placed EPS graphic draws, measured
// by the interpreter, in the coordinates of the graphic's own box (its
// top-left corner is 0,0, y grows downwards; the item's transformation is
// not applied).
class IOutlineBounds : public IPMUnknown {
 public:
  DECLARE_IID(IID_IOUTLINEBOUNDS);
  // *bounds written; a failure saying why, *bounds untouched, when the item
  // is no placed graphic, its file cannot be had, the interpreter fails or
  // nothing is drawn.
  virtual HostResult GetPlacedGraphicBounds(const UIDRef& graphic, PMRect* bounds) const = 0;
};

namespace host {

// The file of a placed graphic: the bytes kept in the document when its link
// is embedded (or it has no link), else the linked file read from disk.
// Fails with a message when there is none.
HOST_API HostResult GetPlacedGraphicData(const UIDRef& graphic, std::string* data);

// Renders a placed EPS graphic's box (its own size), widened by marginPoints
// on every side, on white into a PNG file at a resolution. Fails like
// Interpreter::RenderEPS, or with "nographic" when the item is no placed
// graphic or its file cannot be had.
HOST_API InterpreterResult RenderPlacedGraphic(const UIDRef& graphic, const std::filesystem::path& png, double dpi,
                                               double marginPoints = 0, bool gray = false);
// The same for the graphic a frame holds (its first child).
HOST_API InterpreterResult RenderFrame(const UIDRef& frame, const std::filesystem::path& png, double dpi,
                                       double marginPoints = 0, bool gray = false);

}  // namespace host
