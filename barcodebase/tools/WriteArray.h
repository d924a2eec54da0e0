#pragma once
// The build tools' way of embedding a text in a generated C++ source: a
// NUL-terminated char array, 32 bytes a line.
#include <cstddef>
#include <ostream>
#include <string>

namespace mossgate_tools {

inline void WriteArray(std::ostream& out, const char* name, const std::string& text) {
  out << "constexpr char " << name << "[] = {\n";
  std::size_t column = 0;
  for (const unsigned char c : text) {
    out << static_cast<unsigned>(c) << ',';
    if (++column == 32) {
      out << '\n';
      column = 0;
    }
  }
  out << "0};\n\n";
}

}  // namespace mossgate_tools
