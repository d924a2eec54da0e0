#pragma once
// The linear barcode provider: the catalogue of linear barcode patterns and
// the map from each pattern name key to the modifier that finishes it.
#include <map>
#include <string>
#include <vector>

#include "CBarcodePatternProvider.h"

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
  TslMgrPatternData GetEan8Pattern() const;
  TslMgrPatternData GetEan2Pattern() const;
  TslMgrPatternData GetEan5Pattern() const;
  TslMgrPatternData GetUPCEPattern() const;
  TslMgrPatternData GetUPCAPattern() const;

 private:
  void InitISBNBrackets();
  static void InitModifierMap();

  // The data parameter (number 1) with its limits and one validation rule.
  void addDataParam(TslMgrPatternData& data, char const* name, char const* value, int widgetFlags,
                    int const* maxChars, int const* minChars, std::string const& rule, short mustMatch,
                    char const* errorKey) const;
  void addAlttextParam(TslMgrPatternData& data, int number) const;
  // The four font parameters of the fixed-width patterns.
  void addFixedFontParams(TslMgrPatternData& data, int first, PMReal const& minSize, PMReal const& maxSize) const;
  // The pieces every template starts with: header, font resources line, renderer.
  std::string TemplateStart() const;

  std::string m_ISBNBracketOpen;
  std::string m_ISBNBracketClose;
  std::vector<TslMgrPatternData> m_Patterns;

  static std::map<PMString, PatternModifierInterface*> m_modifierMap;
};
