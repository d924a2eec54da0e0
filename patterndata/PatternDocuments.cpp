#include "PatternDocuments.h"

namespace mossgate {

namespace {
PatternDocuments* gDocuments = nullptr;
}

PatternDocuments* GetPatternDocuments() { return gDocuments; }
void SetPatternDocuments(PatternDocuments* documents) { gDocuments = documents; }

}  // namespace mossgate
