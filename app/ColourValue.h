#pragma once
// A colour given on the command line: a swatch of the document, named, or
// colour text in a form the system writes ("0 0 0 1 setcmykcolor").
#include <string>

#include "host/base/HostResult.h"
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"

namespace tessaly {

struct ColourValue {
  PMString text;             // the colour text the parameter takes
  UID swatch = kInvalidUID;  // the swatch it came from, when it was named
};

// Fails with a message naming the parameter when the text is neither.
HostResult ParseColourValue(const UIDRef& doc, const std::string& given, const std::string& paramName, ColourValue* out);

}  // namespace tessaly
