// The plug-in's utilities on the host's utils boss.
#include <vector>

#include "panel/ITslGuiUtils.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"

// These functions are declared here and not in a header. When the parameters of a definition
// change, the declaration here must follow, or the plug-in no longer links.
ErrorCode TslGuiSaveSelectionAsPreset();  // TslGuiSaveAsPreset.cpp
// TslGuiUnembedPatterns.cpp
ErrorCode TslGuiCheckForEmbeddedPattern(bool16* notEmbeddedPattern, UIDRef const& frame);
std::vector<UIDRef> TslGuiCollectEmbeddedPatterns();
ErrorCode TslGuiUnembed(std::vector<UIDRef> const& frames);

// A stateless front for the free functions above. Apart from SelectColor, its methods add only the
// talk with the user around them.
class TslGuiUtils : public CPMUnknown<ITslGuiUtils> {
 public:
  explicit TslGuiUtils(IPMUnknown* boss) : CPMUnknown<ITslGuiUtils>(boss) {}
  ErrorCode SelectColor(IPMUnknown* widget, UID swatch, bool16 notify) override {
    InterfacePtr<IColorListControlData> colours(widget, IID_ICOLORLISTCONTROLDATA);
    if (!colours) return kFailure;
    // Select reports nothing itself, so the list is asked afterwards which swatch it really holds.
    colours->Select(swatch, kTrue, notify);
    // A swatch the list does not hold stays unselected.
    return colours->GetSelected() == swatch ? kSuccess : kFailure;
  }
  // Returns kSuccess in every case: nothing embedded, the user declining, or unembedding failing.
  // The result therefore does not tell whether graphics are still embedded.
  ErrorCode UnembedPatternsAskUserFirst(PMString const&) override {
    std::vector<UIDRef> const frames = TslGuiCollectEmbeddedPatterns();
    if (frames.empty()) return kSuccess;
    int16 const answer = CAlert::ModalAlert(PMString(kPackagePreflightWarningKey), PMString("Yes"), PMString("No"),
                                            PMString(), 1, 4);
    // 1 is the first button, "Yes"; another answer leaves the document unchanged.
    if (answer == 1) (void)TslGuiUnembed(frames);
    return kSuccess;
  }
  // Started without a question, so unlike the method above it tells the user when there is nothing
  // to unembed.
  ErrorCode UnembedPatterns() override {
    std::vector<UIDRef> const frames = TslGuiCollectEmbeddedPatterns();
    if (frames.empty()) {
      CAlert::InformationAlert(PMString(kNoEmbeddedPatternsStringKey));
      return kSuccess;
    }
    (void)TslGuiUnembed(frames);
    return kSuccess;
  }
  ErrorCode CheckForEmbeddedTessalyPattern(bool16* notEmbeddedPattern, UIDRef const& frame) const override {
    // Passes on both results: the flag means something only together with the returned code.
    return TslGuiCheckForEmbeddedPattern(notEmbeddedPattern, frame);
  }
  ErrorCode SaveAsPreset() const override { return TslGuiSaveSelectionAsPreset(); }
};

REGISTER_PMINTERFACE(TslGuiUtils, kTslGuiUtilsImpl);
