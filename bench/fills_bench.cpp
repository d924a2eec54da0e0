// Applies each fill, with its defaults and at the heaviest values it accepts
// (the smallest step or the largest size or count that the drawing check
// lets through, found by bisection), to frames of one document and renders
// each frame's artwork at 72 and at 300 dpi, the way a page is drawn and the
// way `tessaly apply --png` draws it. Prints the median time per frame of
// applying and of drawing at each resolution for every case, and the slowest
// accepted case at each resolution.
//
//   fills_bench [N]   (frames per case, default 3)
#include <algorithm>
#include <chrono>
#include <cmath>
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
#include "host/base/ErrorUtils.h"
#include "host/interp/Interpreter.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/PlacedGraphics.h"

namespace {

// One row of the benchmark table. The members after what have default initializers, so a short row
// runs on a 288 by 144 frame with no search. A row with pushed set must also give light and heavy,
// since the search starts from both ends.
struct BenchCase {
  const char* fill;  // its English name
  // Positions count from 1 and are turned into parameter names through GetParamName. Parameters
  // not listed here never enter the map handed to ApplyPattern, so a "defaults" row passes an
  // empty one.
  std::vector<std::pair<int, const char*>> values;  // position, value
  const char* what;
  double width = 288, height = 144;
  // When set: the parameter pushed to the heaviest value accepted, between
  // light and heavy (a step gets smaller, a size or count larger).
  int pushed = 0;
  // Both must be above zero, because the search takes the square root of their product. Heavy may
  // lie below light (50 down to 1 for a distance) or above it (500 up to 1000000 for a count).
  double light = 0, heavy = 0;
};

// Rows are filled by position. In the second one, parameter 1 is fixed at "1" and parameter 3 is
// pushed from 50 towards 1 on a 288 by 144 frame.
const BenchCase kCases[] = {
    {"Waves", {}, "defaults"},
    {"Waves", {{1, "1"}}, "smallest line distance accepted, wave length 1", 288, 144, 3, 50, 1},
    {"Waves", {{1, "10"}}, "smallest line distance accepted, wave length 10", 2000, 2000, 3, 200, 1},
    {"Dots", {}, "defaults"},
    {"Dots", {}, "defaults", 2000, 2000},
    {"Dots", {}, "smallest gap accepted", 288, 144, 2, 25, 0.5},
    {"Dots", {{2, "20"}}, "largest dots accepted at gap 20", 2000, 2000, 1, 10, 1000},
    {"Squares", {}, "defaults"},
    {"Squares", {{1, "30"}}, "smallest gap accepted, 30-point squares", 288, 144, 2, 24, 0.5},
    {"Squares", {{1, "30"}}, "smallest gap accepted, 30-point squares", 2000, 2000, 2, 100, 0.5},
    {"Triangles", {}, "defaults"},
    {"Triangles", {}, "smallest gap accepted", 2000, 2000, 2, 15, 0.5},
    {"Zip Code", {}, "defaults"},
    {"Zip Code", {{2, "1234"}}, "ZIP+4"},
    {"Random Lines", {}, "defaults"},
    {"Random Lines", {}, "most lines accepted", 288, 144, 3, 500, 1000000},
    {"Random Lines", {{4, "20"}}, "most 20-point lines accepted", 2000, 2000, 3, 500, 1000000},
    {"Weave", {}, "defaults"},
    {"Weave", {{2, "1"}}, "smallest weave size accepted", 2000, 2000, 1, 30, 0.5},
    {"Weave", {}, "most lines accepted", 288, 144, 2, 6, 1000000},
    {"Spirals", {}, "defaults"},
    {"Spirals", {{2, "999999"}, {3, "0.1"}}, "20000 shapes, largest accepted", 2000, 2000, 7, 5, 10000},
    {"Concentric Circles", {}, "defaults"},
    {"Concentric Circles", {}, "most circles accepted", 2000, 2000, 1, 10, 1000000},
    {"Wiggles", {}, "defaults"},
    {"Wiggles", {}, "smallest size accepted", 2000, 2000, 1, 8, 0.1},
    {"Sparkles", {}, "defaults"},
    {"Sparkles", {}, "smallest size accepted", 2000, 2000, 1, 6, 1},
    {"Random V's", {}, "defaults"},
    {"Random V's", {{2, "200"}}, "smallest V size accepted at 200%", 2000, 2000, 1, 40, 1},
    {"Concentric Circles Grid", {}, "defaults"},
    {"Concentric Circles Grid", {{4, "1000"}}, "smallest distance accepted, 1000 circles", 2000, 2000, 2, 50, 1},
    {"Crosses", {}, "defaults"},
    {"Crosses", {}, "smallest gap accepted", 2000, 2000, 2, 15, 0.5},
    {"Lines", {}, "defaults"},
    {"Lines", {{3, "3"}}, "smallest distance accepted, 3 iterations", 2000, 2000, 1, 50, 0.1},
    {"Scallops", {}, "defaults"},
    {"Scallops", {}, "smallest size accepted", 2000, 2000, 2, 20, 0.5},
};

// Reads the artwork back from the frame's first child in the hierarchy. An empty string means that
// there is no child or that it yields no placed graphic data.
std::string EmbeddedEPS(const UIDRef& frame) {
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  if (!hierarchy || hierarchy->GetChildCount() < 1) return "";
  std::string eps;
  if (!host::GetPlacedGraphicData(UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0)), &eps)) return "";
  return eps;
}


