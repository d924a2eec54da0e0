#pragma once
// The modifier of the linear symbols whose width follows their data (Code 39,
// Code 128, Interleaved 2 of 5, the postal codes, Pharmacode and the others).
// It writes the symbology's option texts, the ink spread, the colour, the
// text font and the bar-height factor, and takes the box's width from the
// measured drawing; the height comes from the factor and the text's room.
#include "TslMgrModifierBase.h"

class BarDynamicWidthModifier : public TslMgrModifierBase {
 public:
  BarDynamicWidthModifier() = default;
  ~BarDynamicWidthModifier() override = default;

  [[nodiscard]] ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override;
  [[nodiscard]] ErrorCode PostModify(TslMgrPatternData& data) override;

  // Include text (t), ink spread, colour and font; s := the height factor. 0 or 1.
  int ModifyDynCommonSettingsPart1(TslMgrPatternData& data, short& t, PMReal& s);
  // The height factor at its placeholder, then the text and the measured box.
  int ModifyDynCommonSettingsPart2(TslMgrPatternData& data, short& t, PMReal& y, PMReal& x, PMReal& h, PMReal& W,
                                   PMReal& s);

 private:
  struct Rule;
  // The row of a pattern name key; null for a key this modifier does not finish.
  static Rule const* FindRule(PMString const& name);

  // What a rule does after Part 1, each setting the box's starting values;
  // 1 when the rule's own check refuses the pattern.
  int PlainBox(TslMgrPatternData& data, PMReal& s, PMReal& h, PMReal& W, PMReal& x, PMReal& y);
  int QuarterHeightBox(TslMgrPatternData& data, PMReal& s, PMReal& h, PMReal& W, PMReal& x, PMReal& y);
  int Pharmacode2Box(TslMgrPatternData& data, PMReal& s, PMReal& h, PMReal& W, PMReal& x, PMReal& y);
  int GS1128Linkage(TslMgrPatternData& data, PMReal& s, PMReal& h, PMReal& W, PMReal& x, PMReal& y);
  int ITF14Border(TslMgrPatternData& data, PMReal& s, PMReal& h, PMReal& W, PMReal& x, PMReal& y);
  int AusPostFormat(TslMgrPatternData& data, PMReal& s, PMReal& h, PMReal& W, PMReal& x, PMReal& y);
  int PharmaCodeValue(TslMgrPatternData& data, PMReal& s, PMReal& h, PMReal& W, PMReal& x, PMReal& y);

  // What a rule writes before Part 1; 1 when the data cannot be drawn.
  int Pharmacode2BorderText(TslMgrPatternData& data);
  int PosiCodeParseText(TslMgrPatternData& data);
  int TelepenNumericPairs(TslMgrPatternData& data);
  int MSICheckLength(TslMgrPatternData& data);
  int Code93Ordinals(TslMgrPatternData& data);
  int Code128RawCodewords(TslMgrPatternData& data);
};
