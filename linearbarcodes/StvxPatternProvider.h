#pragma once
// The linear barcode provider: the catalogue of linear barcode patterns and
// the map from each pattern name key to the modifier that finishes it.
#include <map>
#include <string>
#include <vector>

#include "barcodebase/CBarcodePatternProvider.h"

class StvxPatternProvider : public CBarcodePatternProvider {
 public:
  explicit StvxPatternProvider(IPMUnknown* boss);
  ~StvxPatternProvider() override;

  // Rebuilt on every call, so it follows the current fonts and options.
  std::vector<TslMgrPatternData> const& GetPatterns() override;
  // The class-wide modifiers; the caller never frees them.
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override;

  // Builders, in catalogue order.
  TslMgrPatternData GetEan13Pattern() const;
  TslMgrPatternData GetKixPattern() const;
  TslMgrPatternData GetFIMPattern() const;
  TslMgrPatternData GetEan8Pattern() const;
  TslMgrPatternData GetEan2Pattern() const;
  TslMgrPatternData GetEan5Pattern() const;
  TslMgrPatternData GetISBNPattern() const;
  TslMgrPatternData GetISSNPattern() const;
  TslMgrPatternData GetUPCEPattern() const;
  TslMgrPatternData GetUPCAPattern() const;
  TslMgrPatternData GetPlesseyPattern() const;
  TslMgrPatternData GetMSIPattern() const;
  TslMgrPatternData GetPostnetPattern() const;
  TslMgrPatternData GetCode2Of5Pattern() const;
  TslMgrPatternData GetRationalizedCodabarPattern() const;
  TslMgrPatternData GetCode39Pattern() const;
  TslMgrPatternData GetCode93Pattern() const;
  TslMgrPatternData GetCode11Pattern() const;
  TslMgrPatternData GetCode128Pattern() const;
  TslMgrPatternData GetCode128OptimizedPattern() const;
  TslMgrPatternData GetRoyalMailPattern() const;
  TslMgrPatternData GetInterleaved2of5Pattern() const;
  TslMgrPatternData GetITF14Pattern() const;
  TslMgrPatternData GetOneCodePattern() const;
  TslMgrPatternData GetAusPostPattern() const;
  TslMgrPatternData GetJapanPostPattern() const;
  TslMgrPatternData GetCode39ExtendedPattern() const;
  TslMgrPatternData GetGS1DatabarLimitedPattern() const;
  TslMgrPatternData GetGS1DatabarOmnidirectionalPattern() const;
  TslMgrPatternData GetItalianPharmacodePattern() const;
  TslMgrPatternData GetPharmaCodePattern() const;
  TslMgrPatternData GetGS1128Pattern() const;
  TslMgrPatternData GetGS114Pattern() const;
  TslMgrPatternData GetSSCC18Pattern() const;
  TslMgrPatternData GetPZNPattern() const;
  TslMgrPatternData GetCode93ExtPattern() const;
  TslMgrPatternData GetIdentcodePattern() const;
  TslMgrPatternData GetLeitcodePattern() const;
  TslMgrPatternData GetPharmacode2Pattern() const;
  TslMgrPatternData GetPlanetPattern() const;
  TslMgrPatternData GetTelepenPattern() const;
  TslMgrPatternData GetPosiCodePattern() const;
  TslMgrPatternData GetGS1DatabarTruncatedPattern() const;
  TslMgrPatternData GetHIBCCode39Pattern() const;
  TslMgrPatternData GetHIBCCode128Pattern() const;
  TslMgrPatternData GetChannelCodePattern() const;

  // The data rule of the book and serial numbers, ISBN and ISSN.
  void addISBNValidation(TslMgrParamInfo& parameter) const;

 private:
  void InitISBNBrackets();
  static void InitModifierMap();

  std::string m_ISBNBracketOpen;
  std::string m_ISBNBracketClose;
  std::vector<TslMgrPatternData> m_Patterns;

  static std::map<PMString, PatternModifierInterface*> m_modifierMap;
};
