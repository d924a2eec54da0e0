#pragma once
// The modifier of every two-dimensional and composite pattern: turns the
// option parameters into the barcode library's option text, writes the data
// as a PostScript hexadecimal string, sets the colour, measures the drawn
// symbol and sets the EPS box and the symbol's offset from it.
#include "barcodebase/TslMgrModifierBase.h"

class Stvx2DModifier : public TslMgrModifierBase {
 public:
  Stvx2DModifier() = default;
  ~Stvx2DModifier() override = default;

  [[nodiscard]] ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override;
  [[nodiscard]] ErrorCode PostModify(TslMgrPatternData& data) override;

  // The patterns whose data is the linear data, "|" and the composite data.
  static bool isComposite(PMString const& name);
  // The symbology's correction of the measured box.
  static void adjustBounds(PMString const& name, PMRect const& measured, PMReal& width, PMReal& height, PMReal& x,
                           PMReal& y);

  // GS1 data that the library would refuse or draw wrongly: 1 after telling
  // the user why; 0 for every other pattern.
  [[nodiscard]] static ErrorCode refuseInvalidData(TslMgrPatternData const& data);

  [[nodiscard]] ErrorCode modifyGS1DatabarStackedPostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyGS1ExpandedPostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyGS1ExpandedStackedPostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyPDF417Postscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyMicroPDF417Postscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyDataMatrixPostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyAztecCodePostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyMaxiCodePostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyQRCodePostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyGS1CompositePostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyExpandedStackedCompositePostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyGS1DataMatrixPostscript(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modifyCodeOnePostscript(TslMgrPatternData& data);
  ErrorCode setSegmentsParameter(TslMgrPatternData& data);
  [[nodiscard]] ErrorCode modify2DFontBarcodeInPostscript(TslMgrPatternData& data);
  // namesShape: a rectangular size also names the rectangular shape (Data Matrix).
  ErrorCode setRowsAndColumns(TslMgrPatternData& data, PMString const& paramName, bool namesShape = false);
  void setVerticalScale(TslMgrPatternData& data);
};
