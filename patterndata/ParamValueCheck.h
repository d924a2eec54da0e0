#pragma once
// What a new value must be before a pattern takes it, whoever gives it (the
// panel, a preset, a script, the command line): a choice one of its possible
// values, a number a number within its parameter's limits. And what a fill's
// values must be, together and for its frame, for its drawing to finish.
#include <functional>
#include <string>
#include <vector>

#include "contracts/PatternModifierInterface.h"
#include "values/TslMgrParamInfo.h"
#include "values/TslMgrPatternData.h"

namespace mossgate {

// 0 when the parameter may take the value; 1 with the message in *error
// (when given) otherwise. An empty value passes for texts and colours; a
// boolean never takes one, and a number or choice only when its template does
// not write it as it stands (its modifier writes it, and leaves an empty
// option out). A choice without possible values takes any other value.
[[nodiscard]] ErrorCode CheckNewParamValue(TslMgrParamInfo const& param, PMString const& value, PMString* error,
                                           bool writtenAsItStands = true);

// The values of a pattern about to be drawn on its frame.
class FillValues {
 public:
  explicit FillValues(TslMgrPatternData const& data) : data_(data) {}
  double Number(int n) const;  // the value of parameter n, 0 when it is no number
  bool Flag(int n) const;      // whether parameter n is "true"
  double Width() const { return double(*data_.GetWidth()); }
  double Height() const { return double(*data_.GetHeight()); }
  // "Name value" of parameter n, as a message names it.
  std::string Named(int n) const;

 private:
  TslMgrPatternData const& data_;
};

// A number as a message shows it: three significant digits.
std::string ShortNumber(double v);

// The text of a string key, with ^1 to ^4 replaced by the parameters.
std::string KeyText(char const* key, std::string const& p1 = {}, std::string const& p2 = {},
                    std::string const& p3 = {}, std::string const& p4 = {});

// The resolution the budget is counted at: the one pictures of frames are drawn at.
constexpr double kLoadCheckDpi = 300;
// What the interpreter finishes well within its time limit at that resolution:
// shapes, tiles and strokes run one by one, and device pixels painted (overlaps counted).
constexpr double kMaxDrawnElements = 40000;
constexpr double kMaxDrawnPixels = 2e9;

// How heavy a fill's drawing is, estimated from its values and frame.
struct DrawingLoad {
  double elements = 0;
  double pixels = 0;         // at kLoadCheckDpi
  std::vector<int> heavy;    // the parameters whose values make it so
  std::string refusal;       // when set, a combination that cannot be drawn at all
};
using LoadRule = std::function<DrawingLoad(FillValues const&)>;

// Device pixels per square point at the check resolution.
constexpr double kPixelsPerSquarePoint = (kLoadCheckDpi / 72) * (kLoadCheckDpi / 72);

// What a stroke of that length and weight (points) counts as, in device
// pixels at the check resolution: at least a pixel wide, and twice its area,
// for stroking a straight path costs about twice filling its outline; a
// curved one (arcs, curves) about eight times.
double StrokePixels(double length, double weight, bool curved = false);
// The same for a stroke drawn into a frame of w by h points: what the frame
// clips away still costs, up to four times the frame's own area.
double ClippedStrokePixels(double length, double weight, double w, double h, bool curved = false);

// The tiles (or grid cells) a lattice of steps sx by sy, turned by the angle
// (degrees), lays over a frame of w by h points, each reaching `reach` points
// beyond its step.
double LatticeCells(double w, double h, double angle, double sx, double sy, double reach = 0);

// The load of a tiling of one cell: the tiles over the frame (each reaching
// `reach` points beyond its step), each painting its box of side `cell` as
// far as the frame shows it, and the strokes drawn once into the cell. A
// cell too large for the interpreter to keep as a picture is drawn whole,
// strokes and all, for every tile.
DrawingLoad TilingLoad(FillValues const& v, double angle, double stepX, double stepY, double reach, double cell,
                       std::vector<int> heavy, double cellStrokes = 1);

// 0 when the rule finds the drawing within budget; 1 with the message in *error otherwise.
[[nodiscard]] ErrorCode CheckDrawingLoad(TslMgrPatternData const& data, LoadRule const& rule, PMString* error);

// A modifier that changes nothing and abandons the link, with the message as
// the host's error string and kTslMgrValuesNotDrawableError, when the rule
// refuses the values for the frame: what is linked can be drawn.
class DrawingCheck final : public PatternModifierInterface {
 public:
  explicit DrawingCheck(LoadRule rule) : rule_(std::move(rule)) {}
  [[nodiscard]] ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override;
  [[nodiscard]] ErrorCode PostModify(TslMgrPatternData&) override { return kSuccess; }
  void Reset() override {}

 private:
  LoadRule rule_;
};

}  // namespace mossgate
