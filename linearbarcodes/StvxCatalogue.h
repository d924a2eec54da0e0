#pragma once
// The linear catalogue: every pattern's number in the catalogue, its name key
// (named once with its stored text in LinearKeys.h, where the base library
// reads it) and the modifier that finishes it; and the parameter keys only the
// linear rows use.
#include <array>

#include "barcodebase/LinearKeys.h"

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
    {1, patternkey::kEAN13, kFixed},
    {4, patternkey::kEAN8, kFixed},
    {5, patternkey::kEAN2, kFixed},
    {6, patternkey::kEAN5, kFixed},
    {8, patternkey::kISSN, kFixed},
    {7, patternkey::kISBN, kFixed},
    {9, patternkey::kUPCE, kFixed},
    {10, patternkey::kUPCA, kFixed},
    {3, patternkey::kFIM, kFixed},
    {11, patternkey::kPlessey, kDynamic},
    {12, patternkey::kMSI, kDynamic},
    {13, patternkey::kPostnet, kDynamic},
    {14, patternkey::kCode2Of5, kDynamic},
    {15, patternkey::kRationalizedCodabar, kDynamic},
    {16, patternkey::kCode39, kDynamic},
    {27, patternkey::kCode39Ext, kDynamic},
    {17, patternkey::kCode93, kDynamic},
    {19, patternkey::kCode128, kDynamic},
    {20, patternkey::kCode128Optimized, kDynamic},
    {18, patternkey::kCode11, kDynamic},
    {21, patternkey::kRoyalMail, kDynamic},
    {26, patternkey::kJapanPost, kFixed},
    {22, patternkey::kInterleaved2of5, kDynamic},
    {23, patternkey::kITF14, kDynamic},
    {2, patternkey::kKix, kDynamic},
    {24, patternkey::kOneCode, kDynamic},
    {25, patternkey::kAusPost, kDynamic},
    {28, patternkey::kRSSLimited, kFixed},
    {29, patternkey::kRSS14, kFixed},
    {31, patternkey::kPharmaCode, kDynamic},
    {33, patternkey::kCodeGS1_14, kDynamic},
    {32, patternkey::kCodeGS1_128, kDynamic},
    {34, patternkey::kSSCC18, kDynamic},
    {30, patternkey::kCode32, kDynamic},
    {35, patternkey::kPZN, kDynamic},
    {36, patternkey::kCode93Ext, kDynamic},
    {37, patternkey::kIdentCode, kDynamic},
    {39, patternkey::kPharmacode2, kDynamic},
    {38, patternkey::kLeitcode, kDynamic},
    {40, patternkey::kPlanet, kDynamic},
    {41, patternkey::kTelepen, kDynamic},
    {42, patternkey::kPosiCode, kDynamic},
    {43, patternkey::kDataBarTruncated, kFixed},
    {44, patternkey::kHIBCCode39, kDynamic},
    {45, patternkey::kHIBCCode128, kDynamic},
    {46, patternkey::kChannelCode, kDynamic},
}};

// The parameter keys that only the linear rows and their tests share; the
// others are named with the pattern keys.
namespace paramkey {

inline constexpr char kCheckOffsetOption[] = "0xA9B00kCheckOffsetOption";
inline constexpr char kCode128[] = "0xA9B00kCode128ParamName";
inline constexpr char kCode32[] = "0xA9B00kCode32ParamName";
inline constexpr char kCode39[] = "0xA9B00kCode39ParamName";
inline constexpr char kCode93[] = "0xA9B00kCode93ParamName";
inline constexpr char kCodeGS1_14[] = "0xA9B00kCodeGS1_14ParamName";
inline constexpr char kDataBarTruncated[] = "0xA9B001kdatabartruncatedParamName";
inline constexpr char kIdentCode[] = "0xA9B00kIdentCodeParamName";
inline constexpr char kLeitcode[] = "0xA9B00kLeitcodeParamName";
inline constexpr char kMSI[] = "0xA9B00kMSIParamName";
inline constexpr char kNarrowBarWidth[] = "0xA9B00kNarrowBarWidth";
inline constexpr char kPZN[] = "0xA9B00kPZNParamName";
inline constexpr char kPlessey[] = "0xA9B00kPlesseyParamName";
inline constexpr char kRSS14[] = "0xA9B00kRSS14ParamName";
inline constexpr char kRSSLimited[] = "0xA9B00kRSSLimitedParamName";
inline constexpr char kRationalizedCodabar[] = "0xA9B00kRationalizedCodabarParamName";
inline constexpr char kSSCC18[] = "0xA9B00kSSCC18ParamName";
inline constexpr char kSpaceBarWidth[] = "0xA9B00kSpaceBarWidth";
inline constexpr char kWideBarWidth[] = "0xA9B00kWideBarWidth";

}  // namespace paramkey

}  // namespace stvx
