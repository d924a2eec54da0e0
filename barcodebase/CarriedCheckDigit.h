#pragma once
// The check digits that the carried library computes for the pharmaceutical
// and logistics codes and refuses when the data carries a wrong one. Checked
// before anything is written, so the user hears of it in the system's words.
#include <string>

namespace mossgate {

// GTIN-14 and SSCC-18 are the GS1 numbers after their application
// identifiers (01) and (00), with GS1's check digit.
enum class CarriedCheckSymbol { kPZN, kIdentcode, kLeitcode, kCode32, kGTIN14, kSSCC18 };

// The check digit of the data's leading digits ('\0' when the data is no
// digits of the symbol's length, or, for PZN, when no check digit exists).
// GS1 numbers are given without their application identifier.
char CarriedCheckDigit(CarriedCheckSymbol symbol, std::string const& data);

// Whether the library draws the data: its check digit, when given, is right,
// and a PZN has one. A GS1 number is given with its application identifier.
// Data of another length, without the identifier or not all digits is left
// to the pattern's own rules.
bool CarriedCheckDigitHolds(CarriedCheckSymbol symbol, std::string const& data, char* expected);

// Shows the error alert when the check digit does not hold (the value as
// entered, and the check digit it needs) and gives 1; else 0.
int RefuseWrongCarriedCheckDigit(CarriedCheckSymbol symbol, std::string const& value);

}  // namespace mossgate
