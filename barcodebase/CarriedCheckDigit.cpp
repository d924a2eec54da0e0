/*
 * Works out the check digit that belongs to a symbol's data and refuses a value that carries a
 * different one. RefuseWrongCarriedCheckDigit asks CarriedCheckDigitHolds, which strips any
 * identifier and compares with what CarriedCheckDigit computes. A value of another form, by its
 * prefix, length or characters, is not judged here and passes.
 */
#include "barcodebase/CarriedCheckDigit.h"

#include <algorithm>
#include <string_view>

#include "barcodebase/RetailCheckDigit.h"
#include "barcodebase/TslMgrModifierBase.h"

namespace mossgate {
namespace {

// The number of data digits before the check digit.
size_t DataDigits(CarriedCheckSymbol symbol) {
  switch (symbol) {
    case CarriedCheckSymbol::kPZN: return 6;
    case CarriedCheckSymbol::kIdentcode: return 11;
    case CarriedCheckSymbol::kLeitcode: return 13;
    case CarriedCheckSymbol::kCode32: return 8;
    case CarriedCheckSymbol::kGTIN14: return 13;
    case CarriedCheckSymbol::kSSCC18: return 17;
  }
  return 0;
}

// The application identifier a GS1 number stands after; empty for the others.
std::string_view Identifier(CarriedCheckSymbol symbol) {
  switch (symbol) {
    case CarriedCheckSymbol::kGTIN14: return "(01)";
    case CarriedCheckSymbol::kSSCC18: return "(00)";
    default: return {};
  }
}

}  // namespace

// Reads only the leading data digits, so the caller may leave the check digit attached. Data that
// is too short or has a non-digit among them gives '\0'.
char CarriedCheckDigit(CarriedCheckSymbol symbol, std::string const& data) {
  size_t const n = DataDigits(symbol);
  if (data.size() < n || !std::all_of(data.begin(), data.begin() + long(n), [](char c) { return c >= '0' && c <= '9'; }))
    return '\0';
  if (!Identifier(symbol).empty()) return EANCheckDigit(data.substr(0, n));
  int sum = 0;
  for (size_t i = 0; i < n; ++i) {
    int const d = data[i] - '0';
    switch (symbol) {
      // The weights run from 2 to 7: 123456 sums to 112, which leaves 2 when divided by 11, so the
      // digit is 2.
      case CarriedCheckSymbol::kPZN: sum += d * int(i + 2); break;
      case CarriedCheckSymbol::kIdentcode:
      case CarriedCheckSymbol::kLeitcode: sum += d * (i % 2 == 0 ? 4 : 9); break;
      case CarriedCheckSymbol::kCode32: {
        // Every second digit is doubled, and taking 9 off a two-digit result equals adding its
        // digits: 7 becomes 14, then 5.
        int const w = i % 2 ? d * 2 : d;
        sum += w > 9 ? w - 9 : w;
        break;
      }
      case CarriedCheckSymbol::kGTIN14:
      case CarriedCheckSymbol::kSSCC18: break;  // GS1's weights, above
    }
  }
  switch (symbol) {
    case CarriedCheckSymbol::kPZN: return sum % 11 == 10 ? '\0' : char('0' + sum % 11);
    case CarriedCheckSymbol::kCode32: return char('0' + sum % 10);
    // The outer remainder turns 10 into 0 when the sum is a multiple of 10. A sum of 187 gives 3.
    default: return char('0' + (10 - sum % 10) % 10);
  }
}

// *expected is written only once the value has the right form. For a PZN, "1234562" holds, while
// "1234563" fails with '2' expected.
bool CarriedCheckDigitHolds(CarriedCheckSymbol symbol, std::string const& value, char* expected) {
  std::string_view const identifier = Identifier(symbol);
  if (!value.starts_with(identifier)) return true;
  std::string const data = value.substr(identifier.size());
  size_t const n = DataDigits(symbol);
  // The value may come with or without its check digit.
  if (data.size() != n && data.size() != n + 1) return true;
  if (!std::all_of(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  char const check = CarriedCheckDigit(symbol, data);
  *expected = check;
  if (check == '\0') return false;  // a PZN whose sum leaves 10 has no check digit
  return data.size() == n || data[n] == check;
}

// Returns 1 after showing an alert and 0 when there is nothing to refuse. An expected digit still
// at '\0' selects the alert for a number that has no check digit.
int RefuseWrongCarriedCheckDigit(CarriedCheckSymbol symbol, std::string const& value) {
  char expected = '\0';
  if (CarriedCheckDigitHolds(symbol, value, &expected)) return 0;
  PMString const entered(value, PMString::kNotTranslatable);
  if (expected == '\0')
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kPZNNoCheckDigit", entered);
  else
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kWrongCheckDigitStringKey", entered,
                                       PMString(std::string(1, expected), PMString::kNotTranslatable));
  return 1;
}

}  // namespace mossgate
