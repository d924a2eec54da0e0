#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mossgate {

// The barcode library's PostScript text and the pieces of it that barcode
// templates are made of: the stripped full and older texts, their EPS headers
// and the sections that many symbols share. The barcode provider base derives
// from this and runs the Init steps from its constructor; builders read the
// members directly. All texts are 8-bit. The two library texts are changed
// only by assigning them (or through initPostScriptCode), never edited in
// place: whether one is the carried text is known by its buffer and length.
class BarcodeLibraryText {
 public:
  // Builds the full library text and keeps it stripped in m_PostScriptCode.
  void InitFullPostScriptCode();
  // out := text without its comments (DSC lines and section markers stay).
  void initPostScriptCode(std::string* out, std::string const& text);
  // The named section ("ENCODER ean13", "PREAMBLE") of text, compacted to one
  // line that starts and ends with a blank; empty when text lacks it.
  std::string getPostScriptSegment(std::string const* text, std::string name) const;
  std::string getPostScriptSegment(std::string name) const;
  // The same section of the full text without copying it: a view of the
  // section the build cut when the text is the carried one, else of *cut,
  // which then holds it.
  std::string_view PostScriptSection(std::string const& name, std::string* cut) const;
  // Appends the EPS header over text (which must be stripped) to out.
  void initHeader(std::string* out, std::string* text);
  // Fills m_RenLinear to m_CompositeSegments from m_PostScriptCode.
  void InitRenderersAndCommonBarcodes();
  // Builds the older text, its header and its four sections.
  void InitLegacyPostscript();

  std::string m_CompositeSegments;
  std::string m_RenLinear;
  std::string m_RenMatrix;
  std::string m_RenMaxiMatrix;
  std::string m_Header;
  std::string m_EAN2;
  std::string m_EAN5;
  std::string m_EAN13;
  std::string m_PostScriptCode;
  std::string m_LegacyPostScriptCode;
  std::string m_LegacyHeader;
  std::string m_LegacyRenLinear;
  std::string m_LegacyRenMatrix;
  std::string m_LegacyCode128;
  std::string m_LegacyDataMatrix;

 private:
  // Whether a member text was the carried one when last seen at this buffer and length.
  struct CarriedText {
    bool Is(std::string const& text, std::string_view carried) const;
    mutable const char* data = nullptr;
    mutable std::size_t size = 0;
    mutable bool same = false;
  };
  const std::string_view* IndexedSection(std::string const& text, std::string const& name) const;
  CarriedText m_FullIsCarried, m_LegacyIsCarried;
};

}  // namespace mossgate
