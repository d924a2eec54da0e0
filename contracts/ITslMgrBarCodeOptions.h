#pragma once
// The barcode options of the application defaults, keyed by widget ID.
#include <vector>

#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class ITslMgrBarCodeOptions : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRBARCODEOPTIONS);
  // 0: no option; the system writes only 3, an on/off option ("true"/"false").
  using OptionType = int32;
  virtual std::vector<WidgetID> const& GetIDs() const = 0;
  virtual OptionType GetOptionType(WidgetID const& id) const = 0;
  virtual void RemoveOption(WidgetID const& id) = 0;
  [[nodiscard]] virtual ErrorCode GetUnformattedOption(WidgetID const& id, PMString& value) const = 0;
  virtual void AddOption(WidgetID const& id, OptionType type, PMString const& value) = 0;
};
