#include "barcodebase/BarcodeDataNotation.h"

#include <cstdio>

namespace mossgate {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The ordinal of "^NNN" at pos, or -1 when no three digits follow the caret.
int OrdinalAt(std::string const& data, size_t pos) {
  if (pos + 3 >= data.size()) return -1;
  if (!IsDigit(data[pos + 1]) || !IsDigit(data[pos + 2]) || !IsDigit(data[pos + 3])) return -1;
  return (data[pos + 1] - '0') * 100 + (data[pos + 2] - '0') * 10 + (data[pos + 3] - '0');
}

enum CodeSet { kSetA, kSetB, kSetC };

// Symbol characters that change the code set or stand for no character.
constexpr int kShift = 98, kCodeC = 99, kCodeBInA = 100, kCodeAInB = 101, kStartA = 103;

// The symbol character of a data byte in set A or B; -1 when the set has none.
int ValueInSet(unsigned char c, CodeSet set) {
  if (set == kSetA) {
    if (c >= 32 && c <= 95) return c - 32;
    if (c < 32) return c + 64;
    return -1;
  }
  if (c >= 32 && c <= 127) return c - 32;
  return -1;
}

// The character a data symbol character stands for in set A or B (a blank
// for control characters, which the text line cannot show).
char CharacterOf(int value, CodeSet set) {
  if (set == kSetA && value >= 64) return ' ';
  char const c = char(value + 32);
  return c == 127 ? ' ' : c;
}

void AppendValue(std::string& raw, int value) {
  char digits[5];
  std::snprintf(digits, sizeof digits, "^%03d", value);
  raw += digits;
}

}  // namespace

std::optional<std::string> ResolveOrdinals(std::string const& data) {
  std::string out;
  out.reserve(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] != '^') {
      out += data[i];
      continue;
    }
    int const ordinal = OrdinalAt(data, i);
    if (ordinal < 0 || ordinal > 255) return std::nullopt;
    out += char(ordinal);
    i += 3;
  }
  return out;
}

std::optional<Code128Symbol> TranslateCode128Notation(std::string const& data) {
  Code128Symbol symbol;
  if (data.empty() || data[0] != '^') return std::nullopt;
  int const start = OrdinalAt(data, 0);
  if (start < kStartA || start > kStartA + 2) return std::nullopt;
  CodeSet set = CodeSet(start - kStartA);
  AppendValue(symbol.raw, start);
  bool shifted = false;
  for (size_t i = 4; i < data.size();) {
    if (data[i] == '^') {
      int const value = OrdinalAt(data, i);
      // The start and stop characters belong to the library's framing.
      if (value < 0 || value >= kStartA) return std::nullopt;
      AppendValue(symbol.raw, value);
      i += 4;
      if (set == kSetC) {
        if (value < 100) {
          symbol.text += char('0' + value / 10);
          symbol.text += char('0' + value % 10);
        } else if (value == kCodeBInA) {
          set = kSetB;
        } else if (value == kCodeAInB) {
          set = kSetA;
        }
        continue;
      }
      CodeSet const current = shifted ? CodeSet(kSetA + kSetB - set) : set;
      shifted = false;
      if (value < 96) {
        symbol.text += CharacterOf(value, current);
      } else if (value == kShift) {
        shifted = true;
      } else if (value == kCodeC) {
        set = kSetC;
      } else if (set == kSetA && value == kCodeBInA) {
        set = kSetB;
      } else if (set == kSetB && value == kCodeAInB) {
        set = kSetA;
      }
      continue;
    }
    if (set == kSetC) {
      // Digits go in pairs: one symbol character each.
      if (i + 1 >= data.size() || !IsDigit(data[i]) || !IsDigit(data[i + 1])) return std::nullopt;
      AppendValue(symbol.raw, (data[i] - '0') * 10 + (data[i + 1] - '0'));
      symbol.text += data.substr(i, 2);
      i += 2;
      continue;
    }
    CodeSet const current = shifted ? CodeSet(kSetA + kSetB - set) : set;
    shifted = false;
    int const value = ValueInSet(static_cast<unsigned char>(data[i]), current);
    if (value < 0) return std::nullopt;
    AppendValue(symbol.raw, value);
    symbol.text += CharacterOf(value, current);
    ++i;
  }
  return symbol;
}

}  // namespace mossgate
