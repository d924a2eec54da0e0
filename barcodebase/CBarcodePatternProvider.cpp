/*
 * Prepares, once per provider, what barcode builders draw on: the library texts and their
 * sections, the font and style lists, and the PostScript snippets that templates share. The
 * constructor runs these steps in an order where later ones read what earlier ones stored. After
 * that the const add helpers each fill a TslMgrParamInfo and append it to the caller's pattern
 * under the number the caller gives. The validation helpers add rules to a record that has not yet
 * been appended.
 */
#include "barcodebase/CBarcodePatternProvider.h"

#include <set>

#include "barcodebase/BarcodeResourceCategory.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "barcodebase/LinearKeys.h"
#include "patterndata/TslMgrFontUtils.h"
#include "values/TslMgrWidgetFlags.h"
#include "host/fonts/IFontMgr.h"
#include "host/objects/Utils.h"

namespace paramkey = stvx::paramkey;

namespace {

// The font manager's flag for "asked by name" in its availability and font queries.
constexpr int32 kFontByNameFlag = 0x40000000;

// Set takes a parameter's default as text, so numeric defaults are written out here first.
PMString NumberText(PMReal const& n) {
  PMString text;
  text.AppendNumber(n, -1, kFalse, kFalse);
  return text;
}

// QueryInterface adds a reference that passes to the caller, which must hold the result in an
// InterfacePtr so that it is released. The result is null when there is no session.
IFontMgr* QuerySessionFontMgr() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nullptr;
  return static_cast<IFontMgr*>(session->QueryInterface(IFontMgr::kDefaultIID));
}

}  // namespace

// The order matters: InitFullPostScriptCode fills the text that the sections and the header are
// cut from, and InitFontGroupList sets the default font whose styles InitFontStyleList looks up. A
// failure in the font steps does not stop construction; m_FontList then stays empty, which
// addFontParam allows for.
CBarcodePatternProvider::CBarcodePatternProvider(IPMUnknown* boss) : CPMUnknown<ITslMgrPatternProvider>(boss) {
  InitFullPostScriptCode();
  InitFontGroupList();
  InitFontStyleList();
  InitRenderersAndCommonBarcodes();
  initHeader(&m_Header, &m_PostScriptCode);
  // PostScript that turns an options string into a dictionary and then defines each entry in the
  // current one. The token "height=0.5" is split at the equals sign and defines height as the
  // string 0.5; a token without one, such as "includetext", defines that name as true. The loop
  // exits when no token is left. Options that are already a dictionary skip the conversion and go
  // straight to the final forall.
  m_OptionsParser = std::string(" options type /stringtype eq {") + " 1 dict begin" + " options {" +
                    " token false eq {exit} if dup length string cvs (=) search" +
                    " true eq {cvlit exch pop exch def} {cvlit true def} ifelse" + " } loop" +
                    " currentdict end /options exch def" + " } if" + " options {def} forall";
  // findresource expects the resource's name on the stack below the category, so the template has
  // to push that name before this text. The leading blank keeps the call apart from whatever
  // precedes it.
  m_ResourceCall = std::string(" /") + mossgate::kBarcodeResourceCategory + " findresource exec ";
  InitLegacyPostscript();
}

CBarcodePatternProvider::~CBarcodePatternProvider() = default;

// Every check that can return early comes before m_FontList is filled, so a failure leaves that
// list as it was.
ErrorCode CBarcodePatternProvider::InitFontGroupList() {
  InterfacePtr<IFontMgr> fonts(QuerySessionFontMgr());
  if (!fonts) return kFailure;
  Utils<ITslMgrPrivateUtils> privateUtils;
  if (!privateUtils) return kFailure;
  if (ErrorCode r = privateUtils->GetDefaultFontAndStyleName(m_DefaultFont, m_DefaultFontStyle); r != kSuccess)
    return r;

  // The set sorts the families and drops duplicate names, so m_FontList comes out ordered and
  // unique.
  std::set<PMString> families;
  for (int32 i = 0; i < fonts->GetNumFontFamilies(); ++i) {
    InterfacePtr<IFontFamily> family(fonts->QueryFontFamily(i));
    if (!family) break;
    // One usable face is enough to keep a family, so the search stops at the first.
    bool usable = false;
    for (int32 face = 0; face < family->GetNumFaces(); ++face) {
      PMReal size(0.7);
      InterfacePtr<IPMFont> font(fonts->QueryFace(family.get(), face, 0, &size, 0));
      if (!font) break;
      if (font->GetFontType() != IPMFont::kUnusableFont) {
        usable = true;
        break;
      }
    }
    PMString name = family->GetFamilyName();
    // Courier is left out even when its faces are usable, so the fallback below cannot pick it
    // either.
    if (usable && name != PMString("Courier")) families.insert(name);
  }
  m_FontList.assign(families.begin(), families.end());

  // The default needs both a family and a style. If either is missing, the first listed family
  // that the font manager finds by name becomes the default, which is why m_FontList must be
  // filled by now. If none is found, m_DefaultFont stays empty.
  if (m_DefaultFont.IsEmpty() || m_DefaultFontStyle.IsEmpty()) {
    m_DefaultFont.clear();
    for (PMString const& name : m_FontList) {
      if (!fonts->IsFontAvailable(name, kFontByNameFlag)) continue;
      m_DefaultFont = name;
      PMReal size(0.7);
      InterfacePtr<IPMFont> font(fonts->QueryFont(name, 0, kFontByNameFlag, &size, 0));
      if (font) m_DefaultFontStyle.Append(font->GetStyleName());
      break;
    }
  }
  return kSuccess;
}

