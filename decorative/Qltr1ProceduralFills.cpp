// Fills computed from the frame's size: Spirals, Concentric Circles,
// Concentric Circles Grid and the seeded Random Lines.
#include <algorithm>
#include <cmath>

#include "contracts/ITslMgrData.h"
#include "decorative/Qltr1Fill.h"

namespace quiltra {

namespace {

using T = ITslMgrData;

// Sizes, radii and offsets beyond this reach coordinates the interpreter
// cannot draw; weights beyond the narrower limit cost more than they show.
constexpr double kMaximumSize = 10000;
constexpr double kMaximumWeight = 1000;

// Device pixels of a shape of that side, as far as the frame shows it.
double ShownPixels(mossgate::FillValues const& v, double side) {
  return std::min(side * side, v.Width() * v.Height()) * mossgate::kPixelsPerSquarePoint;
}

// Half the frame's diagonal: how far from the centre its corners are.
double HalfDiagonal(mossgate::FillValues const& v) { return std::hypot(v.Width(), v.Height()) / 2; }

// A square of the shape size at the point, turned by the shape rotation and its jitter.
std::string SpiralSquare(const char* name, const char* paint) {
  return std::string("/") + name +
         " { gsave translate tps9 2 div dup translate tpr9 tpj9 tpe9 add rotate newpath 0 0 moveto tps9 0 rlineto 0 "
         "tps9 rlineto tps9 neg 0 rlineto closepath " +
         paint + " grestore } bind def ";
}

std::string SpiralCircle(const char* name, const char* paint) {
  return std::string("/") + name + " { newpath tps9 0 360 arc closepath " + paint + " } bind def ";
}

Fill Spirals() {
  std::string body =
      SpiralCircle("fill_circle", "fill") + SpiralCircle("stroke_circle", "stroke") +
      SpiralSquare("fill_square", "fill") + SpiralSquare("stroke_square", "stroke") + Jitter("tpe9") +
      "/tpf9 { /tph9 exch def /tpw9 exch def /tpl9 exch def /tps9 exch def /tpr9 exch def /tpj9 exch def /tpo9 exch "
      "def /tpd9 exch def /tpy9 exch def /tpq9 exch def /tpk9 tpw9 2 div dup mul tph9 2 div dup mul add sqrt def } "
      "bind def "
      // Clipped to the frame; at most 20000 shapes, the first one beyond the half
      // diagonal still drawn.
      "/tpx9 { gsave 0 0 tpw9 tph9 rectclip newpath tpw9 2 div tph9 2 div translate tpl9 setlinewidth ~!~9 /tpt9 0 def 20000 { tpo9 { tpd9 "
      "tpt9 sqrt mul } { tpd9 500 div tpt9 mul } ifelse /tpu9 exch def tpu9 tpt9 cos mul tpu9 tpt9 sin mul tpq9 tpu9 "
      "tpk9 gt { exit } if /tpt9 tpt9 360 tpy9 div add def } repeat grestore } bind def "
      "{~!~1} ~!~2 ~!~3 ~!~4 ~!~6 ~!~5 ~!~7 ~!~8 ~!~w ~!~h tpf9 tpx9 ";
  Fill spirals = {"0xA9B00kQltr1SpiralsStringKey",
          body,
          {{"0xA9B00kTslMgrSpiralShapeKey", T::kChoiceParam, "fill_square",
            mossgate::Choices({"fill_circle", "fill_square", "stroke_circle", "stroke_square"})},
           {"0xA9B00kTslMgrSpiralStyleKey", T::kScaledRealParam, "1618.04",
            mossgate::Choices({"1234.0", "1414.0", "1618.04", "2178.0", "2345.0", "3141.59", "3456.0", "4567.0"}), 10,
            999999, 0, -40, {}, {}, 3},
           {"0xA9B00kTslMgrSpiralDensityKey", T::kScaledRealParam, "0.4",
            mossgate::Choices({".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1.0", "1.5", "2.0", "4.0", "6.0",
                               "8.0", "10.0"}),
            0.1, 10, 0, -40, {}, {}, 0},
           {"0xA9B00kTslMgrOpenCenteredKey", T::kBooleanParam, "true"},
           // Added before Shape Rotation: positions 5 and 6 hold numbers 6 and 5.
           {"0xA9B00kTslMgrJitterAmountKey", T::kIntegerParam, "0", {}, {}, {}, 6},
           {"0xA9B00kTslMgrShapeRotationKey", T::kAngleParam, "45", {}, {}, {}, 5},
           {"0xA9B00kTslMgrShapeSizeKey", T::kMeasurementParam, "5", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "0.5", {}, 0, kMaximumWeight},
           {"0xA9B00kTslMgrColorKey", T::kColorParam, ".5 .7 .8 0 "}}};
  // A shape every 360 / Spiral Style degrees until one lies beyond the half
  // diagonal, at most 20000: at radius density x sqrt(angle) when open, else
  // density / 500 x angle.
  spirals.load = [](mossgate::FillValues const& v) {
    double const style = v.Number(2), density = v.Number(3), reach = HalfDiagonal(v);
    double turn = v.Flag(4) ? std::pow(reach / std::max(density, 1e-9), 2) : 500 * reach / std::max(density, 1e-9);
    double const shapes = std::min(20000.0, std::floor(turn * style / 360) + 1);
    mossgate::DrawingLoad load;
    load.elements = shapes;
    load.pixels = shapes * ShownPixels(v, 2 * v.Number(7) + v.Number(8));
    load.heavy = {7, 8, 2, 3};
    return load;
  };
  return spirals;
}

Fill ConcentricCircles() {
  std::string body =
      "/tpa9 { gsave clip newpath tpl9 setlinewidth ~!~4 /tpi9 tpm9 def 1 1 tpn9 { pop newpath tpj9 { tpu9 2 div tpg9 "
      "tpr9 add tpv9 2 div tpg9 tpr9 add } { tpu9 2 div tpv9 2 div } ifelse tpi9 0 360 arc stroke /tpi9 tpi9 tpd9 "
      "add def } for grestore } bind def "
      "/tpc9 { /tpg9 exch def /tpj9 exch def /tpl9 exch def /tpm9 exch def /tpn9 exch def /tpk9 tpu9 2 div dup mul "
      "tpv9 2 div dup mul add sqrt def /tpd9 tpk9 tpm9 sub tpn9 div def } bind def " +
      Jitter("tpr9") + FrameRectangle("tps9") + "~!~1 ~!~2 ~!~3 ~!~5 ~!~6 ~!~w ~!~h tps9 tpc9 tpa9 ";
  Fill circles = {"0xA9B00kQltr1ConcentricCirclesStringKey",
          body,
          // At least one circle: the radius step divides by their number.
          {{"0xA9B00kTslMgrNumberOfCirclesKey", T::kIntegerParam, "10", {}, 1},
           {"0xA9B00kTslMgrInnermostRadiusKey", T::kMeasurementParam, "5", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "3", {}, 0, kMaximumWeight},
           {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 1 .5 0 "},
           {"0xA9B00kTslMgrJitterKey", T::kBooleanParam, "false"},
           {"0xA9B00kTslMgrJitterAmountKey", T::kIntegerParam, "1", {}, 0, kMaximumSize}}};
  // Number of Circles circles from the inner radius to the half diagonal.
  circles.load = [](mossgate::FillValues const& v) {
    double const count = v.Number(1), mean = (v.Number(2) + HalfDiagonal(v)) / 2;
    mossgate::DrawingLoad load;
    load.elements = count;
    load.pixels = count * mossgate::ClippedStrokePixels(2 * M_PI * mean, v.Number(3), v.Width(), v.Height(), true);
    load.heavy = {1, 3, 2};
    return load;
  };
  return circles;
}

Fill ConcentricCirclesGrid() {
  constexpr int kCellFlags = 0x1C, kColourFlags = 0x19;
  std::string body =
      "/concircles { gsave newpath myradius mystep mydiag { newpath mycenter mycenter 3 -1 roll 0 360 arc stroke } "
      "for grestore } bind def "
      // A step too small to move the radius would never reach the half diagonal:
      // the circles then all but coincide, and one is drawn there.
      "/dosetup { /mystroke exch def /myradius exch def /mycount exch def /myangle exch def /mydistance exch def "
      "/mysize exch def /mycell exch def /mycenter mysize 2 div def /mydiag mycenter dup mul 2 mul sqrt def /mystep "
      "mydiag myradius sub mycount div def mystep abs 0.0005 lt { /mystep 1 def /myradius mydiag def } if } bind "
      "def " +
      FrameRectangle("drawbox", "boxwidth", "boxheight") +
      "{concircles} ~!~1 ~!~2 ~!~3 ~!~4 ~!~5 ~!~6 ~!~w ~!~h drawbox dosetup << /PatternType 1 /PaintType 1 "
      "/TilingType 1 /BBox [0 0 mysize dup] /XStep mydistance /YStep mydistance /PaintProc { begin ~!~7 mystroke "
      "setlinewidth mycell end } >> myangle matrix rotate makepattern /mypattern exch def mypattern setpattern fill ";
  Fill grid = {"0xA9B00kQltr1ConcentricCirclesGridStringKey",
          body,
          {{"0xA9B00kTslMgrShapeSizeKey", T::kMeasurementParam, "50", {}, 1, 1000, 0, kCellFlags},
           {"0xA9B00kTslMgrElementDistanceKey", T::kMeasurementParam, "50", {}, 1, 1000, 0, kCellFlags},
           {"0xA9B00kTslMgrGridAngleKey", T::kAngleParam, "75", {}, 0, 360, 0, kCellFlags},
           {"0xA9B00kTslMgrNumOfCirclesKey", T::kIntegerParam, "4", {}, 1, 1000, 0, kCellFlags},
           {"0xA9B00kTslMgrInnerRadiusSizeKey", T::kMeasurementParam, "10", {}, 1, 1000, 0, kCellFlags},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "2", {}, 0, 800, 0, kCellFlags},
           {"0xA9B00kTslMgrColorKey", T::kColorParam, "0 0 0 1 ", {}, {}, {}, 0, kColourFlags}},
          "~!~w ~!~h ",
          false,
          Ending::kNone};
  // A cell of Shape Size with its circles, every Element Distance.
  grid.load = [](mossgate::FillValues const& v) {
    return mossgate::TilingLoad(v, v.Number(3), v.Number(2), v.Number(2), 0, v.Number(1), {2, 1, 4, 6}, v.Number(4));
  };
  return grid;
}

Fill RandomLines() {
  // Random integer below n (tpk9): never below 1, so a box under a point
  // wide draws on its one position instead of dividing by zero.
  std::string body =
      "/tpa9 { flattenpath pathbbox /tpg9 exch def /tpf9 exch def /tpe9 exch def /tpd9 exch def } bind def "
      "/tpk9 { dup cvi 1 max exch 50 le { dup dup mul rand exch mod exch div floor } { rand exch mod } ifelse } bind "
      "def "
      "/tpc9 { gsave ~!~5 setlinewidth /tpn9 exch def /tpo9 exch def srand tpa9 gsave clip newpath tpd9 tpo9 sub "
      "tpe9 tpo9 sub translate /tpw9 tpf9 tpd9 sub tpo9 2 mul add def /tph9 tpg9 tpe9 sub tpo9 2 mul add def tpn9 { "
      "newpath tpw9 tpk9 tph9 tpk9 moveto tpw9 tpk9 tph9 tpk9 lineto stroke } repeat grestore grestore } bind def " +
      FrameRectangle("tpb9") + "~!~1 ~!~2 ~!~3 ~!~4 ~!~w ~!~h tpb9 tpc9 ";
  Fill lines = {"0xA9B00kQltr1RandomLinesStringKey",
          body,
          {{"0xA9B00kTslMgrRandomSeedKey", T::kIntegerParam, "125"},
           {"0xA9B00kTslMgrBoxSizeOffsetKey", T::kMeasurementParam, "100", {}, 0, kMaximumSize},
           {"0xA9B00kTslMgrNumberOfLinesKey", T::kIntegerParam, "500"},
           {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0, kMaximumWeight},
           {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 0 0 1 "}},
          "~!~w ~!~h ",
          true,
          Ending::kBlock};
  // Number of Lines lines between random points of the frame widened by the offset.
  lines.load = [](mossgate::FillValues const& v) {
    double const o = v.Number(2), across = std::hypot(v.Width() + 2 * o, v.Height() + 2 * o) / 2;
    mossgate::DrawingLoad load;
    load.elements = v.Number(3);
    load.pixels = load.elements * mossgate::ClippedStrokePixels(across, v.Number(4), v.Width(), v.Height());
    load.heavy = {3, 4, 2};
    return load;
  };
  return lines;
}

}  // namespace

std::vector<Fill> ProceduralFills() { return {Spirals(), ConcentricCircles(), ConcentricCirclesGrid(), RandomLines()}; }

}  // namespace quiltra
