#include "barcodebase/BarcodeLibraryCutting.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace mossgate {

namespace {

// A percent sign and white space start a comment, unless a section marker
// follows; a percent sign followed by anything else (DSC lines, "%)" closing a
// string) is kept.
const boost::regex& CommentExpression() {
  static const boost::regex expression("%(?!\\s\\-\\-BEGIN|\\s\\-\\-END|[^\\s])[^\\n]*$");
  return expression;
}

// A run of white space becomes one blank, unless it follows "(", ".", "<" or
// "^", where it may be part of a string.
const boost::regex& WhiteSpaceExpression() {
  static const boost::regex expression("(?<!\\(|\\s|\\.|<|\\^)(\\s+)");
  return expression;
}

bool IsPlainSectionName(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == ' ' || c == '-' || c == '_';
  });
}

// Offset of the last line at or after not_before that starts with marker, or
// npos. Searches forward: std::string::find is much faster than rfind.
std::size_t LastLineStartingWith(const std::string& text, const std::string& marker, std::size_t not_before = 0) {
  std::size_t found = std::string::npos;
  for (std::size_t at = text.find(marker, not_before); at != std::string::npos; at = text.find(marker, at + 1))
    if (at == 0 || text[at - 1] == '\n')
      found = at;
  return found;
}

}  // namespace

std::string StripLibraryComments(std::string const& text) {
  try {
    return boost::regex_replace(text, CommentExpression(), "", boost::match_default | boost::match_not_eol);
  } catch (const std::exception&) {
    return {};
  }
}

std::string CutLibrarySection(std::string const& text, std::string const& name) {
  try {
    const boost::regex section(".*^% \\-\\-BEGIN " + name + "\\-\\-(.*)^% \\-\\-END " + name + "\\-\\-.*");
    // The greedy expression settles on the last BEGIN marker line of the name
    // and the last END marker line after it. For a plain name in a text with
    // plain line breaks, matching on just that stretch gives the same result
    // without backtracking over the rest of the library text.
    auto first = text.cbegin();
    auto last = text.cend();
    if (IsPlainSectionName(name) && text.find('\r') == std::string::npos && text.find('\f') == std::string::npos) {
      const std::size_t begin = LastLineStartingWith(text, "% --BEGIN " + name + "--");
      if (begin == std::string::npos)
        return {};
      const std::size_t end = LastLineStartingWith(text, "% --END " + name + "--", begin);
      if (end != std::string::npos) {
        const std::size_t end_of_line = text.find('\n', end);
        first += static_cast<std::ptrdiff_t>(begin);
        last = end_of_line == std::string::npos ? text.cend() : text.cbegin() + static_cast<std::ptrdiff_t>(end_of_line);
      }
    }
    // The expression begins with ".*", so a match, if any, starts at the
    // beginning; anchoring there spares a retry at every later position.
    boost::smatch match;
    if (!boost::regex_search(first, last, match, section, boost::match_continuous))
      return {};
    return boost::regex_replace(match.str(1), WhiteSpaceExpression(), " ");
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<std::string> LibrarySectionNames(std::string const& text) {
  static const std::string kBegin = "% --BEGIN ";
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (std::size_t at = text.find(kBegin); at != std::string::npos; at = text.find(kBegin, at + 1)) {
    if (at != 0 && text[at - 1] != '\n')
      continue;
    const std::size_t eol = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at + kBegin.size(), eol - at - kBegin.size());
    const std::size_t close = line.rfind("--");
    if (close == std::string::npos || close == 0)
      continue;
    std::string name = line.substr(0, close);
    if (seen.insert(name).second)
      names.push_back(std::move(name));
  }
  return names;
}

}  // namespace mossgate
