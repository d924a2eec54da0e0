#pragma once
// Transformations of page items.
#include <vector>

#include "host/place/PlaceIDs.h"
#include "host/base/Geometry.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

// The transformation of a placed graphic (EPS and image items): its own box
// (inner bounds: the box of the file, top-left 0,0, y downwards) and the
// matrix from that box to page coordinates. Its IGeometry bounding box is the
// inner bounds through the matrix.
class IItemTransform : public IPMUnknown {
 public:
  DECLARE_IID(IID_IITEMTRANSFORM);
  virtual PMRect GetInnerBounds() const = 0;
  virtual PMMatrix GetInnerToPage() const = 0;
  // Sets both and the item's bounding box.
  virtual void Set(const PMRect& inner, const PMMatrix& innerToPage) = 0;
};

// On the utils boss.
class IGeometryUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_IGEOMETRYUTILS);
  // One point (x scale, y scale) per item of the list, in its order: the
  // scale of a placed graphic's matrix, 1, 1 for other items. 1 when an item
  // does not exist (scales is then left as it was).
  virtual ErrorCode GetItemsScale(const UIDList& items, std::vector<PMPoint>* scales) const = 0;
  // Transforms the items by the linear part of a matrix about each item's
  // top-left corner (the corner stays where it is), by a command (one undo
  // step at top level). Items other than placed graphics have their bounding
  // box scaled. The command's result.
  virtual ErrorCode TransformItems(const UIDList& items, const PMMatrix& m) const = 0;
};

// The data of the host's transform command (kTransformItemsCmdBoss), whose
// item list holds the items.
class ITransformCmdData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITRANSFORMCMDDATA);
  virtual void Set(const PMMatrix& m) = 0;
  virtual const PMMatrix& GetMatrix() const = 0;
};
