// What a measurement combo box lists: its own entries, or 1 to 100, in the
// unit the active workspace measures in.
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiID.h"
#include "host/model/IDocument.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/IControlData.h"
#include "host/ui/IUnitOfMeasure.h"

class TslGuiMeasurementType : public CPMUnknown<IMeasurementType> {
 public:
  explicit TslGuiMeasurementType(IPMUnknown* boss) : CPMUnknown<IMeasurementType>(boss) {}

  // Returns -1 when the workspace has no unit settings; GetMeasurementEntries tests for that
  // before it asks the unit list.
  int GetUnitOfMeasureIndex() const override {
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<IUnitOfMeasureSettings> settings(workspace, IID_IUNITOFMEASURESETTINGS);
    return settings ? settings->GetXUnitIndex() : -1;
  }
  bool ShouldRebuildStringList() const override { return true; }
  int WhatKind() const override { return 1; }
  // Appends to the caller's vector without emptying it. The strings are made with new and not
  // deleted here, so they pass to the caller. Without a unit nothing is added.
  void GetMeasurementEntries(std::vector<PMString*>* entries) const override {
    InterfacePtr<IUnitList> units(GetExecutionContextSession(), IID_IUNITLIST);
    int const index = GetUnitOfMeasureIndex();
    const UnitOfMeasure* unit = units && index >= 0 ? units->GetUnit(index) : nullptr;
    if (!unit || !entries) return;
    InterfacePtr<IStringListControlData> own(this, IID_ISTRINGLISTCONTROLDATA);
    if (!own || own->Length() == 0) {
      // These numbers are formatted directly, with no conversion: 10 is listed as 10 of the
      // current unit, whatever that unit is.
      for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100})
        entries->push_back(new PMString(unit->Format(PMReal(v))));
      return;
    }
    // The widget's own entries are points.
    for (int32 i = 0; i < own->Length(); ++i) {
      bool error = false;
      double points = own->GetString(i).GetAsDouble(&error);
      // Unlike the fixed numbers, own entries are converted first: with inches of 72 points, an
      // entry of 72 is listed as 1 inch. An entry that does not parse as a number is left out.
      if (!error) entries->push_back(new PMString(unit->Format(unit->PointsToUnits(PMReal(points)))));
    }
  }
  void SetCheckVertical(bool) override {}
  bool GetCheckVertical() const override { return false; }
};

REGISTER_PMINTERFACE(TslGuiMeasurementType, kTslGuiMeasurementTypeImpl);
