#pragma once
// What the pattern library does with the host's place machinery, step by
// step, so the tests drive the host the way its callers will.
#include "host/base/IDFile.h"
#include "host/model/UIDRef.h"

namespace placetest {

// Imports a file into the document's place gun, places the gun's item into
// the frame (keeping the scale of the graphic it held), and empties the gun.
ErrorCode PlaceFileIntoFrame(const IDFile& file, const UIDRef& frame, bool allowTextFrame = true);

// Embeds the links of the frame's first child whose resources are linked.
ErrorCode EmbedContentLinks(const UIDRef& frame);

// The frame's first child.
UIDRef ContentOf(const UIDRef& frame);

}  // namespace placetest
