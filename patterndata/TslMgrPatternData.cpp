/*
 * Keeps a pattern's PostScript template, the working text made from it and the list of parameters
 * that fill it. A new value is first checked against the parameter and the template, then stored
 * by the parameter itself, and then passed on to the parameters that depend on it, such as the
 * style that belongs to a font family. Parameters are addressed by a number counted from 1 or by
 * name. Fields that are not saved with a document come back from the session's stored pattern of
 * the same name.
 */
#include "values/TslMgrPatternData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrUtils.h"
#include "patterndata/ParamValueCheck.h"
#include "host/base/StringUtils.h"
#include "host/objects/Utils.h"

namespace {
const char* const kInvalidNumberText = "Invalid parameter number passed to TslMgrPatternData::SetParam()";

void SetInvalidNumber(PMString* error) {
  if (error) *error = PMString(kInvalidNumberText, PMString::kNotTranslatable);
}

// Whether the template writes the parameter's value where its placeholder stands.
bool WritesAsItStands(std::string const& text, TslMgrParamInfo const& param) {
  // For parameter 3 this looks for "~!~3". The callers pass the template and not the working text,
  // where a filled placeholder is already gone.
  return text.find("~!~" + std::to_string(param.GetParamNumber())) != std::string::npos;
}
}  // namespace

// The working text is copied from the member, because the argument has been moved from by then;
// m_Template therefore has to be declared before m_WorkingText. Parameter 1 starts out as part of
// the file name.
TslMgrPatternData::TslMgrPatternData(std::string postscriptTemplate)
    : m_Template(std::move(postscriptTemplate)), m_WorkingText(m_Template), m_FileNameParams{1} {}

// The working text counts as well, so a pattern with filled placeholders differs from an untouched
// one with the same template. Sizes are compared with a tolerance for rounding.
bool TslMgrPatternData::operator==(TslMgrPatternData const& other) const {
  if (m_Template != other.m_Template) return false;
  if (m_Params.size() != other.m_Params.size()) return false;
  for (size_t i = 0; i < m_Params.size(); ++i)
    if (!(m_Params[i] == other.m_Params[i])) return false;
  if (m_File != other.m_File) return false;
  if (m_WorkingText != other.m_WorkingText) return false;
  if (m_IsLinked != other.m_IsLinked) return false;
  if (m_PatternName != other.m_PatternName) return false;
  return std::fabs(m_Width - other.m_Width) < 1e-8 && std::fabs(m_Height - other.m_Height) < 1e-8;
}

// A new name also drops every replacement made in the working text so far.
void TslMgrPatternData::SetName(PMString const& name) {
  m_PatternName = name;
  m_WorkingText = m_Template;
}

// The number is a position: 1 is the first parameter. Zero needs the first test, since the second
// would let it through and the index would wrap around.
TslMgrParamInfo const* TslMgrPatternData::FindParam(int n) const {
  if (n < 1 || size_t(n) > m_Params.size()) return nullptr;
  return &m_Params[size_t(n) - 1];
}

// With duplicate names the first one wins. The result points into m_Params and is not a copy.
TslMgrParamInfo const* TslMgrPatternData::FindParam(PMString const& name) const {
  for (auto const& p : m_Params)
    if (p.m_ParamName == name) return &p;
  return nullptr;
}

// The place in the list decides the number a parameter is found under, whatever m_Number says.
// SetParam with a whole parameter needs both to agree, so parameters are added in the order of
// their numbers, from 1 on.
void TslMgrPatternData::AddParam(TslMgrParamInfo const& param) { m_Params.push_back(param); }

ErrorCode TslMgrPatternData::SetParam(int n, PMString const& value, PMString* error) {
  if (!FindParam(n)) {
    SetInvalidNumber(error);
    return kFailure;
  }
  TslMgrParamInfo& param = m_Params[size_t(n) - 1];
  if (mossgate::CheckNewParamValue(param, value, error, WritesAsItStands(m_Template, param)) != kSuccess)
    return kFailure;
  if (ErrorCode r = param.SetCurrentValue(value, error); r != kSuccess) return r;
  // The value is already stored here, so a failure from this call does not mean that the old value
  // is still in place.
  return checkAssociatedParameters(param, value);
}

ErrorCode TslMgrPatternData::SetParam(PMString const& name, PMString const& value, PMString* error) {
  auto it = std::find_if(m_Params.begin(), m_Params.end(),
                         [&](TslMgrParamInfo const& p) { return p.m_ParamName == name; });
  if (it == m_Params.end()) {
    if (error) {
      PMString message("0xA9B00kUnfoundParameterErrorKey");
      message.Translate();
      StringUtils::ReplaceStringParameters(&message, name);
      *error = message;
    }
    return kFailure;
  }
  // The checks and the new value work on a copy, so a refusal leaves the stored parameter
  // untouched.
  TslMgrParamInfo copy(*it);
  if (mossgate::CheckNewParamValue(copy, value, error, WritesAsItStands(m_Template, copy)) != kSuccess)
    return kFailure;
  ErrorCode r = copy.SetCurrentValue(value, error);
  if (r != kSuccess) return r;
  // Back where it was found: the stored number may not be its position.
  *it = copy;
  return checkAssociatedParameters(copy, value);
}

// Replaces the whole parameter without testing its value against limits or rules, so the caller
// answers for it. Number and position must match.
ErrorCode TslMgrPatternData::SetParam(int n, TslMgrParamInfo const& param, PMString* error) {
  if (!FindParam(n) || param.m_Number != n) {
    SetInvalidNumber(error);
    return kFailure;
  }
  TslMgrParamInfo& target = m_Params[size_t(n) - 1];
  target = param;
  return checkAssociatedParameters(target, target.m_CurrentValue);
}

