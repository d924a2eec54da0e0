#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace mossgate {

// A library text: the carried one, read where the plug-in carries it (every
// provider of the process reads the same bytes, none copies them), or a text
// assigned to it.
class LibrarySource {
 public:
  LibrarySource& operator=(std::string text) {
    own_ = std::move(text);
    carried_ = {};
    return *this;
  }
  void Refer(std::string_view carried) {
    own_.clear();
    carried_ = carried;
  }
  std::string_view view() const { return carried_.data() ? carried_ : std::string_view(own_); }
  // Whether this is that carried text itself, not a copy of it.
  bool Refers(std::string_view carried) const {
    return carried_.data() == carried.data() && carried_.size() == carried.size();
  }
  std::size_t size() const { return view().size(); }
  bool empty() const { return view().empty(); }

 private:
  std::string own_;
  std::string_view carried_;
};

// The barcode library's PostScript text and the pieces of it that barcode
// templates are made of: the stripped full and older texts, their EPS headers
// and the sections that many symbols share. The barcode provider base derives
// from this and runs the Init steps from its constructor; builders read the
// members directly. All texts are 8-bit. The two library texts refer to the
// carried texts, or hold a text assigned to them (initPostScriptCode).
class BarcodeLibraryText {
 public:
  // Builds the full library text and keeps it stripped in m_PostScriptCode.
  void InitFullPostScriptCode();
  // out := text without its comments (DSC lines and section markers stay).
  void initPostScriptCode(std::string* out, std::string const& text);
  void initPostScriptCode(LibrarySource* out, std::string const& text);
  // The named section ("ENCODER ean13", "PREAMBLE") of text, compacted to one
  // line that starts and ends with a blank; empty when text lacks it.
  std::string getPostScriptSegment(std::string const* text, std::string name) const;
  std::string getPostScriptSegment(LibrarySource const* text, std::string name) const;
  std::string getPostScriptSegment(std::string name) const;
  // The same section of the full text without copying it: a view of the
  // section the build cut when the text is the carried one, else of *cut,
  // which then holds it.
  std::string_view PostScriptSection(std::string const& name, std::string* cut) const;
  // Appends the EPS header over text (which must be stripped) to out.
  void initHeader(std::string* out, std::string* text);
  void initHeader(std::string* out, LibrarySource const* text);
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
  LibrarySource m_PostScriptCode;
  LibrarySource m_LegacyPostScriptCode;
  std::string m_LegacyHeader;
  std::string m_LegacyRenLinear;
  std::string m_LegacyRenMatrix;
  std::string m_LegacyCode128;
  std::string m_LegacyDataMatrix;

 private:
  // The section of a text as the build cut it, when the text is the carried
  // one itself; nullptr otherwise.
  static const std::string_view* IndexedSection(LibrarySource const& text, std::string const& name);
  void AppendHeader(std::string* out, std::string const& preamble) const;
};

}  // namespace mossgate
