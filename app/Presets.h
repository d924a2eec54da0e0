#pragma once
// Presets in the application: listing them, and finding and applying one in
// the main job.
#include <map>
#include <string>

#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrSuite.h"
#include "host/base/HostResult.h"
#include "host/objects/InterfacePtr.h"

class UIDRef;

namespace tessaly {

// tessaly presets [--doc FILE]: the application's presets, and the document's.
int ListPresets(int argc, char** argv);

// The document's preset of that name; else the application's, copied into the
// document first so that its colours are swatches of the document. Fails
// with a message when neither has one or the copy fails.
HostResult FindPresetFor(const UIDRef& doc, const std::string& name, InterfacePtr<ITslMgrPreset>* preset);

// Applies the preset to the selected frame through the suite, with the values
// (by parameter name key) set over the preset's: one link, one undo step.
// A refused value fails with the refusal; a failed link with no message of
// its own (the host's error state then tells why).
HostResult ApplyPresetToSelection(ITslMgrSuite* suite, ITslMgrPreset* preset,
                                  const std::map<PMString, PMString>& values);

}  // namespace tessaly
