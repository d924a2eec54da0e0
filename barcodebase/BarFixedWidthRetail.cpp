// The retail symbols: EAN-13, EAN-8, UPC-E and UPC-A with their boxes from
// the symbology's constants, and the EAN-2 and EAN-5 add-ons on their own.
#include <string>

#include "barcodebase/BarFixedWidthModifier.h"
#include "barcodebase/BarFixedWidthShared.h"
#include "barcodebase/LinearKeys.h"

namespace paramkey = stvx::paramkey;

using namespace fixedwidth;

namespace {

// The bars' height in points at 100 %.
constexpr int kBarsHeight = 72;
// The text under the bars: the room below them, and beside them (the first
// and last digits stand outside the bars).
constexpr int kTextRoomBelow = 12;
constexpr int kTextRoomBeside = 10;
// The guard marks of white space reach up to 4.4 points below the bars' foot;
// without text below the bars the box needs that room.
PMReal GuardMarkDepth(bool whitespace) { return whitespace ? 5 : 0; }

// UPC-A: its bars, and its box with the text beside and under them.
constexpr int kUPCABarsWidth = 100;
constexpr int kUPCAWidthWithText = 110;
// The text size the UPC-A box is made for; a larger one makes the bars' room taller.
constexpr double kUPCANominalFontSize = 10;
// The lead mark drawn left of the symbol.
constexpr int kLeadMarkWidth = 5;
// Where the add-on starts, from the box's left, with and without the text's room.
constexpr int kAddOnXWithText = 120;
constexpr int kAddOnXWithoutText = 110;

// Where the strip symbol stands (x from the box's left) after the bars
// alone, after an EAN-2 and after an EAN-5 add-on.
constexpr int kStripXAfterBars = 64;
constexpr int kStripXAfterTwoDigits = 81;
constexpr int kStripXAfterFiveDigits = 95;

}  // namespace

// The box of EAN-13, EAN-8 and UPC-E: the bars, the text's room left and
// right of them, the guard marks' white space and an add-on in the data.
ErrorCode BarFixedWidthModifier::modifyRetailInPostscript(TslMgrPatternData& data, short showText,
                                                          RetailLayout const& layout) {
  PMReal const heightFactor = HeightFactor(data);
  SetEANTextOffset(data);
  bool const whitespace =
      layout.offersWhitespace && SetBoolOptionInPostscript(Key(paramkey::kWhitespaceOption),
                                                           Text("kWhitespaceBarcodePlaceholder"),
                                                           Text("/guardwhitespace true"), data, 0);
  setVerticalScale(data, heightFactor, "strechfactorplaceholder");
  SymbolBox box;
  box.y = showText ? PMReal(kTextRoomBelow) : GuardMarkDepth(whitespace);
  box.height = kBarsHeight * heightFactor + box.y;
  box.x = (showText ? layout.textLeft : 0) + (whitespace ? layout.guardLeft : 0);
  box.width = layout.barsWidth + (whitespace ? kGuardWhitespaceWidth : 0) + box.x +
              (showText ? layout.textRight : 0) + getSuffixInDataWidth(data);
  SetBoundsAndTransform(data, box);
  return kSuccess;
}

ErrorCode BarFixedWidthModifier::modifyEAN13InPostscript(TslMgrPatternData& data, short showText) {
  return modifyRetailInPostscript(data, showText, {.barsWidth = 100, .textLeft = kTextRoomBeside});
}

ErrorCode BarFixedWidthModifier::modifyEAN8InPostscript(TslMgrPatternData& data, short showText) {
  // The library draws EAN-8's left guard mark in front of the bars: its tip
  // lies 10.75 points left of the symbol's origin.
  return modifyRetailInPostscript(data, showText, {.barsWidth = 72, .guardLeft = 11});
}

ErrorCode BarFixedWidthModifier::modifyUPCEInPostscript(TslMgrPatternData& data, short showText) {
  return modifyRetailInPostscript(
      data, showText,
      {.barsWidth = 56, .textLeft = kTextRoomBeside, .textRight = kTextRoomBeside, .offersWhitespace = false});
}

