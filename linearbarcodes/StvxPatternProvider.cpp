#include "linearbarcodes/StvxPatternProvider.h"

#include <memory>

#include "barcodebase/BarDynamicWidthModifier.h"
#include "barcodebase/BarFixedWidthModifier.h"
#include "barcodebase/BarcodeResourceCategory.h"
#include "linearbarcodes/StvxCatalogue.h"
#include "linearbarcodes/StvxID.h"
#include "contracts/ITslMgrData.h"
#include "host/objects/PlugIn.h"

std::map<PMString, PatternModifierInterface*> StvxPatternProvider::m_modifierMap;

namespace {

// Owns the class-wide modifiers: the pattern store keeps plain pointers to
// them, so they live until the plug-in is unloaded, not with any provider.
struct ModifierOwner {
  std::vector<std::unique_ptr<PatternModifierInterface>> modifiers;
};
ModifierOwner gModifierOwner;

}  // namespace

StvxPatternProvider::StvxPatternProvider(IPMUnknown* boss) : CBarcodePatternProvider(boss) {
  InitISBNBrackets();
  InitModifierMap();
}

StvxPatternProvider::~StvxPatternProvider() = default;

void StvxPatternProvider::InitISBNBrackets() {
  std::string const category = mossgate::kBarcodeResourceCategory;
  m_ISBNBracketOpen = std::string(" /setpacking where {pop currentpacking true setpacking} if ") + " 1 dict " +
                      " dup /renlinear dup /" + category + " findresource put " + " dup /ean13 dup /" + category +
                      " findresource put " + " begin ";
  m_ISBNBracketClose = std::string(" /isbn dup load /") + category + " defineresource pop " + " end " +
                       " /setpacking where {pop setpacking} if ";
}

void StvxPatternProvider::InitModifierMap() {
  if (!m_modifierMap.empty()) return;
  for (stvx::CatalogueEntry const& entry : stvx::kModifierMapOrder) {
    std::unique_ptr<PatternModifierInterface> modifier;
    if (entry.modifier == stvx::kFixed)
      modifier = std::make_unique<BarFixedWidthModifier>();
    else
      modifier = std::make_unique<BarDynamicWidthModifier>();
    m_modifierMap.emplace(PMString(entry.key), modifier.get());
    gModifierOwner.modifiers.push_back(std::move(modifier));
  }
}

std::vector<TslMgrPatternData> const& StvxPatternProvider::GetPatterns() {
  m_Patterns.clear();
  // Catalogue order.
  m_Patterns.push_back(GetEan13Pattern());
  m_Patterns.push_back(GetKixPattern());
  m_Patterns.push_back(GetFIMPattern());
  m_Patterns.push_back(GetEan8Pattern());
  m_Patterns.push_back(GetEan2Pattern());
  m_Patterns.push_back(GetEan5Pattern());
  m_Patterns.push_back(GetISBNPattern());
  m_Patterns.push_back(GetISSNPattern());
  m_Patterns.push_back(GetUPCEPattern());
  m_Patterns.push_back(GetUPCAPattern());
  m_Patterns.push_back(GetPlesseyPattern());
  m_Patterns.push_back(GetMSIPattern());
  m_Patterns.push_back(GetPostnetPattern());
  m_Patterns.push_back(GetCode2Of5Pattern());
  m_Patterns.push_back(GetRationalizedCodabarPattern());
  m_Patterns.push_back(GetCode39Pattern());
  m_Patterns.push_back(GetCode93Pattern());
  m_Patterns.push_back(GetCode11Pattern());
  m_Patterns.push_back(GetCode128Pattern());
  m_Patterns.push_back(GetCode128OptimizedPattern());
  m_Patterns.push_back(GetRoyalMailPattern());
  m_Patterns.push_back(GetInterleaved2of5Pattern());
  m_Patterns.push_back(GetITF14Pattern());
  m_Patterns.push_back(GetOneCodePattern());
  m_Patterns.push_back(GetAusPostPattern());
  m_Patterns.push_back(GetJapanPostPattern());
  m_Patterns.push_back(GetCode39ExtendedPattern());
  m_Patterns.push_back(GetGS1DatabarLimitedPattern());
  m_Patterns.push_back(GetGS1DatabarOmnidirectionalPattern());
  m_Patterns.push_back(GetItalianPharmacodePattern());
  m_Patterns.push_back(GetPharmaCodePattern());
  m_Patterns.push_back(GetGS1128Pattern());
  m_Patterns.push_back(GetGS114Pattern());
  m_Patterns.push_back(GetSSCC18Pattern());
  m_Patterns.push_back(GetPZNPattern());
  m_Patterns.push_back(GetCode93ExtPattern());
  m_Patterns.push_back(GetIdentcodePattern());
  m_Patterns.push_back(GetLeitcodePattern());
  m_Patterns.push_back(GetPharmacode2Pattern());
  m_Patterns.push_back(GetPlanetPattern());
  m_Patterns.push_back(GetTelepenPattern());
  m_Patterns.push_back(GetPosiCodePattern());
  m_Patterns.push_back(GetGS1DatabarTruncatedPattern());
  m_Patterns.push_back(GetHIBCCode39Pattern());
  m_Patterns.push_back(GetHIBCCode128Pattern());
  m_Patterns.push_back(GetChannelCodePattern());
  // Empty data would make a symbol of nothing but what the system adds to it
  // (start, stop and check characters), or no symbol at all.
  for (TslMgrPatternData& pattern : m_Patterns)
    if (!pattern.m_Params.empty() && pattern.m_Params.front().GetParamType() == ITslMgrData::kTextParam)
      pattern.m_Params.front().AddValidation("^$", 0, PMString("0xFFD00kEmptyDataEntry"));
  return m_Patterns;
}

std::map<PMString, PatternModifierInterface*> StvxPatternProvider::GetPatternNameModifierMap() const {
  return m_modifierMap;
}

REGISTER_PMINTERFACE(StvxPatternProvider, kStvxPatternProviderImpl);
