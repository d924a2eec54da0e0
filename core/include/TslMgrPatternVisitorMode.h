#pragma once
// What the page-item visitor does with every pattern of a document.
#include "host/base/Types.h"

enum TslMgrVisitorMode : int32 {
  kTslMgrVisitSwatchDeleted = 5,
  kTslMgrVisitSwatchEdited = 6,
  kTslMgrVisitLoadPatternData = 7,
  kTslMgrVisitRegenerate = 8,
};
