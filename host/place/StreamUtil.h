#pragma once
// Streams on files.
#include <fstream>

#include "host/base/IDFile.h"
#include "host/model/IPMStream.h"

enum StreamState : int32 { kStreamStateGood = 0, kStreamStateEOF = 1, kStreamStateFailure = 2 };

// Open modes of a write stream.
enum : int32 {
  kOpenOut = 1,    // write (always implied)
  kOpenTrunc = 2,  // make the file or empty it
  kOpenApp = 4,    // append to what the file holds
};

// A stream that writes to a file between Open and Close. Made by StreamUtil;
// Release deletes it (closing it first).
class HOST_API IPMFileStream : public IPMStream {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;
  // Good while the file is open and every write so far went to it.
  virtual StreamState GetStreamState() const = 0;
  virtual void Release() = 0;
};

namespace StreamUtil {
// A write stream on a file (not yet open); nullptr for an empty path or a
// folder. File type and creator are kept for the caller's sake: this
// platform's files have none.
HOST_API IPMFileStream* CreateFileStreamWrite(const IDFile& file, int32 mode = kOpenOut | kOpenTrunc,
                                              uint32 fileType = 0, uint32 creator = 0);
}  // namespace StreamUtil
