#pragma once
// The check digits of the retail symbols (EAN-13, EAN-8, UPC-A, UPC-E). The
// barcode library refuses a wrong check digit only while the symbol is drawn,
// which is too late to tell the user; the modifier checks it before anything
// is written.
#include <string>

namespace mossgate {

enum class RetailSymbol { kEAN13, kEAN8, kUPCA, kUPCE };

// The check digit of the digits that precede it ('\0' when they are not all digits).
char EANCheckDigit(std::string const& digits);

// For UPC-E: the check digit of the six or seven leading digits (number
// system, six data digits), computed from the UPC-A they stand for.
char UPCECheckDigit(std::string const& digits);

struct RetailDataProblem {
  enum Kind { kNone, kWrongCheckDigit, kUPCENumberSystem } kind = kNone;
  std::string number;  // the main number, without an add-on
  char expected = '\0';
};

// Checks the main number of a data value (the part before a blank). Values
// that are not digits of the symbol's full length are left to the pattern's
// own rules.
RetailDataProblem CheckRetailData(RetailSymbol symbol, std::string const& value);

}  // namespace mossgate
