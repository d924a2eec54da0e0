// The postal symbols: KIX, FIM, Postnet, Royal Mail, OneCode, AusPost,
// Japan Post and Planet, each a row.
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

ParamRule const kCapitalsAndDigits{"[^0-9A-Z]", false, "0xFFD00kRoyalMailInvalidEntry"};

BarcodeParamRow const kCheckInText = Option(paramkey::kIncludeCheckDigitTextOption, true);

// KIX and Royal Mail share their character set and its message. The widget
// flags let an empty text pass the one-character minimum, and an empty KIX
// draws nothing useful: a rule refuses it.
BarcodePatternRow const kKix{
    patternkey::kKix,
    DynamicLinear({Section("ENCODER kix")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts << textincludeoption "
                  "strechfactorplaceholder alttextoption /textfont (barcodeFontPlaceholder)  /textsize ~!~6 ",
                  " >> def opts /kix"),
    DynamicParams(Data("0xA9B00kKixParamName", "1000000000", 500, 1,
                {kCapitalsAndDigits, {"^$", false, "0xFFD00kKixEmptyEntry"}}),
           {}, {})};

BarcodePatternRow const kFIM{
    patternkey::kFIM,
    {ProviderText(&P::m_Header), ProviderText(&P::m_RenLinear), Section("ENCODER symbol"),
     Literal("translateXplaceholder translateYplaceholder moveto (fim~!~1) /opts <<  /inkspread "
             "inkSpreadValuePlaceholder >> def opts /symbol"),
     ProviderText(&P::m_ResourceCall)},
    {{.kind = BarcodeParamRow::kChoice,
      .key = "0xA9B00kFIMParamName",
      .value = "A",
      .choices = {"A", "B", "C", "D"}},
     kInkSpread,
     kColor}};

// The carried encoder draws Postnet from 5, 9 or 11 digits only, so the
// default has 9.
BarcodePatternRow const kPostnet{
    patternkey::kPostnet,
    DynamicLinear({Section("ENCODER postnet")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts << alttextoption "
                  "textincludeoption textincludecheckintoption strechfactorplaceholder /textfont "
                  "(barcodeFontPlaceholder) /textsize ~!~6 ",
                  " >> def opts  /postnet"),
    DynamicParams(Data("0xA9B00kPostnetParamName", "100000000", 500, 0,
                {{"^([0-9]{5}|[0-9]{9}|[0-9]{11})$", true, "0xFFD00kPostnetLengthError"}}, &P::addDigitValidation),
           {}, {kCheckInText})};

BarcodePatternRow const kRoyalMail{
    patternkey::kRoyalMail,
    DynamicLinear({Section("ENCODER royalmail")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts << alttextoption "
                  "textincludeoption textincludecheckintoption strechfactorplaceholder /textfont "
                  "(barcodeFontPlaceholder) /textsize ~!~6 ",
                  " >> def opts  /royalmail"),
    DynamicParams(Data("0xA9B00kRoyalMailParamName", "1000000000", 500, 0, {kCapitalsAndDigits}), {}, {kCheckInText})};

BarcodePatternRow const kOneCode{
    patternkey::kOneCode,
    DynamicLinear({Section("ENCODER onecode")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts << alttextoption "
                  "textincludeoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 ",
                  " >> def opts  /onecode"),
    DynamicParams(Data("0xA9B00kOneCodeParamName", "0123456709498765432101234567891", 31, 0,
                {{"(^[0-9]{31}|^[0-9]{29}|^[0-9]{25}|^[0-9]{20})$", true, "0xFFD00kOneCodeLengthErrorStringKey"},
                 // The barcode identifier's second digit is 0 to 4: the encoder
                 // would draw another identifier for the others.
                 {"^[0-9][0-4]", true, "0xFFD00kOneCodeBarcodeIDError"}}),
           {}, {}, 16.5)};

// The carried encoder reads the format control code and the delivery point
// identifier as ten digits.
BarcodePatternRow const kAusPost{
    patternkey::kAusPost,
    DynamicLinear({Section("ENCODER auspost")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  alttextoption "
                  "textincludeoption  strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~7 ",
                  " /custinfoenc (~!~4)  >> def opts /auspost"),
    DynamicParams(Data(paramkey::kAusPost, "5956439111ABA 9", 500, 0,
                {{"[^0-9A-Za-z\\ \\#]", false, "0xFFD00kAusPostInvalidEntry"},
                 {"^[0-9]{10}", true, "0xFFD00kAusPostInvalidEntry"}}),
           {{.kind = BarcodeParamRow::kChoice,
             .key = paramkey::kEncoding,
             .value = "character",
             .choices = {"character", "numeric"}}},
           {}, 17.5)};

BarcodePatternRow const kJapanPost{
    patternkey::kJapanPost,
    DynamicLinear({Section("ENCODER japanpost")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  "
                  "alttextoptiontextincludeoption textincludecheckintoption strechfactorplaceholder /textfont "
                  "(barcodeFontPlaceholder) /textsize ~!~6 ",
                  " >> def opts  /japanpost"),
    DynamicParams(Data("0xA9B00kJapanPostParamName", "154-0023-1-3-2A-504", 20, 1,
                {{"[^0-9A-Z\\-]", false, "0xFFD00kJapanPostInvalidEntry"}}),
           {}, {kCheckInText})};

// The carried encoder draws Planet from 11 or 13 digits, not 12.
BarcodePatternRow const kPlanet{
    patternkey::kPlanet,
    DynamicLinear({Section("ENCODER planet")},
                  "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  textincludeoption "
                  "textincludecheckintoption alttextoption strechfactorplaceholder /textfont "
                  "(barcodeFontPlaceholder) /textsize ~!~7 ",
                  " >> def opts /planet"),
    DynamicParams(Data("0xA9B001kplanetParamName", "12345678901", 13, 11,
                {{"^([0-9]{11}|[0-9]{13})$", true, "0xFFD00kPlanetLengthError"}}, &P::addDigitValidation),
           {kCheckInText}, {}, 12.5)};

}  // namespace

TslMgrPatternData StvxPatternProvider::GetKixPattern() const { return mossgate::BuildBarcodePattern(*this, kKix); }
TslMgrPatternData StvxPatternProvider::GetFIMPattern() const { return mossgate::BuildBarcodePattern(*this, kFIM); }
TslMgrPatternData StvxPatternProvider::GetPostnetPattern() const {
  return mossgate::BuildBarcodePattern(*this, kPostnet);
}
TslMgrPatternData StvxPatternProvider::GetRoyalMailPattern() const {
  return mossgate::BuildBarcodePattern(*this, kRoyalMail);
}
TslMgrPatternData StvxPatternProvider::GetOneCodePattern() const {
  return mossgate::BuildBarcodePattern(*this, kOneCode);
}
TslMgrPatternData StvxPatternProvider::GetAusPostPattern() const {
  return mossgate::BuildBarcodePattern(*this, kAusPost);
}
TslMgrPatternData StvxPatternProvider::GetJapanPostPattern() const {
  return mossgate::BuildBarcodePattern(*this, kJapanPost);
}
TslMgrPatternData StvxPatternProvider::GetPlanetPattern() const { return mossgate::BuildBarcodePattern(*this, kPlanet); }
