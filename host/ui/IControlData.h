#pragma once
// The data of widgets. A change made with notify tells the widget's subject
// (protocol: the interface's own ID); program code sets values without
// notifying, the user's edits always notify.
#include <vector>

#include "host/ui/UIIDs.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

// Text of an edit box, a static text, a button or a checkbox.
class ITextControlData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTCONTROLDATA);
  virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual PMString GetString() const = 0;
};

// The number an edit box or combo box shows. Measurements are in points.
class ITextValue : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTVALUE);
  // The text read as a number; *valid false (and 0) when it is not one.
  virtual PMReal GetTextAsValue(bool16* valid = nullptr) const = 0;
  virtual void SetTextFromValue(const PMReal& value, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  // A sign written after the number and read after it ("%", an angle's degree
  // sign); none at first. A widget that measures (it has an IMeasurementType)
  // writes and reads its unit instead: values are points, its text is in the unit.
  virtual void SetSign(const PMString& sign) = 0;
  // Limits of the numeric validation.
  virtual void SetMinimum(const PMReal& min) = 0;
  virtual void SetMaximum(const PMReal& max) = 0;
  virtual PMReal GetMinimum() const = 0;
  virtual PMReal GetMaximum() const = 0;
  // The two settings of the numeric validation (0: blank entries allowed,
  // 1: range checked), kept for the widget's validation.
  virtual void SetValidationSetting(int32 which, bool16 on) = 0;
  virtual bool16 GetValidationSetting(int32 which) const = 0;
};

// Attributes of a text edit: its character limit and two settings
// (0: read only, 1: keys pass to the host).
class ITextEditAttributes : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTEDITATTRIBUTES);
  // -1 for no limit; typing stops at the limit.
  virtual void SetMaxNumChars(int32 n) = 0;
  virtual int32 GetMaxNumChars() const = 0;
  virtual void SetAttribute(int32 which, bool16 on) = 0;
  virtual bool16 GetAttribute(int32 which) const = 0;
};

// Entries of a dropdown, combo box or list box.
class IStringListControlData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISTRINGLISTCONTROLDATA);
  static constexpr int32 kEnd = -1;
  virtual void Clear(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual void AddString(const PMString& text, int32 at = kEnd, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual int32 Length() const = 0;
  virtual PMString GetString(int32 i) const = 0;
  // The first entry equal to the text (exact), -1 when none.
  virtual int32 GetIndex(const PMString& text) const = 0;
  virtual void RemoveString(int32 i, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
};

// The selected rows of a list box (several at once).
class IListBoxController : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILISTBOXCONTROLLER);
  // Ascending row numbers.
  virtual void GetSelected(std::vector<int32>& rows) const = 0;
  virtual void Select(int32 row, bool16 extend, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual void DeselectAll(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
};

// The selected entry of a dropdown or list box, and which entries can be chosen.
class IDropDownListController : public IPMUnknown {
 public:
  DECLARE_IID(IID_IDROPDOWNLISTCONTROLLER);
  static constexpr int32 kNoSelection = -1;
  virtual void Select(int32 i, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual int32 GetSelected() const = 0;
  virtual void EnableItem(int32 i, bool16 enable) = 0;
  virtual bool16 IsItemEnabled(int32 i) const = 0;
};

// A checkbox.
class ITriStateControlData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITRISTATECONTROLDATA);
  virtual void Select(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual bool16 IsSelected() const = 0;
};

// A button: pressing it tells kTrueStateMessage.
class IBooleanControlData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IBOOLEANCONTROLDATA);
  virtual void Press(bool16 notify = kTrue) = 0;
};

// A swatch dropdown: the swatches of a workspace's swatch list, one selected.
class IColorListControlData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ICOLORLISTCONTROLDATA);
  // The workspace whose swatch list the widget shows.
  virtual void SetSwatchList(const UIDRef& workspace) = 0;
  virtual UIDRef GetSwatchList() const = 0;
  virtual void Select(UID swatch, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  // kInvalidUID when none is selected.
  virtual UID GetSelected() const = 0;
};
