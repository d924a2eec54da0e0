// The book and serial numbers, ISBN and ISSN: EAN-13 symbols with the number
// line above the bars, an add-on, and for ISBN a lead mark, a strip symbol,
// the dual number lines and two free text lines. Their boxes come from the
// symbol's constants below, widened for what the options add.
#include <string>

#include "barcodebase/BarFixedWidthModifier.h"
#include "barcodebase/BarFixedWidthShared.h"
#include "barcodebase/LinearKeys.h"
#include "patterndata/PostScriptValue.h"
#include "patterndata/TslMgrFontUtils.h"

namespace paramkey = stvx::paramkey;

using namespace fixedwidth;

namespace {

// The bars with their guard bars, in points at 100 % height, and their width.
constexpr int kBarsHeight = 73;
constexpr int kBarsWidth = 100;
// The number line is placed this far above the top of the bars.
constexpr int kNumberLineGap = 1;
// The room the digits under the bars need: left of the bars and below them.
constexpr int kTextRoomLeft = 12;
constexpr int kTextRoomBelow = 11;

// The room the number line above the bars takes, one line or the dual
// number's two, and what each point of the top font above its nominal size
// adds to the box's width and height.
struct NumberLineRoom {
  int height;
  int widthPerPoint;
  int heightPerPoint;
};
constexpr NumberLineRoom kOneNumberLine{10, 10, 1};
constexpr NumberLineRoom kTwoNumberLines{23, 15, 2};
constexpr int kNominalTopFontSize = 9;

// The lead mark of ISBN, drawn left of the symbol.
constexpr int kLeadMarkWidth = 5;
// Where the add-on starts, from the box's left, with and without the text's room.
constexpr int kAddOnXWithText = 120;
constexpr int kAddOnXWithoutText = 110;
// The add-on's text is drawn this much flatter than the bars.
constexpr double kAddOnTextScale = 0.85;
// The strip symbol's height above the box's foot.
constexpr int kStripY = 45;

// By add-on (none, EAN-2, EAN-5): the width it adds, its two include
// switches, where the strip symbol stands and where the free text lines end.
struct BookAddOn {
  int width;
  char const* fiveDigitSwitch;
  char const* twoDigitSwitch;
  int stripX;
  int linesEnd;
};
constexpr BookAddOn kNoAddOn{0, "%", "%", 64, 112};
constexpr BookAddOn kTwoDigitAddOn{kTwoDigitAddOnWidth, "%", "", 81, 149};
constexpr BookAddOn kFiveDigitAddOn{kFiveDigitAddOnWidth, "", "%", 95, 177};

// The free text lines above the number line: the room one or two take, how
// far below that room's top each is written, and the text size they are
// placed for; the first line's parameter names the file.
constexpr int kTwoTextLinesRoom = 30;
constexpr int kOneTextLineRoom = 20;
constexpr int kFirstLineBelowTop = 5;
constexpr int kSecondLineBelowTop = 15;
constexpr int kNominalFontSize = 9;
constexpr int kTextLine1Param = 18;

// The ISSN: seven serial digits and their check character; the ISBN: 9, 10,
// 12 or 13 characters.
constexpr size_t kISSNDigits = 9;
constexpr size_t kISSNWithCheck = 10;

// The number parameter's main part: the text before its first blank (an
// add-on follows the blank), without its hyphens.
std::string BookNumber(TslMgrPatternData const& data, char const* key) {
  TslMgrParamInfo const* param = data.FindParam(PMString(key));
  if (!param) return {};
  std::string value = param->GetCurrentValue()->GetPlatformString();
  value = value.substr(0, value.find(' '));
  std::erase(value, '-');
  return value;
}

// The number as typed, up to its first blank.
std::string WrittenNumber(TslMgrParamInfo const& param) {
  std::string const written = param.GetCurrentValue()->GetPlatformString();
  return written.substr(0, written.find(' '));
}

// The ISSN check character of the seven serial digits: 11 minus their
// weighted sum (weights 8 down to 2) modulo 11, taken modulo 11; 10 is "X".
char ISSNCheckCharacter(std::string const& serial) {
  int sum = 0;
  for (int i = 0; i < 7; ++i) sum += (8 - i) * (serial[size_t(i)] - '0');
  int const check = (11 - sum % 11) % 11;
  return check == 10 ? 'X' : char('0' + check);
}

// The check character of an ISBN-13 (or EAN-13) from its first 12 digits,
// or of an ISBN-10 from its first 9 ("X" for 10).
char BookCheckCharacter(std::string const& digits) {
  int sum = 0;
  if (digits.size() >= 12 && digits.size() <= 13) {
    for (int i = 0; i < 12; ++i) sum += (i % 2 ? 3 : 1) * (digits[size_t(i)] - '0');
    return char('0' + (10 - sum % 10) % 10);
  }
  for (int i = 0; i < 9; ++i) sum += (10 - i) * (digits[size_t(i)] - '0');
  int const check = (11 - sum % 11) % 11;
  return check == 10 ? 'X' : char('0' + check);
}

// The serial number and variant must be digits: the symbol is made of them.
// A given check character is shown as it stands, so a wrong one is refused.
ErrorCode RefuseBadISSN(TslMgrPatternData const& data) {
  TslMgrParamInfo const* param = data.FindParam(Key(paramkey::kISSN));
  if (!param) return kSuccess;
  std::string const written = WrittenNumber(*param);
  std::string const issn = BookNumber(data, paramkey::kISSN);
  bool const wellFormed = written.find('-') != std::string::npos &&
                          (issn.size() == kISSNDigits || issn.size() == kISSNWithCheck) &&
                          IsDigits(issn.substr(0, kISSNDigits));
  if (!wellFormed) {
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kISSNInvalidBarcodeStringKey");
    return kFailure;
  }
  char const expected = ISSNCheckCharacter(issn);
  if (issn.size() == kISSNWithCheck && issn[kISSNDigits] != expected)
    return RefuseWrongCheckCharacter(written, expected);
  return kSuccess;
}

// Counted without the add-on, so an add-on after a blank works in both
// layouts. The procedure handles only these counts, and an "X" only as an
// ISBN-10 check character. Only the book prefixes make an ISBN-13 (and only
// 978 an ISBN-10 too). The text shows a given check character as typed, the
// bars the computed one.
ErrorCode RefuseBadISBN(TslMgrPatternData const& data) {
  TslMgrParamInfo const* param = data.FindParam(Key(paramkey::kISBN));
  if (!param) return kSuccess;
  std::string const isbn = BookNumber(data, paramkey::kISBN);
  size_t const length = isbn.size();
  bool const isbn10 = length == 9 || length == 10;
  bool const isbn13 = length == 12 || length == 13;
  if ((!isbn10 && !isbn13) || !IsDigits(isbn.substr(0, length == 10 ? 9 : length))) {
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kDualISBNInvalidBarcodeStringKey");
    return kFailure;
  }
  if (isbn13 && isbn.compare(0, 3, "978") != 0 && isbn.compare(0, 3, "979") != 0) {
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kISBNPrefixStringKey");
    return kFailure;
  }
  char const expected = BookCheckCharacter(isbn);
  bool const checkGiven = length == 10 || length == 13;
  if (checkGiven && isbn[length - 1] != expected) return RefuseWrongCheckCharacter(WrittenNumber(*param), expected);
  return kSuccess;
}

// With the text shown: the digits' room, the number line's room, and more of
// both for a top font above its nominal size.
void MakeRoomForText(BarFixedWidthModifier::SymbolBox& box, int topFontSize, NumberLineRoom const& room) {
  box.height += room.height;
  box.x = kTextRoomLeft;
  box.y = kTextRoomBelow;
  if (topFontSize <= kNominalTopFontSize) return;
  int const growth = topFontSize - kNominalTopFontSize;
  box.width = room.widthPerPoint * growth + kBarsWidth;
  box.height += room.heightPerPoint * growth;
}

}  // namespace

