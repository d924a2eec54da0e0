#pragma once
// The core's second utility interface on the host's utils boss: old-name
// conversion, name lookups, parameter text parsing, link state, the document
// responder's interchange flag, the alt-text parameter, validation of values
// and the default font.
#include "contracts/TslMgrID.h"
#include "values/TslMgrParamInfo.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class IWorkspace;
class TslMgrPatternData;
class UIDList;

class ITslMgrPrivateUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRPRIVATEUTILS);
  // An English display name of older releases becomes its string key.
  virtual void ConvertPatternOrParamName(PMString& name) = 0;
  // 0 found, 1 no name or no store, kTslMgrPatternNameNotFoundError no pattern has that text.
  [[nodiscard]] virtual ErrorCode FindPatternNameStringKey(PMString* name) = 0;
  [[nodiscard]] virtual ErrorCode FindParamNameStringKey(PMString* name, TslMgrPatternData const& pattern) = 0;
  // "name:value~name:value~"; the result of the last value applied.
  [[nodiscard]] virtual ErrorCode TokenizePatternParams(PMString const* text, TslMgrPatternData* pattern, short keysGiven,
                                          IWorkspace* workspace) = 0;
  [[nodiscard]] virtual ErrorCode SetPatternsLinkState(UIDList const& frames, short const& state) = 0;
  [[nodiscard]] virtual ErrorCode SetAfterDocResponderINXState(short state) = 0;
  [[nodiscard]] virtual ErrorCode AddAlttextParam(TslMgrPatternData* pattern, int number) = 0;
  // True: the value is refused and message holds the refusing rule's message;
  // false: every rule is satisfied and message is left as it was.
  virtual bool ValidateInput(TslMgrParamInfo::ValidationMap const& rules, PMString const& value,
                             PMString& message) = 0;
  // True for the four whole numbers of the old colour format.
  virtual bool IsUsingOldColorFormat(PMString const& value) = 0;
  [[nodiscard]] virtual ErrorCode GetDefaultFontAndStyleName(PMString& font, PMString& style) = 0;
};
