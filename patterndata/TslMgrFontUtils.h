#pragma once
// The human-readable text of a barcode: the parameters that place it, and the
// options of the barcode library's options dictionary that they turn into.
#include "values/TslMgrPatternData.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"

class TslMgrFontUtils {
 public:
  // Parameter builders: each appends one parameter to the pattern. The vertical
  // offset takes its number before the widget flags, the other three after.
  void AddFontYPositionParam(TslMgrPatternData& pattern, PMString name, int number, int widgetFlags,
                             PMReal const& minimum, PMReal const& maximum, int defaultValue) const;
  void AddFontXPositionParam(TslMgrPatternData& pattern, int widgetFlags, int number) const;
  // A null default gives "center".
  void AddFontXJustificationParam(TslMgrPatternData& pattern, int widgetFlags, int number,
                                  PMString const* defaultValue) const;
  // A null default gives "below".
  void AddFontYJustificationParam(TslMgrPatternData& pattern, int widgetFlags, int number,
                                  PMString const* defaultValue) const;

  // Option writers: 0 when the placeholder was in the working text, 1 when not.
  ErrorCode SetFontYPosition(TslMgrPatternData& pattern, PMReal const& offset) const;
  // An offset of (almost) zero removes the option.
  ErrorCode SetFontXPosition(TslMgrPatternData& pattern, PMReal const& offset) const;
  // An empty value removes the option.
  ErrorCode SetFontJustification(TslMgrPatternData& pattern, PMString const& value, short vertical) const;
};