// Must run after InitFontGroupList, which sets the default font and style. For an unknown family
// the default style becomes a choice, so that the value addFontStyleParam sets is in its own list.
// The result is kSuccess even when the utilities are not available.
ErrorCode CBarcodePatternProvider::InitFontStyleList() {
  Utils<ITslMgrUtils> utils;
  if (utils && utils->GetFontStyleList(m_DefaultFont, m_FontStyleList) == kTslMgrFontFamilyNotFoundError)
    m_FontStyleList.push_back(m_DefaultFontStyle);
  return kSuccess;
}

// Sets no limits. A caller that wants them has to put them on the appended record, as AddParams
// does for percentage rows.
void CBarcodePatternProvider::addPercentageParam(TslMgrPatternData& data, PMString name, int number,
                                                 int widgetFlags, PMReal const& defaultValue) const {
  TslMgrParamInfo param;
  PMString value = NumberText(defaultValue);
  param.Set(name, ITslMgrData::kPercentParam, number, &value, nullptr, nullptr, nullptr, nullptr, widgetFlags,
            nullptr, nullptr);
  data.AddParam(param);
}

void CBarcodePatternProvider::addMeasurementParam(TslMgrPatternData& data, PMString name, int number,
                                                  int widgetFlags, PMReal const& minimum, PMReal const& maximum,
                                                  PMReal const& defaultValue) const {
  TslMgrParamInfo param;
  PMString value = NumberText(defaultValue);
  param.Set(name, ITslMgrData::kMeasurementParam, number, &value, nullptr, nullptr, &minimum, &maximum, widgetFlags,
            nullptr, nullptr);
  data.AddParam(param);
}

void CBarcodePatternProvider::addIntegerParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags,
                                              int const* minimum, int const* maximum,
                                              int const* defaultValue) const {
  TslMgrParamInfo param;
  // Set takes its limits as PMReal, so the integers are converted first. The zeros for missing
  // limits never reach the record, because null is passed in their place.
  PMReal low(minimum ? *minimum : 0), high(maximum ? *maximum : 0);
  PMString value;
  if (defaultValue) value.AppendNumber(int32(*defaultValue));
  param.Set(name, ITslMgrData::kIntegerParam, number, &value, nullptr, nullptr, minimum ? &low : nullptr,
            maximum ? &high : nullptr, widgetFlags, nullptr, nullptr);
  data.AddParam(param);
}

void CBarcodePatternProvider::addBoolParam(TslMgrPatternData& data, PMString name, int number, int widgetFlags,
                                           short value) const {
  TslMgrParamInfo param;
  PMString text(value == 1 ? "true" : "false", PMString::kNotTranslatable);
  param.Set(name, ITslMgrData::kBooleanParam, number, &text, nullptr, nullptr, nullptr, nullptr, widgetFlags, nullptr,
            nullptr);
  data.AddParam(param);
}

// A measurement that also offers a list of choices. The limits are wider than the list: 0.75 is
// not among the choices but lies within -2 to 2. The default -0.15 is one of the choices.
void CBarcodePatternProvider::addInkSpreadParam(TslMgrPatternData& data, PMString name, int number,
                                                int widgetFlags) const {
  TslMgrParamInfo param;
  PMString value("-0.15", PMString::kNotTranslatable);
  std::vector<PMString> choices;
  for (char const* c : {"-0.5", "-0.4", "-0.3", "-0.2", "-0.15", "-0.1", "0.0", "0.1", "0.15", "0.2", "0.3", "0.4",
                        "0.5"})
    choices.emplace_back(c, PMString::kNotTranslatable);
  PMReal low(-2), high(2);
  param.Set(name, ITslMgrData::kMeasurementParam, number, &value, &choices, nullptr, &low, &high, widgetFlags,
            nullptr, nullptr);
  data.AddParam(param);
}

void CBarcodePatternProvider::addColorParam(TslMgrPatternData& data, int number) const {
  TslMgrParamInfo param;
  // The value is itself PostScript: no cyan, magenta or yellow and full black.
  PMString value("0 0 0 1 setcmykcolor", PMString::kNotTranslatable);
  param.Set(PMString(paramkey::kBarcodeColor), ITslMgrData::kColorParam, number, &value, nullptr, nullptr, nullptr,
            nullptr, kWidgetFlagsNone, nullptr, nullptr);
  data.AddParam(param);
}

