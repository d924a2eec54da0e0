#pragma once
// What the pattern records need of documents and swatches: the database of a
// page item, a database's default swatch and a swatch's colour data. The
// host's documents serve unless a test installs its own.
#include <vector>

#include "host/base/PMReal.h"
#include "host/model/IPMStream.h"

class IDataBase;
class UIDRef;

namespace mossgate {

// The host's code of the CMYK colour space.
constexpr int32 kCMYKColorSpace = 6;

class PatternDocuments {
 public:
  virtual ~PatternDocuments() = default;
  virtual IDataBase* DataBaseOf(UIDRef const& item) const = 0;
  // The swatch the host gives colour parameters without one.
  virtual UID DefaultSwatch(IDataBase* db) const = 0;
  // False when the swatch has no colour data.
  virtual bool GetColorData(IDataBase* db, UID swatch, int32* colorSpace, std::vector<PMReal>* components) const = 0;
};

// The access in use: the installed one, else the host's documents.
PatternDocuments* GetPatternDocuments();
void SetPatternDocuments(PatternDocuments* documents);

}  // namespace mossgate
