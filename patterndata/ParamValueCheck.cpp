/*
 * Judges parameter values at two levels: one new value against its own type, choices and limits,
 * and a whole pattern's values against a drawing budget. For the second, a rule reads the pattern
 * through FillValues and returns a DrawingLoad, which the stroke, lattice and tiling estimates
 * here help to build. CheckDrawingLoad compares that load with the budget, and DrawingCheck passes
 * a refusal on to the host.
 */
#include "contracts/ITslMgrData.h"
#include "patterndata/ParamValueCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "patterndata/PostScriptValue.h"
#include "contracts/TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"

namespace mossgate {

namespace {

PMString Translated(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s;
}

PMString Number(PMReal const& n) {
  PMString s;
  s.AppendNumber(n, -1, kFalse, kFalse);
  return s;
}

// The message arrives already translated, so it is marked as not translatable. A null error
// pointer drops the text but not the failure.
ErrorCode Refuse(PMString* error, PMString message) {
  if (error) {
    *error = message;
    error->SetTranslatable(kFalse);
  }
  return kFailure;
}

bool IsNumberType(ITslMgrData::ParamType type) {
  switch (type) {
    case ITslMgrData::kPercentParam:
    case ITslMgrData::kMeasurementParam:
    case ITslMgrData::kAngleParam:
    case ITslMgrData::kIntegerParam:
    case ITslMgrData::kScaledRealParam:
      return true;
    default:
      return false;
  }
}

}  // namespace

ErrorCode CheckNewParamValue(TslMgrParamInfo const& param, PMString const& value, PMString* error,
                             bool writtenAsItStands) {
  ITslMgrData::ParamType const type = param.GetParamType();
  // An empty text or colour is a value; an empty boolean, or a number or
  // choice the template writes as it stands, would be written as nothing at all.
  bool const emptyPasses = type == ITslMgrData::kBooleanParam ? false
                           : type == ITslMgrData::kChoiceParam || IsNumberType(type) ? !writtenAsItStands
                                                                                      : true;
  // Must come before the checks by type: an empty number would otherwise reach the parsing below,
  // and an empty choice would be looked up in the list.
  if (value.IsEmpty() && emptyPasses) return kSuccess;
  if (type == ITslMgrData::kChoiceParam) {
    std::vector<PMString> const& choices = *param.GetPossibleValues();
    // An empty value that gets here passes only if the list itself holds an empty choice.
    if (IsPossibleValue(param, value) || (choices.empty() && !value.IsEmpty())) return kSuccess;
    PMString list;
    for (PMString const& choice : choices) {
      if (!list.IsEmpty()) list.Append(", ");
      list.Append(Translated(choice));
    }
    PMString message = Translated(PMString("0xA9B00kChoiceErrorKey"));
    StringUtils::ReplaceStringParameters(&message, Translated(*param.GetParamName()), list);
    return Refuse(error, message);
  }
  if (type == ITslMgrData::kBooleanParam) {
    // Written into templates as the PostScript booleans, and nothing else.
    if (value.GetUTF8String() == "true" || value.GetUTF8String() == "false") return kSuccess;
    PMString message = Translated(PMString("0xA9B00kChoiceErrorKey"));
    StringUtils::ReplaceStringParameters(&message, Translated(*param.GetParamName()), PMString("true, false"));
    return Refuse(error, message);
  }
  if (!IsNumberType(type)) return kSuccess;
  bool bad = false;
  double const v = value.GetAsDouble(&bad);
  bool const whole = type != ITslMgrData::kIntegerParam || std::trunc(v) == v;
  // Both limits are included. A NaN fails the comparisons, so it is refused like a number out of
  // range.
  if (!bad && whole && v >= double(param.m_Min) && v <= double(param.m_Max)) return kSuccess;
  PMString message = Translated(PMString(type == ITslMgrData::kIntegerParam ? "0xA9B00kWholeNumberLimitsErrorKey"
                                                                            : "0xA9B00kNumberLimitsErrorKey"));
  StringUtils::ReplaceStringParameters(&message, Translated(*param.GetParamName()), Number(param.m_Min),
                                       Number(param.m_Max));
  return Refuse(error, message);
}

namespace {


// A count as a message gives it: whole below ten million, else in millions.
std::string Count(double v) {
  char text[32];
  // An infinite or NaN estimate has no digits to show. Otherwise 40000 is given as 40000, and 2e9
  // as 2000 in the millions text.
  if (!std::isfinite(v)) return KeyText("0xA9B00kEndlesslyManyKey");
  if (v < 1e7) {
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
  }
  std::snprintf(text, sizeof text, "%.0f", v / 1e6);
  return KeyText("0xA9B00kCountInMillionsKey", text);
}

}  // namespace

std::string KeyText(char const* key, std::string const& p1, std::string const& p2, std::string const& p3,
                    std::string const& p4) {
  PMString text = Translated(PMString(key));
  auto const param = [](std::string const& p) { return PMString(p, PMString::kNotTranslatable); };
  StringUtils::ReplaceStringParameters(&text, param(p1), param(p2), param(p3), param(p4));
  return text.GetUTF8String();
}

std::string ShortNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// A missing parameter, unreadable text and a non-finite number all become 0, so a rule can
// calculate without testing. A step read as 0 then makes the tile count in TilingLoad infinite,
// which CheckDrawingLoad refuses.
double FillValues::Number(int n) const {
  TslMgrParamInfo const* p = data_.FindParam(n);
  if (!p) return 0;
  bool bad = false;
  double v = p->GetCurrentValue()->GetAsDouble(&bad);
  return bad || !std::isfinite(v) ? 0 : v;
}

bool FillValues::Flag(int n) const {
  TslMgrParamInfo const* p = data_.FindParam(n);
  return p && p->GetCurrentValue()->GetUTF8String() == "true";
}

std::string FillValues::Named(int n) const {
  TslMgrParamInfo const* p = data_.FindParam(n);
  if (!p) return "";
  return Translated(*p->GetParamName()).GetUTF8String() + " " + p->GetCurrentValue()->GetUTF8String();
}

double StrokePixels(double length, double weight, bool curved) {
  // 72 / 300 is 0.24 points, the width of one device pixel, so a hairline still counts. A straight
  // 100 point line of weight 0.1 gives 2 * 100 * 0.24 * 17.36, about 833 pixels.
  return (curved ? 8 : 2) * length * std::max(weight, 72 / kLoadCheckDpi) * kPixelsPerSquarePoint;
}

double ClippedStrokePixels(double length, double weight, double w, double h, bool curved) {
  return std::min(StrokePixels(length, weight, curved), 4 * w * h * kPixelsPerSquarePoint);
}

double LatticeCells(double w, double h, double angle, double sx, double sy, double reach) {
  // Written as a negated comparison so that NaN is caught together with zero and negative steps,
  // before the divisions below.
  if (!(sx > 0) || !(sy > 0)) return HUGE_VAL;
  // The frame's box in the lattice's own turned axes, widened by the reach.
  double const a = angle * M_PI / 180, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
  double const bw = w * c + h * s + 2 * reach, bh = w * s + h * c + 2 * reach;
  // The 2 added per axis allows for cells cut at the edges. A 100 by 50 frame at angle 0 with
  // steps of 10 and no reach gives 12 * 7 = 84 cells.
  return (std::floor(bw / sx) + 2) * (std::floor(bh / sy) + 2);
}

DrawingLoad TilingLoad(FillValues const& v, double angle, double stepX, double stepY, double reach, double cell,
                       std::vector<int> heavy, double cellStrokes) {
  // Above about four million device pixels the interpreter does not keep a tile's picture.
  constexpr double kKeptCellPixels = 4e6;
  DrawingLoad load;
  double const tiles = LatticeCells(v.Width(), v.Height(), angle, stepX, stepY, reach);
  double const cellPixels = cell * cell * kPixelsPerSquarePoint;
  load.heavy = std::move(heavy);
  // The limit is reached at a cell side of 480 points. With 500 the cell is about 4.34 million
  // pixels, so 12 tiles count as 4 * 12 * 4.34 million, about 208 million.
  if (cellPixels > kKeptCellPixels) {
    // Each such tile is painted into a picture of its own first: about four times the cost of a kept one.
    load.elements = tiles * cellStrokes;
    load.pixels = 4 * tiles * cellPixels;
    return load;
  }
  // The cell is painted once whole, then once per tile as far as the frame shows it.
  double const shown = std::min(cell * cell, v.Width() * v.Height()) * kPixelsPerSquarePoint;
  // With 84 tiles of a 10 point cell holding 3 strokes in a 100 by 50 frame: 84 + 3 = 87 elements,
  // and 85 times 1736 pixels, about 147,600.
  load.elements = tiles + cellStrokes;
  load.pixels = tiles * shown + cellPixels;
  return load;
}

ErrorCode CheckDrawingLoad(TslMgrPatternData const& data, LoadRule const& rule, PMString* error) {
  FillValues const values(data);
  DrawingLoad const load = rule(values);
  std::string why;
  std::string const frame = KeyText("0xA9B00kFrameSizeKey", ShortNumber(values.Width()), ShortNumber(values.Height()));
  std::string named;
  for (size_t i = 0; i < load.heavy.size(); ++i) {
    std::string const value = values.Named(load.heavy[i]);
    named = i == 0 ? value
            : i + 1 == load.heavy.size() ? KeyText("0xA9B00kLastOfListKey", named, value)
                                         : KeyText("0xA9B00kNextOfListKey", named, value);
  }
  std::string const fill = Translated(*data.GetName()).GetUTF8String();
  // A combination the rule rejects outright is reported first, then elements, then pixels, so one
  // message names one cause. The negated comparisons send a NaN load to refusal instead of
  // success.
  if (!load.refusal.empty()) {
    why = KeyText("0xA9B00kCannotBeDrawnErrorKey", fill, load.refusal);
  } else if (!(load.elements <= kMaxDrawnElements)) {
    why = KeyText("0xA9B00kTooLongToDrawErrorKey", fill, frame) + " " +
          KeyText("0xA9B00kTooManyElementsErrorKey", named, Count(load.elements), Count(kMaxDrawnElements));
  } else if (!(load.pixels <= kMaxDrawnPixels)) {
    why = KeyText("0xA9B00kTooLongToDrawErrorKey", fill, frame) + " " +
          KeyText("0xA9B00kTooManyPixelsErrorKey", named, Count(load.pixels), ShortNumber(kLoadCheckDpi),
                  Count(kMaxDrawnPixels));
  } else {
    return kSuccess;
  }
  return Refuse(error, PMString(why, PMString::kNotTranslatable));
}

ErrorCode DrawingCheck::ModifyPattern(TslMgrPatternData& data, UIDRef const&) {
  PMString why;
  if (CheckDrawingLoad(data, rule_, &why) == kSuccess) return kSuccess;
  // The plain failure is replaced by this specific code, both as the host's global error, with the
  // message, and as the result the caller sees.
  ErrorUtils::PMSetGlobalErrorCode(kTslMgrValuesNotDrawableError, &why);
  return kTslMgrValuesNotDrawableError;
}

}  // namespace mossgate
