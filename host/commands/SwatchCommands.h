#pragma once
// The host's two swatch commands. Both name the workspace whose swatch list
// changes in their UID data and tell that workspace's subject, protocol
// IID_IRENDERINGOBJECT (0x14C), after the change (observers' commands run
// nested in the swatch command: one undo step).
//  - delete swatches (kDeleteSwatchCmdBoss 0x1F1E): the items are the swatches;
//    the replacement swatch (ISwatchReplacementData) is for those that used them;
//  - edit swatch (kEditSwatchCmdBoss 0x1F0E): the item is the swatch; the new
//    colour is the command's IColorData and ITintData.
// Each fails with 1 for a missing workspace, or a swatch that is not in its list,
// or one of the reserved swatches (None, the default).
#include "host/model/ISwatch.h"
#include "host/commands/CommandIDs.h"

constexpr ClassID kDeleteSwatchCmdBoss{0x1F1E};
constexpr ClassID kEditSwatchCmdBoss{0x1F0E};
constexpr PMIID IID_ISWATCHREPLACEMENTDATA{0x133};
constexpr ImplementationID kDeleteSwatchCmdImpl{0x5E01};
constexpr ImplementationID kEditSwatchCmdImpl{0x5E02};
constexpr ImplementationID kSwatchReplacementDataImpl{0x5E03};

// The swatch that replaces deleted ones.
class ISwatchReplacementData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISWATCHREPLACEMENTDATA);
  virtual void Set(UID swatch) = 0;
  virtual UID GetReplacementSwatch() const = 0;
};
