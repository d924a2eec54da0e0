#pragma once
// A two-dimensional pattern as a row of data: the library pieces of its
// template, the option run after the call head, and its parameters in
// number order (the colour parameter always follows them).
#include <optional>
#include <string>
#include <vector>

#include "BarcodeLibraryText.h"
#include "ITslMgrData.h"

namespace stvx2d {

// Widget flags as the pattern tables pass them; the record stores 0 and
// below as none, so only kShown reaches the user interface.
inline constexpr int kNoFlags = -40;
inline constexpr int kNoFlagsNumeric = -36;
inline constexpr int kShown = 60;

struct Rule {
  char const* expression;
  short mustMatch;
  char const* errorKey;
};

// The base's rule for "^" followed by fewer than three digits.
inline constexpr Rule kOrdinalRule{"\\^[0-9]{0,2}([^0-9]|$)", 0, "0xA9B00kCaretRequiresDigitsError"};

struct ParamRow {
  char const* key;
  ITslMgrData::ParamType type;
  char const* value = nullptr;  // nullptr: starts empty
  std::vector<char const*> choices = {};
  bool choicesAreKeys = false;  // choices (and the value) are string keys
  std::optional<int> minimum = {};
  std::optional<int> maximum = {};
  int flags = kNoFlags;
  std::vector<Rule> rules = {};
};

using LibraryPiece = std::string mossgate::BarcodeLibraryText::*;

struct SymbolRow {
  char const* key;
  LibraryPiece header;
  LibraryPiece renderer;
  // The encoder: a cached piece, or else the section of that name cut fresh.
  LibraryPiece cachedEncoder;
  char const* encoderSection;
  // Everything between the call head and the resource call.
  char const* options;
  std::vector<ParamRow> params;
};

// The call head that every template writes after its library pieces: the
// data stands as a hexadecimal string, filled by the modifier.
inline constexpr char kCallHead[] = "translateXplaceholder translateYplaceholder moveto <~!~1> /opts << ";

}  // namespace stvx2d
