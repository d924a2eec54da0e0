/*
 * Gathers creating, copying, editing, finding and deleting presets behind one interface. Callers
 * name the workspace and pick a preset by name, index or reference, and the changing calls report
 * through an error code that must not be ignored.
 */
#pragma once
// The facade for every change of presets and preset tables.
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"
#include "host/objects/IPMUnknown.h"

class ITslMgrData;
class ITslMgrPreset;
class IWorkspace;
class TslMgrPatternData;
class UIDRef;

class ITslMgrPresetUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRPRESETUTILS);
  [[nodiscard]] virtual ErrorCode CreatePreset(IWorkspace* ws, PMString const& name, PMString const& patternName, short) = 0;
  [[nodiscard]] virtual ErrorCode CreatePreset(IWorkspace* ws, PMString const& name, ITslMgrData* data, short) = 0;
  // The one overload without a name argument: the source preset is the only thing passed that
  // carries one.
  [[nodiscard]] virtual ErrorCode CreatePreset(IWorkspace* ws, ITslMgrPreset* preset, short) = 0;
  [[nodiscard]] virtual ErrorCode CreatePreset(IWorkspace* ws, PMString const& name, TslMgrPatternData const& pattern, short) = 0;
  [[nodiscard]] virtual ErrorCode DuplicatePreset(IWorkspace* ws, ITslMgrPreset* source, PMString const* newName) = 0;
  [[nodiscard]] virtual ErrorCode DeletePreset(IWorkspace* ws, PMString const& name) = 0;
  // A bare UID identifies an object only within its database, so the caller must keep the
  // workspace's database at hand.
  virtual UID GetPresetUID(IWorkspace* ws, PMString const& name) = 0;
  virtual int32 GetNumberOfPresets(IWorkspace* ws) = 0;
  [[nodiscard]] virtual ErrorCode SetParam(IWorkspace* ws, PMString const& presetName, PMString const& paramName,
                             PMString const& value) = 0;
  // Addresses the preset directly and the parameter by position, so neither name is looked up. The
  // colour travels as a separate swatch UID beside the text value.
  [[nodiscard]] virtual ErrorCode SetParam(UIDRef const& preset, int n, PMString const& value, UID const* colour) = 0;
  virtual UID GetPresetUID(IWorkspace* ws, int index) = 0;
  // Carries database and UID together, the form that SetPresetPattern, SetPresetName and
  // CopyPreset take.
  virtual UIDRef GetPresetUIDRef(IWorkspace* ws, PMString const& name) = 0;
  [[nodiscard]] virtual ErrorCode SetPresetPattern(UIDRef const& preset, PMString const& patternName) = 0;
  [[nodiscard]] virtual ErrorCode SetPresetName(UIDRef const& preset, PMString const& name) = 0;
  [[nodiscard]] virtual ErrorCode CopyPreset(UIDRef const& preset, IWorkspace* from, IWorkspace* to, short replace) = 0;
  virtual bool PresetExistsWithName(IWorkspace* ws, PMString const& name) = 0;
  // Takes a workspace rather than a preset, so no single preset is chosen by the caller.
  [[nodiscard]] virtual ErrorCode ReplaceColor(UIDRef const& workspace, UID const& oldSwatch, UID newSwatch) = 0;
  // That very preset of the workspace, also where others share its name.
  [[nodiscard]] virtual ErrorCode DeletePreset(IWorkspace* ws, UIDRef const& preset) = 0;
};
