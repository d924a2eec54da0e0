// The postal symbols of fixed geometry: FIM, of constant size, and Japan
// Post, measured.
#include "barcodebase/BarFixedWidthModifier.h"
#include "barcodebase/BarFixedWidthShared.h"
#include "barcodebase/LinearKeys.h"

namespace paramkey = stvx::paramkey;

using namespace fixedwidth;

namespace {

// A FIM's box in points, whatever its letter.
constexpr double kFIMHeight = 45;
constexpr double kFIMWidth = 38.3;

// Japan Post holds 20 symbol characters; a letter takes two.
constexpr int kJapanPostCharacters = 20;
// Its bars are a quarter of the usual 72 points high; its width when nothing
// can be measured.
constexpr int kJapanPostFullHeight = 72;
constexpr double kJapanPostHeightShare = 0.25;
constexpr int kJapanPostUnmeasuredWidth = 221;

}  // namespace

ErrorCode BarFixedWidthModifier::modifyFIMInPostscript(TslMgrPatternData& data, short /*ignored*/) {
  setVerticalScale(data, HeightFactor(data), "strechfactorplaceholder");
  SetBoundsAndTransform(data, SymbolBox{.height = kFIMHeight, .width = kFIMWidth});
  // The letter goes into the template right behind "fim" inside a string.
  TslMgrParamInfo const* param = data.FindParam(1);
  if (!param) return kSuccess;
  ReplaceDataInPostscript(data, param->GetCurrentValue()->GetPlatformString());
  return kSuccess;
}

ErrorCode BarFixedWidthModifier::modifyJapanPostInPostscript(TslMgrPatternData& data, short showText) {
  // A letter is a control character and a digit. The encoder drops what
  // does not fit unsaid.
  if (TslMgrParamInfo const* param = data.FindParam(1)) {
    int characters = 0;
    for (char c : param->GetCurrentValue()->GetPlatformString()) characters += c >= 'A' && c <= 'Z' ? 2 : 1;
    if (characters > kJapanPostCharacters) {
      ShowErrorAlert("0xFFD00kJapanPostTooLong");
      return kFailure;
    }
  }
  SetBoolOptionInPostscript(Key(paramkey::kIncludeCheckDigitTextOption), Text("textincludecheckintoption"),
                            Text("/includecheckintext true"), data, 0);
  PMReal const factor = HeightFactor(data) * kJapanPostHeightShare;
  setVerticalScale(data, factor, "strechfactorplaceholder");
  SymbolBox box{.height = kJapanPostFullHeight * factor, .width = kJapanPostUnmeasuredWidth};
  return SetBoundsAndFontPositioning(box, showText, PMReal(0), data);
}
