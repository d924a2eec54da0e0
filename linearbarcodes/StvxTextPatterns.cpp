// The symbols of general text: Code 39, Code 93 and Code 128 with their
// extended, optimized and HIBC forms, each a row.
#include "linearbarcodes/StvxCatalogue.h"
#include "linearbarcodes/StvxPatternProvider.h"
#include "linearbarcodes/StvxPatternRows.h"

namespace {

using namespace stvx;
using mossgate::BarcodeParamRow;
using mossgate::BarcodePatternRow;
using mossgate::Literal;
using mossgate::ParamRule;
using mossgate::ProviderText;
using mossgate::Section;
using P = CBarcodePatternProvider;

// The carried encoders refuse what these rules refuse: Code 39 and HIBC draw
// their start and stop stars themselves; the extended and optimized forms
// take ASCII only, ordinals included.
ParamRule const kNoStars{"\\*", false, "0xFFD00kCode39InvalidEntry"};
ParamRule const kAsciiOnly{"[^\\x00-\\x7F]|\\^(12[89]|1[3-9][0-9]|[2-9][0-9][0-9])", false, "0xFFD00kOnlyASCIIEntry"};
ParamRule const kCode39Characters{"[^A-Z0-9\\-\\.\\$\\/\\+%\\*\\ ]", false, "0xFFD00kCode39InvalidEntry"};
// An ordinal of Code 93 must name one of its characters.
ParamRule const kCode93Ordinals{"\\^(?!03[267]|043|04[5-9]|05[0-7]|06[5-9]|07[0-9]|08[0-9]|090)[0-9]{3}", false,
                                "0xFFD00kCode93InvalidEntry"};

// Printable ASCII from the blank to "~", every character but the digits and
// letters written with a backslash.
std::string PrintableCharacterRule() {
  std::string expression = "[^";
  for (char c = ' '; c <= '~'; ++c) {
    bool const plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!plain) expression += '\\';
    expression += c;
  }
  return expression + "]";
}

// After a switch to code set C the digits come in pairs, and no letter or
// punctuation follows them.
std::string const kPairedDigits = std::string("(\\^105|\\^099)") + "(([0-9]([0-9][0-9])*(\\^|$))|" +
                                  "(\\d*[a-zA-Z!@#$%&*\\(\\)\\_\\+\\-\\={}\\[\\]\\|\\;':" + '"' +
                                  ",\\.\\/<>\\?]+))";

BarcodeParamRow Data(char const* key, char const* value, int maxChars, std::vector<ParamRule> rules,
                     bool ordinals = true) {
  return {.key = key,
          .value = value,
          .widgetFlags = kWidgetFlagsEntry,
          .maxChars = maxChars,
          .minChars = 0,
          .rules = std::move(rules),
          .baseRule = ordinals ? &P::addOrdinalNumberValidation : nullptr};
}

std::vector<BarcodeParamRow> Code39Params(BarcodeParamRow data) {
  return DynamicParams(std::move(data), {Option(paramkey::kHideStarsOption, false)},
                {Option(paramkey::kIncludeCheckDigitTextOption, true),
                 Option(paramkey::kIncludeEnableCheckTextOption, true)});
}

std::vector<BarcodeParamRow> Code93Params(BarcodeParamRow data) {
  return DynamicParams(std::move(data), {}, {Option(paramkey::kIncludeEnableCheckTextOption, true)});
}

constexpr char kCode39Options[] =
    "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  textincludeoption alttextoption /hidestars "
    "hidestarsoption textincludecheckintoption textincludeenablecheckoption strechfactorplaceholder /textfont "
    "(barcodeFontPlaceholder) /textsize ~!~7 ";
constexpr char kCode93Options[] =
    "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  textincludeoption  alttextoption "
    "textincludeenablecheckoption /parse true strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize "
    "~!~6 ";
constexpr char kHIBCOptions[] =
    "translateXplaceholder translateYplaceholder moveto (~!~1) /opts << alttextoption textincludeoption "
    "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 ";

BarcodePatternRow const kCode39{
    patternkey::kCode39,
    DynamicLinear({Section("ENCODER code39")}, kCode39Options, " >> def opts /code39"),
    Code39Params(Data(paramkey::kCode39, "1000000000", 500, {kCode39Characters, kNoStars}, false))};

