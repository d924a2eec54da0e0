#pragma once
// The modifier of the linear symbols whose geometry is fixed by their
// symbology: EAN-13, EAN-8, EAN-2, EAN-5, UPC-A, UPC-E, FIM, Japan Post and
// the three GS1 DataBar forms, and ISBN and ISSN, which are EAN-13 symbols. It
// turns the option parameters into PostScript option text, places the
// human-readable text, writes the bar-height factor and sets the EPS box:
// from the symbology's constants, or from the measured drawing where the
// width depends on the data. Each family has its own source: the retail
// symbols, the book numbers, the postal symbols; the rows and what they share
// stay with the class.
#include <string>

#include "barcodebase/TslMgrModifierBase.h"

class BarFixedWidthModifier : public TslMgrModifierBase {
 public:
  BarFixedWidthModifier() = default;
  ~BarFixedWidthModifier() override = default;

  [[nodiscard]] ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override;
  [[nodiscard]] ErrorCode PostModify(TslMgrPatternData& data) override;

 private:
  struct Rule;
  // The row of a pattern name key; null for a key this modifier does not finish.
  static Rule const* FindRule(PMString const& name);

  // The layout of a retail symbol drawn at its nominal size.
  struct RetailLayout {
    int barsWidth = 0;
    int textLeft = 0;   // room for the text left of the bars
    int textRight = 0;  // and right of them
    int guardLeft = 0;  // a guard mark drawn left of the origin
    bool offersWhitespace = true;
  };
  ErrorCode modifyRetailInPostscript(TslMgrPatternData& data, short showText, RetailLayout const& layout);

  ErrorCode modifyGenericEANInPostscript(TslMgrPatternData& data, short showText);
  ErrorCode modifyGenericBarcodeInPostscript(TslMgrPatternData& data, short showText, int symbolHeight,
                                             bool heightFollowsFactor = true);
  ErrorCode modifyEAN13InPostscript(TslMgrPatternData& data, short showText);
  ErrorCode modifyEAN8InPostscript(TslMgrPatternData& data, short showText);
  ErrorCode modifyUPCEInPostscript(TslMgrPatternData& data, short showText);
  ErrorCode modifyUPCAInPostscript(TslMgrPatternData& data, short showText);
  ErrorCode modifyFIMInPostscript(TslMgrPatternData& data, short ignored);
  ErrorCode modifyJapanPostInPostscript(TslMgrPatternData& data, short showText);
  ErrorCode modifyISSNInPostscript(TslMgrPatternData& data, short showText);
  ErrorCode modifyISBNInPostscript(TslMgrPatternData& data, short showText);

  // What ISBN and ISSN share before their own rules: the box of the bars and
  // the number line above them, the height factor and the top font's size.
  struct BookBox : SymbolBox {
    PMReal heightFactor = 0;
    int topFontSize = 9;
  };
  ErrorCode startBookInPostscript(TslMgrPatternData& data, BookBox& box);
  // What they share after their own box rules: the add-on's place (x from the
  // box's left, at the box's y), the bars' and the add-on text's vertical
  // scale. Returns the add-on written in its own parameter.
  std::string placeBookAddOn(TslMgrPatternData& data, BookBox const& box, int x);
  // ISBN's free text lines above the number line, ending at linesEnd.
  void placeISBNTextLines(TslMgrPatternData& data, BookBox& box, int linesEnd);
  // Widens the box (and moves the origin) to hold all that the symbol draws.
  void fitBookBoxToDrawing(TslMgrPatternData& data, BookBox& box);

  // Extra box width for an add-on written into the data after a blank.
  int getSuffixInDataWidth(TslMgrPatternData const& data);
  // "/height " and the factor at the placeholder.
  void setVerticalScale(TslMgrPatternData& data, PMReal const& factor, char const* placeholder);
  // The bar-height factor: the height percentage / 100 (1 when missing or not a number).
  PMReal HeightFactor(TslMgrPatternData const& data);
  // "/textyoffset " and the text position less 3 at the text position placeholder.
  void SetEANTextOffset(TslMgrPatternData& data);
};
