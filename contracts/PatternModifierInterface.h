#pragma once
// A modifier finishes a pattern's PostScript for one page item just before the
// EPS file is written. A plain abstract class without an interface ID: it
// crosses plug-in boundaries only as a pointer in a provider's modifier map;
// the provider creates and owns every modifier, the core never deletes one.
#include "host/base/Types.h"

class TslMgrPatternData;
class UIDRef;

class PatternModifierInterface {
 public:
  virtual ~PatternModifierInterface() = default;
  // Adjusts the working text for the item; anything but 0 abandons the link.
  [[nodiscard]] virtual ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) = 0;
  // Runs only after ModifyPattern returned 0; its result is the modification's.
  [[nodiscard]] virtual ErrorCode PostModify(TslMgrPatternData& data) = 0;
  // Forgets what the modifier remembered of earlier runs.
  virtual void Reset() = 0;
};
