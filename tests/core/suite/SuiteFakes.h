#pragma once
// The fake provider beside the real core in the suite tests: two patterns of
// the same parameters, a modifier that counts its calls and can refuse, and
// an error message for the data parameter.
#include "host/objects/IPMUnknown.h"

constexpr PMIID IID_ISUITEFAKECONTROL{0x7391};
constexpr ClassID kSuiteFakeProviderBoss{0x7381};

// Pattern names and what they hold.
inline constexpr const char* kCountedPattern = "fake.Counted";
inline constexpr const char* kSecondPattern = "fake.Second";
inline constexpr const char* kDataParam = "p.Data";              // 1: text, digits only ("msg.Digits")
inline constexpr const char* kSizeParam = "p.Size";              // 2: measurement
inline constexpr const char* kColourParam = "p.Colour";          // 3: colour
inline constexpr const char* kCannotRender = "msg.CannotRender";  // the provider's message for p.Data
inline constexpr ErrorCode kRefusedCode = 0x7399;                 // what a refusing modifier returns

class ISuiteFakeControl : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISUITEFAKECONTROL);
  // Calls of ModifyPattern since the last Reset.
  virtual int Modifications() const = 0;
  // The nth call from now (1 = the next) refuses; 0 refuses none.
  virtual void RefuseCall(int n) = 0;
  virtual void ResetCounts() = 0;
};