// Holds what stays the same from frame to frame, plus y, the top of the next frame. The search and
// the timed runs share one instance, so their frames all go down the same layer without
// overlapping.
struct Bench {
  mossgate::LayoutHelper layout;
  UIDRef layer;
  Utils<ITslMgrUtils> utils;
  double y = 0;

  // Applies the values to a new frame; false with the message when they are refused.
  bool Apply(const PMString& key, const std::map<PMString, PMString>& values, double w, double h, UIDRef* frame,
             std::string* why, double* ms) {
    *frame = layout.CreateRectangleFrame(layer, PMRect(0, y, w, y + h));
    // Moves on before the outcome is known, so a refused frame keeps its place too. With 144-point
    // frames the tops are 0, 160, 320.
    y += h + 16;
    PMString error;
    // The clock starts after the frame exists, so creating it is not part of the apply time.
    auto t0 = std::chrono::steady_clock::now();
    ErrorCode r = utils->ApplyPattern(key, *frame, values, &error);
    *ms = bench::Millis(t0, std::chrono::steady_clock::now());
    // A refusal is an ordinary answer during the search, so the global error code is put back to
    // success before the next frame is made.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    if (r == kSuccess) return true;
    if (error.IsTranslatable()) error.Translate();
    *why = error.GetUTF8String();
    return false;
  }
};

// Four significant digits, so 70.7107 becomes "70.71". The same text goes into the search, the
// timed runs and the label, which means the value timed is exactly the one that was accepted.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", v);
  return text;
}

}  // namespace

