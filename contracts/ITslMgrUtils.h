#pragma once
// The core's public utility interface on the host's utils boss.
#include <map>
#include <vector>

#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"
#include "contracts/TslMgrPatternVisitorMode.h"
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"
#include "host/objects/InterfacePtr.h"

class ITslMgrPreset;
class TslMgrParamInfo;
class TslMgrPatternData;
class UIDList;
class UIDRef;

class ITslMgrUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRUTILS);
  // PostScript colour text of a swatch; empty when the swatch gives none.
  virtual PMString ConverColorToPostscript(UID swatch, UIDRef const& workspace) = 0;
  // Stores the pattern on the frames, then regenerates them.
  [[nodiscard]] virtual ErrorCode MakePatternLink(UIDList const& frames, TslMgrPatternData* pattern, short measure) = 0;
  [[nodiscard]] virtual ErrorCode MakePatternLink(UIDList const& frames, InterfacePtr<ITslMgrData>& data, short measure) = 0;
  [[nodiscard]] virtual ErrorCode MakePatternLink(UIDList const& frames, ITslMgrPreset* preset, short measure) = 0;
  [[nodiscard]] virtual ErrorCode ApplyPattern(PMString const& patternName, UIDRef const& frame,
                                 std::map<PMString, PMString> const& values, PMString* error) = 0;
  [[nodiscard]] virtual ErrorCode ApplyPattern(PMString const& patternName, UIDRef const& frame,
                                 std::map<int, PMString> const& values) = 0;
  [[nodiscard]] virtual ErrorCode ApplyPatternData(UIDList const* frames, TslMgrPatternData const* pattern) = 0;
  [[nodiscard]] virtual ErrorCode UtilsModifyPattern(TslMgrPatternData* pattern, UIDRef const& frame, short reset) = 0;
  // Appends the styles of a family; kTslMgrFontFamilyNotFoundError for an unknown family.
  [[nodiscard]] virtual ErrorCode GetFontStyleList(PMString const& family, std::vector<PMString>& styles) const = 0;
  virtual bool IsPatternProviderPresent(PMString name) const = 0;
  [[nodiscard]] virtual ErrorCode GetParamNames(WideString const& patternName, std::vector<PMString>& names) = 0;
  virtual void SortParamInfoVector(std::vector<TslMgrParamInfo>& params) const = 0;
  virtual void VisitAllPatterns(UIDRef const& document, TslMgrVisitorMode mode) const = 0;
};
