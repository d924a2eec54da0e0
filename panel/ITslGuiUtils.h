#pragma once
// The plug-in's utilities on the host's utils boss.
#include "panel/TslGuiID.h"
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

class ITslGuiUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLGUIUTILS);
  // Selects the swatch in a swatch dropdown (with a redraw); 1 when the widget
  // has no swatch list or the list does not hold the swatch.
  virtual ErrorCode SelectColor(IPMUnknown* widget, UID swatch, bool16 notify) = 0;
  // Asks first, then writes the front document's embedded pattern graphics
  // out into a folder the user chooses (the text is not used).
  virtual ErrorCode UnembedPatternsAskUserFirst(PMString const& text) = 0;
  // Writes the front document's embedded pattern graphics out into a folder
  // the user chooses; tells the user when there are none.
  virtual ErrorCode UnembedPatterns() = 0;
  // notEmbeddedPattern := false only for a frame with an applied pattern
  // whose placed graphic is embedded; 0 when the check reached the graphic's link.
  virtual ErrorCode CheckForEmbeddedTessalyPattern(bool16* notEmbeddedPattern, UIDRef const& frame) const = 0;
  // Asks for a name and saves the selected frame's pattern as a preset of the
  // active workspace; the panel's preset dropdown is rebuilt afterwards.
  virtual ErrorCode SaveAsPreset() const = 0;
};