ErrorCode BarFixedWidthModifier::startBookInPostscript(TslMgrPatternData& data, BookBox& box) {
  box.heightFactor = HeightFactor(data);
  SetEANTextOffset(data);
  PMString topFont;
  if (GetStringTessalyParamValue(data, Key(paramkey::kBarcodeTopFont), topFont) == kSuccess &&
      SetFontAndStyleInPostscript(data, m_LastTopFontName, topFont, Key(paramkey::kBarcodeTopFont),
                                  Key(paramkey::kBarcodeTopFontStyle), Text("barcodeISBNTopFontPlaceholder"),
                                  Text("barcodeDocumentNeededResources2Placeholder")) == kFailure)
    return kFailure;
  box.topFontSize = int(GetNumericTessalyParamValue(data, Key(paramkey::kBarcodeTopFontSize),
                                                    PMReal(kNominalTopFontSize))
                            .GetValue());
  int const topFontPosition =
      int(GetNumericTessalyParamValue(data, Key(paramkey::kBarcodeTopFontPosition), PMReal(0)).GetValue());
  // Written as whole points, cut towards zero.
  int const numberLineY = int(topFontPosition + kBarsHeight * box.heightFactor + kNumberLineGap);
  data.ReplaceInTemplate("barcodeTopFontPosPlaceholder", AppendNumberToString(Text("/isbnpos "), numberLineY), 0);
  box.height = kBarsHeight * box.heightFactor + topFontPosition;
  box.width = kBarsWidth;
  box.x = 0;
  box.y = 0;
  return kSuccess;
}

