#pragma once
// Text from a document or preset printed on a terminal: its control
// characters are shown escaped, never sent to the terminal as they are.
#include <string>

namespace tessaly {

// C0 controls, DEL and the C1 controls (U+0080-U+009F) become "\xNN" (the code
// point); `keepLineBreaks` leaves "\n" as it is, for text made of lines.
std::string PrintableText(const std::string& utf8, bool keepLineBreaks = false);

}  // namespace tessaly
