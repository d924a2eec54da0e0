#pragma once
// One parameter of a pattern: a numbered, typed value with its name key, its
// choices, limits, colour swatch, widget flags, validation rules and the
// parameters that depend on it. A value type; the fields are public because
// the page-item data, presets, the panel and the provider base read them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "values/TslMgrParamType.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"

class IDataBase;
class UIDRef;

class TslMgrParamInfo {
 public:
  enum AssociatedParamType : int32 { kFontStyleAssociation = 1 };
  // Expression text -> (must match, message key); tried in the order of the texts.
  using ValidationMap = std::map<std::string, std::pair<bool, PMString>>;

  TslMgrParamInfo() = default;
  TslMgrParamInfo(TslMgrParamInfo const&) = default;
  TslMgrParamInfo& operator=(TslMgrParamInfo const&) = default;
  TslMgrParamInfo(TslMgrParamInfo&&) = default;
  TslMgrParamInfo& operator=(TslMgrParamInfo&&) = default;
  virtual ~TslMgrParamInfo() = default;

  // Fills the record in one call, the way every provider builds a parameter.
  // Null arguments are not given. Rules are emptied: add them afterwards.
  void Set(PMString const& name, TslMgrParamType type, int number, PMString const* value,
           std::vector<PMString> const* possibleValues, UID const* colour, PMReal const* minimum,
           PMReal const* maximum, int widgetFlags, int const* maxChars, int const* minChars);
  // Checks the character limits and the rules; 0 stored, 1 refused.
  ErrorCode SetCurrentValue(PMString const& value, PMString* error);
  // Keeps a rule already present for the same expression text.
  void AddValidation(std::string const& expression, short const& mustMatch, PMString const& message);

  // A colour parameter without a swatch gets the database's default swatch and its colour text.
  void Init(IDataBase* db);
  void Init(UIDRef const& ref);

  void ReadWrite(IPMStream* stream);

  // Current value, name key, type and number; nothing else.
  bool operator==(TslMgrParamInfo const& other) const;

  PMString const* GetParamName() const { return &m_ParamName; }
  void SetParamName(PMString const& name) { m_ParamName = name; }
  int32 GetParamNumber() const { return m_Number; }
  void SetParamNumber(int32 n) { m_Number = n; }
  TslMgrParamType GetParamType() const { return m_Type; }
  void SetParamType(TslMgrParamType t) { m_Type = t; }
  PMString const* GetCurrentValue() const { return &m_CurrentValue; }
  std::vector<PMString> const* GetPossibleValues() const { return &m_PossibleValues; }
  void SetPossibleValues(std::vector<PMString> const& v) { m_PossibleValues = v; }
  UID GetColorUID() const { return m_ColorUID; }
  void SetColorUID(UID uid) { m_ColorUID = uid; }
  int32 GetWidgetFlags() const { return m_WidgetFlags; }
  void SetWidgetFlags(int32 f) { m_WidgetFlags = f; }
  void SetVersion(int32 major, int32 minor) { m_VersionMajor = major; m_VersionMinor = minor; }
  void GetVersion(int32* major, int32* minor) const {
    if (major) *major = m_VersionMajor;
    if (minor) *minor = m_VersionMinor;
  }

  PMString m_ParamName;
  TslMgrParamType m_Type = kTextParam;  // every caller sets it
  int32 m_Number = 0;                                       // every caller sets it
  std::vector<PMString> m_PossibleValues;
  PMString m_CurrentValue;
  UID m_ColorUID = kInvalidUID;
  PMReal m_Min = 0.0;
  PMReal m_Max = 1000000.0;
  int32 m_MaxChars = -1;
  int32 m_MinChars = 0;
  int32 m_WidgetFlags = -1;
  int32 m_DecimalShift = 0;
  int32 m_VersionMajor = 2;
  int32 m_VersionMinor = 8;
  std::map<int32, AssociatedParamType> m_Associations;
  ValidationMap m_Validations;
};
