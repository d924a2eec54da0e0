// The retail symbols: EAN-13, EAN-8, EAN-2, EAN-5, UPC-E and UPC-A.
#include <sstream>

#include "ITslMgrPrivateUtils.h"
#include "StvxPatternProvider.h"
#include "TslMgrFontUtils.h"
#include "host/objects/Application.h"

namespace {

// 12 or 13 digits (7 or 8 for EAN-8 and UPC-E, 11 or 12 for UPC-A),
// optionally a blank and a 2- or 5-digit add-on.
std::string RetailRule(int shortest, int longest) {
  return "^[0-9]{" + std::to_string(shortest) + "," + std::to_string(longest) + "}(\\ ([0-9]{5}|[0-9]{2}))?$";
}

constexpr char kFixedCallOptions[] =
    "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  kWhitespaceBarcodePlaceholder "
    "textincludeoption alttextoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~7 "
    "barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder >> def opts ";

constexpr char kAddOnCallOptions[] =
    "translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  kWhitespaceBarcodePlaceholder "
    "alttextoption textincludeoption strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~7 ";

}  // namespace

std::string StvxPatternProvider::TemplateStart() const {
  return m_Header + "barcodeDocumentNeededResources1Placeholder" + "\n" + m_RenLinear;
}

void StvxPatternProvider::addDataParam(TslMgrPatternData& data, char const* name, char const* value,
                                       int widgetFlags, int const* maxChars, int const* minChars,
                                       std::string const& rule, short mustMatch, char const* errorKey) const {
  TslMgrParamInfo param;
  PMString text(value, PMString::kNotTranslatable);
  param.Set(PMString(name), ITslMgrData::kTextParam, 1, &text, nullptr, nullptr, nullptr, nullptr, widgetFlags,
            maxChars, minChars);
  param.AddValidation(rule, mustMatch, PMString(errorKey));
  data.AddParam(param);
}

void StvxPatternProvider::addAlttextParam(TslMgrPatternData& data, int number) const {
  Utils<ITslMgrPrivateUtils> utils;
  if (utils) utils->AddAlttextParam(&data, number);
}

void StvxPatternProvider::addFixedFontParams(TslMgrPatternData& data, int first, PMReal const& minSize,
                                             PMReal const& maxSize) const {
  addFontParam(data, PMString("0xA9B00kBarcodeFont"), first, -40);
  addFontStyleParam(data, PMString("0xA9B00kBarcodeFontStyle"), first + 1, -40);
  addMeasurementParam(data, PMString("0xA9B00kBarcodeFontsize"), first + 2, -36, minSize, maxSize, PMReal(10));
  TslMgrFontUtils().AddFontYPositionParam(data, PMString("0xA9B00kBarcodeFontYPosition"), first + 3, -36,
                                          PMReal(-500), PMReal(500), 0);
}

TslMgrPatternData StvxPatternProvider::GetEan13Pattern() const {
  std::ostringstream text;
  text << TemplateStart() << m_EAN2 << m_EAN5 << m_EAN13 << kFixedCallOptions << "/ean13" << m_ResourceCall;
  TslMgrPatternData data(text.str());
  int const maxChars = 19, minChars = 12;
  addDataParam(data, "0xA9B00kEAN13ParamName", "100000000000", -36, &maxChars, &minChars, RetailRule(12, 13), 1,
               "0xA9B00kEan13InvalidEntry");
  addAlttextParam(data, 2);
  addBoolParam(data, PMString("0xA9B00kIncludeTextOption"), 3, -40, 1);
  addBoolParam(data, PMString("0xA9B00kWhitespaceOption"), 4, -40, 0);
  addFixedFontParams(data, 5, PMReal(6), PMReal(18));
  addPercentageParam(data, PMString("0xA9B00kBarcodeHeight"), 9, -40, PMReal(100));
  addInkSpreadParam(data, PMString("0xA9B00kInkSpreadName"), 10, -40);
  addColorParam(data, 11);
  data.SetShouldUseParameterInFileName(1, 1);
  data.SetName(PMString("0xA9B001kEAN13PatternName"));
  return data;
}

TslMgrPatternData StvxPatternProvider::GetEan8Pattern() const {
  std::ostringstream text;
  text << TemplateStart() << m_EAN2 << m_EAN5 << getPostScriptSegment("ENCODER ean8") << kFixedCallOptions
       << "/ean8" << m_ResourceCall;
  TslMgrPatternData data(text.str());
  addDataParam(data, "0xA9B00kEAN8ParamName", "01335583", -40, nullptr, nullptr, RetailRule(7, 8), 1,
               "0xA9B00kEan8InvalidEntry");
  addAlttextParam(data, 2);
  addBoolParam(data, PMString("0xA9B00kIncludeTextOption"), 3, -40, 1);
  addBoolParam(data, PMString("0xA9B00kWhitespaceOption"), 4, -40, 0);
  addFixedFontParams(data, 5, PMReal(1), PMReal(20));
  addPercentageParam(data, PMString("0xA9B00kBarcodeHeight"), 9, -40, PMReal(100));
  addInkSpreadParam(data, PMString("0xA9B00kInkSpreadName"), 10, -40);
  addColorParam(data, 11);
  data.SetShouldUseParameterInFileName(1, 1);
  data.SetName(PMString("0xA9B001kEAN8PatternName"));
  return data;
}

