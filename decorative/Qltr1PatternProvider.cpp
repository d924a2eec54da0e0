/*
 * Builds the provider's catalogue on the first GetPatterns call and hands out the same vector
 * afterwards. The four fill families are pooled, picked out in catalogue order and turned into
 * pattern data whose text is header, body and an optional comment block. A fill with a load rule
 * also gets a drawing check, listed in the modifier map under the fill's key. That map is filled
 * in the same pass, so it is empty until GetPatterns has run.
 */
#include "decorative/Qltr1PatternProvider.h"

#include <algorithm>
#include <cstring>

#include "decorative/Qltr1Fill.h"
#include "decorative/Qltr1ID.h"
#include "host/objects/PlugIn.h"

namespace {

// The order in which the core receives the fills.
constexpr const char* kCatalogueOrder[] = {
    "0xA9B00kQltr1WavesStringKey",       "0xA9B00kQltr1DotsStringKey",
    "0xA9B00kQltr1SquaresStringKey",     "0xA9B00kQltr1TrianglesStringKey",
    "0xA9B00kQltr1ZipCodeStringKey",     "0xA9B00kQltr1RandomLinesStringKey",
    "0xA9B00kQltr1WeaveStringKey",       "0xA9B00kQltr1SpiralsStringKey",
    "0xA9B00kQltr1ConcentricCirclesStringKey", "0xA9B00kQltr1WigglesStringKey",
    "0xA9B00kQltr1SparklesStringKey",    "0xA9B00kQltr1RandomVsStringKey",
    "0xA9B00kQltr1ConcentricCirclesGridStringKey"};

std::string CommentBlock() {
  // The leading newline matters: TemplateText keeps it for a blank line before the notice or cuts
  // it off.
  return "\n"
         "% Orvane Quiltra decorative fill.\n"
         "% The frame is covered with generated artwork;\n"
         "% sizes, gaps, distances and weights are in points,\n"
         "% angles in degrees, colours as CMYK or spot colours.\n"
         "% The artwork is regenerated whenever a parameter\n"
         "% or the size of the frame changes.\n"
         "% Edit the fill in the Tessaly panel, not in this file:\n"
         "% changes here are lost the next time the frame\n"
         "% is regenerated.\n"
         "% Copyright Orvane. All rights reserved.\n"
         "% End of notice.\n";
}

std::string TemplateText(quiltra::Fill const& fill, std::string const& block) {
  std::string text = mossgate::PatternHeader(fill.box, fill.documentDataLine) + fill.body + "\n";
  switch (fill.ending) {
    case quiltra::Ending::kSpacedBlock:
      return text + block;
    case quiltra::Ending::kBlock:
      // The text already ends in a newline, so dropping the block's first character puts the
      // notice directly under the body.
      return text + block.substr(1);
    case quiltra::Ending::kNone:
      break;
  }
  return text;
}

}  // namespace

Qltr1PatternProvider::Qltr1PatternProvider(IPMUnknown* boss) : CPMUnknown<ITslMgrPatternProvider>(boss) {}

Qltr1PatternProvider::~Qltr1PatternProvider() = default;

std::vector<TslMgrPatternData> const& Qltr1PatternProvider::GetPatterns() {
  fillPatternVector();
  return m_Patterns;
}

std::map<PMString, PatternModifierInterface*> Qltr1PatternProvider::GetPatternNameModifierMap() const {
  return m_ModifierMap;
}

void Qltr1PatternProvider::fillPatternVector() {
  // A second pass would append every fill again and replace the map's pointers.
  if (!m_Patterns.empty()) return;
  const std::string block = CommentBlock();
  std::vector<quiltra::Fill> fills;
  for (auto family : {quiltra::ShapeFills, quiltra::LineFills, quiltra::ProceduralFills, quiltra::ZipCodeFills})
    for (quiltra::Fill& fill : family()) fills.push_back(std::move(fill));
  for (const char* key : kCatalogueOrder) {
    // Compares characters, since equal keys in separate source files need not share an address.
    auto fill = std::find_if(fills.begin(), fills.end(), [key](quiltra::Fill const& f) { return !std::strcmp(f.key, key); });
    // A key without a fill is passed over, and a fill whose key is not in the order is never
    // published.
    if (fill == fills.end()) continue;
    m_Patterns.push_back(mossgate::PatternFromRows(fill->key, TemplateText(*fill, block), fill->params));
    if (!fill->load) continue;
    m_Checks.push_back(std::make_unique<mossgate::DrawingCheck>(fill->load));
    // The map only borrows the check; m_Checks owns it, and growth of that vector does not move
    // the check itself.
    m_ModifierMap[PMString(fill->key)] = m_Checks.back().get();
  }
}

REGISTER_PMINTERFACE(Qltr1PatternProvider, kQltr1PatternProviderImpl);
