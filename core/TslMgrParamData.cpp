// Command data: one parameter's name, value, number and colour swatch.
#include "contracts/ITslMgrParamData.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

// Plain value holder that a command's creator fills and the command reads; the two Set overloads
// differ in how much they overwrite.
class TslMgrParamData : public CPMUnknown<ITslMgrParamData> {
 public:
  explicit TslMgrParamData(IPMUnknown* boss) : CPMUnknown<ITslMgrParamData>(boss) {}
  void Set(PMString const& name, PMString const& value, int number, UID colour) override {
    colour_ = colour;
    name_ = name;
    value_ = value;
    number_ = number;
  }
  // Number and swatch keep their earlier values: after a full Set with number 3, this overload
  // still leaves 3 to be read.
  void Set(PMString const& name, PMString const& value) override {
    name_ = name;
    value_ = value;
  }
  PMString const& GetParamName() const override { return name_; }
  PMString const& GetParamValue() const override { return value_; }
  UID GetColorUID() const override { return colour_; }
  int32 GetParamNumber() const override { return number_; }

 private:
  UID colour_ = kInvalidUID;
  PMString name_;
  PMString value_;
  // Stays -1 until the four-argument Set is called.
  int32 number_ = -1;
};
REGISTER_PMINTERFACE(TslMgrParamData, kTslMgrParamDataImpl);
