#pragma once
// Presets in the application: listing them, and finding and applying one in
// the main job.
#include <map>
#include <string>

#include "ITslMgrPreset.h"
#include "ITslMgrSuite.h"
#include "host/objects/InterfacePtr.h"

class UIDRef;

namespace tessaly {

// tessaly presets [--doc FILE]: the application's presets, and the document's.
int ListPresets(int argc, char** argv);

// The document's preset of that name; else the application's, copied into the
// document first so that its colours are swatches of the document. Nullptr
// with a message when neither has one.
InterfacePtr<ITslMgrPreset> FindPresetFor(const UIDRef& doc, const std::string& name, std::string* why);

// Applies the preset to the selected frame through the suite, with the values
// (by parameter name key) set over the preset's: one link, one undo step.
// 0, else the failure with a message.
ErrorCode ApplyPresetToSelection(ITslMgrSuite* suite, ITslMgrPreset* preset, const std::map<PMString, PMString>& values,
                                 PMString* message);

}  // namespace tessaly