// Changes the swatch only; the colour text in the current value stays as it is.
ErrorCode TslMgrPatternData::SetParamColor(int n, UID const& swatch) {
  if (!FindParam(n)) return kFailure;
  m_Params[size_t(n) - 1].m_ColorUID = swatch;
  return kSuccess;
}

void TslMgrPatternData::CopyParamValues(TslMgrPatternData const& source) {
  if (m_Params.empty()) return;
  for (auto const& p : source.m_Params) {
    TslMgrParamInfo const* q = FindParam(p.m_ParamName);
    if (!q || q->m_Type != p.m_Type) continue;
    TslMgrParamInfo copy(*q);
    // The target's own limits and rules apply. A refused value leaves the old one in place and is
    // not reported, while swatch and choices are taken over all the same.
    copy.SetCurrentValue(p.m_CurrentValue, nullptr);
    copy.m_ColorUID = p.m_ColorUID;
    copy.m_PossibleValues = p.m_PossibleValues;
    SetParam(copy.m_Number, copy, nullptr);
  }
}

// Only direct dependents are updated; their own associations are not followed. A position outside
// the list is skipped, but an association of another type ends the loop with a failure.
ErrorCode TslMgrPatternData::checkAssociatedParameters(TslMgrParamInfo const& param, PMString const& value) {
  if (param.m_Associations.empty()) return kSuccess;
  // The map may belong to a parameter of this pattern that the loop changes.
  auto const associations = param.m_Associations;
  for (auto const& [k, type] : associations) {
    if (type != TslMgrParamInfo::kFontStyleAssociation) return kFailure;
    if (k < 1 || size_t(k) > m_Params.size()) continue;
    Utils<ITslMgrUtils> utils;
    // Without the core the styles are unknown: leave the dependent parameter alone.
    if (!utils) continue;
    std::vector<PMString> styles;
    // An unknown family lists no styles, which leaves the style free.
    (void)utils->GetFontStyleList(value, styles);
    TslMgrParamInfo& dependent = m_Params[size_t(k) - 1];
    dependent.m_PossibleValues = styles;
    // With the styles "Regular" and "Bold", a current "Bold" stays and a current "Italic" becomes
    // "Regular", the first of the list.
    if (!styles.empty() && std::find(styles.begin(), styles.end(), dependent.m_CurrentValue) == styles.end())
      dependent.SetCurrentValue(styles.front(), nullptr);
  }
  return kSuccess;
}

void TslMgrPatternData::initNonPersistentData() {
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<ITslMgrDataAccessor> accessor(session, IID_ITSLMGRDATAACCESSOR);
  if (!accessor || accessor->GetPatternNames().empty()) return;
  TslMgrPatternData const* store = accessor->GetPattern(m_PatternName);
  if (!store) return;
  // Parameters are matched by position and not by name. Value, number and swatch stay those of
  // this pattern.
  for (size_t i = 0; i < m_Params.size(); ++i) {
    if (i >= store->m_Params.size()) return;  // the extra parameters keep their fields
    TslMgrParamInfo const& from = store->m_Params[i];
    TslMgrParamInfo& to = m_Params[i];
    to.m_PossibleValues = from.m_PossibleValues;
    to.m_Associations = from.m_Associations;
    to.m_Min = from.m_Min;
    to.m_Max = from.m_Max;
    to.m_WidgetFlags = from.m_WidgetFlags;
    to.m_MaxChars = from.m_MaxChars;
    to.m_MinChars = from.m_MinChars;
    to.m_DecimalShift = from.m_DecimalShift;
    to.m_Validations = from.m_Validations;
  }
  // This has to follow the loop above, which brings back the associations and also overwrites the
  // choices: the style lists are worked out again from the families now in use. The copy keeps the
  // value passed on steady while the list is changed.
  for (size_t i = 0; i < m_Params.size(); ++i) {
    TslMgrParamInfo const param = m_Params[i];
    if (checkAssociatedParameters(param, param.m_CurrentValue) == kFailure) break;
  }
}

// The flag is stored as given, even when the number is already listed. The search keeps a number
// from being entered twice, so erasing one entry is enough to remove it.
void TslMgrPatternData::SetShouldUseParameterInFileName(short flag, int n) {
  m_UseParamsInFileName = flag;
  if (std::find(m_FileNameParams.begin(), m_FileNameParams.end(), n) == m_FileNameParams.end())
    m_FileNameParams.push_back(n);
}

void TslMgrPatternData::SetShouldNotUseParameterInFileName(short flag, int n) {
  m_UseParamsInFileName = flag;
  auto it = std::find(m_FileNameParams.begin(), m_FileNameParams.end(), n);
  if (it != m_FileNameParams.end()) m_FileNameParams.erase(it);
}

// Only colour parameters without a swatch are affected, and a null database changes nothing.
void TslMgrPatternData::InitParams(IDataBase* db) {
  for (auto& p : m_Params) p.Init(db);
}

void TslMgrPatternData::ConvertToVersion1_2(TslMgrPatternData const* storePattern) {
  if (!storePattern) return;
  // Only the template is taken over; parameters and their values stay. The working text has to
  // follow, or it would still hold the old program.
  m_Template = storePattern->m_Template;
  m_WorkingText = m_Template;
}
