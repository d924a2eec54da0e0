#pragma once
// The document's place gun (on the document): the imported items waiting to
// be placed. The import command loads it, the place-item command takes its
// item out, the clear command empties it.
#include <vector>

#include "host/place/PlaceIDs.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

class IPlaceGun : public IPMUnknown {
 public:
  DECLARE_IID(IID_IPLACEGUN);
  virtual bool16 IsLoaded() const = 0;
  virtual int32 CountItems() const = 0;
  // kInvalidUID when empty.
  virtual UID GetFirstPlaceGunItemUID() const = 0;
  virtual std::vector<UID> GetItems() const = 0;

  // Used by the host's commands.
  virtual void AddItem(UID item) = 0;
  virtual void RemoveItem(UID item) = 0;
  virtual void Clear() = 0;
};
