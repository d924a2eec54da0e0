/*
 * Hands out the two-dimensional patterns and the modifiers that finish them. Each provider object
 * fills its own list by running the builders through a table of member pointers, while the map
 * from name to modifier is shared by the whole class and filled by the first constructor that
 * finds it empty. The map holds plain pointers; a function-local vector owns the objects.
 */
#include "barcodes2d/Stvx2DPatternProvider.h"

#include <memory>

#include "barcodes2d/Stvx2DCatalogue.h"
#include "barcodes2d/Stvx2DID.h"
#include "barcodes2d/Stvx2DModifier.h"
#include "host/objects/PlugIn.h"

std::map<PMString, PatternModifierInterface*> Stvx2DPatternProvider::m_ModifierMap;

namespace {

// Owns the class-wide modifiers: the pattern store keeps plain pointers to
// them, so they live until the plug-in is unloaded, not with any provider.
std::vector<std::unique_ptr<PatternModifierInterface>>& OwnedModifiers() {
  static std::vector<std::unique_ptr<PatternModifierInterface>> modifiers;
  return modifiers;
}

using Builder = TslMgrPatternData (Stvx2DPatternProvider::*)() const;

using P = Stvx2DPatternProvider;

// Catalogue order.
constexpr Builder kCatalogue[] = {
    &P::getGS1DatabarOmnidirectional,
    &P::getGS1DatabarExpanded,
    &P::getPDF417,
    &P::getMicroPDF417,
    &P::getDataMatrix,
    &P::getQRCode,
    &P::getAztecCode,
    &P::getMaxiCode,
    &P::getGS1DatabarExpandedStacked,
    &P::getGS1DatabarOmniComposite,
    &P::getGS1DatabarStackedComposite,
    &P::getGS1DatabarTruncatedComposite,
    &P::getGS1DatabarLimitedComposite,
    &P::getGS1DatabarExpandedComposite,
    &P::getGS1DatabarExpandedStackedComposite,
    &P::getGS1_128Composite,
    &P::getGS1DataMatrixComposite,
    &P::getEAN13Composite,
    &P::getEAN8Composite,
    &P::getUPCAComposite,
    &P::getUPCEComposite,
    &P::getCode1,
};

}  // namespace

Stvx2DPatternProvider::Stvx2DPatternProvider(IPMUnknown* boss) : CBarcodePatternProvider(boss) {
  initModifierMap();
}

Stvx2DPatternProvider::~Stvx2DPatternProvider() = default;

void Stvx2DPatternProvider::initModifierMap() {
  // A second provider finds the map filled and returns here, so all providers hand out the same
  // modifiers.
  if (!m_ModifierMap.empty()) return;
  for (char const* key : stvx2d::kModifierMapOrder) {
    auto modifier = std::make_unique<Stvx2DModifier>();
    // emplace keeps an entry that is already there, so a key listed twice would stay with its
    // first modifier.
    m_ModifierMap.emplace(PMString(key), modifier.get());
    OwnedModifiers().push_back(std::move(modifier));
  }
}

std::vector<TslMgrPatternData> const& Stvx2DPatternProvider::GetPatterns() {
  // The caller gets a reference to this member, so the next call on the same provider invalidates
  // elements it still holds.
  m_Patterns.clear();
  for (Builder build : kCatalogue) m_Patterns.push_back((this->*build)());
  return m_Patterns;
}

std::map<PMString, PatternModifierInterface*> Stvx2DPatternProvider::GetPatternNameModifierMap() const {
  return m_ModifierMap;
}

REGISTER_PMINTERFACE(Stvx2DPatternProvider, kStvx2DPatternProviderImpl);
