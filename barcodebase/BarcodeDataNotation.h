#pragma once
// The data notations the linear patterns offer, turned into what the carried
// barcode library reads: "^NNN" as the character of that ordinal, and Code
// 128 written with explicit code-set characters as raw symbol characters.
#include <optional>
#include <string>

namespace mossgate {

// Each "^" followed by three digits becomes the byte of that ordinal; empty
// when an ordinal is above 255 or a "^" lacks its three digits.
std::optional<std::string> ResolveOrdinals(std::string const& data);

struct Code128Symbol {
  std::string raw;   // every symbol character as "^NNN", start character first
  std::string text;  // the characters it carries, for the human-readable line
};

// Data that begins with a start character ("^103", "^104", "^105") and then
// holds characters of the current code set, digit pairs in set C, and
// switches, shifts and function characters as ordinals. Empty when a
// character has no symbol character in its code set.
std::optional<Code128Symbol> TranslateCode128Notation(std::string const& data);

}  // namespace mossgate
