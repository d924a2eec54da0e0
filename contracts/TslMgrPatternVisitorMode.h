#pragma once
// What the page-item visitor does with every pattern of a document
// (TslMgrPatternVisitor::VisitorMode). Other values do nothing.
#include "host/base/Types.h"

enum TslMgrVisitorMode : int32 {
  kColorDeletedMode = 5,    // a swatch was deleted: rewrite its colour parameters
  kColorUpdatedMode = 6,    // a swatch was edited: rewrite its colour parameters
  kCheckAppliedMode = 7,    // load every item's pattern data (read-time upgrades run)
  kRefreshPatternMode = 8,  // regenerate every applied pattern
};