void CBarcodePatternProvider::addFontParam(TslMgrPatternData& data, PMString name, int number,
                                           int widgetFlags) const {
  TslMgrParamInfo param;
  // Without usable fonts the record still takes its number: parameter n must
  // stay element n - 1, or every later parameter would be found one place off.
  PMString value = m_FontList.empty() ? PMString() : m_DefaultFont;
  param.Set(name, ITslMgrData::kChoiceParam, number, &value, &m_FontList, nullptr, nullptr, nullptr, widgetFlags,
            nullptr, nullptr);
  // Links the font to the parameter numbered right after it, so a caller must add the style next.
  // A font numbered 5 expects its style at 6.
  param.m_Associations.insert({number + 1, TslMgrParamInfo::kFontStyleAssociation});
  data.AddParam(param);
}

// The choices are the styles of m_DefaultFont, the same family that addFontParam offers as its
// value, so the two defaults belong together.
void CBarcodePatternProvider::addFontStyleParam(TslMgrPatternData& data, PMString name, int number,
                                                int widgetFlags) const {
  TslMgrParamInfo param;
  param.Set(name, ITslMgrData::kChoiceParam, number, &m_DefaultFontStyle, &m_FontStyleList, nullptr, nullptr, nullptr,
            widgetFlags, nullptr, nullptr);
  data.AddParam(param);
}

// With counter at 4 the font gets 5, the style 6, the size 7, the Y and X positions 8 and 9 and
// the Y and X justifications 10 and 11, where counter ends. The style must stay directly behind
// the font because of the link that addFontParam sets.
void CBarcodePatternProvider::addFontParamsToPattern(TslMgrPatternData& data, int& counter) const {
  TslMgrFontUtils fontUtils;
  addFontParam(data, PMString(paramkey::kBarcodeFont), ++counter, kWidgetFlagsNone);
  addFontStyleParam(data, PMString(paramkey::kBarcodeFontStyle), ++counter, kWidgetFlagsNone);
  addMeasurementParam(data, PMString(paramkey::kBarcodeFontSize), ++counter, kWidgetFlagsEntry, PMReal(1),
                      PMReal(200), PMReal(10));
  fontUtils.AddFontYPositionParam(data, PMString(paramkey::kBarcodeFontYPosition), ++counter, kWidgetFlagsEntry,
                                  PMReal(-500), PMReal(500), 2);
  fontUtils.AddFontXPositionParam(data, kWidgetFlagsEntry, ++counter);
  fontUtils.AddFontYJustificationParam(data, kWidgetFlagsNone, ++counter, nullptr);
  fontUtils.AddFontXJustificationParam(data, kWidgetFlagsNone, ++counter, nullptr);
}

// Nothing separates this text from its neighbours: no blank is written before the first
// placeholder or after the last, so the pieces around it must bring their own.
void CBarcodePatternProvider::addFontPositionAndInkspreadParamsToTemplate(std::ostringstream& templateText) const {
  templateText << "barcodeFontYPosPlaceholder" << " " << "barcodeFontXPosPlaceholder" << " "
               << "barcodeFontYJustifyPlaceholder" << " " << "barcodeFontXJustifyPlaceholder" << " /inkspread "
               << "inkSpreadValuePlaceholder";
}

// The expression looks for a character that is not allowed, and the 0 makes finding one the error.
// "12a4" is refused because of the a, while an empty value has nothing to find and passes.
void CBarcodePatternProvider::addDigitValidation(TslMgrParamInfo& param) const {
  param.AddValidation("[^0-9]", 0, PMString("0xFFD00kAcceptsOnlyNumericErrorCode"));
}

// The 1 reverses the sense of the other rules here: the value has to match. The ^$ branch lets an
// empty value through, so the suffix may be left out.
void CBarcodePatternProvider::addSuffixValidation(TslMgrParamInfo& param) const {
  param.AddValidation("^([0-9]{5}|[0-9]{2}|^$)", 1, PMString("0xFFD00kInvalidSuffixStringKey"));
}

void CBarcodePatternProvider::addOrdinalNumberValidation(TslMgrParamInfo& param) const {
  // Finds a caret with fewer than three digits behind it. "^12" at the end of the text and "^12a"
  // are refused, while "^065" passes this rule.
  param.AddValidation("\\^[0-9]{0,2}([^0-9]|$)", 0, PMString("0xA9B00kCaretRequiresDigitsError"));
  // A caret's three digits are a byte's ordinal: 000 to 255.
  param.AddValidation("\\^(25[6-9]|2[6-9][0-9]|[3-9][0-9][0-9])", 0, PMString("0xA9B00kCaretRequiresDigitsError"));
}

// Parentheses are allowed besides digits, so that an application identifier can be written as in
// "(01)".
void CBarcodePatternProvider::addRssValidation(TslMgrParamInfo& param) const {
  param.AddValidation("[^0-9\\(\\)]", 0, PMString("0xA9B00kRss14InvalidEntry"));
}
