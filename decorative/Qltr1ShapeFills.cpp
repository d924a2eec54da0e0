// Fills that repeat one small shape: Dots, Squares and Triangles as tiling
// patterns of one cell, Random V's on a grid of randomly turned V's.
#include <algorithm>
#include <cmath>

#include "contracts/ITslMgrData.h"
#include "decorative/Qltr1Fill.h"

namespace quiltra {

namespace {

using T = ITslMgrData;

// The body the three tiled shapes share. The cell is a square box of
// half-width 1.3 x size + 2 x stroke weight, repeated every element gap.
std::string TiledShapeBody(const std::string& shapePath, const char* push, const char* fillColour,
                           const char* strokeColour) {
  return std::string("/tpa9 { gsave ") + shapePath + " tph9 { gsave " + strokeColour +
         " stroke grestore } if tpi9 { fill } if grestore } bind def "
         "/tpb9 { /tpg9 exch def /tph9 exch def /tpi9 exch def /tpn9 exch def /tpo9 exch def /tpp9 exch def "
         "/tpq9 exch def /tps9 exch def /tpr9 tpq9 2 div def } bind def " +
         FrameRectangle("tpt9") + push +
         "<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [tpq9 1.3 mul tpg9 2 mul add neg dup dup neg dup] "
         "/XStep tpp9 /YStep tpp9 /PaintProc { begin " +
         fillColour + " tpg9 setlinewidth tps9 end } >> tpo9 matrix rotate makepattern /tpw9 exch def tpw9 "
         "setpattern fill ";
}

constexpr const char* kShapePush = "{tpa9} ~!~1 ~!~2 ~!~3 ~!~4 ~!~5 ~!~7 ~!~8 ~!~w ~!~h tpt9 tpb9 ";

// A gap below half a point would tile without end.
constexpr double kMinimumGap = 0.5;
// Sizes and weights beyond this make cells the interpreter cannot paint.
constexpr double kMaximumSize = 1000;

// The tiled shapes' load: the cell is a box of half-width 1.3 x size + 2 x
// stroke weight, repeated every gap; a cell of no size cannot be made.
mossgate::LoadRule ShapeTilingLoad(int size, int gap, int angle, int stroke) {
  return [=](mossgate::FillValues const& v) {
    double const half = 1.3 * v.Number(size) + 2 * v.Number(stroke);
    if (!(half > 0)) {
      mossgate::DrawingLoad none;
      none.refusal = mossgate::KeyText("0xF8900kNoShapeSizeErrorKey", v.Named(size), v.Named(stroke));
      return none;
    }
    return mossgate::TilingLoad(v, v.Number(angle), v.Number(gap), v.Number(gap), half, 2 * half, {gap, size, stroke});
  };
}

Fill Dots() {
  Fill dots = {"0xA9B00kQltr1DotsStringKey",
          TiledShapeBody("newpath tpr9 tpg9 add dup tpr9 0 360 arc closepath",
                         "{tpa9} ~!~1 ~!~2 ~!~3 0 ~!~4 ~!~6 ~!~7 ~!~w ~!~h tpt9 tpb9 ", "~!~5", "~!~8"),
          {{"0xA9B00kTslMgrDotSizeKey", T::kMeasurementParam, "15", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrElementGapKey", T::kMeasurementParam, "25", {}, kMinimumGap},
           {"0xA9B00kTslMgrPatternAngleKey", T::kAngleParam, "45"},
           {"0xA9B00kTslMgrHasFillKey", T::kBooleanParam, "true"},
           {"0xA9B00kTslMgrFillColorKey", T::kColorParam, "0 0 0 1 "},
           {"0xA9B00kTslMgrHasStrokeKey", T::kBooleanParam, "false"},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 0 0 1 "}}};
  dots.load = ShapeTilingLoad(1, 2, 3, 7);
  return dots;
}

// Squares and Triangles differ in the cell's path, the size key and three defaults.
struct TurnedShape {
  const char* key;
  const char* path;  // around the cell's centre (r, r), turned by the shape angle
  const char* sizeKey;
  const char* size;
  const char* gap;
  const char* hasFill;
  const char* hasStroke;
};

Fill TurnedShapeFill(const TurnedShape& s) {
  Fill fill = {s.key,
          TiledShapeBody(std::string("tpr9 tpr9 translate tpn9 rotate newpath tpr9 neg dup moveto tpq9 0 rlineto ") +
                             s.path + " closepath",
                         kShapePush, "~!~6", "~!~9"),
          {{s.sizeKey, T::kMeasurementParam, s.size, {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrElementGapKey", T::kMeasurementParam, s.gap, {}, kMinimumGap},
           {"0xA9B00kTslMgrPatternAngleKey", T::kAngleParam, "45"},
           {"0xA9B00kTslMgrShapeAngleKey", T::kAngleParam, "45"},
           {"0xA9B00kTslMgrHasFillKey", T::kBooleanParam, s.hasFill},
           {"0xA9B00kTslMgrFillColorKey", T::kColorParam, "0 0 0 1 "},
           {"0xA9B00kTslMgrHasStrokeKey", T::kBooleanParam, s.hasStroke},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 0 0 1 "}}};
  fill.load = ShapeTilingLoad(1, 2, 3, 8);
  return fill;
}

const TurnedShape kSquares = {"0xA9B00kQltr1SquaresStringKey", "tpr9 tpr9 lineto tpq9 neg 0 rlineto",
                              "0xA9B00kTslMgrSquareSizeKey", "12", "24", "true", "false"};
const TurnedShape kTriangles = {"0xA9B00kQltr1TrianglesStringKey", "tpr9 neg tpq9 rlineto",
                                "0xA9B00kTslMgrTriangleSizeKey", "10", "15", "false", "true"};

Fill RandomVs() {
  std::string body =
      Jitter("tpa9") +
      "/tpb9 { gsave tpr9 tpr9 translate 180 tpa9 rotate newpath tpr9 neg dup moveto tpq9 0 rlineto tpr9 neg tpq9 "
      "rlineto tpk9 { closepath } if tpl9 { gsave ~!~7 stroke grestore } if tpm9 { fill } if grestore } bind def "
      "/tpc9 { " +
      CoverRotation() +
      "} bind def "
      "/tpi9 { /tpd9 tpq9 tpf9 mul def 0 tpd9 tpv9 { /tpe9 exch def 0 tpd9 tpu9 { gsave tpe9 translate tpb9 "
      "grestore } for } for } bind def "
      "/tpj9 { /tpm9 exch def /tpt9 exch def /tpl9 exch def /tpo9 exch def /tpk9 exch def /tpf9 exch def /tpq9 "
      "exch def /tpr9 tpq9 2 div def } bind def " +
      FrameRectangle("ac") +
      "~!~1 ~!~2 ~!~3 ~!~4 ~!~5 ~!~6 ~!~8 ~!~w ~!~h ac clip tpj9 ~!~9 0 setlinecap tpt9 setlinewidth tpc9 tpi9 ";
  Fill vs = {"0xA9B00kQltr1RandomVsStringKey",
          body,
          {{"0xA9B00kTslMgrVSizeKey", T::kMeasurementParam, "9", {}, 1, kMaximumSize},
           // The grid's step is V Size x Gap Multiple; the load guards it.
           {"0xA9B00kTslMgrGapMultipleKey", T::kPercentParam, "160", {}, 1},
           {"0xA9B00kTslMgrClosedPathKey", T::kBooleanParam, "false"},
           {"0xA9B00kTslMgrPatternAngleKey", T::kAngleParam, "30", mossgate::Choices({"0", "30", "45", "60", "90"}),
            0, 90},
           {"0xA9B00kTslMgrHasStrokeKey", T::kBooleanParam, "true"},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 0 0 1 "},
           {"0xA9B00kTslMgrHasFillKey", T::kBooleanParam, "false"},
           {"0xA9B00kTslMgrFillColorKey", T::kColorParam, "0 0 0 1 "}}};
  vs.load = [](mossgate::FillValues const& v) {
    double const size = v.Number(1), step = size * v.Number(2) / 100;
    mossgate::DrawingLoad load;
    load.heavy = {1, 2, 6};
    // Under half a point the grid's step comes to nothing at print resolution, and 0 never ends.
    if (!(step >= kMinimumGap)) {
      load.refusal =
          mossgate::KeyText("0xF8900kVStepErrorKey", v.Named(1), v.Named(2), mossgate::ShortNumber(step));
      return load;
    }
    double const vs = mossgate::LatticeCells(v.Width(), v.Height(), v.Number(4), step, step);
    double const each = std::min(std::pow(size + v.Number(6), 2), v.Width() * v.Height());
    load.elements = vs;
    load.pixels = vs * each * mossgate::kPixelsPerSquarePoint;
    return load;
  };
  return vs;
}

}  // namespace

std::vector<Fill> ShapeFills() { return {Dots(), TurnedShapeFill(kSquares), TurnedShapeFill(kTriangles), RandomVs()}; }

}  // namespace quiltra
