/*
 * Computes the check digit of a retail number and compares it with the last digit of a full-length
 * value. CheckRetailData cuts off the add-on, settles the length the symbol needs and reports
 * kNone for whatever it does not judge. All four symbols end in EANCheckDigit; a UPC-E number is
 * first expanded to its UPC-A form. No state is kept between calls.
 */
#include "barcodebase/RetailCheckDigit.h"

#include <algorithm>

namespace mossgate {

namespace {

bool AllDigits(std::string const& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The UPC-A (eleven digits, no check digit) that a UPC-E number system and
// six data digits stand for.
std::string ExpandUPCE(std::string const& e) {
  std::string const d = e.substr(1, 6);
  char const last = d[5];
  std::string a(1, e[0]);
  // "0425261" has last digit 1 and becomes 0, 42, 1, 0000, 526, that is "04210000526", whose check
  // digit is 4.
  if (last <= '2') return a + d.substr(0, 2) + last + "0000" + d.substr(2, 3);
  if (last == '3') return a + d.substr(0, 3) + "00000" + d.substr(3, 2);
  if (last == '4') return a + d.substr(0, 4) + "00000" + d.substr(4, 1);
  return a + d.substr(0, 5) + "0000" + last;
}

}  // namespace

char EANCheckDigit(std::string const& digits) {
  if (!AllDigits(digits)) return '\0';
  int sum = 0;
  // Weights 3 and 1, starting with 3 at the digit next to the check digit.
  for (size_t i = 0; i < digits.size(); ++i) {
    int const d = digits[digits.size() - 1 - i] - '0';
    sum += i % 2 == 0 ? 3 * d : d;
  }
  // The outer remainder turns 10 into 0 when the sum is a multiple of ten: 46 gives 4, 50 gives 0.
  return char('0' + (10 - sum % 10) % 10);
}

char UPCECheckDigit(std::string const& digits) {
  if (digits.size() < 7 || !AllDigits(digits.substr(0, 7))) return '\0';
  return EANCheckDigit(ExpandUPCE(digits.substr(0, 7)));
}

RetailDataProblem CheckRetailData(RetailSymbol symbol, std::string const& value) {
  RetailDataProblem problem;
  problem.number = value.substr(0, value.find(' '));
  std::string const& n = problem.number;
  if (!AllDigits(n)) return problem;

  size_t fullLength = 0;
  switch (symbol) {
    case RetailSymbol::kEAN13: fullLength = 13; break;
    case RetailSymbol::kEAN8: fullLength = 8; break;
    case RetailSymbol::kUPCA: fullLength = 12; break;
    case RetailSymbol::kUPCE:
      fullLength = 8;
      // Tested before the length, so seven digits without a check digit are also reported for a
      // wrong number system.
      if ((n.size() == 7 || n.size() == 8) && n[0] != '0' && n[0] != '1') {
        problem.kind = RetailDataProblem::kUPCENumberSystem;
        return problem;
      }
      break;
  }
  if (n.size() != fullLength) return problem;
  char const expected = symbol == RetailSymbol::kUPCE ? UPCECheckDigit(n) : EANCheckDigit(n.substr(0, n.size() - 1));
  if (expected != n.back()) {
    problem.kind = RetailDataProblem::kWrongCheckDigit;
    problem.expected = expected;
  }
  return problem;
}

}  // namespace mossgate
