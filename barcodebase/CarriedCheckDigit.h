#pragma once
// The check digits that the carried library computes for the pharmaceutical
// and logistics codes and refuses when the data carries a wrong one. Checked
// before anything is written, so the user hears of it in the system's words.
#include <string>

namespace mossgate {

enum class CarriedCheckSymbol { kPZN, kIdentcode, kLeitcode, kCode32 };

// The check digit of the data's leading digits ('\0' when the data is no
// digits of the symbol's length, or, for PZN, when no check digit exists).
char CarriedCheckDigit(CarriedCheckSymbol symbol, std::string const& data);

// Whether the library draws the data: its check digit, when given, is right,
// and a PZN has one. Data of another length or not all digits is left to
// the pattern's own rules.
bool CarriedCheckDigitHolds(CarriedCheckSymbol symbol, std::string const& data, char* expected);

}  // namespace mossgate
