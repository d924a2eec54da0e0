/*
 * Supplies the barcode library's PostScript as named sections and builds the EPS header that
 * precedes them. Sections of the two carried texts come from the build-time index, and those of
 * any other text are cut on request. The source text has to be set before headers, renderers or
 * encoders are fetched, since a section that is not found comes back as an empty string without an
 * error.
 */
#include "barcodebase/BarcodeLibraryText.h"

#include "barcodebase/BarcodeLibraryCutting.h"
#include "barcodebase/BarcodeLibraryIndex.h"

#include "host/interp/Interpreter.h"

#include <string_view>

namespace mossgate {

namespace {

constexpr std::size_t kHeaderReserve = 500;

}  // namespace

void BarcodeLibraryText::InitFullPostScriptCode() {
  // Stripped at build time, as initPostScriptCode strips it; read where the
  // plug-in carries it, never copied.
  m_PostScriptCode.Refer(StrippedLibraryText());
}

// Stripping has to come before cutting: cutting folds line breaks into blanks, so a comment left
// in the text would swallow the rest of its section. If stripping fails, out ends up empty.
void BarcodeLibraryText::initPostScriptCode(std::string* out, std::string const& text) {
  if (out == nullptr)
    return;
  *out = StripLibraryComments(text);
}

void BarcodeLibraryText::initPostScriptCode(LibrarySource* out, std::string const& text) {
  if (out == nullptr)
    return;
  *out = StripLibraryComments(text);
}

// nullptr means either that the text is not a carried one or that it has no such section. Callers
// then cut the text itself, which yields an empty string for an absent name.
const std::string_view* BarcodeLibraryText::IndexedSection(LibrarySource const& text, std::string const& name) {
  if (text.Refers(StrippedLibraryText()))
    return FindLibrarySection(LibrarySections(), name);
  if (text.Refers(StrippedLegacyLibraryText()))
    return FindLibrarySection(LegacyLibrarySections(), name);
  return nullptr;
}

std::string BarcodeLibraryText::getPostScriptSegment(std::string const* text, std::string name) const {
  if (text == nullptr)
    return {};
  return CutLibrarySection(*text, name);
}

std::string BarcodeLibraryText::getPostScriptSegment(LibrarySource const* text, std::string name) const {
  if (text == nullptr)
    return {};
  std::string cut;
  // Compares addresses, not contents: only the member text goes through PostScriptSection and so
  // gets its sections kept loaded.
  if (text == &m_PostScriptCode) {
    const std::string_view segment = PostScriptSection(name, &cut);
    // A freshly cut section is viewed inside cut and can be moved out; an indexed one lies in the
    // carried text and has to be copied.
    return segment.data() == cut.data() ? std::move(cut) : std::string(segment);
  }
  // The carried texts were cut at build time; any other text is cut now, the same way.
  const std::string_view* indexed = IndexedSection(*text, name);
  return indexed ? std::string(*indexed) : CutLibrarySection(std::string(text->view()), name);
}

// The view points into *cut when the index has no entry, so cut must outlive it unchanged. With an
// entry, *cut is left untouched.
std::string_view BarcodeLibraryText::PostScriptSection(std::string const& name, std::string* cut) const {
  const std::string_view* indexed = IndexedSection(m_PostScriptCode, name);
  std::string_view segment;
  if (indexed) {
    segment = *indexed;
  } else {
    *cut = CutLibrarySection(std::string(m_PostScriptCode.view()), name);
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

// Appends without clearing out. The third line reads "%%BoundingBox: 0 0 ~!~w ~!~h"; its line
// break ends the PostScript comment, so what follows is executed.
void BarcodeLibraryText::AppendHeader(std::string* out, std::string const& preamble) const {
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
  out->append(preamble);
}

void BarcodeLibraryText::initHeader(std::string* out, std::string* text) {
  if (out == nullptr)
    return;
  AppendHeader(out, getPostScriptSegment(text, "PREAMBLE"));
}

void BarcodeLibraryText::initHeader(std::string* out, LibrarySource const* text) {
  if (out == nullptr)
    return;
  AppendHeader(out, getPostScriptSegment(text, "PREAMBLE"));
}

void BarcodeLibraryText::InitRenderersAndCommonBarcodes() {
  m_RenLinear = getPostScriptSegment("RENDERER renlinear");
  m_RenMatrix = getPostScriptSegment("RENDERER renmatrix");
  m_RenMaxiMatrix = getPostScriptSegment("RENDERER renmaximatrix");
  m_EAN2 = getPostScriptSegment("ENCODER ean2");
  m_EAN5 = getPostScriptSegment("ENCODER ean5");
  m_EAN13 = getPostScriptSegment("ENCODER ean13");
  // Needs m_RenMatrix filled above. Each section begins and ends with a blank, so joining them
  // fuses no tokens.
  m_CompositeSegments = m_RenMatrix + getPostScriptSegment("ENCODER micropdf417") +
                        getPostScriptSegment("ENCODER pdf417") + getPostScriptSegment("ENCODER gs1-cc");
}

// The text is referred to first because the header and all sections below are taken from it.
void BarcodeLibraryText::InitLegacyPostscript() {
  m_LegacyPostScriptCode.Refer(StrippedLegacyLibraryText());
  initHeader(&m_LegacyHeader, &m_LegacyPostScriptCode);
  m_LegacyRenLinear = getPostScriptSegment(&m_LegacyPostScriptCode, "RENDERER renlinear");
  m_LegacyRenMatrix = getPostScriptSegment(&m_LegacyPostScriptCode, "RENDERER renmatrix");
  m_LegacyCode128 = getPostScriptSegment(&m_LegacyPostScriptCode, "ENCODER code128");
  m_LegacyDataMatrix = getPostScriptSegment(&m_LegacyPostScriptCode, "ENCODER datamatrix");
}

}  // namespace mossgate
