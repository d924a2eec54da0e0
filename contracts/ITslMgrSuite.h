/*
 * Declares what the panel can ask of the selected frames and do to them. The bool16 queries tell
 * whether an action applies; the ErrorCode methods carry it out or fill the caller's object, and
 * [[nodiscard]] makes the caller take up the result.
 */
#pragma once
// The selection suite: the panel's way into the core for the selected frames.
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"

// Forward declarations are enough for types used by pointer; ITslMgrData::ParamType is nested and
// needs the full header.
class ITslMgrPreset;
class UIDRef;

class ITslMgrSuite : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRSUITE);
  virtual bool16 IsSelectedPatternAvailable() const = 0;
  virtual bool16 CanPatternSelection() const = 0;
  virtual bool16 IsSingleItemSelected() const = 0;
  [[nodiscard]] virtual ErrorCode PatternSelection(ITslMgrData* pattern, bool16 replace) const = 0;
  [[nodiscard]] virtual ErrorCode PatternSelectionWithPreset(ITslMgrPreset* preset, bool16 replace) const = 0;
  [[nodiscard]] virtual ErrorCode GetSelectionPattern(TslMgrPatternData& pattern) const = 0;
  virtual bool16 CanGetSelectionPattern() const = 0;
  virtual bool16 IsSelectionLinkedToPattern() const = 0;
  [[nodiscard]] virtual ErrorCode GetSelectionSplineItemRef(UIDRef* frame) const = 0;
  [[nodiscard]] virtual ErrorCode SetParamSelection(ITslMgrData::ParamType type, int n, PMString const& value, PMString* error,
                                      UID const* colour) const = 0;
};
