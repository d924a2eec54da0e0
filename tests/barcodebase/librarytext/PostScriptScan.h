#pragma once

#include <string>
#include <vector>

namespace barcodelib_test {

// What a PostScript scanner sees in a text: its string literals (as written,
// escapes and all) and the offsets of comments outside strings.
struct PostScriptScan {
  std::vector<std::string> strings;
  std::vector<std::size_t> comments;
  bool unterminated_string = false;
};

inline PostScriptScan ScanPostScript(const std::string& text) {
  PostScriptScan scan;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      scan.comments.push_back(i);
      i = text.find('\n', i);
      if (i == std::string::npos)
        break;
    } else if (c == '(') {
      const std::size_t start = i + 1;
      int depth = 1;
      for (++i; i < text.size() && depth > 0; ++i) {
        if (text[i] == '\\')
          ++i;
        else if (text[i] == '(')
          ++depth;
        else if (text[i] == ')')
          --depth;
      }
      if (depth > 0) {
        scan.unterminated_string = true;
        break;
      }
      --i;  // on the closing parenthesis
      scan.strings.push_back(text.substr(start, i - start));
    }
  }
  return scan;
}

}  // namespace barcodelib_test