// An unknown fill, a refused starting or fixed value, or a failed drawing ends the run with status
// 1. Rows already printed by then remain valid results.
int main(int argc, char** argv) {
  // atoi gives 0 for text that is no number, and max lifts that to 1, so each median has at least
  // one sample.
  int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  // Objects are destroyed in reverse order, so the folders outlive the session, and the session
  // outlives the utility interfaces obtained after it.
  harness::FreshFolders folders;
  tessaly::HostSession session;
  Utils<ITslMgrPrivateUtils> privateUtils;
  Bench b;
  if (!b.utils || !privateUtils) {
    std::fprintf(stderr, "fills_bench: the core plug-in is not loaded\n");
    return 1;
  }
  UIDRef doc = host::NewDocument();
  b.layer = bench::FirstLayer(doc);
  host::Interpreter& gs = host::Interpreter::Instance();
  gs.Run("");  // start-up is not counted per frame

  const double kDpis[2] = {72, 300};
  double slowest[2] = {0, 0};
  std::string slowestCase[2];
  for (const BenchCase& c : kCases) {
    PMString key(c.fill, PMString::kTranslated);
    // Replaces the English name in key with the pattern's string key, which both Set and
    // ApplyPattern below are given.
    if (privateUtils->FindPatternNameStringKey(&key) != kSuccess) {
      std::fprintf(stderr, "fills_bench: no fill is called %s\n", c.fill);
      return 1;
    }
    // Serves only to look up parameter names and types. The frames get their values through
    // ApplyPattern.
    InterfacePtr<ITslMgrData> pattern(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    pattern->Set(key);
    std::map<PMString, PMString> values;
    for (auto const& [position, value] : c.values)
      values[*pattern->GetParamName(position)] = PMString(value, PMString::kNotTranslatable);
    std::string what = c.what;
    if (c.pushed) {
      // Bisection in ratio between the lightest value (accepted) and the heaviest.
      const PMString name = *pattern->GetParamName(c.pushed);
      // An integer parameter may only be tried with whole numbers, so the midpoints are rounded
      // for it.
      const bool whole = pattern->GetParamType(c.pushed) == ITslMgrData::kIntegerParam;
      // From the second probe on, ok holds an accepted value and bad a refused one. The search
      // depends on this and only moves the two closer together.
      double ok = c.light, bad = c.heavy;
      // Each probe applies the fill to a new frame and leaves its own value in the map, whether
      // accepted or refused. Its time is thrown away.
      auto accepted = [&](double v) {
        values[name] = PMString(Number(v), PMString::kNotTranslatable);
        UIDRef frame;
        std::string why;
        double ms = 0;
        return b.Apply(key, values, c.width, c.height, &frame, &why, &ms);
      };
      // Without an accepted starting value there is nothing to bisect from.
      if (!accepted(ok)) {
        std::fprintf(stderr, "fills_bench: %s (%s) is refused at %s already\n", c.fill, c.what, Number(ok).c_str());
        return 1;
      }
      // When even the heaviest value passes, no limit lies in the range and that value is the one
      // timed.
      if (accepted(bad)) {
        ok = bad;
      } else {
        // Each round halves the ratio on a logarithmic scale, whichever end is larger. From 50 and
        // 1 the first midpoint is about 7.07; if accepted, the next is about 2.66. After 14 rounds
        // even a range of 500 to 1000000 is narrowed to within about 0.05 percent.
        for (int i = 0; i < 14; ++i) {
          double mid = std::sqrt(ok * bad);
          if (whole) mid = std::round(mid);
          // Rounding can land on an end that has already been tried. With 5 accepted and 6
          // refused, the root of 30 is 5.48 and rounds to 5, so the search is finished.
          if (mid == ok || mid == bad) break;
          (accepted(mid) ? ok : bad) = mid;
        }
      }
      // The last probe may have been a refused one, so the accepted value has to be written back
      // before the timed runs.
      values[name] = PMString(Number(ok), PMString::kNotTranslatable);
      what += " (" + Number(ok) + ")";
    }
    std::vector<double> applyMs, drawMs[2];
    for (int i = 0; i < n; ++i) {
      UIDRef frame;
      std::string why;
      double ms = 0;
      if (!b.Apply(key, values, c.width, c.height, &frame, &why, &ms)) {
        std::fprintf(stderr, "fills_bench: %s (%s) refused: %s\n", c.fill, what.c_str(), why.c_str());
        return 1;
      }
      applyMs.push_back(ms);
      // Fetched once and outside the timing, so both resolutions draw the same artwork and only
      // RenderEPS is measured.
      std::string eps = EmbeddedEPS(frame);
      for (int d = 0; d < 2; ++d) {
        auto t0 = std::chrono::steady_clock::now();
        host::InterpreterResult drawn = gs.RenderEPS(eps, folders / "fill.png", kDpis[d]);
        auto t1 = std::chrono::steady_clock::now();
        if (!drawn.ok) {
          std::fprintf(stderr, "fills_bench: drawing %s (%s) at %g dpi failed: %s\n", c.fill, what.c_str(), kDpis[d],
                       drawn.errorMessage.c_str());
          return 1;
        }
        drawMs[d].push_back(bench::Millis(t0, t1));
      }
    }
    std::string label = std::string(c.fill) + ", " + what + ", " + Number(c.width) + "x" + Number(c.height);
    std::printf("%-90s apply %7.1f ms  draw %8.1f ms at 72 dpi, %8.1f ms at 300 dpi\n", label.c_str(),
                bench::Median(applyMs), bench::Median(drawMs[0]), bench::Median(drawMs[1]));
    for (int d = 0; d < 2; ++d) {
      double draw = bench::Median(drawMs[d]);
      // Only a strictly slower case replaces the current one, so on a tie the earlier row is
      // reported.
      if (draw <= slowest[d]) continue;
      slowest[d] = draw;
      slowestCase[d] = label;
    }
  }
  for (int d = 0; d < 2; ++d)
    std::printf("slowest accepted at %g dpi: %s, %.1f ms per frame to draw (%d frames)\n", kDpis[d],
                slowestCase[d].c_str(), slowest[d], n);
  host::CloseAllDocuments();
  return 0;
}
