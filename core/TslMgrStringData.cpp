#include "host/commands/ICommandData.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

// The core's string data, also the error text of the set-param command.
class TslMgrStringData : public CPMUnknown<IStringData> {
 public:
  explicit TslMgrStringData(IPMUnknown* boss) : CPMUnknown<IStringData>(boss) {}
  void Set(PMString const& s) override { s_ = s; }
  PMString const& GetString() const override { return s_; }

 private:
  PMString s_;
};
REGISTER_PMINTERFACE(TslMgrStringData, kTslMgrStringDataImpl);
