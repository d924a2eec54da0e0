/*
 * Checks bracketed GS1 data in two stages: a pattern for the shape, then arithmetic for the check
 * digits, which the pattern cannot verify. GS1Rule hands out the same patterns that IsValidGS1Data
 * compiles, so both agree on the shape. The loop over identifiers relies on the pattern having
 * matched first.
 */
#include "barcodes2d/Stvx2DGS1Data.h"

#include <boost/regex.hpp>

#include "barcodebase/RetailCheckDigit.h"

namespace stvx2d {
namespace {

constexpr char kGTINRule[] = "\\A\\(01\\)[0-9]{13,14}\\z";
constexpr char kLimitedGTINRule[] = "\\A\\(01\\)[01][0-9]{12,13}\\z";
// The identifiers with fixed digits come first; any other takes one or more
// characters of the set.
constexpr char kElementStringRule[] =
    "\\A(\\(00\\)[0-9]{18}|\\(0[12]\\)[0-9]{14}|\\((?!0[0-2]\\))[0-9]{2,4}\\)[!\"%&')*+,\\-./0-9:;<=>?A-Z_a-z]+)+\\z";

bool RightCheckDigit(std::string const& digits) {
  // The empty test must come first: back() on an empty string is undefined.
  return !digits.empty() && mossgate::EANCheckDigit(digits.substr(0, digits.size() - 1)) == digits.back();
}

}  // namespace

char const* GS1Rule(GS1Form form) {
  switch (form) {
    case GS1Form::kGTIN:
      return kGTINRule;
    case GS1Form::kLimitedGTIN:
      return kLimitedGTINRule;
    case GS1Form::kElementString:
      return kElementStringRule;
  }
  return kElementStringRule;
}

bool IsValidGS1Data(std::string const& value, GS1Form form) {
  // Indexed by the enum's value, so the order must follow GS1Form.
  static boost::regex const rules[] = {boost::regex(kGTINRule), boost::regex(kLimitedGTINRule),
                                       boost::regex(kElementStringRule)};
  if (!boost::regex_match(value, rules[int(form)])) return false;
  if (form != GS1Form::kElementString) {
    std::string const digits = value.substr(4);
    // Thirteen digits come without a check digit, so there is nothing to compare.
    return digits.size() == 13 || RightCheckDigit(digits);
  }
  // Values hold no "(", so every "(" starts an identifier.
  for (size_t open = value.find('('); open != std::string::npos;) {
    // In "(01)12345678901231(3103)001750" open is 0, close 3 and next 18, so data is the 14 digits
    // between.
    size_t const close = value.find(')', open);
    size_t const next = value.find('(', close);
    std::string const id = value.substr(open + 1, close - open - 1);
    std::string const data = value.substr(close + 1, next == std::string::npos ? std::string::npos : next - close - 1);
    if ((id == "00" || id == "01" || id == "02") && !RightCheckDigit(data)) return false;
    open = next;
  }
  return true;
}

}  // namespace stvx2d
