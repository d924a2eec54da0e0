#include "BarDynamicWidthModifier.h"

ErrorCode BarDynamicWidthModifier::ModifyPattern(TslMgrPatternData& /*data*/, UIDRef const& item) {
  m_TargetItemRef = item;
  return kFailure;
}

ErrorCode BarDynamicWidthModifier::PostModify(TslMgrPatternData& /*data*/) { return kFailure; }
