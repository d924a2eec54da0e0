/*
 * Turns the placement of a barcode's readable text into pattern parameters, and later into
 * PostScript options. One half builds a parameter with its default and its range or choices and
 * appends it to the pattern. The other half takes a value, forms an option of a key and that
 * value, and puts it where a named placeholder stands in the pattern's working text. Nothing is
 * kept here between calls: what lasts is in the pattern passed in, and an option can only land
 * while its placeholder is still there.
 */
#include "contracts/ITslMgrData.h"
#include "patterndata/TslMgrFontUtils.h"

#include <cmath>
#include <vector>

#include "patterndata/PostScriptValue.h"

namespace {

const char* const kYPosPlaceholder = "barcodeFontYPosPlaceholder";
const char* const kXPosPlaceholder = "barcodeFontXPosPlaceholder";
const char* const kYJustifyPlaceholder = "barcodeFontYJustifyPlaceholder";
const char* const kXJustifyPlaceholder = "barcodeFontXJustifyPlaceholder";

PMString Choice(const char* text) { return PMString(text, PMString::kNotTranslatable); }

// Set copies the choices and the value, so the callers may pass a temporary list. A null
// defaultValue selects the fallback, which is one of the choices in both callers.
void AddJustification(TslMgrPatternData& pattern, const char* name, int widgetFlags, int number,
                      PMString const* defaultValue, const char* fallback, std::vector<PMString> const& choices) {
  PMString const value = defaultValue ? *defaultValue : Choice(fallback);
  TslMgrParamInfo param;
  param.Set(PMString(name), ITslMgrData::kChoiceParam, number, &value, &choices, nullptr, nullptr, nullptr,
            widgetFlags, nullptr, nullptr);
  pattern.AddParam(param);
}

// The keyword has to end in a blank, because the number is appended straight to it.
PMString OptionWithNumber(const char* keyword, PMReal const& number) {
  PMString text(keyword, PMString::kNotTranslatable);
  text.AppendNumber(number, -1, kFalse, kFalse);
  return text;
}

}  // namespace

void TslMgrFontUtils::AddFontYPositionParam(TslMgrPatternData& pattern, PMString name, int number, int widgetFlags,
                                            PMReal const& minimum, PMReal const& maximum, int defaultValue) const {
  PMString value("", PMString::kNotTranslatable);
  value.AppendNumber(int32(defaultValue));
  TslMgrParamInfo param;
  // The range is only stored with the parameter. Set does not hold the default against it, so the
  // caller passes one that lies inside.
  param.Set(name, ITslMgrData::kMeasurementParam, number, &value, nullptr, nullptr, &minimum, &maximum, widgetFlags,
            nullptr, nullptr);
  pattern.AddParam(param);
}

void TslMgrFontUtils::AddFontXPositionParam(TslMgrPatternData& pattern, int widgetFlags, int number) const {
  PMString const value = Choice("0");
  PMReal const minimum = -500.0, maximum = 500.0;
  TslMgrParamInfo param;
  param.Set(PMString("0xA9B00kBarcodeFontXPosition"), ITslMgrData::kMeasurementParam, number, &value, nullptr,
            nullptr, &minimum, &maximum, widgetFlags, nullptr, nullptr);
  pattern.AddParam(param);
}

void TslMgrFontUtils::AddFontXJustificationParam(TslMgrPatternData& pattern, int widgetFlags, int number,
                                                 PMString const* defaultValue) const {
  AddJustification(pattern, "0xA9B00kBarcodeFontXJustification", widgetFlags, number, defaultValue, "center",
                   {Choice("justify"), Choice("left"), Choice("right"), Choice("center")});
}

void TslMgrFontUtils::AddFontYJustificationParam(TslMgrPatternData& pattern, int widgetFlags, int number,
                                                 PMString const* defaultValue) const {
  AddJustification(pattern, "0xA9B00kBarcodeFontYJustification", widgetFlags, number, defaultValue, "below",
                   {Choice("above"), Choice("below"), Choice("center")});
}

ErrorCode TslMgrFontUtils::SetFontYPosition(TslMgrPatternData& pattern, PMReal const& offset) const {
  return pattern.ReplaceInTemplate(kYPosPlaceholder, OptionWithNumber("/textyoffset ", offset), 0);
}

ErrorCode TslMgrFontUtils::SetFontXPosition(TslMgrPatternData& pattern, PMReal const& offset) const {
  // The tolerance catches a computed offset that misses zero by a rounding error: 0.000000001
  // writes no option, 0.5 and -0.5 do. The vertical offset is written even when it is zero.
  PMString const text = std::fabs(offset.GetValue()) < 1e-8 ? PMString("", PMString::kNotTranslatable)
                                                             : OptionWithNumber("/textxoffset ", offset);
  return pattern.ReplaceInTemplate(kXPosPlaceholder, text, 0);
}

ErrorCode TslMgrFontUtils::SetFontJustification(TslMgrPatternData& pattern, PMString const& value,
                                                short vertical) const {
  PMString text("", PMString::kNotTranslatable);
  // With vertical 0, "center" becomes "/textxalign (center)". An empty value skips this block, and
  // the placeholder is then replaced by nothing instead of staying in the PostScript.
  if (!value.IsEmpty()) {
    text.Append(vertical ? "/textyalign (" : "/textxalign (");
    // The value is data inside a PostScript string, whatever a script stored.
    text.Append(mossgate::EscapePostScriptString(value.GetPlatformString()));
    text.Append(")");
  }
  return pattern.ReplaceInTemplate(vertical ? kYJustifyPlaceholder : kXJustifyPlaceholder, text, 0);
}
