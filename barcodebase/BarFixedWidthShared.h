#pragma once
// What the fixed-width modifier's family sources share: texts and keys as the
// base takes them, the add-on widths and the refusals more than one family
// gives.
#include <string>

#include "barcodebase/LinearKeys.h"
#include "barcodebase/TslMgrModifierBase.h"
#include "values/TslMgrPatternData.h"
#include "host/base/PMString.h"

namespace fixedwidth {

inline PMString Text(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }

inline PMString Key(char const* key) { return PMString(key); }

// What an EAN-2 and an EAN-5 add-on add to the box's width, in points.
inline constexpr int kTwoDigitAddOnWidth = 37;
inline constexpr int kFiveDigitAddOnWidth = 65;
// The white space of the guard marks, beside the bars or the add-on.
inline constexpr int kGuardWhitespaceWidth = 6;
// A strip symbol beside the bars.
inline constexpr int kStripWidth = 22;

inline bool IsDigits(std::string const& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// An add-on the symbol can draw: two or five digits.
inline bool IsDrawableAddOn(std::string const& text) {
  return IsDigits(text) && (text.size() == 2 || text.size() == 5);
}

// Refuses a number whose given check character is not the one its digits need,
// naming the number and the character it needs.
inline ErrorCode RefuseWrongCheckCharacter(std::string const& number, char expected) {
  TslMgrModifierBase::ShowErrorAlert("0xFFD00kWrongCheckDigitStringKey", Text(number), Text(std::string(1, expected)));
  return kFailure;
}

inline bool HasBlank(TslMgrPatternData const& data) {
  TslMgrParamInfo const* param = data.FindParam(1);
  return param && param->GetCurrentValue()->GetPlatformString().find(' ') != std::string::npos;
}

// The add-on is given once: after a blank in the number or as the suffix.
inline bool HasTwoAddOns(TslMgrPatternData const& data) {
  TslMgrParamInfo const* suffix = data.FindParam(PMString(stvx::paramkey::kISBNSuffix));
  return HasBlank(data) && suffix && !suffix->GetCurrentValue()->IsEmpty();
}

}  // namespace fixedwidth
