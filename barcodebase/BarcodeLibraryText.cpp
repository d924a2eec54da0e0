#include "BarcodeLibraryText.h"

#include "BarcodeLibrarySource.h"

#include <boost/regex.hpp>

#include "host/interp/Interpreter.h"

#include <algorithm>
#include <cctype>

namespace mossgate {

namespace {

// The sizes the buffers were laid out for; the carried text may be larger.
constexpr std::size_t kFullTextReserve = 640864;
constexpr std::size_t kLegacyTextReserve = 16660;
constexpr std::size_t kHeaderReserve = 500;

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

}  // namespace

void BarcodeLibraryText::InitFullPostScriptCode() {
  const std::string_view carried = CarriedLibraryText();
  std::string code;
  code.reserve(std::max(kFullTextReserve, carried.size()));
  code.append(carried);
  initPostScriptCode(&m_PostScriptCode, code);
}

void BarcodeLibraryText::initPostScriptCode(std::string* out, std::string const& text) {
  if (out == nullptr)
    return;
  try {
    *out = boost::regex_replace(text, CommentExpression(), "", boost::match_default | boost::match_not_eol);
  } catch (const std::exception&) {
    out->clear();
  }
}

namespace {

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

std::string BarcodeLibraryText::getPostScriptSegment(std::string const* text, std::string name) const {
  if (text == nullptr)
    return {};
  try {
    const boost::regex section(".*^% \\-\\-BEGIN " + name + "\\-\\-(.*)^% \\-\\-END " + name + "\\-\\-.*");
    // The greedy expression settles on the last BEGIN marker line of the name
    // and the last END marker line after it. For a plain name in a text with
    // plain line breaks, matching on just that stretch gives the same result
    // without backtracking over the rest of the library text.
    auto first = text->cbegin();
    auto last = text->cend();
    if (IsPlainSectionName(name) && text->find('\r') == std::string::npos &&
        text->find('\f') == std::string::npos) {
      const std::size_t begin = LastLineStartingWith(*text, "% --BEGIN " + name + "--");
      if (begin == std::string::npos)
        return {};
      const std::size_t end = LastLineStartingWith(*text, "% --END " + name + "--", begin);
      if (end != std::string::npos) {
        const std::size_t end_of_line = text->find('\n', end);
        first += static_cast<std::ptrdiff_t>(begin);
        last = end_of_line == std::string::npos ? text->cend() : text->cbegin() + static_cast<std::ptrdiff_t>(end_of_line);
      }
    }
    // The expression begins with ".*", so a match, if any, starts at the
    // beginning; anchoring there spares a retry at every later position.
    boost::smatch match;
    if (!boost::regex_search(first, last, match, section, boost::match_continuous))
      return {};
    std::string segment = boost::regex_replace(match.str(1), WhiteSpaceExpression(), " ");
    // Templates carry the sections of the full text as they are cut here: the
    // host's interpreter keeps them loaded instead of running them in every job.
    if (text == &m_PostScriptCode)
      host::Interpreter::Instance().KeepLoaded(segment);
    return segment;
  } catch (const std::exception&) {
    return {};
  }
}

std::string BarcodeLibraryText::getPostScriptSegment(std::string name) const {
  return getPostScriptSegment(&m_PostScriptCode, std::move(name));
}

void BarcodeLibraryText::initHeader(std::string* out, std::string* text) {
  if (out == nullptr)
    return;
  out->reserve(kHeaderReserve);
  out->append("%!PS-Adobe 2.0 EPSF-1.2 ");
  out->append("\n");
  out->append("%%BoundingBox: 0 0 ");
  out->append("~!~");
  out->append("w ");
  out->append("~!~");
  out->append("h");
  out->append("\n");
  out->append("kBarcodeColorPlaceholder");
  out->append("\n");
  out->append(getPostScriptSegment(text, "PREAMBLE"));
}

void BarcodeLibraryText::InitRenderersAndCommonBarcodes() {
  m_RenLinear = getPostScriptSegment("RENDERER renlinear");
  m_RenMatrix = getPostScriptSegment("RENDERER renmatrix");
  m_RenMaxiMatrix = getPostScriptSegment("RENDERER renmaximatrix");
  m_EAN2 = getPostScriptSegment("ENCODER ean2");
  m_EAN5 = getPostScriptSegment("ENCODER ean5");
  m_EAN13 = getPostScriptSegment("ENCODER ean13");
  m_CompositeSegments = m_RenMatrix + getPostScriptSegment("ENCODER micropdf417") +
                        getPostScriptSegment("ENCODER pdf417") + getPostScriptSegment("ENCODER gs1-cc");
}

void BarcodeLibraryText::InitLegacyPostscript() {
  const std::string_view carried = CarriedLegacyLibraryText();
  std::string code;
  code.reserve(std::max(kLegacyTextReserve, carried.size()));
  code.append(carried);
  initPostScriptCode(&m_LegacyPostScriptCode, code);
  initHeader(&m_LegacyHeader, &m_LegacyPostScriptCode);
  m_LegacyRenLinear = getPostScriptSegment(&m_LegacyPostScriptCode, "RENDERER renlinear");
  m_LegacyRenMatrix = getPostScriptSegment(&m_LegacyPostScriptCode, "RENDERER renmatrix");
  m_LegacyCode128 = getPostScriptSegment(&m_LegacyPostScriptCode, "ENCODER code128");
  m_LegacyDataMatrix = getPostScriptSegment(&m_LegacyPostScriptCode, "ENCODER datamatrix");
}

}  // namespace mossgate