std::string BarFixedWidthModifier::placeBookAddOn(TslMgrPatternData& data, BookBox const& box, int x) {
  PMString position = AppendNumberToString(Text(""), x);
  position.Append(" ");
  position = AppendNumberToString(position, int(box.y.GetValue()));
  position.Append(" ");
  data.ReplaceInTemplate("kISBN_EAN5Placeholder", position, 0);
  setVerticalScale(data, box.heightFactor, "strechfactorplaceholder");
  setVerticalScale(data, box.heightFactor * kAddOnTextScale, "kSuffixTextStrechFactorPlaceholder");
  PMString suffix = Text("");
  GetStringTessalyParamValue(data, Key(paramkey::kISBNSuffix), suffix);
  return suffix.GetPlatformString();
}

ErrorCode BarFixedWidthModifier::modifyISSNInPostscript(TslMgrPatternData& data, short showText) {
  if (RefuseBadISSN(data) != kSuccess) return kFailure;
  if (HasTwoAddOns(data)) {
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kTwoAddOnsStringKey");
    return kFailure;
  }
  BookBox box;
  if (startBookInPostscript(data, box) != kSuccess) return kFailure;
  if (showText) MakeRoomForText(box, box.topFontSize, kOneNumberLine);
  // Without text the symbol is not shifted by the text's room, and neither is the add-on.
  std::string const suffixText = placeBookAddOn(data, box, showText ? kAddOnXWithText : kAddOnXWithoutText);
  if (!suffixText.empty() && !IsDrawableAddOn(suffixText)) {
    TslMgrModifierBase::ShowErrorAlert("0xA9B00kISSNInvalidSuffixStringKey");
    return kFailure;
  }
  BookAddOn const& addOn = suffixText.empty() ? kNoAddOn : suffixText.size() == 2 ? kTwoDigitAddOn : kFiveDigitAddOn;
  box.width += addOn.width;
  data.ReplaceInTemplate("kISBN_EAN2IncludeBarcodePlaceholder", Text(addOn.twoDigitSwitch), 0);
  data.ReplaceInTemplate("kISBN_EAN5IncludeBarcodePlaceholder", Text(addOn.fiveDigitSwitch), 0);
  // An add-on written into the data is drawn beside the symbol too.
  if (HasBlank(data)) box.width += getSuffixInDataWidth(data);
  box.height += box.y;
  box.width += box.x;
  SetBoundsAndTransform(data, box);
  return kSuccess;
}

