#pragma once
// What the benchmarks share: timing and the layer of a new document that
// their frames go on.
#include <algorithm>
#include <chrono>
#include <vector>

#include "patterndata/LayoutHelper.h"
#include "host/model/IDocument.h"
#include "host/model/ModelIDs.h"
#include "host/objects/InterfacePtr.h"

namespace bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline double Millis(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The first layer of the document's first spread.
inline UIDRef FirstLayer(const UIDRef& doc) {
  InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
  InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
  if (!spreads || spreads->GetSpreadCount() < 1) return UIDRef();
  mossgate::LayoutHelper layout;
  return layout.GetSpreadLayerRef(UIDRef(doc.GetDataBase(), spreads->GetNthSpreadUID(0)), 1, 0);
}

}  // namespace bench
