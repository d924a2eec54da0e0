// The core's own fills: Crosses, Lines and Scallops.
#include <algorithm>
#include <cmath>
#include <memory>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "patterndata/ParamValueCheck.h"
#include "patterndata/PatternRows.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrParamInfo.h"
#include "values/TslMgrPatternData.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

namespace {

// The trailing space ends the token, so Placeholder(1) + Placeholder(2) gives "~!~1 ~!~2 " and the
// PostScript that follows cannot run into a number.
std::string Placeholder(const std::string& what) { return "~!~" + what + " "; }
std::string Placeholder(int n) { return Placeholder(std::to_string(n)); }

// Built on the first call and shared by the patterns afterwards. Each line needs its own % and
// line end, because a PostScript comment stops at the end of its line.
const std::string& Notice() {
  static const std::string notice =
      "% Orvane Tessaly built-in fill.\n"
      "% The frame is filled with a tiling of the chosen shape;\n"
      "% sizes, gaps and weights are in points,\n"
      "% angles in degrees, colours as CMYK or spot colours.\n"
      "% The artwork is regenerated whenever a parameter changes.\n"
      "% Edit the pattern in the Tessaly panel,\n"
      "% not in this file: changes here are lost\n"
      "% the next time the frame is regenerated.\n"
      "% Copyright Orvane.\n"
      "% All rights reserved.\n"
      "% End of notice.\n";
  return notice;
}

// Puts the text together as header, body and notice, then hands it over with the rows. param is
// passed on for writing, so what one pattern leaves in it is there for the next pattern built with
// the same record.
TslMgrPatternData Build(const char* name, const std::string& body, const std::vector<mossgate::ParamRow>& rows,
                        TslMgrParamInfo& param) {
  std::string text = mossgate::PatternHeader(Placeholder("w") + Placeholder("h")) + body + "\n" + Notice();
  return mossgate::PatternFromRows(name, text, rows, &param);
}

// Sizes and weights beyond this make cells the interpreter cannot paint.
constexpr double kMaximumSize = 1000;

using mossgate::DrawingLoad;
using mossgate::FillValues;

// Crosses: a cell of half-width 1.3 x Cross Size + 2 x Stroke Weight every Element Gap.
DrawingLoad CrossesLoad(FillValues const& v) {
  // Follows the /BBox of the Crosses body, so the two must change together. With the defaults,
  // size 10 and weight 1, half is 13 + 2 = 15: a box 30 wide, painted every 15 points.
  double const half = 1.3 * v.Number(1) + 2 * v.Number(5);
  DrawingLoad load;
  // Size and weight both 0 leave a cell of no extent, which is refused. The negated test also
  // catches a NaN, which "half <= 0" would let through.
  if (!(half > 0)) {
    load.refusal = mossgate::KeyText("0xA9B00kNoCrossSizeErrorKey", v.Named(1), v.Named(5));
    return load;
  }
  // Element Gap is passed twice because the body uses the same value for /XStep and /YStep.
  return mossgate::TilingLoad(v, v.Number(3), v.Number(2), v.Number(2), half, 2 * half, {2, 1, 5});
}

// Lines: Iterations passes, each a stroke per Line Distance over the turned
// frame, cut into dashes of Dash Length and Gap Length when dashed. The angle
// is reduced with integer arithmetic, so it must be whole.
DrawingLoad LinesLoad(FillValues const& v) {
  DrawingLoad load;
  double const angle = v.Number(2);
  // 20 passes, while 22.5 truncates to 22 and is refused before anything is computed from it.
  if (std::trunc(angle) != angle) {
    load.refusal = mossgate::KeyText("0xA9B00kLinesWholeAngleErrorKey", v.Named(2));
    return load;
  }
  // The frame turned by the angle: rows of its height every Line Distance, each across its width.
  double const a = angle * M_PI / 180, c = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
  // The width of the turned frame, plus the 2 points the body adds to each stroke. A frame of 100
  // x 50 at angle 0 gives 102.
  double const across = v.Width() * c + v.Height() * sn + 2;
  // Same count as the repeat in the body: height 50 at distance 12 gives floor(4.17) + 3 = 7 rows.
  // A distance of 0 or less yields infinity instead of a division by zero.
  double const rows = v.Number(1) > 0 ? std::floor((v.Height() * c + v.Width() * sn) / v.Number(1)) + 3 : HUGE_VAL;
  double const dash = v.Number(6) + v.Number(7);
  // Adds one for a dash cut at the end: 102 / (12 + 6) + 1 is about 6.7. Undashed lines, or dash
  // and gap adding up to 0, count as one piece.
  double const pieces = v.Flag(5) && dash > 0 ? across / dash + 1 : 1;
  // At least one pass is counted, also for Iterations 0; otherwise 0 times an infinite row count
  // would be NaN, which compares false with every limit.
  double const passes = std::max(1.0, v.Number(3));
  load.elements = passes * rows * pieces;
  // Pieces are left out here: dashes cut a stroke into more elements but do not add to the area it
  // covers.
  load.pixels = passes * rows *
                mossgate::ClippedStrokePixels(across, v.Number(4), v.Width(), v.Height());
  load.heavy = {1, 3, 4};
  // Dash Length and Gap Length count towards the load only when Dashes is on, so they are listed
  // only then.
  if (v.Flag(5)) load.heavy.insert(load.heavy.end(), {6, 7});
  return load;
}

// Scallops: a cell of 2.5 x Scallop Size every Scallop Size, widened by the horizontal scale.
DrawingLoad ScallopsLoad(FillValues const& v) {
  // 1.25 x size is the /BBox of the Scallops body. At size 20 and scale 200 %, the half extent is
  // 25 x 2 = 50 and the width 50 x sqrt(2), about 70.7, whose square 5000 is the area of the
  // widened 100 x 50 box. Below 100 % the half extent stays 25, and the 1e-9 keeps the root above
  // zero.
  double const size = v.Number(2), scale = v.Number(6) / 100, half = 1.25 * size;
  // The cell's box, widened as the scale widens it, stands for its area.
  return mossgate::TilingLoad(v, v.Number(3), size * scale, size, half * std::max(scale, 1.0),
                              2 * half * std::sqrt(std::max(scale, 1e-9)), {2, 6, 4}, 15);
}

TslMgrPatternData Crosses(TslMgrParamInfo& param) {
  // The values are pushed in parameter order with the frame size last. tpt9 takes width and height
  // for the frame path, then tpb9 pops the rest from the last to the first, so a moved or added
  // placeholder needs the same change in those definitions.
  std::string body =
      "/tpa9 { gsave tpr9 dup translate tpn9 rotate 0 tpr9 neg moveto 0 tpq9 rlineto tpr9 neg 0 moveto tpq9 0 "
      "rlineto " +
      Placeholder(6) +
      "stroke grestore}bind def /tpb9 { /tpg9 exch def /tph9 exch def /tpi9 exch def /tpj9 exch def /tpk9 exch "
      "def /tpl9 exch def /tpm9 exch def /tpn9 exch def /tpo9 exch def /tpp9 exch def /tpq9 exch def /tpr9 tpq9 2 "
      "div def /tps9 exch def } def /tpt9 {/tpu9 exch def /tpv9 exch def 0 0 moveto 0 tpu9 lineto tpv9 tpu9 lineto "
      "tpv9 0 lineto closepath } bind def {tpa9} " +
      Placeholder(1) + Placeholder(2) + Placeholder(3) + Placeholder(4) + "true " + "0 0 0 1 " + "true " +
      Placeholder(5) + Placeholder("w") + Placeholder("h") +
      "tpt9 tpb9 << /PatternType 1 /PaintType 1 /TilingType 1 /BBox [tpq9 1.3 mul tpg9 2 mul add neg dup dup neg "
      "dup] /XStep tpp9 /YStep tpp9 /PaintProc { begin " +
      Placeholder(6) +
      " tpg9 setlinewidth tps9 end } >> tpo9 matrix rotate makepattern /tpw9 exch def tpw9 setpattern fill ";
  using T = ITslMgrData;
  // A row's position is its parameter number: the first row is ~!~1 in the body and Number(1) in
  // CrossesLoad. Reordering rows means renumbering both.
  return Build("0xA9B00kTslMgrCrossesStringKey", body,
               {{"0xA9B00kTslMgrCrossSizeKey", T::kMeasurementParam, "10", {}, {}, kMaximumSize},
                {"0xA9B00kTslMgrElementGapKey", T::kMeasurementParam, "15", {}, 0.5, 1000000},
                {"0xA9B00kTslMgrPatternAngleKey", T::kAngleParam, "45"},
                {"0xA9B00kTslMgrShapeAngleKey", T::kAngleParam, "0", {}, 0},
                {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0.5, kMaximumSize},
                {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 0 0 1 ", {}, 0.5, 1000000}},
               param);
}

TslMgrPatternData Lines(TslMgrParamInfo& param) {
  std::string body =
      "/tpa9 { /tpf9 exch def /tpg9 exch def /tph9 exch def /tpi9 exch def /tpj9 exch def /tpk9 exch def /tpl9 "
      "exch def /tpm9 exch def /tpn9 tpl9 def /tpo9 tpu9 def /tpp9 tpv9 def /tpq9 false def } bind def /tpr9 { tpv9 "
      "tpm9 div 3 add cvi{ tpi9 {[tph9 tpg9] tpf9 {tph9 2 mul rand exch cvi mod}{0}ifelse setdash}if -1 0 moveto "
      "tpu9 2 add 0 rlineto stroke 0 tpm9 translate }bind repeat } bind def /tps9 { tpu9 0 translate 90 rotate "
      "/tpt9 tpu9 def /tpu9 tpv9 def /tpv9 tpt9 def /tpl9 tpl9 90 sub def }bind def /tpx9 { /tpy9 tpu9 tpl9 cos mul "
      "tpl9 sin mul def /tpz9 tpu9 dup tpl9 cos dup mul mul sub def tpz9 tpy9 neg translate tpl9 rotate /tpaa9 tpu9 "
      "def /tpu9 tpu9 tpl9 cos mul tpv9 tpl9 sin mul add def /tpv9 tpv9 tpl9 cos mul tpaa9 tpl9 sin mul add def "
      "}bind def /ad { gsave " +
      Placeholder(9) +
      "tpj9 setlinewidth clip newpath 1 1 tpk9 { /ae exch def /tpl9 tpl9 360 mod dup 180 gt {180 exch sub abs} if "
      "def tpl9 dup 0 ne exch 180 ne or { tpl9 90 gt { /tpq9 true def}{/tpq9 false def} ifelse save tpq9 {tps9} if "
      "tpx9 tpr9 restore /tpl9 tpn9 ae 1 add mul def }{tpr9}ifelse } for grestore }bind def /aj {/tpv9 exch def "
      "/tpu9 exch def 0 0 moveto 0 tpv9 lineto tpu9 tpv9 lineto tpu9 0 lineto closepath } bind def /am 0 def ";
  // Parameters 1 to 8 go on the stack for tpa9, which pops them from 8 down. The colour, 9, stands
  // inside the ad procedure instead, where it is set after gsave.
  for (int n = 1; n <= 8; ++n) body += Placeholder(n);
  body += Placeholder("w") + Placeholder("h") + "aj tpa9 ad ";
  using T = ITslMgrData;
  // These are all whole numbers, as LinesLoad demands. The default 20 is not among them but lies
  // within the row's range of 0 to 90.
  const std::vector<PMString> angles = mossgate::Choices({"0", "30", "45", "60", "90"});
  // Limits carry over from row to row, so the maximum 90 given for the angle also holds for the
  // rows below it, none of which gives its own. Moving the angle row would change their ranges.
  return Build("0xA9B00kTslMgrLinesStringKey", body,
               {{"0xA9B00kTslMgrLineDistanceKey", T::kMeasurementParam, "12", {}, 0.1},
                {"0xA9B00kTslMgrAngleKey", T::kAngleParam, "20", angles, 0, 90},
                {"0xA9B00kTslMgrIterationsKey", T::kIntegerParam, "1", {}, 0},
                {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1"},
                {"0xA9B00kTslMgrDashesKey", T::kBooleanParam, "true"},
                {"0xA9B00kTslMgrDashLengthKey", T::kMeasurementParam, "12", {}, 0.5},
                {"0xA9B00kTslMgrGapLengthKey", T::kMeasurementParam, "6"},
                {"0xA9B00kTslMgrRandomDashKey", T::kBooleanParam, "true"},
                {"0xA9B00kTslMgrStrokeColorKey", T::kColorParam, "0 0 0 1 "}},
               param);
}

TslMgrPatternData Scallops(TslMgrParamInfo& param) {
  std::string body =
      "/tpa9 { gsave 0 tpn9 neg tpn9 0 90 arc stroke tpm9 tpn9 neg tpn9 90 180 arc stroke tpn9 0 tpn9 0 180 arc "
      "stroke 0 tpn9 dup 0 90 arc stroke tpm9 tpn9 dup 90 180 arc stroke grestore } bind def /tpb9 { gsave 0 tpn9 "
      "neg tpn9 0 90 arc stroke tpm9 tpn9 neg tpn9 90 180 arc stroke tpn9 0 tpn9 0 180 arc stroke tpm9 tpn9 dup 90 "
      "180 arc stroke 0 tpn9 dup 0 90 arc stroke currentlinewidth tpj9 mul setlinewidth tpn9 0 tpn9 2 div -17 197 "
      "arc stroke 0 tpn9 dup 2 div -17 90 arc stroke tpm9 tpn9 dup 2 div 90 197 arc stroke grestore } bind def /tpc9 "
      "{ gsave 0 tpn9 neg tpn9 0 90 arc stroke tpm9 tpn9 neg tpn9 90 180 arc stroke tpn9 0 tpn9 0 180 arc stroke "
      "tpm9 tpn9 dup 90 180 arc stroke 0 tpn9 dup 0 90 arc stroke currentlinewidth tpj9 mul setlinewidth tpn9 dup "
      "dup 1.9 div sub neg tpn9 28 152 arc stroke tpn9 dup dup 9 div sub neg tpn9 53.5 126.5 arc stroke 0 tpn9 1.9 "
      "div tpn9 28 90 arc stroke tpm9 tpn9 1.9 div tpn9 90 152 arc stroke 0 tpn9 9 div tpn9 53.5 90 arc stroke tpm9 "
      "tpn9 9 div tpn9 90 126.5 arc stroke grestore } bind def /tpd9 { /tpi9 exch def /tpj9 exch def /tpk9 exch def "
      "/tpl9 exch def /tpm9 exch def /tpn9 tpm9 2 div def dup 1 eq {/tpo9 {tpa9} def pop}{2 eq {/tpo9 {tpb9} "
      "def}{/tpo9 {tpc9} def}ifelse}ifelse } def /tpr9 {/tps9 exch def /tpt9 exch def 0 0 moveto 0 tps9 lineto tpt9 "
      "tps9 lineto tpt9 0 lineto closepath } bind def ";
  // Scallop Type goes in first and so lies deepest: tpd9 pops the other five, then uses the type
  // to choose what tpo9 paints.
  for (int n = 1; n <= 6; ++n) body += Placeholder(n);
  body += Placeholder("w") + Placeholder("h") +
          "tpr9 tpd9 << /PatternType 1 /PaintType 1 /TilingType 1 /BBox [tpm9 1.25 mul neg dup dup neg dup] /XStep "
          "tpm9 /YStep tpm9 /PaintProc { begin " +
          Placeholder(7) +
          "tpk9 setlinewidth tpo9 end } >> tpi9 1 matrix scale tpl9 matrix rotate matrix concatmatrix makepattern "
          "/tpu9 exch def tpu9 setpattern fill ";
  using T = ITslMgrData;
  // 1 selects tpa9 and 2 selects tpb9; the body treats any other value as 3 and selects tpc9. A
  // fourth type needs a new branch there as well as a choice here.
  const std::vector<PMString> types = mossgate::Choices({"1", "2", "3"});
  return Build("0xA9B00kTslMgrScallopsStringKey", body,
               {{"0xA9B00kTslMgrScallopTypeKey", T::kChoiceParam, "1", types},
                {"0xA9B00kTslMgrScallopSizeKey", T::kMeasurementParam, "20", {}, 0.5, kMaximumSize},
                {"0xA9B00kTslMgrPatternAngleKey", T::kAngleParam, "0", {}, 0, 1000000},
                {"0xA9B00kTslMgrStrokeWeightKey", T::kMeasurementParam, "1", {}, 0.5, kMaximumSize},
                {"0xA9B00kTslMgrInnerSrokePctKey", T::kPercentParam, "25.0", {}, 0.5, 1000000},
                {"0xA9B00kTslMgrHorizontalScaleKey", T::kPercentParam, "100.0", {}, 2},
                {"0xA9B00kTslMgrColorKey", T::kColorParam, "0 1 1 0 "}},
               param);
}

}  // namespace

// Builds its patterns on first request and keeps them, together with the checks that the modifier
// map points to. Those pointers are borrowed, so they must not be used after the provider is gone.
class TslMgrPatternProvider : public CPMUnknown<ITslMgrPatternProvider> {
 public:
  explicit TslMgrPatternProvider(IPMUnknown* boss) : CPMUnknown<ITslMgrPatternProvider>(boss) {}

  const std::vector<TslMgrPatternData>& GetPatterns() override {
    // Without this return a second call would append the three patterns again. The reference
    // handed out is to the member, so it lasts only as long as the provider.
    if (!patterns_.empty()) return patterns_;
    // Crosses and Lines share one record in turn, Scallops starts from a fresh one:
    // limits not given stay from the parameter defined before. The two angles
    // whose default is 0 give their minimum 0 themselves, and the rows after
    // them give back the 0.5 they would have had, so every default is a value
    // the parameter takes.
    TslMgrParamInfo shared;
    // Crosses must run before Lines: Line Distance gives no maximum and takes over the 1000000
    // left by the last row of Crosses.
    patterns_.push_back(Crosses(shared));
    patterns_.push_back(Lines(shared));
    TslMgrParamInfo fresh;
    patterns_.push_back(Scallops(fresh));
    // The numbers are positions in patterns_, so they must follow the order of the push_back calls
    // above; otherwise a pattern would be checked by another one's rule.
    for (auto [pattern, rule] : {std::pair{0, &CrossesLoad}, {1, &LinesLoad}, {2, &ScallopsLoad}}) {
      checks_.push_back(std::make_unique<mossgate::DrawingCheck>(rule));
      // The raw pointer stays good when checks_ grows, since the vector moves the unique_ptrs and
      // not the checks they own.
      modifiers_[*patterns_[size_t(pattern)].GetName()] = checks_.back().get();
    }
    return patterns_;
  }

  // Empty until GetPatterns has run, because that call fills the map; ask for the patterns first.
  // The map is returned as a copy, the checks behind its pointers are not.
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override { return modifiers_; }

 private:
  // Being empty is also the sign that nothing has been built yet.
  std::vector<TslMgrPatternData> patterns_;
  std::map<PMString, PatternModifierInterface*> modifiers_;
  // What the modifiers are: checks that refuse values the drawing could not finish.
  std::vector<std::unique_ptr<PatternModifierInterface>> checks_;
};

// Ties the class to the implementation ID that the plug-in declares on kTslMgrPatternProviderBoss;
// the two must name the same ID.
REGISTER_PMINTERFACE(TslMgrPatternProvider, kTslMgrPatternProviderImpl);