namespace {

struct AddOnSpec {
  char const* patternName;
  char const* paramName;
  char const* defaultValue;
  int digits;
  char const* encoder;
};

}  // namespace

static TslMgrPatternData BuildAddOn(StvxPatternProvider const& provider, AddOnSpec const& desc,
                                    std::string const& section) {
  std::ostringstream text;
  text << provider.m_Header << "barcodeDocumentNeededResources1Placeholder" << "\n"
       << provider.m_RenLinear << section << kAddOnCallOptions;
  provider.addFontPositionAndInkspreadParamsToTemplate(text);
  text << " >> def opts " << desc.encoder << provider.m_ResourceCall;
  TslMgrPatternData data(text.str());

  TslMgrParamInfo param;
  PMString value(desc.defaultValue, PMString::kNotTranslatable);
  param.Set(PMString(desc.paramName), ITslMgrData::kTextParam, 1, &value, nullptr, nullptr, nullptr, nullptr, -36,
            &desc.digits, &desc.digits);
  provider.addDigitValidation(param);
  data.AddParam(param);
  if (Utils<ITslMgrPrivateUtils> utils; utils) utils->AddAlttextParam(&data, 2);
  provider.addBoolParam(data, PMString("0xA9B00kIncludeTextOption"), 3, -40, 1);
  provider.addBoolParam(data, PMString("0xA9B00kWhitespaceOption"), 4, -40, 0);
  int counter = 4;
  provider.addFontParamsToPattern(data, counter);
  provider.addPercentageParam(data, PMString("0xA9B00kBarcodeHeight"), ++counter, -40, PMReal(100));
  provider.addInkSpreadParam(data, PMString("0xA9B00kInkSpreadName"), ++counter, -40);
  provider.addColorParam(data, ++counter);
  data.SetShouldUseParameterInFileName(1, 1);
  data.SetName(PMString(desc.patternName));
  return data;
}

TslMgrPatternData StvxPatternProvider::GetEan2Pattern() const {
  return BuildAddOn(*this, {"0xA9B001kEAN2PatternName", "0xA9B00kEAN2ParamName", "10", 2, "/ean2"}, m_EAN2);
}

TslMgrPatternData StvxPatternProvider::GetEan5Pattern() const {
  return BuildAddOn(*this, {"0xA9B001kEAN5PatternName", "0xA9B00kEAN5ParamName", "10000", 5, "/ean5"}, m_EAN5);
}

TslMgrPatternData StvxPatternProvider::GetUPCEPattern() const {
  std::ostringstream text;
  text << TemplateStart() << m_EAN2 << m_EAN5 << getPostScriptSegment("ENCODER upce")
       << "translateXplaceholder translateYplaceholder moveto (~!~1) /opts << alttextoption textincludeoption "
          "strechfactorplaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~6 barcodeFontYPosPlaceholder "
          "/inkspread inkSpreadValuePlaceholder >> def opts  /upce"
       << m_ResourceCall;
  TslMgrPatternData data(text.str());
  int const maxChars = 14, minChars = 6;
  addDataParam(data, "0xA9B00kUPCEParamName", "0123456", -36, &maxChars, &minChars, RetailRule(7, 8), 1,
               "0xA9B00kUPCEInvalidEntry");
  addAlttextParam(data, 2);
  addBoolParam(data, PMString("0xA9B00kIncludeTextOption"), 3, -40, 1);
  addFixedFontParams(data, 4, PMReal(1), PMReal(20));
  addPercentageParam(data, PMString("0xA9B00kBarcodeHeight"), 8, -40, PMReal(100));
  addInkSpreadParam(data, PMString("0xA9B00kInkSpreadName"), 9, -40);
  addColorParam(data, 10);
  data.SetShouldUseParameterInFileName(1, 1);
  data.SetName(PMString("0xA9B001kUPCEPatternName"));
  return data;
}

