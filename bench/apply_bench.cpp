// Applies one pattern to N frames of one document through the selection
// suite, each with its own data, then regenerates them all; prints the median
// time per frame of each phase and the peak memory.
//
//   apply_bench [PATTERN] [N] [DATA-PARAMETER]
//   (defaults: "Barcode EAN-13", 200, parameter 1; the data counts up from 590123412345)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../app/HostSession.h"
#include "ITslMgrData.h"
#include "ITslMgrPrivateUtils.h"
#include "ITslMgrSuite.h"
#include "ITslMgrUtils.h"
#include "LayoutHelper.h"
#include "TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/ISelection.h"
#include "host/model/ModelIDs.h"
#include "host/model/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Millis(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string name = argc > 1 ? argv[1] : "Barcode EAN-13";
  int n = argc > 2 ? std::atoi(argv[2]) : 200;
  int param = argc > 3 ? std::atoi(argv[3]) : 1;
  host::test::TempFolders folders;
  tessaly::HostSession session;

  PMString key(name, PMString::kTranslated);
  Utils<ITslMgrPrivateUtils> privateUtils;
  if (!privateUtils || privateUtils->FindPatternNameStringKey(&key) != kSuccess) key = PMString(name);

  UIDRef doc = host::NewDocument();
  IDataBase* db = doc.GetDataBase();
  InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
  InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
  mossgate::LayoutHelper layout;
  UIDRef layer = layout.GetSpreadLayerRef(UIDRef(db, spreads->GetNthSpreadUID(0)), 1, 0);

  std::vector<UIDRef> frames;
  std::vector<double> applyMs, regenerateMs;
  for (int i = 0; i < n; ++i) {
    UIDRef frame = layout.CreateRectangleFrame(layer, PMRect(0, i * 80.0, 144, i * 80.0 + 72));
    host::SelectItems(UIDList(frame));
    InterfacePtr<ITslMgrSuite> suite(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
    InterfacePtr<ITslMgrData> pattern(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    if (!suite || !pattern) {
      std::fprintf(stderr, "apply_bench: the core plug-in is not loaded\n");
      return 1;
    }
    pattern->Set(key);
    auto t0 = std::chrono::steady_clock::now();
    ErrorCode r = suite->PatternSelection(pattern, kFalse);
    if (r == kSuccess) {
      std::string data = std::to_string(590123412345LL + i);
      InterfacePtr<ITslMgrData> stored(frame, IID_ITSLMGRDATA);
      if (stored && param >= 1 && param <= stored->GetNumberOfParams() &&
          stored->GetParamType(param) == ITslMgrData::kTextParam)
        r = suite->SetParamSelection(ITslMgrData::kTextParam, param, PMString(data, PMString::kNotTranslatable),
                                     nullptr, nullptr);
    }
    auto t1 = std::chrono::steady_clock::now();
    if (r != kSuccess) {
      std::fprintf(stderr, "apply_bench: frame %d failed (%d)\n", i, r);
      return 1;
    }
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    applyMs.push_back(Millis(t0, t1));
    frames.push_back(frame);
  }
  Utils<ITslMgrUtils> utils;
  for (const UIDRef& frame : frames) {
    InterfacePtr<ITslMgrData> stored(frame, IID_ITSLMGRDATA);
    auto t0 = std::chrono::steady_clock::now();
    ErrorCode r = utils->MakePatternLink(UIDList(frame), stored, 0);
    auto t1 = std::chrono::steady_clock::now();
    if (r != kSuccess) {
      std::fprintf(stderr, "apply_bench: regenerating frame %u failed (%d)\n", frame.GetUID(), r);
      return 1;
    }
    regenerateMs.push_back(Millis(t0, t1));
  }
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s, %d frames\n", name.c_str(), n);
  std::printf("apply (pattern and its data): median %.2f ms per frame\n", Median(applyMs));
  std::printf("regenerate:                   median %.2f ms per frame\n", Median(regenerateMs));
  std::printf("peak memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
  host::CloseAllDocuments();
  return 0;
}
