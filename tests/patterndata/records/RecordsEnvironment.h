#pragma once
// The shipped plug-ins, loaded for the whole program (the harness's fixture),
// and small fakes for what the records reach where a test must choose the
// answer: documents and swatches, and the core's pattern store.
#include <cstdint>
#include <map>
#include <vector>

#include "patterndata/PatternDocuments.h"
#include "values/TslMgrPatternData.h"
#include "host/model/UIDRef.h"

namespace records_test {

// An opaque database handle; never dereferenced.
inline IDataBase* FakeDataBase() { return reinterpret_cast<IDataBase*>(std::uintptr_t{0x1000}); }

struct FakeDocuments : mossgate::PatternDocuments {
  UID defaultSwatch = 17;
  bool hasColorData = true;
  int32 colorSpace = mossgate::kCMYKColorSpace;
  std::vector<PMReal> components{0, 0, 0, 1};
  int defaultSwatchAsked = 0;

  IDataBase* DataBaseOf(UIDRef const& item) const override { return item.GetDataBase(); }
  UID DefaultSwatch(IDataBase*) const override {
    ++const_cast<FakeDocuments*>(this)->defaultSwatchAsked;
    return defaultSwatch;
  }
  bool GetColorData(IDataBase*, UID, int32* space, std::vector<PMReal>* comps) const override {
    if (!hasColorData) return false;
    *space = colorSpace;
    *comps = components;
    return true;
  }
};

// The patterns the fake ITslMgrDataAccessor offers.
std::vector<TslMgrPatternData>& FakeStorePatterns();

}  // namespace records_test
