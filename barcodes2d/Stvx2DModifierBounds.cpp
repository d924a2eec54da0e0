// The data, the colour and the EPS box of the two-dimensional patterns: the
// measured symbol corrected per symbology.
#include <optional>

#include "barcodes2d/Stvx2DCatalogue.h"
#include "barcodes2d/Stvx2DModifier.h"

namespace {

PMString Text(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }

// v in single precision plus 1, truncated to a whole number.
double Whole(PMReal const& v) { return double(int(float(v.GetValue()) + 1.0f)); }

// Where the symbol stands out of its origin the box shifts it back in.
struct LeftRule {
  double below;            // applies when left < below
  double x;                // x := x - left
  bool widthGrows = false;  // width := width - left
  bool widthTakesX = false;  // width := width + x, the margin the shift adds
};

enum class BottomRule { kNone, kBelowOrigin, kUnderText };

// One symbology's correction, applied in the order of the fields.
struct BoundsRow {
  char const* key;
  bool wholeHeight = false;
  double heightAdd = 0;
  bool wholeWidth = false;
  double widthAdd = 0;
  std::optional<LeftRule> left = {};
  BottomRule bottom = BottomRule::kNone;
  std::optional<double> fixedX = {};
  double xAdd = 0, yAdd = 0;
};

constexpr double kLeftOut = -1.00000001;
constexpr double kSmall = 0.10000001;

BoundsRow const kBounds[] = {
    {stvx2d::kPDF417, true, 1, false, 10},
    {stvx2d::kMicroPDF417, true, 1},
    {stvx2d::kAztecCode, true, 1, true, 0},
    {stvx2d::kQRCode, true, 1, true, 0},
    {stvx2d::kDataMatrix, true, 1, true, 0},
    {stvx2d::kGS1DataMatrix, true, 1, true, 0},
    {stvx2d::kCodeOne, true, 2, true, 5},
    {stvx2d::kExpandedStacked, false, 0, false, 3},
    {stvx2d::kGS1128Composite, false, 0, false, 0, LeftRule{kLeftOut, 0.8, true}},
    {stvx2d::kStackedComposite, false, 1, false, 1, LeftRule{kLeftOut, 0.8}},
    {stvx2d::kTruncatedComposite, false, 0, false, 1, {}, BottomRule::kNone, 5.0},
    {stvx2d::kOmniComposite, false, 0, false, 1, {}, BottomRule::kNone, 5.0},
    {stvx2d::kExpandedStackedComposite, false, 1, false, 10},
    // CC-B and CC-C stand out to the left: the box grows by as much.
    {stvx2d::kLimitedComposite, false, 0, false, 0, LeftRule{kLeftOut, 0.8, false, true}, BottomRule::kBelowOrigin},
    {stvx2d::kExpandedComposite, false, 0, false, 0, LeftRule{kLeftOut, 0.8}, BottomRule::kBelowOrigin},
    {stvx2d::kEAN8Composite, false, 6, true, 4, LeftRule{-kSmall, 3}, BottomRule::kUnderText, {}, 0, 2},
    {stvx2d::kUPCEComposite, false, 6, false, 2, LeftRule{-kSmall, 0.8}, BottomRule::kUnderText, {}, 0, 2},
    {stvx2d::kEAN13Composite, false, 7, false, 3, LeftRule{-kSmall, 0.8}, BottomRule::kUnderText, {}, 1, 2},
    {stvx2d::kUPCAComposite, false, 7, false, 2, LeftRule{-kSmall, 0.8}, BottomRule::kUnderText, {}, 0, 2},
};

}  // namespace

void Stvx2DModifier::adjustBounds(PMString const& name, PMRect const& measured, PMReal& width, PMReal& height,
                                  PMReal& x, PMReal& y) {
  width = measured.right - measured.left;
  height = measured.bottom - measured.top;
  for (BoundsRow const& row : kBounds) {
    if (name != PMString(row.key)) continue;
    if (row.left && measured.left < row.left->below) {
      x = row.left->x - measured.left;
      if (row.left->widthGrows) width = width - measured.left;
      if (row.left->widthTakesX) width = width + row.left->x;
    }
    if (row.bottom == BottomRule::kBelowOrigin && measured.bottom < kLeftOut) y = -measured.bottom;
    if (row.bottom == BottomRule::kUnderText && measured.bottom > kSmall) y = measured.bottom + 3;
    if (row.fixedX) x = *row.fixedX;
    height = (row.wholeHeight ? PMReal(Whole(height)) : height) + row.heightAdd;
    width = (row.wholeWidth ? PMReal(Whole(width)) : width) + row.widthAdd;
    x = x + row.xAdd;
    y = y + row.yAdd;
    return;
  }
}

ErrorCode Stvx2DModifier::PostModify(TslMgrPatternData& data) {
  PMString const& name = *data.GetName();
  TslMgrParamInfo const* first = data.FindParam(1);
  PMString text = first ? *first->GetCurrentValue() : Text("");
  if (isComposite(name)) {
    TslMgrParamInfo const* second = data.FindParam(2);
    text.Append("|");
    if (second) text.Append(*second->GetCurrentValue());
  }
  data.ReplaceInTemplate("~!~1", ConvertStringToHex(text), 1);
  if (SetStringParameterInPostscript(data, PMString("0xA9B00kBarcodeColor"), "kBarcodeColorPlaceholder", nullptr,
                                     nullptr) != kSuccess)
    return kFailure;

  PMReal width(100), height(100), x(0), y(0);
  // A failed measure leaves the box at zero, and fails the link.
  PMRect measuredBounds(0, 0, 0, 0);
  ErrorCode const measured = MeasurePatternBounds(data, &measuredBounds);
  adjustBounds(name, measuredBounds, width, height, x, y);
  SetBoundsAndTransform(data, height, width, x, y);
  return measured;
}
