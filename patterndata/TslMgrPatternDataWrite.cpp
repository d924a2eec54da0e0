// Template filling and the EPS file.
#include <algorithm>
#include <cstring>
#include <functional>
#include <fstream>
#include <system_error>
#include <utility>

#include "patterndata/PatternDataLock.h"
#include "patterndata/PostScriptValue.h"
#include "values/TslMgrPatternData.h"

namespace {

bool IsStrictPredecessor(char c) {
  switch (c) {
    case '\n': case '\r': case ' ': case '(': case '/': case '<': case '=': case '[': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

bool IsStrictFollower(char c) {
  switch (c) {
    case '\n': case '\r': case ' ': case ')': case '>': case '[': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

// How often a byte stands in PostScript text, roughly: 0 for punctuation
// that is rare there, 3 for lower-case letters, spaces and the like.
int Commonness(char c) {
  if (c == '~' || c == '!' || c == '_' || c == '@' || c == '^' || c == '|' || c == '`') return 0;
  if (c >= 'A' && c <= 'Z') return 1;
  if (c >= '0' && c <= '9') return 2;
  return 3;
}

// The first place of a (never empty) token in text at or after from, as
// std::string::find gives it. The library's text is long and full of most
// placeholders' first letter: the search jumps (memchr) from one place of the
// token's rarest byte to the next and compares only there, or, when every
// byte of it is common, skips ahead by up to the token's length.
size_t FindToken(const std::string& text, const std::string& token, size_t from) {
  if (token.empty() || from > text.size() || token.size() > text.size() - from) return std::string::npos;
  size_t anchor = 0;
  for (size_t i = 1; i < token.size(); ++i)
    if (Commonness(token[i]) < Commonness(token[anchor])) anchor = i;
  const char* const base = text.data();
  if (Commonness(token[anchor]) > 1) {
    // Only common bytes (a placeholder in lower-case letters): jump by what
    // the byte under the token's end allows instead.
    std::boyer_moore_horspool_searcher const searcher(token.begin(), token.end());
    auto const found = std::search(text.begin() + std::ptrdiff_t(from), text.end(), searcher);
    return found == text.end() ? std::string::npos : size_t(found - text.begin());
  }
  const char* const last = base + (text.size() - token.size()) + anchor;  // the anchor of the last possible start
  for (const char* p = base + from + anchor; p <= last;) {
    const void* hit = std::memchr(p, token[anchor], size_t(last - p) + 1);
    if (!hit) break;
    const char* const start = static_cast<const char*>(hit) - anchor;
    if (std::memcmp(start, token.data(), token.size()) == 0) return size_t(start - base);
    p = static_cast<const char*>(hit) + 1;
  }
  return std::string::npos;
}

}  // namespace

ErrorCode TslMgrPatternData::ReplaceInTemplate(std::string const& token, PMString const& value, short strict) {
  if (token.empty()) return kFailure;
  if (value.GetUTF8String() == token) return kFailure;
  size_t pos = FindToken(m_WorkingText, token, 0);
  if (pos == std::string::npos) return kFailure;
  std::string const text = value.GetPlatformString();
  while (pos != std::string::npos) {
    if (strict) {
      size_t end = pos + token.size();
      bool before = pos == 0 || IsStrictPredecessor(m_WorkingText[pos - 1]);
      // The end of the text is no follower.
      bool after = end < m_WorkingText.size() && IsStrictFollower(m_WorkingText[end]);
      if (!before || !after) {
        pos = FindToken(m_WorkingText, token, pos + 1);
        continue;
      }
    }
    m_WorkingText.Edit().replace(pos, token.size(), text);
    // Resume behind the inserted text, so a value holding the token is inserted once.
    pos = FindToken(m_WorkingText, token, pos + text.size());
  }
  return kSuccess;
}

ErrorCode TslMgrPatternData::fillPostscript(UIDRef const& frame, bool withBox) {
  if (m_TemplateFromFile) return kFailure;
  // Every value is turned into its PostScript text before anything is replaced:
  // one value that cannot be written safely leaves the text and the disk alone.
  std::vector<std::pair<std::string, std::string>> fills;
  fills.reserve(m_Params.size());
  // A parameter the text does not use needs no text (an empty font choice
  // where no font is installed, say).
  for (auto& param : m_Params) {
    param.Init(frame);
    std::string token = "~!~" + mossgate::to_string<int>(param.GetParamNumber());
    if (FindToken(m_WorkingText, token, 0) == std::string::npos) continue;
    std::string text;
    if (!mossgate::PostScriptValueText(param, &text)) return kFailure;
    fills.emplace_back(std::move(token), std::move(text));
  }
  for (auto const& [token, text] : fills) ReplaceInTemplate(token, PMString(text, PMString::kNotTranslatable), 1);
  if (!withBox) return kSuccess;

  PMString width, height;
  width.AppendNumber(m_Width, 3, kTrue, kTrue);
  height.AppendNumber(m_Height, 3, kTrue, kTrue);
  ReplaceInTemplate("~!~w", width, 0);
  ReplaceInTemplate("~!~h", height, 0);
  return kSuccess;
}

ErrorCode TslMgrPatternData::writePostscriptToFile(UIDRef const& frame) {
  boost::mutex::scoped_lock lock(ts_PatternData_Mutex);
  if (m_File == IDFile() || m_TemplateFromFile) return kFailure;
  if (fillPostscript(frame, true) != kSuccess) return kFailure;

  std::error_code ec;
  std::filesystem::remove(m_File, ec);  // a new file, never through a link left in its place

  std::ofstream out(m_File, std::ios::binary | std::ios::trunc);
  if (!out.good()) return kFailure;
  out.write(m_WorkingText.data(), std::streamsize(m_WorkingText.size()));
  out.close();
  return out.good() ? kSuccess : kFailure;
}
