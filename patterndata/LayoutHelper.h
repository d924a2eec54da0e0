#pragma once
// Layout work of the pattern records: placing a file into a frame, and the
// temporary frame that measuring a pattern uses.
#include "host/base/Geometry.h"
#include "host/base/IDFile.h"
#include "host/model/UIDRef.h"

class IPlaceGun;

namespace mossgate {

class LayoutHelper {
 public:
  virtual ~LayoutHelper() = default;
  // Imports the file into the document's place gun, places it into the frame
  // (in place of what the frame held) and empties the place gun again. 0 when
  // placed.
  [[nodiscard]] ErrorCode PlaceFileIntoSplineItem(const IDFile& file, const UIDRef& frame, short allowTextFrame) const;
  [[nodiscard]] ErrorCode unloadPlaceGun(IPlaceGun* placeGun) const;
  // A new rectangle frame under a parent; the nil reference when none was made.
  UIDRef CreateRectangleFrame(const UIDRef& parent, const PMRect& rect) const;
  // The spread's layer for the document layer at an index; nil when any object is missing.
  UIDRef GetSpreadLayerRef(const UIDRef& spread, int layerIndex, short flag) const;
};

class DeleteHelper {
 public:
  virtual ~DeleteHelper() = default;
  [[nodiscard]] ErrorCode DeleteGraphicFrame(const UIDRef& frame) const;
};

}  // namespace mossgate
