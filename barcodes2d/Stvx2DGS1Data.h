#pragma once
// GS1 data in the barcode library's bracketed form: each application
// identifier in parentheses, then its value. The rules that a data parameter
// carries, and the whole check the modifier makes before anything is drawn
// (the library refuses a wrong check digit only while drawing, and draws
// other malformed data wrongly or not at all).
#include <string>

namespace stvx2d {

enum class GS1Form {
  kGTIN,           // (01) and 13 digits, or 14 with the check digit: the DataBar Omnidirectional family
  kLimitedGTIN,    // the same, beginning with 0 or 1: DataBar Limited
  kElementString,  // any sequence of identifiers and values
};

// The value rule of a form, matched against the whole value. Identifiers
// have two to four digits; (00) takes 18 digits, (01) and (02) 14; values are
// written in GS1's character set, without "(" (which starts the next one).
char const* GS1Rule(GS1Form form);

// Whether the value matches its form's rule and every check digit is right:
// the last of the 14 digits of a GTIN, of (00), (01) and (02).
bool IsValidGS1Data(std::string const& value, GS1Form form);

}  // namespace stvx2d
