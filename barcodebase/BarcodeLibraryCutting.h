#pragma once
// Cutting the barcode library text: its comments stripped, its sections
// found by name and compacted. The build step that indexes the carried text
// and the provider base (for any other text) cut with the same functions.
#include <string>
#include <vector>

namespace mossgate {

// The text without its comments (DSC lines and section markers stay); empty
// when the text cannot be stripped.
std::string StripLibraryComments(std::string const& text);

// The named section ("ENCODER ean13", "PREAMBLE") compacted to one line that
// starts and ends with a blank; empty when the text lacks it.
std::string CutLibrarySection(std::string const& text, std::string const& name);

// The names of the sections of a stripped text, each once, in text order.
std::vector<std::string> LibrarySectionNames(std::string const& text);

}  // namespace mossgate
