/*
 * Holds one parameter of a pattern and guards its value. Set fills the fields, and values given to
 * it or derived from a swatch pass through SetCurrentValue, which tests the length limits and then
 * the validation rules before it stores anything. Init gives a colour parameter the default swatch
 * of a database and the matching colour text. ReadWrite moves the lasting fields to or from a
 * stream and brings old content up to date; limits, choices and rules are not in the stream and
 * have to be supplied again after reading.
 */
#include "contracts/ITslMgrData.h"
#include "values/TslMgrParamInfo.h"

#include "contracts/ITslMgrPrivateUtils.h"
#include "patterndata/PatternDocuments.h"
#include "host/base/StringUtils.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {

// The translated message of a character-limit key, ^1 the limit, ^2 the parameter's name.
PMString LimitMessage(const char* key, int32 limit, PMString const& paramName) {
  // The key is translated before the markers are filled, since ^1 and ^2 stand in the translated
  // text. The name is translated in a copy, so the parameter keeps its key.
  PMString message(key);
  message.Translate();
  PMString number;
  number.AppendNumber(limit);
  PMString name(paramName);
  name.Translate();
  StringUtils::ReplaceStringParameters(&message, number, name);
  return message;
}

// Appends, so text the caller already has in the message stays in front. A null error drops the
// message.
void AppendRefusal(PMString* error, PMString const& message) {
  if (!error) return;
  error->SetTranslatable(kFalse);
  error->Append(message);
}

}  // namespace

void TslMgrParamInfo::Set(PMString const& name, ITslMgrData::ParamType type, int number, PMString const* value,
                          std::vector<PMString> const* possibleValues, UID const* colour, PMReal const* minimum,
                          PMReal const* maximum, int widgetFlags, int const* maxChars, int const* minChars) {
  m_Type = type;
  m_Number = number;
  m_ParamName = name;
  // Zero and negative flags both become -1. That number has every bit set, so the test for 0x20 in
  // SetCurrentValue holds for it too.
  m_WidgetFlags = widgetFlags > 0 ? widgetFlags : -1;
  // The limits come before the value, because SetCurrentValue below already applies them. A null
  // limit, colour, minimum or maximum keeps the field as it was, while a null value or list of
  // choices clears it.
  if (minChars) m_MinChars = *minChars;
  if (maxChars) m_MaxChars = *maxChars;
  // The old rules go first, so the new value is tested for its length only. AddValidation
  // therefore has to follow Set.
  m_Validations.clear();
  if (value) {
    PMString message;
    if (SetCurrentValue(*value, &message) != kSuccess) CAlert::ErrorAlert(message);
  } else {
    m_CurrentValue.clear();
  }
  if (possibleValues)
    m_PossibleValues = *possibleValues;
  else
    m_PossibleValues.clear();
  if (colour) m_ColorUID = *colour;
  if (maximum) m_Max = *maximum;
  if (minimum) m_Min = *minimum;
}

ErrorCode TslMgrParamInfo::SetCurrentValue(PMString const& value, PMString* error) {
  // A limit of zero or less is no limit, and the limits themselves pass: with a minimum of 3, "ab"
  // is refused and "abc" is not. Each refusal returns before the assignment below, so the former
  // value stays.
  int32 n = value.CharCount();
  bool emptyPasses = (m_WidgetFlags & 0x20) != 0 && n == 0;
  if (!emptyPasses && m_MinChars > 0 && n < m_MinChars) {
    AppendRefusal(error, LimitMessage("0xA9B00kMinCharactersErrorKey", m_MinChars, m_ParamName));
    return kFailure;
  }
  if (m_MaxChars > 0 && n > m_MaxChars) {
    AppendRefusal(error, LimitMessage("0xA9B00kMaxCharactersErrorKey", m_MaxChars, m_ParamName));
    return kFailure;
  }
  if (!m_Validations.empty()) {
    PMString message;
    Utils<ITslMgrPrivateUtils> utils;
    // Without the core nobody can check the rules: refuse rather than store an unchecked value.
    bool refused = utils ? utils->ValidateInput(m_Validations, value, message) : true;
    if (!utils) message = m_Validations.begin()->second.second;
    if (refused) {
      if (error) *error = message;
      return kFailure;
    }
  }
  m_CurrentValue = value;
  m_CurrentValue.SetTranslatable(kFalse);
  return kSuccess;
}

