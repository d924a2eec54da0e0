// Applies one pattern to N frames of one document, each with its own data,
// the way `tessaly apply --set` does (the values go into the pattern, one
// link, one undo step per frame), then regenerates them all (ROUNDS times,
// every frame in turn). Prints the median time per frame of each phase, the
// interpreter jobs and bytes sent per apply, the peak memory and what the
// document and its undo history hold per frame. Beside them the floor: the interpreter's own time for the
// last frame's EPS (the library already loaded, as for an apply; no job round
// trip), and the ratios of apply and regenerate to it, measured in this run.
//
//   apply_bench [PATTERN] [N] [DATA-PARAMETER] [ROUNDS]
//   (defaults: "Barcode EAN-13", 200, parameter 1, 1; the data counts up from 590123412345)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/HostSession.h"
#include "bench/BenchSupport.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "patterndata/LayoutHelper.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/interp/Interpreter.h"
#include "host/model/DataBase.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace {

std::string Text(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s.GetUTF8String();
}

// Why a frame failed: the message the apply gave, and the failing step's own
// (the interpreter's, the placing's) when it says more.
std::string FailureText(PMString const& message) {
  std::string const given = Text(message.IsEmpty() ? ErrorUtils::PMGetGlobalErrorString() : message);
  std::string const cause = Text(ErrorUtils::PMGetLastFailureString());
  if (given.empty()) return cause.empty() ? std::string("no message was given") : cause;
  return cause.empty() || cause == given ? given : given + " (" + cause + ")";
}

double PeakKiB() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss);
}

}  // namespace

