#pragma once
// The modifier of the linear symbols whose width follows their data (Code 39,
// Code 128, Interleaved 2 of 5, the postal codes, Pharmacode and the others).
// It refuses every pattern (result 1), so that a pattern of its keys reaching
// it from an older document or preset is never linked half-finished.
#include "TslMgrModifierBase.h"

class BarDynamicWidthModifier : public TslMgrModifierBase {
 public:
  BarDynamicWidthModifier() = default;
  ~BarDynamicWidthModifier() override = default;

  ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override;
  ErrorCode PostModify(TslMgrPatternData& data) override;
};
