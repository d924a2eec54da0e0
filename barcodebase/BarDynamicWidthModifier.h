#pragma once
// The modifier of the linear symbols whose width follows their data (Code 39,
// Code 128, Interleaved 2 of 5, the postal codes, Pharmacode and the others).
// It writes the symbology's option texts, the ink spread, the colour, the
// text font and the bar-height factor, and takes the box's width from the
// measured drawing; the height comes from the factor and the text's room.
#include "barcodebase/TslMgrModifierBase.h"

class BarDynamicWidthModifier : public TslMgrModifierBase {
 public:
  BarDynamicWidthModifier() = default;
  ~BarDynamicWidthModifier() override = default;

  [[nodiscard]] ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override;
  [[nodiscard]] ErrorCode PostModify(TslMgrPatternData& data) override;

  // Include text (showText), ink spread, colour and font; heightFactor := the height factor.
  ErrorCode ModifyDynCommonSettingsPart1(TslMgrPatternData& data, short& showText, PMReal& heightFactor);
  // The height factor at its placeholder, then the text and the measured box.
  ErrorCode ModifyDynCommonSettingsPart2(TslMgrPatternData& data, short showText, SymbolBox& box,
                                         PMReal const& heightFactor);

 private:
  struct Rule;
  // The row of a pattern name key; null for a key this modifier does not finish.
  static Rule const* FindRule(PMString const& name);

  // What a rule does after Part 1, each setting the box's starting values
  // (and may scale the height factor); a failure when the rule's own check
  // refuses the pattern.
  ErrorCode PlainBox(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box);
  ErrorCode QuarterHeightBox(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box);
  ErrorCode Pharmacode2Box(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box);
  ErrorCode GS1128Linkage(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box);
  ErrorCode ITF14Border(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box);
  ErrorCode AusPostFormat(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box);
  ErrorCode PharmaCodeValue(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box);

  // What a rule writes before Part 1; a failure when the data cannot be drawn.
  ErrorCode Pharmacode2BorderText(TslMgrPatternData& data);
  ErrorCode PosiCodeParseText(TslMgrPatternData& data);
  ErrorCode TelepenNumericPairs(TslMgrPatternData& data);
  ErrorCode MSICheckLength(TslMgrPatternData& data);
  ErrorCode Code93Ordinals(TslMgrPatternData& data);
  ErrorCode Code128RawCodewords(TslMgrPatternData& data);
};
