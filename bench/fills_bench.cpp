// Applies each decorative fill, with its defaults and with the edge values
// that make it draw the most (smallest steps, large counts), to frames of one
// document and renders each frame's artwork, the way a page is drawn. Prints
// the median time per frame of applying and of drawing for every case, and
// the slowest case's drawing time per frame.
//
//   fills_bench [N]   (frames per case, default 5; frames of 288 by 144 points)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../app/HostSession.h"
#include "BenchSupport.h"
#include "ITslMgrData.h"
#include "ITslMgrPrivateUtils.h"
#include "ITslMgrUtils.h"
#include "LayoutHelper.h"
#include "TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/interp/Interpreter.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/PlacedGraphics.h"

namespace {

struct BenchCase {
  const char* fill;  // its English name
  std::vector<std::pair<int, const char*>> values;  // position, value
  const char* what;
};

const BenchCase kCases[] = {
    {"Waves", {}, "defaults"},
    {"Waves", {{1, "1"}, {3, "1"}}, "smallest wave length and line distance"},
    {"Dots", {}, "defaults"},
    {"Dots", {{1, "0.3"}, {2, "0.5"}}, "smallest gap"},
    {"Squares", {}, "defaults"},
    {"Squares", {{1, "30"}, {2, "0.5"}}, "smallest gap, large squares"},
    {"Triangles", {}, "defaults"},
    {"Triangles", {{2, "0.5"}}, "smallest gap"},
    {"Zip Code", {}, "defaults"},
    {"Zip Code", {{2, "1234"}}, "ZIP+4"},
    {"Random Lines", {}, "defaults"},
    {"Random Lines", {{3, "20000"}}, "20000 lines"},
    {"Weave", {}, "defaults"},
    {"Weave", {{1, "0.5"}, {2, "1"}}, "smallest weave size"},
    {"Weave", {{2, "200"}}, "200 lines"},
    {"Spirals", {}, "defaults"},
    {"Spirals", {{2, "999999"}, {3, "0.1"}}, "20000 shapes"},
    {"Concentric Circles", {}, "defaults"},
    {"Concentric Circles", {{1, "2000"}}, "2000 circles"},
    {"Wiggles", {}, "defaults"},
    {"Wiggles", {{1, "0.1"}}, "smallest size"},
    {"Sparkles", {}, "defaults"},
    {"Sparkles", {{1, "1"}}, "smallest size"},
    {"Random V's", {}, "defaults"},
    {"Random V's", {{1, "1"}, {2, "50"}}, "smallest size and gap"},
    {"Concentric Circles Grid", {}, "defaults"},
    {"Concentric Circles Grid", {{1, "1"}, {2, "1"}, {4, "1000"}}, "smallest cell, 1000 circles"},
};

std::string EmbeddedEPS(const UIDRef& frame) {
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  if (!hierarchy || hierarchy->GetChildCount() < 1) return "";
  std::string eps;
  if (!host::GetPlacedGraphicData(UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0)), &eps)) return "";
  return eps;
}

}  // namespace

int main(int argc, char** argv) {
  int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  host::test::TempFolders folders;
  tessaly::HostSession session;
  Utils<ITslMgrPrivateUtils> privateUtils;
  Utils<ITslMgrUtils> utils;
  if (!utils || !privateUtils) {
    std::fprintf(stderr, "fills_bench: the core plug-in is not loaded\n");
    return 1;
  }
  UIDRef doc = host::NewDocument();
  mossgate::LayoutHelper layout;
  UIDRef layer = bench::FirstLayer(doc);
  host::Interpreter& gs = host::Interpreter::Instance();
  gs.Run("");  // start-up is not counted per frame

  double slowest = 0;
  std::string slowestCase;
  int row = 0;
  for (const BenchCase& c : kCases) {
    PMString key(c.fill, PMString::kTranslated);
    if (privateUtils->FindPatternNameStringKey(&key) != kSuccess) {
      std::fprintf(stderr, "fills_bench: no fill is called %s\n", c.fill);
      return 1;
    }
    InterfacePtr<ITslMgrData> pattern(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    pattern->Set(key);
    std::map<PMString, PMString> values;
    for (auto const& [position, value] : c.values)
      values[*pattern->GetParamName(position)] = PMString(value, PMString::kNotTranslatable);
    std::vector<double> applyMs, drawMs;
    for (int i = 0; i < n; ++i, ++row) {
      UIDRef frame = layout.CreateRectangleFrame(layer, PMRect(0, row * 160.0, 288, row * 160.0 + 144));
      PMString error;
      auto t0 = std::chrono::steady_clock::now();
      ErrorCode r = utils->ApplyPattern(key, frame, values, &error);
      auto t1 = std::chrono::steady_clock::now();
      ErrorUtils::PMSetGlobalErrorCode(kSuccess);
      if (r != kSuccess) {
        std::fprintf(stderr, "fills_bench: %s (%s) failed: %s\n", c.fill, c.what, error.GetUTF8String().c_str());
        return 1;
      }
      std::string eps = EmbeddedEPS(frame);
      auto t2 = std::chrono::steady_clock::now();
      host::InterpreterResult drawn = gs.RenderEPS(eps, folders.File("fill.png"), 72);
      auto t3 = std::chrono::steady_clock::now();
      if (!drawn.ok) {
        std::fprintf(stderr, "fills_bench: drawing %s (%s) failed: %s\n", c.fill, c.what, drawn.errorMessage.c_str());
        return 1;
      }
      applyMs.push_back(bench::Millis(t0, t1));
      drawMs.push_back(bench::Millis(t2, t3));
    }
    double draw = bench::Median(drawMs);
    std::printf("%-24s %-40s apply %7.2f ms  draw %8.2f ms per frame\n", c.fill, c.what, bench::Median(applyMs), draw);
    if (draw > slowest) {
      slowest = draw;
      slowestCase = std::string(c.fill) + " (" + c.what + ")";
    }
  }
  std::printf("slowest fill: %s, %.2f ms per frame to draw (%d frames of 288 x 144 points each)\n", slowestCase.c_str(),
              slowest, n);
  host::CloseAllDocuments();
  return 0;
}