TslMgrPatternData StvxPatternProvider::GetUPCAPattern() const {
  std::ostringstream text;
  text << TemplateStart() << m_EAN2 << m_EAN5 << getPostScriptSegment("ENCODER upca")
       << "  /leadupc {   0 begin   /options exch def    /leadupcfont /Courier def " << m_OptionsParser
       << "  /leadupcfont leadupcfont cvlit def   leadupcfont findfont 9 scalefont setfont   0 60 moveto  -90 rotate  "
          "(UPC) show   } bind def   /leadupc load 0 1 dict put   /stripupc {   0 begin      /options exch def    "
          "/stripxpos 50 def   /includestrip false def    /stripfont /Courier def "
       << m_OptionsParser
       << "  /stripfont stripfont cvlit def   /stripxpos stripxpos cvi def   /eanxpos stripxpos def   /eanypos 45 def  "
          " /trilength 22 def   /eantrixdiff 17 def   /eantriydiff 25 def   /triypos eanypos eantriydiff sub def   "
          "/sqrtthree 1.73 def   /eanxpos eanxpos stripxpos add def   /trixpos eanxpos eantrixdiff sub def   "
          "/trilengthdivtwo trilength 2 div def   /difftriy  sqrtthree trilength mul def   /difftriy  difftriy 2 div "
          "def   trixpos triypos moveto   trixpos trilength add triypos  lineto   trixpos trilengthdivtwo add triypos "
          "difftriy add lineto   trixpos triypos lineto   1 setlinewidth   stroke   includestrip{   stripfont "
          "findfont 9 scalefont setfont   trixpos trilengthdivtwo add 3 sub triypos trilengthdivtwo add 7 sub moveto "
          "  (S) show   }if   stripfont findfont 17 scalefont setfont   eanxpos eanypos moveto   90 rotate   (UPC) "
          "show     } bind def   /stripupc load 0 1 dict put translateXplaceholder translateYplaceholder moveto "
          "(~!~1) /opts << alttextoption textincludeoption strechfactorplaceholder /textfont "
          "(barcodeFontPlaceholder) /textsize ~!~9 barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder "
          ">> def opts  /upca"
       << m_ResourceCall << "\n"
       << "kUPC_EAN5IncludeBarcodePlaceholder kUPC_EAN5Placeholdermoveto(~!~3) /opts << "
          "kUPC_EAN5WhitespaceBarcodePlaceholder textincludeoption kSuffixTextStrechFactorPlaceholder /textfont "
          "(barcodeFontPlaceholder) /textsize ~!~9  /textyalign (above) /inkspread inkSpreadValuePlaceholder >> def "
          "opts  /ean5"
       << m_ResourceCall << "\n"
       << "kUPC_EAN2IncludeBarcodePlaceholder kUPC_EAN5Placeholdermoveto(~!~3) /opts << "
          "kUPC_EAN5WhitespaceBarcodePlaceholder textincludeoption kSuffixTextStrechFactorPlaceholder /textfont "
          "(barcodeFontPlaceholder) /textsize ~!~9  /textyalign (above) /inkspread inkSpreadValuePlaceholder >> def "
          "opts  /ean2"
       << m_ResourceCall << "\n"
       << "kUPC_LeadUPCBarcodePlaceholdergsave ( leadupcfont=barcodeFontPlaceholder)leadupc  grestore " << "\n"
       << "kUPC_StripBarcodePlaceholdergsave /opts << kUPC_StripOptionBarcodePlaceholder "
          "kUPC_StripXPosBarcodePlaceholder /stripfont (barcodeFontPlaceholder)  >> def opts  stripupc grestore ";
  TslMgrPatternData data(text.str());
  int const maxChars = 18, minChars = 11;
  addDataParam(data, "0xA9B00kUPCAParamName", "10000000000", -36, &maxChars, &minChars, RetailRule(11, 12), 1,
               "0xA9B00kUPCAInvalidEntry");
  addAlttextParam(data, 2);
  TslMgrParamInfo suffix;
  PMString empty("", PMString::kNotTranslatable);
  int const suffixMax = 5, suffixMin = 0;
  suffix.Set(PMString("0xA9B00kISBNSuffixParamName"), ITslMgrData::kTextParam, 3, &empty, nullptr, nullptr, nullptr,
             nullptr, 24, &suffixMax, &suffixMin);
  addSuffixValidation(suffix);
  data.AddParam(suffix);
  addBoolParam(data, PMString("0xA9B00kIncludeTextOption"), 4, -40, 1);
  addBoolParam(data, PMString("0xA9B00kWhitespaceOption"), 5, -40, 0);
  addBoolParam(data, PMString("0xA9B00kLeadUPCOption"), 6, -40, 0);
  addFixedFontParams(data, 7, PMReal(1), PMReal(20));
  addPercentageParam(data, PMString("0xA9B00kBarcodeHeight"), 11, -40, PMReal(100));
  addInkSpreadParam(data, PMString("0xA9B00kInkSpreadName"), 12, -40);
  TslMgrParamInfo strip;
  PMString noSymbol("No symbol", PMString::kNotTranslatable);
  std::vector<PMString> choices{PMString("No symbol", PMString::kNotTranslatable),
                                PMString("Strippable", PMString::kNotTranslatable),
                                PMString("Non-strippable", PMString::kNotTranslatable)};
  strip.Set(PMString("0xA9B00kStrippableOption"), ITslMgrData::kChoiceParam, 13, &noSymbol, &choices, nullptr,
            nullptr, nullptr, -40, nullptr, nullptr);
  data.AddParam(strip);
  addColorParam(data, 14);
  data.SetShouldUseParameterInFileName(1, 1);
  data.SetName(PMString("0xA9B001kUPCAPatternName"));
  return data;
}