BarcodePatternRow const kCode39Extended{
    patternkey::kCode39Ext,
    DynamicLinear({Section("ENCODER code39"), Section("ENCODER code39ext")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  textincludeoption "
                  "alttextoption /hidestars hidestarsoption textincludecheckintoption textincludeenablecheckoption "
                  "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~7  /parse true ",
                  " >> def opts /code39ext"),
    Code39Params(Data(paramkey::kCode39, "Code 39 Extended!", 500, {kAsciiOnly}))};

BarcodePatternRow const kCode93{
    patternkey::kCode93,
    DynamicLinear({Section("ENCODER code93")}, kCode93Options, " >> def opts /code93"),
    Code93Params(Data(paramkey::kCode93, "1000000000", 500,
                      {{"[^A-Z0-9\\-\\.\\$\\/\\+%\\ \\^]", false, "0xFFD00kCode93InvalidEntry"}, kCode93Ordinals}))};

BarcodePatternRow const kCode93Extended{
    patternkey::kCode93Ext,
    DynamicLinear({Section("ENCODER code93"), Section("ENCODER code93ext")}, kCode93Options,
                  " >> def opts /code93ext"),
    Code93Params(Data(paramkey::kCode93, "1000000000", 500, {kAsciiOnly}))};

// The older Code 128 is drawn from raw symbol characters, which the modifier
// writes from the data's explicit code-set notation.
std::vector<mossgate::TemplatePiece> Code128Pieces() {
  std::vector<mossgate::TemplatePiece> pieces{
      ProviderText(&P::m_LegacyHeader), Literal("barcodeDocumentNeededResources1Placeholder\n"),
      ProviderText(&P::m_LegacyRenLinear), ProviderText(&P::m_LegacyCode128)};
  std::vector<mossgate::TemplatePiece> const call = DynamicCall(
      "translateXplaceholder translateYplaceholder moveto (~!~1) /opts << /raw true alttextoption textincludeoption "
      "strechfactorplaceholder /textfont (barcodeFontPlaceholder)  /textsize ~!~6 ",
      " >> def opts /code128");
  pieces.insert(pieces.end(), call.begin(), call.end());
  return pieces;
}

BarcodePatternRow const kCode128{
    patternkey::kCode128, Code128Pieces(),
    DynamicParams(Data(paramkey::kCode128, "^104^102ABCDE12345", 500,
                {{PrintableCharacterRule(), false, "0xFFD00kCode128InvalidEntry"},
                 {"^(\\^103|\\^104|\\^105)", true, "0xFFD00kCode128InvalidStartChars"},
                 {kPairedDigits, false, "0xFFD00kCode128PairedDigitError"}}),
           {}, {})};

BarcodePatternRow const kCode128Optimized{
    patternkey::kCode128Optimized,
    {ProviderText(&P::m_Header), Literal("barcodeDocumentNeededResources1Placeholder\n"),
     Section("RENDERER renlinear"), Section("ENCODER code128"),
     Literal("translateXplaceholder translateYplaceholder moveto (~!~1) /opts << alttextoption textincludeoption "
             "strechfactorplaceholder /parse true /textfont (barcodeFontPlaceholder)  /textsize ~!~6 "),
     mossgate::FontPositionAndInkSpread(), Literal(" >> def opts /code128"), ProviderText(&P::m_ResourceCall)},
    DynamicParams(Data(paramkey::kCode128, "ABCDE12345", 500, {kAsciiOnly}), {}, {})};

BarcodePatternRow const kHIBCCode39{
    patternkey::kHIBCCode39,
    DynamicLinear({Section("ENCODER code39"), Section("ENCODER hibccode39")}, kHIBCOptions,
                  " >> def opts  /hibccode39"),
    DynamicParams(Data("0xA9B001khibccode39ParamName", "A123BJC5D6E71", 500, {kCode39Characters, kNoStars}, false), {}, {})};

BarcodePatternRow const kHIBCCode128{
    patternkey::kHIBCCode128,
    DynamicLinear({Section("ENCODER code128"), Section("ENCODER hibccode128")}, kHIBCOptions,
                  " >> def opts  /hibccode128"),
    DynamicParams(Data("0xA9B001khibccode128ParamName", "ABCDE12345", 5000,
                {{"[^A-Z0-9\\-\\.\\$\\/\\+%\\ ]", false, "0xFFD00kHIBCInvalidEntry"}}),
           {}, {})};

}  // namespace

TslMgrPatternData StvxPatternProvider::GetCode39Pattern() const { return mossgate::BuildBarcodePattern(*this, kCode39); }
TslMgrPatternData StvxPatternProvider::GetCode39ExtendedPattern() const {
  return mossgate::BuildBarcodePattern(*this, kCode39Extended);
}
TslMgrPatternData StvxPatternProvider::GetCode93Pattern() const { return mossgate::BuildBarcodePattern(*this, kCode93); }
TslMgrPatternData StvxPatternProvider::GetCode93ExtPattern() const {
  return mossgate::BuildBarcodePattern(*this, kCode93Extended);
}
TslMgrPatternData StvxPatternProvider::GetCode128Pattern() const { return mossgate::BuildBarcodePattern(*this, kCode128); }
TslMgrPatternData StvxPatternProvider::GetCode128OptimizedPattern() const {
  return mossgate::BuildBarcodePattern(*this, kCode128Optimized);
}
TslMgrPatternData StvxPatternProvider::GetHIBCCode39Pattern() const {
  return mossgate::BuildBarcodePattern(*this, kHIBCCode39);
}
TslMgrPatternData StvxPatternProvider::GetHIBCCode128Pattern() const {
  return mossgate::BuildBarcodePattern(*this, kHIBCCode128);
}
