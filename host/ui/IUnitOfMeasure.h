#pragma once
// Units of measure: the session's list of units, the unit a workspace
// measures in, and what a measurement widget lists in its unit.
#include <vector>

#include "host/ui/UIIDs.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

// One unit: points per unit and the abbreviation it is written with.
class HOST_API UnitOfMeasure {
 public:
  UnitOfMeasure(const char* name, const char* abbreviation, double pointsPerUnit)
      : name_(name), abbreviation_(abbreviation), points_(pointsPerUnit) {}
  PMReal UnitsToPoints(const PMReal& units) const { return units * points_; }
  PMReal PointsToUnits(const PMReal& points) const { return points / points_; }
  // "10 mm": the number of units with up to three decimals and the abbreviation.
  PMString Format(const PMReal& units) const;
  const char* GetName() const { return name_; }
  const char* GetAbbreviation() const { return abbreviation_; }

 private:
  const char* name_;
  const char* abbreviation_;
  double points_;
};

class IUnitList : public IPMUnknown {
 public:
  DECLARE_IID(IID_IUNITLIST);
  // Index 0 points, 1 picas, 2 inches, 3 millimetres, 4 centimetres.
  virtual int32 Count() const = 0;
  // nullptr out of range.
  virtual const UnitOfMeasure* GetUnit(int32 index) const = 0;
  // The unit whose abbreviation ends a text ("10 mm"), and the number before it; -1 when none.
  virtual int32 FindUnitOfText(const PMString& text, PMString* number) const = 0;
};

// The units a workspace measures in (horizontal and vertical).
class IUnitOfMeasureSettings : public IPMUnknown {
 public:
  DECLARE_IID(IID_IUNITOFMEASURESETTINGS);
  virtual int32 GetXUnitIndex() const = 0;
  virtual int32 GetYUnitIndex() const = 0;
  virtual void SetUnitIndexes(int32 x, int32 y) = 0;
};

// What a measurement combo box lists, asked whenever its list is shown.
class IMeasurementType : public IPMUnknown {
 public:
  DECLARE_IID(IID_IMEASUREMENTTYPE);
  virtual int GetUnitOfMeasureIndex() const = 0;
  virtual bool ShouldRebuildStringList() const = 0;
  virtual int WhatKind() const = 0;
  // Appends new texts, owned by the caller.
  virtual void GetMeasurementEntries(std::vector<PMString*>* entries) const = 0;
  virtual void SetCheckVertical(bool vertical) = 0;
  virtual bool GetCheckVertical() const = 0;
};
