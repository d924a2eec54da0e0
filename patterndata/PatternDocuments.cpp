/*
 * Answers questions about documents and swatches through one replaceable object: an installed one
 * if set, otherwise the default that asks the host.
 */
#include "patterndata/PatternDocuments.h"

#include "host/model/IDataBase.h"
#include "host/model/ISwatch.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"

namespace mossgate {

namespace {

// Documents and swatches as the host keeps them.
class HostPatternDocuments : public PatternDocuments {
 public:
  IDataBase* DataBaseOf(UIDRef const& item) const override { return item.GetDataBase(); }
  UID DefaultSwatch(IDataBase* db) const override {
    Utils<ISwatchUtils> swatches;
    return swatches ? swatches->GetDefaultSwatchUID(db) : kInvalidUID;
  }
  // Both outputs are written just before returning true; on a false return they keep the caller's
  // earlier values.
  bool GetColorData(IDataBase* db, UID swatch, int32* colorSpace, std::vector<PMReal>* components) const override {
    if (!db || swatch == kInvalidUID) return false;
    InterfacePtr<IColorData> color(db, swatch, IColorData::kDefaultIID);
    if (!color) return false;
    *colorSpace = color->GetColorSpace();
    *components = color->GetColorData();
    return true;
  }
};

HostPatternDocuments gHostDocuments;
PatternDocuments* gDocuments = nullptr;

}  // namespace

PatternDocuments* GetPatternDocuments() { return gDocuments ? gDocuments : &gHostDocuments; }
// Null brings the host's object back. The pointer is kept, not owned, so an installed object must
// outlive its use.
void SetPatternDocuments(PatternDocuments* documents) { gDocuments = documents; }

}  // namespace mossgate