ErrorCode BarFixedWidthModifier::modifyISBNInPostscript(TslMgrPatternData& data, short showText) {
  bool const dual = GetBoolOptionInPostscript(data, Key(paramkey::kDualISBNOption));
  if (RefuseBadISBN(data) != kSuccess) return kFailure;
  if (HasTwoAddOns(data)) {
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kTwoAddOnsStringKey");
    return kFailure;
  }
  data.ReplaceInTemplate("kISBN_DualNumberBarcodePlaceholder", Text(dual ? "/dualnumber true" : ""), 0);
  BookBox box;
  if (startBookInPostscript(data, box) != kSuccess) return kFailure;
  if (showText) MakeRoomForText(box, box.topFontSize, dual ? kTwoNumberLines : kOneNumberLine);

  // The lead mark shifts the symbol, its add-on, the strip and the text lines right.
  bool const lead = showText && GetBoolOptionInPostscript(data, Key(paramkey::kLeadEANOption));
  int const leadShift = lead ? kLeadMarkWidth : 0;
  box.x += leadShift;
  data.ReplaceInTemplate("kISBN_LeadEANBarcodePlaceholder", Text(lead ? "" : "%"), 0);

  PMString strip = Text("");
  if (showText) GetStringTessalyParamValue(data, Key(paramkey::kStrippableOption), strip);
  bool const stripShown = !strip.IsEmpty() && strip != PMString("No symbol");
  if (!stripShown) {
    data.ReplaceInTemplate("kISBN_StripBarcodePlaceholder", Text("%"), 0);
  } else {
    box.width += leadShift + kStripWidth;
    data.ReplaceInTemplate("kISBN_StripBarcodePlaceholder", Text(""), 0);
    data.ReplaceInTemplate("kISBN_StripOptionBarcodePlaceholder",
                           Text(strip == PMString("Strippable") ? "/includestrip true" : ""), 0);
  }
  bool const whitespace = SetBoolOptionInPostscript(Key(paramkey::kWhitespaceOption),
                                                    Text("kISBN_EAN5WhitespaceBarcodePlaceholder"),
                                                    Text("/guardwhitespace true"), data, 0);
  if (whitespace) box.width += kGuardWhitespaceWidth;

  // The add-on: its box width, its calls, the strip's place and the text lines' end.
  std::string const suffixText =
      placeBookAddOn(data, box, (showText ? kAddOnXWithText : kAddOnXWithoutText) + leadShift);
  if (!suffixText.empty() && !IsDrawableAddOn(suffixText)) {
    TslMgrModifierBase::ShowErrorAlert("0xA9B00kISBNInvalidSuffixStringKey");
    return kFailure;
  }
  BookAddOn const& addOn = suffixText.empty() ? kNoAddOn : suffixText.size() == 2 ? kTwoDigitAddOn : kFiveDigitAddOn;
  box.width += addOn.width;
  data.ReplaceInTemplate("kISBN_StripXPosBarcodePlaceholder",
                         AppendNumberToString(Text("/stripxpos "), addOn.stripX + leadShift), 0);
  data.ReplaceInTemplate("kISBN_StripYPosBarcodePlaceholder",
                         AppendNumberToString(Text("/stripypos "), kStripY), 0);
  data.ReplaceInTemplate("kISBN_EAN5IncludeBarcodePlaceholder", Text(addOn.fiveDigitSwitch), 0);
  data.ReplaceInTemplate("kISBN_EAN2IncludeBarcodePlaceholder", Text(addOn.twoDigitSwitch), 0);
  data.ReplaceInTemplate("kISBN_WhitespaceBarcodePlaceholder",
                         Text(suffixText.empty() && whitespace ? "/guardwhitespace true" : ""), 0);

  placeISBNTextLines(data, box, addOn.linesEnd + (stripShown ? kStripWidth : 0) + leadShift);
  box.height += box.y;
  box.width += box.x + getSuffixInDataWidth(data);
  // The two number lines are wider than the bars and their text room, by
  // how much depends on the top font: the box takes what they draw.
  if (dual && showText) fitBookBoxToDrawing(data, box);
  SetBoundsAndTransform(data, box);
  return kSuccess;
}

