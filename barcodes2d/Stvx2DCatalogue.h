/*
 * Gives the pattern name keys as inline character arrays, one object per key across every source
 * that includes the header, and an array of pointers to them. Pattern rows take their names from
 * these constants, while the DataBar and GS1-128 composites put theirs together from a word in the
 * kComposites table. Both spellings must therefore stay equal, letter case included. A changed key
 * no longer matches the documents that store the old one.
 */
#pragma once
// The two-dimensional catalogue: every pattern's name key (stored in
// documents, compared exactly, mixed case as it stands) in catalogue order,
// and the order in which the modifier map is filled.
#include <array>

namespace stvx2d {

inline constexpr char kDataBarStacked[] = "0x145A001kGS1DataBarStackedPatternName";
inline constexpr char kDataBarExpanded[] = "0x145A001kGS1DataBarExpandedPatternName";
inline constexpr char kPDF417[] = "0x145A001kPDF417PatternName";
// Fourth here but next to last in kModifierMapOrder: the two orders are independent.
inline constexpr char kMicroPDF417[] = "0x145A001kmicropdf417PatternName";
inline constexpr char kDataMatrix[] = "0x145A001kDataMatrixPatternName";
inline constexpr char kQRCode[] = "0x145A001kQRCodePatternName";
inline constexpr char kAztecCode[] = "0x145A001kAztecCodePatternName";
inline constexpr char kMaxiCode[] = "0x145A001kMaxiCodePatternName";
inline constexpr char kExpandedStacked[] = "0x145A001kdatabarexpandedstackedPatternName";
// Must equal what Key("databaromnicomposite", "PatternName") builds in Stvx2DGS1Patterns.cpp; the
// composites down to kGS1128Composite follow the same scheme.
inline constexpr char kOmniComposite[] = "0x145A001kdatabaromnicompositePatternName";
inline constexpr char kStackedComposite[] = "0x145A001kdatabarstackedcompositePatternName";
inline constexpr char kTruncatedComposite[] = "0x145A001kdatabartruncatedcompositePatternName";
inline constexpr char kLimitedComposite[] = "0x145A001kdatabarlimitedcompositePatternName";
inline constexpr char kExpandedComposite[] = "0x145A001kdatabarexpandedcompositePatternName";
inline constexpr char kExpandedStackedComposite[] = "0x145A001kdatabarexpandedstackedcompositePatternName";
inline constexpr char kGS1128Composite[] = "0x145A001kGS1128compositePatternName";
inline constexpr char kGS1DataMatrix[] = "0x145A001kgs1datamatrixPatternName";
inline constexpr char kEAN13Composite[] = "0x145A001kean13compositePatternName";
inline constexpr char kEAN8Composite[] = "0x145A001kean8compositePatternName";
inline constexpr char kUPCAComposite[] = "0x145A001kupcacompositePatternName";
inline constexpr char kUPCEComposite[] = "0x145A001kupcecompositePatternName";
// A new key also needs an entry in kModifierMapOrder and a greater array length. With the length
// raised but the entry forgotten, the last element would be a null pointer.
inline constexpr char kCodeOne[] = "0x145A001kcodeonePatternName";

// In the order in which the modifier map is filled: one modifier per key.
inline constexpr std::array<char const*, 22> kModifierMapOrder{
    kDataBarStacked,     kDataBarExpanded,   kPDF417,
    kDataMatrix,         kQRCode,            kMaxiCode,
    kAztecCode,          kExpandedStacked,   kOmniComposite,
    kStackedComposite,   kTruncatedComposite, kLimitedComposite,
    kExpandedComposite,  kExpandedStackedComposite, kGS1128Composite,
    kGS1DataMatrix,      kEAN13Composite,    kEAN8Composite,
    kUPCAComposite,      kUPCEComposite,     kMicroPDF417,
    kCodeOne,
};

}  // namespace stvx2d
