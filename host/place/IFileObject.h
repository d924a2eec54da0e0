#pragma once
// The host's file object (class kFileObjectBoss): names one file and deletes it.
#include "host/place/PlaceIDs.h"
#include "host/base/IDFile.h"
#include "host/objects/IPMUnknown.h"

class IFileObject : public IPMUnknown {
 public:
  DECLARE_IID(IID_IFILEOBJECT);
  // 0 when the path names a file (existing or not); 1 for an empty path or
  // a folder, which the object never takes.
  virtual ErrorCode SetSysFile(const IDFile& file) = 0;
  virtual const IDFile& GetSysFile() const = 0;
  virtual bool16 Exists() const = 0;
  // 0 when the file is gone afterwards (also when there was none); 1 when
  // no file was accepted or it cannot be removed.
  virtual ErrorCode Delete() = 0;
};
