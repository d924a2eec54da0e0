#pragma once
// Parameter rows, shared by the pattern panel and the preset dialog: which
// row a type has, a value widget's limits and choices, and a row's values.
#include "contracts/ITslMgrData.h"
#include "host/ui/IControlView.h"

// The row resource of a parameter type; 0 for a type without a row.
uint32 TslGuiRowResource(ITslMgrData::ParamType type);
// The limits, choices and flags of parameter n on its value widget; false stops adding rows.
bool TslGuiSetUpValueWidget(IControlView* value, ITslMgrData* data, int32 n);
// Shows parameter n's name and value in its row (without notifying).
void TslGuiFillRow(IControlView* row, ITslMgrData* data, int32 n);
