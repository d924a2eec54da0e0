#pragma once
// The type code stored with every parameter; the core's contracts name it
// ITslMgrData::ParamType.
#include "host/base/Types.h"

enum TslMgrParamType : int32 {
  kPercentParam = 4,
  kMeasurementParam = 5,
  kAngleParam = 6,
  kColorParam = 7,
  kChoiceParam = 8,
  kIntegerParam = 9,
  kScaledRealParam = 10,
  kTextParam = 11,
  kBooleanParam = 12,
};
