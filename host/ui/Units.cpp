// The session's units of measure and the workspaces' unit settings.
#include "host/ui/IUnitOfMeasure.h"
#include "host/ui/WidgetImpls.h"
#include "host/model/ModelIDs.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/ObjectModel.h"

// Does no conversion: the value must already be in this unit, so a length in points goes through
// PointsToUnits first.
PMString UnitOfMeasure::Format(const PMReal& units) const {
  PMString s(std::string(), PMString::kNotTranslatable);
  s.AppendNumber(units, 3);
  s.Append(" ");
  s.Append(abbreviation_);
  return s;
}

namespace host::ui {
namespace {

// The order is the index that GetUnit takes and workspaces store, so a unit inserted in the middle
// would change the meaning of indexes already set. Factors are points per unit at 72 to the inch:
// 10 mm is 10 * 72 / 25.4, about 28.35 points.
const std::vector<UnitOfMeasure>& Units() {
  static const std::vector<UnitOfMeasure> units = {{"Points", "pt", 1},
                                                   {"Picas", "p", 12},
                                                   {"Inches", "in", 72},
                                                   {"Millimeters", "mm", 72 / 25.4},
                                                   {"Centimeters", "cm", 72 / 2.54}};
  return units;
}

class UnitListImpl : public CPMUnknown<IUnitList> {
 public:
  using CPMUnknown::CPMUnknown;
  int32 Count() const override { return int32(Units().size()); }
  const UnitOfMeasure* GetUnit(int32 index) const override {
    return index >= 0 && index < Count() ? &Units()[size_t(index)] : nullptr;
  }
  // Matching is case-sensitive and ignores trailing spaces. "10 mm" gives 3 and the number "10 ",
  // its inner space kept; when nothing matches, number is left untouched.
  int32 FindUnitOfText(const PMString& text, PMString* number) const override {
    std::string t = text.GetUTF8String();
    while (!t.empty() && t.back() == ' ') t.pop_back();
    int32 found = -1;
    size_t longest = 0;
    for (int32 i = 0; i < Count(); ++i) {
      std::string a = Units()[size_t(i)].GetAbbreviation();
      // Something must precede the abbreviation, so "mm" alone finds no unit. The longest match
      // wins, which keeps the result independent of list order if one abbreviation ends another.
      if (t.size() > a.size() && a.size() > longest && t.compare(t.size() - a.size(), a.size(), a) == 0)
        found = i, longest = a.size();
    }
    if (found >= 0 && number) *number = PMString(t.substr(0, t.size() - longest), PMString::kNotTranslatable);
    return found;
  }
};

class UnitOfMeasureSettingsImpl : public CPMUnknown<IUnitOfMeasureSettings> {
 public:
  using CPMUnknown::CPMUnknown;
  int32 GetXUnitIndex() const override { return x_; }
  int32 GetYUnitIndex() const override { return y_; }
  void SetUnitIndexes(int32 x, int32 y) override { x_ = x, y_ = y; }

 private:
  // Index 0 is points, the unit for both directions until SetUnitIndexes is called.
  int32 x_ = 0, y_ = 0;
};

}  // namespace

void DeclareUnitImpls() {
  auto& om = ObjectModel::Instance();
  om.Register<UnitListImpl>(kUnitListImpl, kHostPluginID);
  om.Register<UnitOfMeasureSettingsImpl>(kUnitOfMeasureSettingsImpl, kHostPluginID);
  om.AddInToClass(kSessionBoss, IID_IUNITLIST, kUnitListImpl, kHostPluginID);
  for (ClassID ws : {kWorkspaceBoss, kDocWorkspaceBoss})
    om.AddInToClass(ws, IID_IUNITOFMEASURESETTINGS, kUnitOfMeasureSettingsImpl, kHostPluginID);
}

}  // namespace host::ui
