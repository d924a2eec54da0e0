#include "BarcodeLibraryText.h"

#include "BarcodeLibrarySource.h"

#include <boost/regex.hpp>

#include <algorithm>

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

std::string BarcodeLibraryText::getPostScriptSegment(std::string const* text, std::string name) const {
  if (text == nullptr)
    return {};
  try {
    const boost::regex section(".*^% \\-\\-BEGIN " + name + "\\-\\-(.*)^% \\-\\-END " + name + "\\-\\-.*");
    // The expression begins with ".*", so a match, if any, starts at the
    // beginning; anchoring there spares a retry at every later position when
    // the section is missing.
    boost::smatch match;
    if (!boost::regex_search(text->cbegin(), text->cend(), match, section, boost::match_continuous))
      return {};
    return boost::regex_replace(match.str(1), WhiteSpaceExpression(), " ");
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
