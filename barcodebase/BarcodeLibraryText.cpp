#include "BarcodeLibraryText.h"

#include "BarcodeLibraryCutting.h"
#include "BarcodeLibraryIndex.h"

#include "host/interp/Interpreter.h"

#include <algorithm>
#include <string_view>

namespace mossgate {

namespace {

// The sizes the buffers were laid out for; the carried text may be larger.
constexpr std::size_t kFullTextReserve = 640864;
constexpr std::size_t kLegacyTextReserve = 16660;
constexpr std::size_t kHeaderReserve = 500;

}  // namespace

void BarcodeLibraryText::InitFullPostScriptCode() {
  // Stripped at build time, as initPostScriptCode strips it.
  const std::string_view stripped = StrippedLibraryText();
  m_PostScriptCode.reserve(std::max(kFullTextReserve, stripped.size()));
  m_PostScriptCode.assign(stripped);
}

void BarcodeLibraryText::initPostScriptCode(std::string* out, std::string const& text) {
  if (out == nullptr)
    return;
  *out = StripLibraryComments(text);
}

bool BarcodeLibraryText::CarriedText::Is(std::string const& text, std::string_view carried) const {
  // Compared whole once for each buffer and length the member is seen with:
  // a provider looks up hundreds of sections in the same 640 KB text.
  if (text.data() == data && text.size() == size) return same;
  data = text.data();
  size = text.size();
  same = std::string_view(text) == carried;
  return same;
}

// The index of the carried text's sections when text is that text as the
// build stripped it; nullptr otherwise.
const std::string_view* BarcodeLibraryText::IndexedSection(std::string const& text, std::string const& name) const {
  if (&text == &m_PostScriptCode && m_FullIsCarried.Is(text, StrippedLibraryText()))
    return FindLibrarySection(LibrarySections(), name);
  if (&text == &m_LegacyPostScriptCode && m_LegacyIsCarried.Is(text, StrippedLegacyLibraryText()))
    return FindLibrarySection(LegacyLibrarySections(), name);
  return nullptr;
}

std::string BarcodeLibraryText::getPostScriptSegment(std::string const* text, std::string name) const {
  if (text == nullptr)
    return {};
  std::string cut;
  if (text == &m_PostScriptCode) {
    const std::string_view segment = PostScriptSection(name, &cut);
    return segment.data() == cut.data() ? std::move(cut) : std::string(segment);
  }
  // The carried texts were cut at build time; any other text is cut now, the same way.
  const std::string_view* indexed = IndexedSection(*text, name);
  return indexed ? std::string(*indexed) : CutLibrarySection(*text, name);
}

std::string_view BarcodeLibraryText::PostScriptSection(std::string const& name, std::string* cut) const {
  const std::string_view* indexed = IndexedSection(m_PostScriptCode, name);
  std::string_view segment;
  if (indexed) {
    segment = *indexed;
  } else {
    *cut = CutLibrarySection(m_PostScriptCode, name);
    segment = *cut;
  }
  // Templates carry the sections of the full text as they are cut here: the
  // host's interpreter keeps them loaded instead of running them in every job.
  if (!segment.empty())
    host::Interpreter::Instance().KeepLoaded(segment);
  return segment;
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
  const std::string_view stripped = StrippedLegacyLibraryText();
  m_LegacyPostScriptCode.reserve(std::max(kLegacyTextReserve, stripped.size()));
  m_LegacyPostScriptCode.assign(stripped);
  initHeader(&m_LegacyHeader, &m_LegacyPostScriptCode);
  m_LegacyRenLinear = getPostScriptSegment(&m_LegacyPostScriptCode, "RENDERER renlinear");
  m_LegacyRenMatrix = getPostScriptSegment(&m_LegacyPostScriptCode, "RENDERER renmatrix");
  m_LegacyCode128 = getPostScriptSegment(&m_LegacyPostScriptCode, "ENCODER code128");
  m_LegacyDataMatrix = getPostScriptSegment(&m_LegacyPostScriptCode, "ENCODER datamatrix");
}

}  // namespace mossgate
