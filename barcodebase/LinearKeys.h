/*
 * Gives the pattern and parameter records their lookup texts as compile-time arrays: patternkey
 * holds the keys of whole patterns, paramkey those of single values within a pattern's data. The
 * modifier base wraps a paramkey constant in a PMString and hands it to FindParam, directly or
 * through a helper such as GetNumericTessalyParamValue. A text that matches no parameter still
 * compiles and shows up at run time as a failure code, a default value or an untouched
 * placeholder. Some names stand in both namespaces with different texts, so the qualifier decides
 * which key is meant.
 */
#pragma once
// The linear patterns' keys that the base library reads, each named once:
// every pattern's name key (the modifiers finish them by it) and the
// parameter keys that the base, the modifiers and the rows share. The linear
// catalogue (StvxCatalogue.h) names the parameter keys only its rows use. The
// texts are stored in documents and compared exactly (mixed case and two
// prefixes as they stand): a name may change, its text never.

namespace stvx {

namespace patternkey {

// In catalogue order.
inline constexpr char kEAN13[] = "0xA9B001kEAN13PatternName";
inline constexpr char kKix[] = "0xA9B001kKixPatternName";
inline constexpr char kFIM[] = "0xA9B001kFIMPatternName";
inline constexpr char kEAN8[] = "0xA9B001kEAN8PatternName";
inline constexpr char kEAN2[] = "0xA9B001kEAN2PatternName";
inline constexpr char kEAN5[] = "0xA9B001kEAN5PatternName";
// paramkey::kISBN is another text: this one has the longer prefix and ends in PatternName, that
// one has the shorter prefix and ends in ParamName. Both are char arrays, so the compiler accepts
// one in place of the other.
inline constexpr char kISBN[] = "0xA9B001kISBNPatternName";
inline constexpr char kISSN[] = "0xA9B001kISSNPatternName";
inline constexpr char kUPCE[] = "0xA9B001kUPCEPatternName";
inline constexpr char kUPCA[] = "0xA9B001kUPCAPatternName";
inline constexpr char kPlessey[] = "0xA9B001kPlesseyPatternName";
inline constexpr char kMSI[] = "0xA9B001kMSIPatternName";
inline constexpr char kPostnet[] = "0xA9B001kPostnetPatternName";
inline constexpr char kCode2Of5[] = "0xA9B001kCode2Of5PatternName";
inline constexpr char kRationalizedCodabar[] = "0xA9B001kRationalizedCodabarPatternName";
inline constexpr char kCode39[] = "0xA9B001kCode39PatternName";
inline constexpr char kCode93[] = "0xA9B001kCode93PatternName";
inline constexpr char kCode11[] = "0xA9B001kCode11PatternName";
inline constexpr char kCode128[] = "0xA9B001kCode128PatternName";
inline constexpr char kCode128Optimized[] = "0xA9B001kCode128OptimizedPatternName";
inline constexpr char kRoyalMail[] = "0xA9B001kRoyalMailPatternName";
inline constexpr char kInterleaved2of5[] = "0xA9B001kInterleaved2of5PatternName";
inline constexpr char kITF14[] = "0xA9B001kITF14PatternName";
inline constexpr char kOneCode[] = "0xA9B001kOneCodePatternName";
inline constexpr char kAusPost[] = "0xA9B001kAusPostPatternName";
inline constexpr char kJapanPost[] = "0xA9B001kJapanPostPatternName";
inline constexpr char kCode39Ext[] = "0xA9B001kCode39ExtPatternName";
inline constexpr char kRSSLimited[] = "0xA9B001kRSSLimitedPatternName";
inline constexpr char kRSS14[] = "0xA9B001kRSS14PatternName";
inline constexpr char kCode32[] = "0xA9B001kCode32PatternName";
inline constexpr char kPharmaCode[] = "0xA9B001kPharmaCodePatternName";
// From here through kPharmacode2 the prefix is 0xA9B00k, without the final 1 of the entries above.
// Building a key from a common prefix and a symbol name would therefore miss these eight.
inline constexpr char kCodeGS1_128[] = "0xA9B00kCodeGS1_128PatternName";
inline constexpr char kCodeGS1_14[] = "0xA9B00kCodeGS1_14PatternName";
inline constexpr char kSSCC18[] = "0xA9B00kSSCC18PatternName";
inline constexpr char kPZN[] = "0xA9B00kPZNPatternName";
inline constexpr char kCode93Ext[] = "0xA9B00kCode93ExtPatternName";
inline constexpr char kIdentCode[] = "0xA9B00kIdentCodePatternName";
inline constexpr char kLeitcode[] = "0xA9B00kLeitcodePatternName";
// Differs from kPharmaCode in more than the final 2: the c of "code" is small here, and the prefix
// is the shorter one.
inline constexpr char kPharmacode2[] = "0xA9B00kPharmacode2PatternName";
// The longer prefix returns here, and down to the end of this namespace the symbol's part of the
// text is in lower case, unlike the constant's name. Copy the text from here instead of deriving
// it from the name.
inline constexpr char kPlanet[] = "0xA9B001kplanetPatternName";
inline constexpr char kTelepen[] = "0xA9B001ktelepenPatternName";
inline constexpr char kPosiCode[] = "0xA9B001kposicodePatternName";
inline constexpr char kDataBarTruncated[] = "0xA9B001kdatabartruncatedPatternName";
inline constexpr char kHIBCCode39[] = "0xA9B001khibccode39PatternName";
inline constexpr char kHIBCCode128[] = "0xA9B001khibccode128PatternName";
inline constexpr char kChannelCode[] = "0xA9B001kchannelcodePatternName";

}  // namespace patternkey

namespace paramkey {

// The only parameter key here with the longer prefix; the others begin with 0xA9B00k.
inline constexpr char kTelepen[] = "0xA9B001ktelepenParamName";
// Read by SetAltText. An empty value removes the option from the PostScript; a missing parameter
// is reported as a failure and leaves the placeholder standing.
inline constexpr char kAltTextOption[] = "0xA9B00kAlttextOptionName";
inline constexpr char kAusPost[] = "0xA9B00kAusPostParamName";
inline constexpr char kBarcodeColor[] = "0xA9B00kBarcodeColor";
inline constexpr char kBarcodeFont[] = "0xA9B00kBarcodeFont";
inline constexpr char kBarcodeFontStyle[] = "0xA9B00kBarcodeFontStyle";
// SetFontPositioning accepts justify, left, right and center here and treats other words as empty.
// If the vertical justification is empty too, the caller's text offset is added to the vertical
// position.
inline constexpr char kBarcodeFontXJustification[] = "0xA9B00kBarcodeFontXJustification";
inline constexpr char kBarcodeFontXPosition[] = "0xA9B00kBarcodeFontXPosition";
// Accepts above, below and center. The word also decides how the EPS box grows: above adds to the
// height alone, below adds to the height and to the room under the origin, center adds nothing at
// this step.
inline constexpr char kBarcodeFontYJustification[] = "0xA9B00kBarcodeFontYJustification";
// A missing or non-numeric value counts as 0. Without a vertical justification, a negative
// position enlarges the box: with horizontal "left" and -3 here, height and y each grow by 3.
inline constexpr char kBarcodeFontYPosition[] = "0xA9B00kBarcodeFontYPosition";
// Added to the vertical position to get the room the text takes above or below the bars: size 10
// and position 2 make 12, while size 10 and position -10 make 0 and leave the box as it is. Note
// the small s in the text's "Fontsize".
inline constexpr char kBarcodeFontSize[] = "0xA9B00kBarcodeFontsize";
inline constexpr char kBarcodeHeight[] = "0xA9B00kBarcodeHeight";
inline constexpr char kBarcodeTopFont[] = "0xA9B00kBarcodeTopFont";
inline constexpr char kBarcodeTopFontStyle[] = "0xA9B00kBarcodeTopFontStyle";
inline constexpr char kBarcodeTopFontPosition[] = "0xA9B00kBarcodeTopFontposition";
inline constexpr char kBarcodeTopFontSize[] = "0xA9B00kBarcodeTopFontsize";
inline constexpr char kBorderOption[] = "0xA9B00kBorderOption";
inline constexpr char kDualISBNOption[] = "0xA9B00kDualISBNOption";
inline constexpr char kEncoding[] = "0xA9B00kEncodingParamName";
inline constexpr char kHideTextLine1Option[] = "0xA9B00kHideTextLine1Option";
inline constexpr char kHideStarsOption[] = "0xA9B00kHidestarsOptionName";
inline constexpr char kISBN[] = "0xA9B00kISBNParamName";
inline constexpr char kISBNSuffix[] = "0xA9B00kISBNSuffixParamName";
inline constexpr char kISSN[] = "0xA9B00kISSNParamName";
inline constexpr char kIncludeCheckDigitTextOption[] = "0xA9B00kIncludeCheckDigitTextOption";
inline constexpr char kIncludeEnableCheckTextOption[] = "0xA9B00kIncludeEnableCheckTextOption";
inline constexpr char kIncludeTextOption[] = "0xA9B00kIncludeTextOption";
inline constexpr char kInkSpread[] = "0xA9B00kInkSpreadName";
inline constexpr char kLeadEANOption[] = "0xA9B00kLeadEANOption";
inline constexpr char kLeadUPCOption[] = "0xA9B00kLeadUPCOption";
// Ends in ParamKey, as kVersion does, where other parameter texts end in ParamName, Name or
// Option.
inline constexpr char kLinkage[] = "0xA9B00kLinkageParamKey";
inline constexpr char kNumericOption[] = "0xA9B00kNumericOption";
inline constexpr char kParseFNCOption[] = "0xA9B00kParseFNCOption";
inline constexpr char kPharmaCode[] = "0xA9B00kPharmaCodeParamName";
inline constexpr char kShortFinderOption[] = "0xA9B00kShortFinderOption";
inline constexpr char kStrippableOption[] = "0xA9B00kStrippableOption";
inline constexpr char kTextLine1[] = "0xA9B00kTextLine1ParamName";
inline constexpr char kTextLine2[] = "0xA9B00kTextLine2ParamName";
inline constexpr char kVersion[] = "0xA9B00kVersionParamKey";
inline constexpr char kWhitespaceOption[] = "0xA9B00kWhitespaceOption";

}  // namespace paramkey

}  // namespace stvx
