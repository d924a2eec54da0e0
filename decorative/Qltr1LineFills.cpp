// Fills of stroked lines only: Waves and Weave, computed from their
// parameters, and Wiggles and Sparkles, tilings of a fixed hand-drawn cell.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "contracts/ITslMgrData.h"
#include "decorative/Qltr1Fill.h"

namespace quiltra {

namespace {

#include "decorative/Qltr1Cells.inc"

using T = ITslMgrData;

// Lengths beyond this make paths the interpreter cannot draw; weights beyond
// the narrower limit cost more than they show.
constexpr double kMaximumSize = 10000;
constexpr double kMaximumWeight = 1000;

Fill Waves() {
  std::string body =
      "/tpa9 { ~!~6 gsave setlinewidth /tpo9 exch def /tpd9 exch def /tph9 exch def /tpl9 exch def /tpk9 tph9 1.8 "
      "mul def clip newpath " +
      CoverRotation() +
      "0 0 moveto tpv9 tpd9 div 3 add cvi { tpu9 tpl9 div 2 add cvi { tpx9 tpl9 2 div add tpk9 tpx9 tpl9 2 div add "
      "tpk9 neg tpx9 tpl9 add 0 curveto /tpx9 tpx9 tpl9 add def } repeat stroke 0 tpd9 translate 0 0 moveto /tpx9 0 "
      "def } repeat grestore } bind def " +
      FrameRectangle("tpr9") + "/tpx9 0 def ~!~1 ~!~2 ~!~3 ~!~4 ~!~5 ~!~w ~!~h tpr9 tpa9 ";
  Fill waves = {"0xA9B00kQltr1WavesStringKey",
          body,
          // Lengths and distances of a point at the least keep the rows and periods countable.
          {{"0xA9B00kTslMgrWaveLengthKey", T::kMeasurementParam, "20.0", {}, 1, kMaximumSize},
           {"0xA9B00kTslMgrWaveHeightKey", T::kMeasurementParam, "6.0", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrLineDistanceKey", T::kMeasurementParam, "10.0", {}, 1, kMaximumSize},
           {"0xA9B00kTslMgrAngleKey", T::kAngleParam, "30", mossgate::Choices({"0", "30", "45", "60", "90"}), 0, 90},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumWeight},
           {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 0 0 1 "}}};
  // One curve per wave length on every row of the turned frame.
  waves.load = [](mossgate::FillValues const& v) {
    double const curves = mossgate::LatticeCells(v.Width(), v.Height(), v.Number(4), v.Number(1), v.Number(3));
    double const length = v.Number(1) + 4 * v.Number(2);
    mossgate::DrawingLoad load;
    load.elements = curves;
    load.pixels = curves * mossgate::ClippedStrokePixels(length, v.Number(5), v.Width(), v.Height(), true);
    load.heavy = {1, 3, 2, 5};
    return load;
  };
  return waves;
}

Fill Weave() {
  // tpb9 strokes one group of horizontal lines in an S by S block.
  std::string body =
      "/tpb9 { tph9 tph9 tpq9 0.01 sub { newpath dup 0 exch moveto tpq9 exch lineto stroke } for } bind def "
      "/tpa9 { tpb9 gsave tpq9 dup translate tpb9 grestore gsave tpq9 2 mul 0 translate 90 rotate tpb9 tpq9 dup "
      "translate tpb9 grestore tpf9 { tpe9 setlinewidth ~!~8 0 0 tpq9 2 mul dup rectstroke newpath 0 tpq9 moveto "
      "tpq9 2 mul tpq9 lineto stroke newpath tpq9 0 moveto tpq9 tpq9 2 mul lineto stroke } if } bind def "
      "/tpc9 { /tpe9 exch def /tpm9 exch def /tpn9 exch def /tpf9 exch def 1 add /tpg9 exch def /tpq9 exch def "
      "/tph9 tpq9 tpg9 div def } bind def " +
      FrameRectangle("tpt9") +
      "~!~1 ~!~2 ~!~3 ~!~4 ~!~5 ~!~7 ~!~w ~!~h tpt9 tpc9 << /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 "
      "tpq9 2 mul dup] /XStep tpq9 2 mul /YStep tpq9 2 mul /PaintProc { begin ~!~6 tpm9 setlinewidth tpa9 end } >> "
      "tpn9 matrix rotate makepattern /tpx9 exch def tpx9 setpattern fill ";
  Fill weave = {"0xA9B00kQltr1WeaveStringKey",
          body,
          {{"0xA9B00kTslMgrWeaveSizeKey", T::kMeasurementParam, "30", {}, 0.5, kMaximumSize},
           {"0xA9B00kTslMgrNumberOfLinesKey", T::kIntegerParam, "6"},
           {"0xA9B00kTslMgrEndlinesKey", T::kBooleanParam, "true"},
           {"0xA9B00kTslMgrAngleKey", T::kAngleParam, "45"},
           {"0xA9B00kTslMgrLineWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumWeight},
           {"0xA9B00kTslMgrLineColorKey", T::kColorParam, "1 .4 0 .2 "},
           {"0xA9B00kTslMgrEndlineWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumWeight},
           {"0xA9B00kTslMgrEndlineColorKey", T::kColorParam, ".5 .7 .8 0 "}},
          "~!~w ~!~h",
          true,
          Ending::kBlock};
  // A cell of two by two blocks, each of Number of Lines + 1 lines, every two weave sizes.
  weave.load = [](mossgate::FillValues const& v) {
    double const size = v.Number(1), cell = 2 * size;
    double const reach = std::max(v.Number(5), v.Number(7)) / 2;
    return mossgate::TilingLoad(v, v.Number(4), cell, cell, reach, cell + 2 * reach, {1, 2, 5, 7}, 4 * (v.Number(2) + 1) + 3);
  };
  return weave;
}

// Wiggles and Sparkles: one fixed cell of size T units, scaled so that it
// measures m x size points, with lines that keep the stroke weight in points.
struct ScaledCell {
  const char* key;
  const char* cellName;
  const char* bindName;
  const char* rectName;
  const char* lineProc;  // the curveto or lineto procedure the cell data calls
  const char* cellSize;  // T
  const char* multiple;  // m
  const char* cell;
  const char* sizeKey;
  const char* size;
  double minimumSize;
  double strokes;  // in the cell
};

Fill ScaledCellFill(const ScaledCell& c) {
  const std::string cellName = c.cellName;
  std::string body = std::string("/tpa9 { moveto } bind def ") + c.lineProc + " /tpc9 { stroke } bind def /" +
                     cellName + " { newpath " + c.cell + " } bind def /" + c.bindName +
                     " { /tpj9 exch def /tpk9 exch def " + c.multiple + " mul /tpl9 exch def /tpm9 " + c.cellSize +
                     " def /tpn9 tpl9 tpm9 div def } bind def " + FrameRectangle(c.rectName) +
                     "~!~1 ~!~2 ~!~3 ~!~w ~!~h " + c.rectName + " " + c.bindName +
                     " << /PatternType 1 /PaintType 1 /TilingType 1 /BBox [tpj9 2 div neg dup tpm9 tpj9 2 div add "
                     "dup] /XStep tpm9 /YStep tpm9 /PaintProc { begin ~!~4 0 setlinecap tpj9 tpn9 div setlinewidth " +
                     cellName +
                     " end } >> tpn9 dup matrix scale tpk9 matrix rotate matrix concatmatrix makepattern /tpw9 exch "
                     "def tpw9 setpattern fill ";
  Fill fill = {c.key,
          body,
          {{c.sizeKey, T::kMeasurementParam, c.size, {}, c.minimumSize, kMaximumSize},
           {"0xA9B00kTslMgrPatternAngleKey", T::kAngleParam, "0"},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumWeight},
           {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 1 1 0 "}}};
  double const multiple = std::atof(c.multiple), strokes = c.strokes;
  fill.load = [multiple, strokes](mossgate::FillValues const& v) {
    double const step = multiple * v.Number(1), reach = v.Number(3) / 2;
    return mossgate::TilingLoad(v, v.Number(2), step, step, reach, step + 2 * reach, {1, 3}, strokes);
  };
  return fill;
}

const ScaledCell kWiggles = {"0xA9B00kQltr1WigglesStringKey", "tpd9", "tpe9", "tpo9", "/tpb9 { curveto } bind def",
                             "53.66", "8", kWigglesCell, "0xA9B00kTslMgrWiggleSizeKey", "8", 0.1, 55};
const ScaledCell kSparkles = {"0xA9B00kQltr1SparklesStringKey", "tpe9", "tpf9", "tpp9", "/tpd9 { lineto } bind def",
                              "85.875", "24", kSparklesCell, "0xA9B00kTslMgrSparkleSizeKey", "6", 1, 220};

}  // namespace

std::vector<Fill> LineFills() { return {Waves(), Weave(), ScaledCellFill(kWiggles), ScaledCellFill(kSparkles)}; }

}  // namespace quiltra
