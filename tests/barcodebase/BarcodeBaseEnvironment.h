#pragma once
// The barcode base under test: the real plug-ins, the host's fonts and
// interpreter, a test provider built on the provider base, and a default text
// font that tests choose (the host keeps no text defaults).
#include <map>
#include <vector>

#include "barcodebase/CBarcodePatternProvider.h"
#include "host/objects/InterfacePtr.h"

namespace barcodebase_test {

// What the default-font query of the private utilities answers.
struct DefaultFont {
  ErrorCode result = kSuccess;
  PMString family;
  PMString style;
};
DefaultFont& DefaultTextFont();

// A provider with no patterns of its own; tests call its helpers.
class TestProvider : public CBarcodePatternProvider {
 public:
  using CBarcodePatternProvider::CBarcodePatternProvider;
  std::vector<TslMgrPatternData> const& GetPatterns() override { return m_Patterns; }
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override { return {}; }
  std::vector<TslMgrPatternData> m_Patterns;
};

// A new provider object, built from the fonts and defaults of this moment.
class ProviderRef {
 public:
  ProviderRef();
  TestProvider* operator->() const { return provider_; }
  TestProvider& operator*() const { return *provider_; }

 private:
  InterfacePtr<ITslMgrPatternProvider> object_;
  TestProvider* provider_ = nullptr;
};

}  // namespace barcodebase_test