void TslMgrParamInfo::AddValidation(std::string const& expression, short const& mustMatch, PMString const& message) {
  m_Validations.emplace(expression, std::make_pair(mustMatch != 0, message));
}

void TslMgrParamInfo::Init(IDataBase* db) {
  if (m_Type != ITslMgrData::kColorParam || m_ColorUID != kInvalidUID) return;
  mossgate::PatternDocuments* documents = mossgate::GetPatternDocuments();
  // A default swatch only exists for a database.
  if (!db || !documents) return;
  // The swatch stays set even when the colour turns out not to be CMYK and the text is left alone.
  m_ColorUID = documents->DefaultSwatch(db);
  int32 space = 0;
  std::vector<PMReal> components;
  if (!documents->GetColorData(db, m_ColorUID, &space, &components)) return;
  // The colour text is CMYK; any other colour leaves the value as it is.
  if (space != mossgate::kCMYKColorSpace || components.size() != 4) return;
  PMString text;
  // Each number is followed by a blank, which gives four numbers, "setcmykcolor" and one blank at
  // the end, a form that IsSystemColorText accepts.
  for (PMReal c : components) {
    text.AppendNumber(c, 5, kFalse, kTrue);
    text.Append(" ");
  }
  text.Append("setcmykcolor ");
  PMString message;
  if (SetCurrentValue(text, &message) != kSuccess) CAlert::ErrorAlert(message);
}

void TslMgrParamInfo::Init(UIDRef const& ref) {
  mossgate::PatternDocuments* documents = mossgate::GetPatternDocuments();
  Init(documents ? documents->DataBaseOf(ref) : nullptr);
}

// One routine serves both directions, so the order of the transfers is the stream's format and
// must not change. The version numbers are not transferred here and have to be set before reading.
void TslMgrParamInfo::ReadWrite(IPMStream* stream) {
  m_ParamName.ReadWrite(stream);
  if (stream->IsReading()) {
    // Version 2.4 still counts as old and 2.5 does not; any major number below 2 is old whatever
    // its minor number.
    bool oldVersion = m_VersionMajor < 2 || (m_VersionMajor == 2 && m_VersionMinor <= 4);
    bool notTranslatable = m_ParamName.GetTranslationState() == PMString::kNotTranslatable;
    // Older releases stored English display names.
    if (m_ParamName.HasTranslated() || (notTranslatable && oldVersion)) {
      if (Utils<ITslMgrPrivateUtils> utils; utils) utils->ConvertPatternOrParamName(m_ParamName);
    }
  }
  // A value read from the stream goes straight into the field, without the limits and rules of
  // SetCurrentValue.
  m_CurrentValue.ReadWrite(stream);
  stream->XferReference(m_ColorUID);
  stream->XferInt32(m_Number);
  int32 type = m_Type;
  stream->XferInt32(type);
  if (stream->IsReading()) {
    m_Type = ITslMgrData::ParamType(type);
    // Older releases stored a colour as four whole numbers; only the minor number decides.
    if (m_VersionMinor <= 4 && m_Type == ITslMgrData::kColorParam) {
      if (Utils<ITslMgrPrivateUtils> utils; utils && utils->IsUsingOldColorFormat(m_CurrentValue))
        m_CurrentValue.Append(" setcmykcolor");
    }
  }
}

// Swatch, range, limits and choices are not compared: two parameters that differ only there are
// equal.
bool TslMgrParamInfo::operator==(TslMgrParamInfo const& other) const {
  return m_CurrentValue == other.m_CurrentValue && m_ParamName == other.m_ParamName && m_Type == other.m_Type &&
         m_Number == other.m_Number;
}