int main(int argc, char** argv) {
  std::string name = argc > 1 ? argv[1] : "Barcode EAN-13";
  int n = argc > 2 ? std::atoi(argv[2]) : 200;
  int param = argc > 3 ? std::atoi(argv[3]) : 1;
  // Regenerating every frame that many times gives a small document's median
  // as many samples, and as long a stretch of the machine's time, as a large one's.
  int rounds = argc > 4 ? std::atoi(argv[4]) : 1;
  if (n < 1) n = 1;
  if (rounds < 1) rounds = 1;
  harness::FreshFolders folders;
  tessaly::HostSession session;

  PMString key(name, PMString::kTranslated);
  Utils<ITslMgrPrivateUtils> privateUtils;
  if (!privateUtils || privateUtils->FindPatternNameStringKey(&key) != kSuccess) key = PMString(name);
  Utils<ITslMgrUtils> utils;
  InterfacePtr<ITslMgrData> pattern(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
  if (!utils || !pattern) {
    std::fprintf(stderr, "apply_bench: the core plug-in is not loaded\n");
    return 1;
  }
  pattern->Set(key);
  const PMString* paramName = param >= 1 && param <= pattern->GetNumberOfParams() &&
                                      pattern->GetParamType(param) == ITslMgrData::kTextParam
                                  ? pattern->GetParamName(param)
                                  : nullptr;

  UIDRef doc = host::NewDocument();
  IDataBase* db = doc.GetDataBase();
  mossgate::LayoutHelper layout;
  UIDRef layer = bench::FirstLayer(doc);

  // One apply first, so that start-up costs (the interpreter, fonts) are not counted per frame.
  UIDRef warm = layout.CreateRectangleFrame(layer, PMRect(-200, 0, -56, 72));
  if (utils->ApplyPattern(key, warm, std::map<PMString, PMString>{}, nullptr) != kSuccess) {
    std::fprintf(stderr, "apply_bench: %s cannot be applied\n", name.c_str());
    return 1;
  }
  host::UndoHistory* history = host::GetUndoHistory(db);
  const double baseKiB = PeakKiB();
  const auto countsBefore = host::Interpreter::Instance().GetCounts();

  std::vector<UIDRef> frames;
  std::vector<double> applyMs, regenerateMs;
  for (int i = 0; i < n; ++i) {
    UIDRef frame = layout.CreateRectangleFrame(layer, PMRect(0, i * 80.0, 144, i * 80.0 + 72));
    std::map<PMString, PMString> values;
    if (paramName) values[*paramName] = PMString(std::to_string(590123412345LL + i), PMString::kNotTranslatable);
    PMString error;
    auto t0 = std::chrono::steady_clock::now();
    ErrorCode r = utils->ApplyPattern(key, frame, values, &error);
    auto t1 = std::chrono::steady_clock::now();
    if (r != kSuccess) {
      std::fprintf(stderr, "apply_bench: frame %d failed (%d): %s\n", i, r, FailureText(error).c_str());
      return 1;
    }
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    applyMs.push_back(bench::Millis(t0, t1));
    frames.push_back(frame);
  }
  const auto countsApplied = host::Interpreter::Instance().GetCounts();
  const double appliedKiB = PeakKiB();
  const size_t historyBytes = history ? history->MemoryBytes() : 0;
  const int32 undoSteps = history ? history->UndoCount() : 0;

  for (int round = 0; round < rounds; ++round) {
    for (const UIDRef& frame : frames) {
      InterfacePtr<ITslMgrData> stored(frame, IID_ITSLMGRDATA);
      auto t0 = std::chrono::steady_clock::now();
      ErrorCode r = utils->MakePatternLink(UIDList(frame), stored, 0);
      auto t1 = std::chrono::steady_clock::now();
      if (r != kSuccess) {
        std::fprintf(stderr, "apply_bench: regenerating frame %u failed (%d): %s\n", frame.GetUID(), r,
                     FailureText(PMString()).c_str());
        return 1;
      }
      regenerateMs.push_back(bench::Millis(t0, t1));
    }
  }
  // The floor: what the interpreter itself takes for the symbol an apply makes.
  std::string eps;
  {
    InterfacePtr<IHierarchy> h(frames.back(), IID_IHIERARCHY);
    InterfacePtr<IGraphicItemData> g(db, h && h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID,
                                     IID_IGRAPHICITEMDATA);
    if (g) eps = g->GetBytes().String();
  }
  // One job runs the symbol once, another 101 times (each in its own save):
  // their difference over 100 is the interpreter's own time per symbol, without
  // what a job's round trip costs.
  auto timeJob = [&](int times, double* ms) {
    const std::string job = "/tslbenchsymbol {\n" + eps + "\n} def\n" + std::to_string(times) +
                            " { save /showpage {} def tslbenchsymbol restore } repeat\n";
    auto t0 = std::chrono::steady_clock::now();
    host::InterpreterResult r = host::Interpreter::Instance().Run(job);
    *ms = bench::Millis(t0, std::chrono::steady_clock::now());
    if (!r.ok) std::fprintf(stderr, "apply_bench: running the frame's EPS alone failed: %s\n", r.errorMessage.c_str());
    return r.ok;
  };
  std::vector<double> floorMs;
  for (int i = 0; !eps.empty() && i < 7; ++i) {
    double once = 0, many = 0;
    if (!timeJob(1, &once) || !timeJob(101, &many)) return 1;
    floorMs.push_back((many - once) / 100);
  }
  const double floor = bench::Median(floorMs);
  // The same EPS checked alone, one job each, back to back: the floor plus
  // one job's round trip and an interpreter that starts each run cold.
  std::vector<double> checkMs;
  for (int i = 0; !eps.empty() && i < 200; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    if (!host::Interpreter::Instance().RunEPS(eps).ok) return 1;
    checkMs.push_back(bench::Millis(t0, std::chrono::steady_clock::now()));
  }
  std::printf("%s, %d frames\n", name.c_str(), n);
  std::printf("apply (pattern with its data): median %.3f ms per frame\n", bench::Median(applyMs));
  std::printf("regenerate:                    median %.3f ms per frame\n", bench::Median(regenerateMs));
  if (floor > 0) {
    std::printf("floor (the interpreter runs the EPS, in its own save): median %.3f ms per symbol\n", floor);
    std::printf("one check job of the EPS alone:                        median %.3f ms (%.1f x the floor)\n",
                bench::Median(checkMs), bench::Median(checkMs) / floor);
    std::printf("apply / floor: %.1f; regenerate / floor: %.1f\n", bench::Median(applyMs) / floor,
                bench::Median(regenerateMs) / floor);
  }
  std::printf("interpreter per apply:         %.2f jobs, %.0f bytes sent\n",
              double(countsApplied.jobs - countsBefore.jobs) / n,
              double(countsApplied.bytesSent - countsBefore.bytesSent) / n);
  std::printf("memory after %d undoable applies: %.1f KiB per frame (peak %.1f MiB); undo history %d steps, %.1f KiB\n",
              n, (appliedKiB - baseKiB) / n, appliedKiB / 1024.0, undoSteps, historyBytes / 1024.0);
  std::printf("peak memory: %.1f MiB\n", PeakKiB() / 1024.0);
  host::CloseAllDocuments();
  return 0;
}
