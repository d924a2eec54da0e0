#pragma once
// The linear catalogue: every pattern's number in the catalogue, its name key
// (stored in documents, compared exactly: mixed case and two prefixes as they
// stand) and the modifier that finishes it.
#include <array>

namespace stvx {

enum class ModifierKind { kFixedWidth, kDynamicWidth };

struct CatalogueEntry {
  int number;
  char const* key;
  ModifierKind modifier;
};

inline constexpr ModifierKind kFixed = ModifierKind::kFixedWidth;
inline constexpr ModifierKind kDynamic = ModifierKind::kDynamicWidth;

// In the order in which the modifier map is filled.
inline constexpr std::array<CatalogueEntry, 46> kModifierMapOrder{{
    {1, "0xA9B001kEAN13PatternName", kFixed},
    {4, "0xA9B001kEAN8PatternName", kFixed},
    {5, "0xA9B001kEAN2PatternName", kFixed},
    {6, "0xA9B001kEAN5PatternName", kFixed},
    {8, "0xA9B001kISSNPatternName", kFixed},
    {7, "0xA9B001kISBNPatternName", kFixed},
    {9, "0xA9B001kUPCEPatternName", kFixed},
    {10, "0xA9B001kUPCAPatternName", kFixed},
    {3, "0xA9B001kFIMPatternName", kFixed},
    {11, "0xA9B001kPlesseyPatternName", kDynamic},
    {12, "0xA9B001kMSIPatternName", kDynamic},
    {13, "0xA9B001kPostnetPatternName", kDynamic},
    {14, "0xA9B001kCode2Of5PatternName", kDynamic},
    {15, "0xA9B001kRationalizedCodabarPatternName", kDynamic},
    {16, "0xA9B001kCode39PatternName", kDynamic},
    {27, "0xA9B001kCode39ExtPatternName", kDynamic},
    {17, "0xA9B001kCode93PatternName", kDynamic},
    {19, "0xA9B001kCode128PatternName", kDynamic},
    {20, "0xA9B001kCode128OptimizedPatternName", kDynamic},
    {18, "0xA9B001kCode11PatternName", kDynamic},
    {21, "0xA9B001kRoyalMailPatternName", kDynamic},
    {26, "0xA9B001kJapanPostPatternName", kFixed},
    {22, "0xA9B001kInterleaved2of5PatternName", kDynamic},
    {23, "0xA9B001kITF14PatternName", kDynamic},
    {2, "0xA9B001kKixPatternName", kDynamic},
    {24, "0xA9B001kOneCodePatternName", kDynamic},
    {25, "0xA9B001kAusPostPatternName", kDynamic},
    {28, "0xA9B001kRSSLimitedPatternName", kFixed},
    {29, "0xA9B001kRSS14PatternName", kFixed},
    {31, "0xA9B001kPharmaCodePatternName", kDynamic},
    {33, "0xA9B00kCodeGS1_14PatternName", kDynamic},
    {32, "0xA9B00kCodeGS1_128PatternName", kDynamic},
    {34, "0xA9B00kSSCC18PatternName", kDynamic},
    {30, "0xA9B001kCode32PatternName", kDynamic},
    {35, "0xA9B00kPZNPatternName", kDynamic},
    {36, "0xA9B00kCode93ExtPatternName", kDynamic},
    {37, "0xA9B00kIdentCodePatternName", kDynamic},
    {39, "0xA9B00kPharmacode2PatternName", kDynamic},
    {38, "0xA9B00kLeitcodePatternName", kDynamic},
    {40, "0xA9B001kplanetPatternName", kDynamic},
    {41, "0xA9B001ktelepenPatternName", kDynamic},
    {42, "0xA9B001kposicodePatternName", kDynamic},
    {43, "0xA9B001kdatabartruncatedPatternName", kFixed},
    {44, "0xA9B001khibccode39PatternName", kDynamic},
    {45, "0xA9B001khibccode128PatternName", kDynamic},
    {46, "0xA9B001kchannelcodePatternName", kDynamic},
}};

}  // namespace stvx
