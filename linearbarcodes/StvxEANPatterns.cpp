// The retail symbols: EAN-13, EAN-8, EAN-2, EAN-5, UPC-E and UPC-A, each a row.
#include "linearbarcodes/StvxCatalogue.h"
#include "linearbarcodes/StvxPatternProvider.h"
#include "linearbarcodes/StvxPatternRows.h"

namespace {

using namespace stvx;
using mossgate::BarcodeParamRow;
using mossgate::BarcodePatternRow;
using mossgate::FontPositionAndInkSpread;
using mossgate::Literal;
using mossgate::ParamRule;
using mossgate::ProviderText;
using mossgate::Section;
using P = CBarcodePatternProvider;

// 12 or 13 digits (7 or 8 for EAN-8 and UPC-E, 11 or 12 for UPC-A),
// optionally a blank and a 2- or 5-digit add-on.
ParamRule RetailRule(int shortest, int longest, char const* errorKey) {
  return {"^[0-9]{" + std::to_string(shortest) + "," + std::to_string(longest) + "}(\\ ([0-9]{5}|[0-9]{2}))?$", true,
          errorKey};
}

// The string leaves the data and then the options dictionary on the PostScript stack, so the
// encoder name and the resource call have to follow it directly. ~!~N stands for parameter N in
// row order: the data is 1, and the text size is 7 because four rows stand before the font. A row
// added before the font shifts that number.
constexpr char kFixedCallOptions[] =
    "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  kWhitespaceBarcodePlaceholder "
    "textincludeoption alttextoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~7 "
    "barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder >> def opts ";

// Unlike kFixedCallOptions, this text leaves the options dictionary open. The pieces after it add
// the font position and ink spread, and the encoder call supplies the closing ">> def opts".
constexpr char kAddOnCallOptions[] =
    "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  kWhitespaceBarcodePlaceholder "
    "alttextoption textincludeoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~7 ";

// The add-on sections stand before the main encoder because the entry may carry a 2- or 5-digit
// add-on, which the EAN-13 call has to draw as well. The limit of 19 characters is the longest
// entry that the rule accepts: 13 digits, one blank and 5 digits. The order of the parameter rows
// is part of the contract with kFixedCallOptions, which refers to them by number.
BarcodePatternRow const kEAN13{
    patternkey::kEAN13,
    Linear({ProviderText(&P::m_EAN2), ProviderText(&P::m_EAN5), ProviderText(&P::m_EAN13), Literal(kFixedCallOptions),
            Literal("/ean13"), ProviderText(&P::m_ResourceCall)}),
    {{.key = "0xA9B00kEAN13ParamName",
      .value = "100000000000",
      .widgetFlags = kWidgetFlagsEntry,
      .maxChars = 19,
      .minChars = 12,
      .rules = {RetailRule(12, 13, "0xA9B00kEan13InvalidEntry")}},
     kAltText,
     kIncludeText,
     kWhitespace,
     FixedFont(6, 18),
     kHeight,
     kInkSpread,
     kColor}};

// The call text is shared with EAN-13, so the same four rows have to stand before the font. This
// data row sets no length limits of its own; the rule bounds the length, from 7 digits to 8 digits
// plus a blank and 5 more. The default has 8 digits, so it already includes the check digit.
BarcodePatternRow const kEAN8{
    patternkey::kEAN8,
    Linear({ProviderText(&P::m_EAN2), ProviderText(&P::m_EAN5), Section("ENCODER ean8"), Literal(kFixedCallOptions),
            Literal("/ean8"), ProviderText(&P::m_ResourceCall)}),
    {{.key = "0xA9B00kEAN8ParamName", .value = "01335583", .rules = {RetailRule(7, 8, "0xA9B00kEan8InvalidEntry")}},
     kAltText,
     kIncludeText,
     kWhitespace,
     FixedFont(1, 20),
     kHeight,
     kInkSpread,
     kColor}};

// The add-ons use the dynamic-width text options and the base's seven text parameters.
BarcodePatternRow AddOn(char const* name, char const* paramName, char const* defaultValue, int digits,
                        std::string CBarcodePatternProvider::*section, char const* encoderCall) {
  // The digit count serves as both the upper and the lower limit, so an add-on has exactly that
  // many characters, and the base's digit check replaces the regular expression. The section is
  // passed as a pointer to member: the row stores which text to use, and the text itself can be
  // read only once a provider object is at hand.
  return {name,
          Linear({ProviderText(section), Literal(kAddOnCallOptions), FontPositionAndInkSpread(), Literal(encoderCall),
                  ProviderText(&P::m_ResourceCall)}),
          {{.key = paramName,
            .value = defaultValue,
            .widgetFlags = kWidgetFlagsEntry,
            .maxChars = digits,
            .minChars = digits,
            .baseRule = &P::addDigitValidation},
           kAltText,
           kIncludeText,
           kWhitespace,
           BarcodeParamRow{.kind = BarcodeParamRow::kFontBlock},
           kHeight,
           kInkSpread,
           kColor}};
}

// The encoder call starts with ">>" because it has to close the dictionary that kAddOnCallOptions
// opened. The default "10" fills the two digits required.
BarcodePatternRow const kEAN2 =
    AddOn(patternkey::kEAN2, "0xA9B00kEAN2ParamName", "10", 2, &P::m_EAN2, " >> def opts /ean2");
// This differs from EAN-2 in the section, the encoder name and the length; the default has to be
// five digits long to meet the limits.
BarcodePatternRow const kEAN5 =
    AddOn(patternkey::kEAN5, "0xA9B00kEAN5ParamName", "10000", 5, &P::m_EAN5, " >> def opts /ean5");

// UPC-E has no whitespace row, so three rows stand before the font and the text size is parameter
// 6. That is why it carries its own call text instead of kFixedCallOptions, which names a
// whitespace placeholder and parameter 7. The limit of 14 characters covers 8 digits, a blank and
// 5 digits.
BarcodePatternRow const kUPCE{
    patternkey::kUPCE,
    Linear(
        {ProviderText(&P::m_EAN2), ProviderText(&P::m_EAN5), Section("ENCODER upce"),
         Literal("translateXplaceholder translateYplaceholder moveto (~!~1) /opts << alttextoption textincludeoption "
                 "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 "
                 "barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder >> def opts  /upce"),
         ProviderText(&P::m_ResourceCall)}),
    {{.key = "0xA9B00kUPCEParamName",
      .value = "0123456",
      .widgetFlags = kWidgetFlagsEntry,
      .maxChars = 14,
      .minChars = 6,
      .rules = {RetailRule(7, 8, "0xA9B00kUPCEInvalidEntry")}},
     kAltText,
     kIncludeText,
     FixedFont(1, 20),
     kHeight,
     kInkSpread,
     kColor}};

// The add-on calls after the main symbol; the suffix is their data (parameter 3).
constexpr char kUPCAAddOnCall[] =
    "kUPC_EAN5Placeholdermoveto(~!~3) /opts << kUPC_EAN5WhitespaceBarcodePlaceholder textincludeoption "
    "kSuffixTextStrechFactorPlaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~9  /textyalign (above) "
    "/inkspread inkSpreadValuePlaceholder >> def opts ";

// The suffix and lead-UPC rows push the text size to parameter 9. In both procedures the defaults
// precede the options parser so that options can override them. "load 0 1 dict put" replaces the
// leading 0 with a dictionary; without it, "begin" would meet a number. With stripxpos 50, eanxpos
// becomes 100, trixpos 100 - 17 = 83 and triypos 45 - 25 = 20; half of 1.73 * 22 is 19.03, so the
// triangle has corners (83,20), (105,20) and (94,39.03). The EAN-5 and EAN-2 calls share one text,
// and a placeholder before each marks its place.
BarcodePatternRow const kUPCA{
    patternkey::kUPCA,
    Linear({ProviderText(&P::m_EAN2), ProviderText(&P::m_EAN5), Section("ENCODER upca"),
            Literal("  /leadupc {   0 begin   /options exch def    /leadupcfont /Courier def "),
            ProviderText(&P::m_OptionsParser),
            Literal("  /leadupcfont leadupcfont cvlit def   leadupcfont findfont 9 scalefont setfont   0 60 moveto  "
                    "-90 rotate  (UPC) show   } bind def   /leadupc load 0 1 dict put   /stripupc {   0 begin      "
                    "/options exch def    /stripxpos 50 def   /includestrip false def    /stripfont /Courier def "),
            ProviderText(&P::m_OptionsParser),
            Literal("  /stripfont stripfont cvlit def   /stripxpos stripxpos cvi def   /eanxpos stripxpos def   "
                    "/eanypos 45 def   /trilength 22 def   /eantrixdiff 17 def   /eantriydiff 25 def   /triypos "
                    "eanypos eantriydiff sub def   /sqrtthree 1.73 def   /eanxpos eanxpos stripxpos add def   "
                    "/trixpos eanxpos eantrixdiff sub def   /trilengthdivtwo trilength 2 div def   /difftriy  "
                    "sqrtthree trilength mul def   /difftriy  difftriy 2 div def   trixpos triypos moveto   trixpos "
                    "trilength add triypos  lineto   trixpos trilengthdivtwo add triypos difftriy add lineto   "
                    "trixpos triypos lineto   1 setlinewidth   stroke   includestrip{   stripfont findfont 9 "
                    "scalefont setfont   trixpos trilengthdivtwo add 3 sub triypos trilengthdivtwo add 7 sub moveto "
                    "  (S) show   }if   stripfont findfont 17 scalefont setfont   eanxpos eanypos moveto   90 rotate "
                    "  (UPC) show     } bind def   /stripupc load 0 1 dict put translateXplaceholder "
                    "translateYplaceholder moveto (~!~1) /opts << alttextoption textincludeoption "
                    "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~9 "
                    "barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder >> def opts  /upca"),
            ProviderText(&P::m_ResourceCall), Literal("\nkUPC_EAN5IncludeBarcodePlaceholder "), Literal(kUPCAAddOnCall),
            Literal(" /ean5"), ProviderText(&P::m_ResourceCall), Literal("\nkUPC_EAN2IncludeBarcodePlaceholder "),
            Literal(kUPCAAddOnCall), Literal(" /ean2"), ProviderText(&P::m_ResourceCall),
            Literal("\nkUPC_LeadUPCBarcodePlaceholdergsave ( leadupcfont=barcodeFontPlaceholder)leadupc  grestore \n"
                    "kUPC_StripBarcodePlaceholdergsave /opts << kUPC_StripOptionBarcodePlaceholder "
                    "kUPC_StripXPosBarcodePlaceholder /stripfont (barcodeFontPlaceholder)  >> def opts  stripupc "
                    "grestore ")}),
    {{.key = "0xA9B00kUPCAParamName",
      .value = "10000000000",
      .widgetFlags = kWidgetFlagsEntry,
      .maxChars = 18,
      .minChars = 11,
      .rules = {RetailRule(11, 12, "0xA9B00kUPCAInvalidEntry")}},
     kAltText,
     {.key = paramkey::kISBNSuffix,
      .widgetFlags = kWidgetFlagsSuffix,
      .maxChars = 5,
      .minChars = 0,
      .baseRule = &P::addSuffixValidation},
     kIncludeText,
     kWhitespace,
     {.kind = BarcodeParamRow::kBool, .key = paramkey::kLeadUPCOption},
     FixedFont(1, 20),
     kHeight,
     kInkSpread,
     {.kind = BarcodeParamRow::kChoice,
      .key = paramkey::kStrippableOption,
      .value = "No symbol",
      .choices = {"No symbol", "Strippable", "Non-strippable"}},
     kColor}};

}  // namespace

// The getters pass *this because the rows hold pointers to provider members, which need an object
// to be read from. The rows are constants shared by all calls, and the pattern is returned by
// value.
TslMgrPatternData StvxPatternProvider::GetEan13Pattern() const { return mossgate::BuildBarcodePattern(*this, kEAN13); }
TslMgrPatternData StvxPatternProvider::GetEan8Pattern() const { return mossgate::BuildBarcodePattern(*this, kEAN8); }
TslMgrPatternData StvxPatternProvider::GetEan2Pattern() const { return mossgate::BuildBarcodePattern(*this, kEAN2); }
TslMgrPatternData StvxPatternProvider::GetEan5Pattern() const { return mossgate::BuildBarcodePattern(*this, kEAN5); }
TslMgrPatternData StvxPatternProvider::GetUPCEPattern() const { return mossgate::BuildBarcodePattern(*this, kUPCE); }
TslMgrPatternData StvxPatternProvider::GetUPCAPattern() const { return mossgate::BuildBarcodePattern(*this, kUPCA); }