// The free text lines go inside PostScript strings: written as string data.
// Two lines take the room above the number line; one line is drawn in the
// second line's place. Hiding the first line keeps its room out of the box.
void BarFixedWidthModifier::placeISBNTextLines(TslMgrPatternData& data, BookBox& box, int linesEnd) {
  PMString line1 = Text(""), line2 = Text("");
  GetStringTessalyParamValue(data, Key(paramkey::kTextLine1), line1);
  GetStringTessalyParamValue(data, Key(paramkey::kTextLine2), line2);
  std::string const firstLine = line1.GetPlatformString(), secondLine = line2.GetPlatformString();
  int const fontSize =
      int(GetNumericTessalyParamValue(data, Key(paramkey::kBarcodeFontSize), PMReal(kNominalFontSize)).GetValue());
  int const fontGrowth = fontSize - kNominalFontSize;
  int const halfFontGrowth = fontGrowth / 2;
  bool const hideFirst = GetBoolOptionInPostscript(data, Key(paramkey::kHideTextLine1Option));
  auto write = [&](char const* placeholder, std::string const& text) {
    data.ReplaceInTemplate(placeholder, Text(mossgate::EscapePostScriptString(text)), 0);
  };
  auto writeNumber = [&](char const* placeholder, PMReal const& value) {
    data.ReplaceInTemplate(placeholder, AppendNumberToString(Text(""), value), 0);
  };
  if (!firstLine.empty() && !secondLine.empty()) {
    PMReal const before = box.height;
    box.height += kTwoTextLinesRoom;
    PMReal y1 = before + kTwoTextLinesRoom - kFirstLineBelowTop, y2 = before + kTwoTextLinesRoom - kSecondLineBelowTop;
    if (fontGrowth > 0) {
      box.height += 2 * fontGrowth;
      y1 += 1.5 * fontGrowth;
      y2 += halfFontGrowth;
    }
    writeNumber("kTextLine1YPosPlaceholder", y1);
    writeNumber("kTextLine2YPosPlaceholder", y2);
    write("kTextLine1Placeholder", firstLine);
    write("kTextLine2Placeholder", secondLine);
    writeNumber("kTextLineEndPlaceholder", PMReal(linesEnd));
    data.SetShouldUseParameterInFileName(1, kTextLine1Param);
    data.ReplaceInTemplate("kTextLine1EnablePlaceholder", Text(hideFirst ? "%" : ""), 0);
    data.ReplaceInTemplate("kTextLine2EnablePlaceholder", Text(""), 0);
    if (hideFirst) box.height = y1 - box.y;
    return;
  }
  if (!firstLine.empty() || !secondLine.empty()) {
    PMReal const before = box.height;
    box.height += kOneTextLineRoom;
    PMReal y2 = before + kOneTextLineRoom - kFirstLineBelowTop;
    if (fontGrowth > 0) {
      box.height += halfFontGrowth;
      y2 -= 0.125 * halfFontGrowth;
    }
    writeNumber("kTextLine2YPosPlaceholder", y2);
    write("kTextLine2Placeholder", secondLine.empty() ? firstLine : secondLine);
    writeNumber("kTextLineEndPlaceholder", PMReal(linesEnd));
    if (secondLine.empty())
      data.SetShouldUseParameterInFileName(1, kTextLine1Param);
    else
      data.SetShouldNotUseParameterInFileName(1, kTextLine1Param);
    data.ReplaceInTemplate("kTextLine1EnablePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kTextLine2EnablePlaceholder", Text(""), 0);
    return;
  }
  data.SetShouldNotUseParameterInFileName(1, kTextLine1Param);
  data.ReplaceInTemplate("kTextLine1EnablePlaceholder", Text("%"), 0);
  data.ReplaceInTemplate("kTextLine2EnablePlaceholder", Text("%"), 0);
}

void BarFixedWidthModifier::fitBookBoxToDrawing(TslMgrPatternData& data, BookBox& box) {
  TslMgrPatternData copy(data);
  if (PostModify(copy) != kSuccess) return;
  PMRect drawn(0, 0, 0, 0);
  if (MeasurePatternBounds(copy, &drawn) != kSuccess) return;
  data.m_MeasuredTrial = copy.m_MeasuredTrial;
  // The drawing's bounds from the symbol's origin, y downwards.
  if (-drawn.left > box.x) {
    box.width += -drawn.left - box.x;
    box.x = -drawn.left;
  }
  if (box.x + drawn.right > box.width) box.width = box.x + drawn.right;
  if (-drawn.top > box.height - box.y) box.height = box.y - drawn.top;
}
