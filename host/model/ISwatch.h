#pragma once
// Swatches of a workspace and their colours.
#include <vector>

#include "host/model/ModelIDs.h"
#include "host/model/UIDRef.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

// Colour spaces of colour data.
enum PMColorSpace : int32 { kPMCsRGB = 5, kPMCsCMYK = 6, kPMCsLab = 7 };

class IColorData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ICOLORDATA);
  virtual int32 GetColorSpace() const = 0;
  // Components from 0 to 1 (C, M, Y, K for CMYK).
  virtual const std::vector<PMReal>& GetColorData() const = 0;
  virtual void SetColorData(int32 space, const std::vector<PMReal>& components) = 0;
};

// A swatch: its name and whether it is a spot colour.
class IRenderingObject : public IPMUnknown {
 public:
  DECLARE_IID(IID_IRENDERINGOBJECT);
  virtual PMString GetSwatchName() const = 0;
  virtual void SetSwatchName(const PMString& name) = 0;
  virtual bool16 IsSpot() const = 0;
  virtual void SetSpot(bool16 spot) = 0;
};

class ITintData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITINTDATA);
  // -1 stands for the full colour.
  virtual PMReal GetTint() const = 0;
  virtual void SetTint(PMReal tint) = 0;
};

// The swatches of a workspace, in order: "None" first, then the default black.
class ISwatchList : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISWATCHLIST);
  virtual int32 GetSwatchCount() const = 0;
  virtual UID GetNthSwatchUID(int32 n) const = 0;
  virtual UID GetNoneSwatchUID() const = 0;
  virtual UID GetDefaultSwatchUID() const = 0;
  // kInvalidUID when no swatch has that name (exact comparison).
  virtual UID FindSwatch(const PMString& name) const = 0;
  virtual void AddSwatch(UID swatch) = 0;
  virtual void RemoveSwatch(UID swatch) = 0;
  virtual void SetReservedSwatches(UID none, UID defaultSwatch) = 0;
};

// Swatch utilities on the utils boss.
class ISwatchUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISWATCHUTILS);
  // The swatch list of a database's workspace, referenced.
  virtual ISwatchList* QuerySwatchList(IDataBase* db) const = 0;
  // The reserved "None" swatch, then the default swatch (process black).
  virtual UID GetNoneSwatchUID(IDataBase* db) const = 0;
  virtual UID GetDefaultSwatchUID(IDataBase* db) const = 0;
  virtual UID FindSwatch(IDataBase* db, const PMString& name) const = 0;
  virtual PMString GetSwatchName(const UIDRef& swatch) const = 0;
  virtual bool16 IsSpotColor(const UIDRef& swatch) const = 0;
  // Whether a swatch can be copied into a list (it has colour data).
  virtual bool16 CanSwatchBeCopied(const UIDRef& swatch, ISwatchList* target) const = 0;
  // Copies swatches into a list; a name the list already has gets the suffix
  // (or a number) appended. The new swatches, in order.
  virtual UIDList CopySwatches(const UIDList& swatches, ISwatchList* target, const PMString& suffix) const = 0;
};