ErrorCode BarFixedWidthModifier::modifyUPCAInPostscript(TslMgrPatternData& data, short showText) {
  if (HasTwoAddOns(data)) {
    ShowErrorAlert("0xFFD00kTwoAddOnsStringKey");
    return kFailure;
  }
  PMReal const heightFactor = HeightFactor(data);
  SymbolBox box{.height = kBarsHeight * heightFactor, .width = kUPCABarsWidth};
  int leadShift = 0;
  SetEANTextOffset(data);

  PMString strip = Text("");
  if (showText) {
    box.x = kTextRoomBeside;
    box.y = kTextRoomBelow;
    box.width = kUPCAWidthWithText;
    PMReal const fontSize = GetNumericTessalyParamValue(data, Key(paramkey::kBarcodeFontSize), PMReal(10));
    if (fontSize > kUPCANominalFontSize + 1e-8) box.height = box.height + (fontSize - kUPCANominalFontSize);
    GetStringTessalyParamValue(data, Key(paramkey::kStrippableOption), strip);
  }

  // The lead line is a comment unless the option is on.
  if (SetBoolOptionInPostscript(Key(paramkey::kLeadUPCOption), Text("kUPC_LeadUPCBarcodePlaceholder"), Text("%"),
                                data, 1)) {
    box.x = box.x + kLeadMarkWidth;
    leadShift = kLeadMarkWidth;
  }

  if (strip.IsEmpty() || strip == PMString("No symbol")) {
    data.ReplaceInTemplate("kUPC_StripBarcodePlaceholder", Text("%"), 0);
  } else {
    box.width = box.width + leadShift + kStripWidth;
    data.ReplaceInTemplate("kUPC_StripBarcodePlaceholder", Text(""), 0);
    data.ReplaceInTemplate("kUPC_StripOptionBarcodePlaceholder",
                           Text(strip == PMString("Strippable") ? "/includestrip true" : ""), 0);
  }

  // Without text the main symbol is not shifted by the text's room, and
  // neither is the add-on: at 120 it would end past the box.
  PMString position = AppendNumberToString(Text(""), (showText ? kAddOnXWithText : kAddOnXWithoutText) + leadShift);
  position.Append(" ");
  position = AppendNumberToString(position, showText ? int(kTextRoomBelow * heightFactor) : 0);
  position.Append(" ");
  data.ReplaceInTemplate("kUPC_EAN5Placeholder", position, 0);

  setVerticalScale(data, heightFactor, "strechfactorplaceholder");
  setVerticalScale(data, heightFactor * 0.85, "kSuffixTextStrechFactorPlaceholder");

  PMString suffix = Text("");
  GetStringTessalyParamValue(data, Key(paramkey::kISBNSuffix), suffix);
  std::string const suffixText = suffix.GetPlatformString();
  // The suffix rule accepts any value that begins with two digits; only an
  // add-on of 2 or 5 digits can be drawn, and the add-on switches would stay
  // bare words in the EPS for anything else.
  if (!suffixText.empty() && !IsDrawableAddOn(suffixText)) {
    ShowErrorAlert("0xFFD00kInvalidSuffixStringKey");
    return kFailure;
  }
  int stripX = kStripXAfterBars + leadShift;
  if (suffixText.empty()) {
    data.ReplaceInTemplate("kUPC_EAN5IncludeBarcodePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kUPC_EAN2IncludeBarcodePlaceholder", Text("%"), 0);
    box.width = box.width + getSuffixInDataWidth(data);
  } else if (suffixText.size() == 5) {
    box.width = box.width + kFiveDigitAddOnWidth;
    data.ReplaceInTemplate("kUPC_EAN5IncludeBarcodePlaceholder", Text(""), 0);
    data.ReplaceInTemplate("kUPC_EAN2IncludeBarcodePlaceholder", Text("%"), 0);
    stripX = kStripXAfterFiveDigits + leadShift;
  } else {
    box.width = box.width + kTwoDigitAddOnWidth;
    data.ReplaceInTemplate("kUPC_EAN5IncludeBarcodePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kUPC_EAN2IncludeBarcodePlaceholder", Text(""), 0);
    stripX = kStripXAfterTwoDigits + leadShift;
  }
  data.ReplaceInTemplate("kUPC_StripXPosBarcodePlaceholder", AppendNumberToString(Text("/stripxpos "), stripX), 0);
  if (!suffixText.empty() &&
      SetBoolOptionInPostscript(Key(paramkey::kWhitespaceOption), Text("kUPC_EAN5WhitespaceBarcodePlaceholder"),
                                Text("/guardwhitespace true"), data, 0))
    box.width = box.width + kGuardWhitespaceWidth;

  box.height = box.height + box.y;
  box.width = box.width + box.x;
  SetBoundsAndTransform(data, box);
  return kSuccess;
}

// An add-on drawn on its own: measured, with its guard marks' white space.
ErrorCode BarFixedWidthModifier::modifyGenericEANInPostscript(TslMgrPatternData& data, short showText) {
  SetBoolOptionInPostscript(Key(paramkey::kWhitespaceOption), Text("kWhitespaceBarcodePlaceholder"),
                            Text("/guardwhitespace true"), data, 0);
  return modifyGenericBarcodeInPostscript(data, showText, kBarsHeight);
}
