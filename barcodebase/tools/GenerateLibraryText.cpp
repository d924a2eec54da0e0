// Build step: turns BWIPP's barcode.ps into the library text that the barcode
// plug-ins carry, and writes a C++ source that embeds it together with the
// older five-section text. A few encoders are taken from a later release of the
// same library, whose own mends they need (see kLaterSections).
//
//   GenerateLibraryText <barcode.ps> <later barcode.ps> <output.cpp>
//
// Every edit must apply exactly once; anything else means the input is not the
// release this step was written for, and the build stops with a message.

#include "barcodebase/BarcodeResourceCategory.h"
#include "barcodebase/tools/WriteArray.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using mossgate_tools::WriteArray;

constexpr char kReleaseCategory[] = "uk.co.terryburton.bwipp";

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::size_t CountOf(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
    ++n;
  return n;
}

// Replaces `from` by `to` inside text[begin, end); `from` must occur there exactly once.
void ReplaceOnce(std::string& text, std::size_t begin, std::size_t end, const std::string& from,
                 const std::string& to, const std::string& where) {
  const std::string scope = text.substr(begin, end - begin);
  const std::size_t n = CountOf(scope, from);
  if (n != 1)
    throw Failure("\"" + from + "\" occurs " + std::to_string(n) + " times in " + where + ", expected once");
  text.replace(begin + scope.find(from), from.size(), to);
}

void ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
  ReplaceOnce(text, 0, text.size(), from, to, "the library text");
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The label of a marker line ("ENCODER ean13" of "% --BEGIN ENCODER ean13--"), or empty.
std::string MarkerLabel(const std::string& line, const std::string& opener) {
  if (!StartsWith(line, opener))
    return {};
  const std::size_t close = line.find("--", opener.size());
  if (close == std::string::npos || line.find_first_not_of(' ', close + 2) != std::string::npos)
    return {};
  return line.substr(opener.size(), close - opener.size());
}

// Drops the DSC lines inside sections (they are not comments to the stripping
// expression and would turn a compacted section into one long comment), and
// checks that the section markers nest properly. The later release leaves
// them out of some sections, so there a section may have none.
std::string RemoveSectionDscLines(const std::string& text, bool optional) {
  static const std::vector<std::string> kDsc = {"%%BeginResource", "%%BeginData", "%%EndData", "%%EndResource"};
  std::istringstream in(text);
  std::string out, line;
  out.reserve(text.size());
  std::vector<std::string> open;
  std::vector<int> counts(kDsc.size(), 0);
  while (std::getline(in, line)) {
    if (std::string label = MarkerLabel(line, "% --BEGIN "); !label.empty()) {
      open.push_back(label);
      counts.assign(kDsc.size(), 0);
    } else if (std::string label = MarkerLabel(line, "% --END "); !label.empty()) {
      if (open.empty() || open.back() != label)
        throw Failure("section marker \"" + line + "\" does not close the open section");
      if (open.size() > 1) {
        for (std::size_t i = 0; i < kDsc.size(); ++i)
          if (counts[i] != 1 && !(optional && counts[i] == 0))
            throw Failure("section " + label + " has " + std::to_string(counts[i]) + " lines " + kDsc[i] +
                          ", expected one");
      }
      open.pop_back();
    } else {
      bool dropped = false;
      for (std::size_t i = 0; i < kDsc.size(); ++i) {
        if (!StartsWith(line, kDsc[i]))
          continue;
        if (open.size() < 2)
          throw Failure("DSC line \"" + line + "\" outside a resource section");
        ++counts[i];
        dropped = true;
      }
      if (dropped)
        continue;
    }
    out += line;
    out += '\n';
  }
  if (!open.empty())
    throw Failure("section " + open.back() + " is never closed");
  return out;
}

struct Range {
  std::size_t begin;  // start of the BEGIN marker line
  std::size_t end;    // just past the END marker line's line break
};

Range FindSection(const std::string& text, const std::string& label) {
  const std::string begin = "\n% --BEGIN " + label + "--";
  const std::string end = "\n% --END " + label + "--";
  if (CountOf(text, begin + "\n") + CountOf(text, begin + " \n") != 1 || CountOf(text, end + "\n") != 1)
    throw Failure("section " + label + " is not in the library text exactly once");
  const std::size_t b = text.find(begin) + 1;
  const std::size_t e = text.find('\n', text.find(end, b) + 1) + 1;
  return {b, e};
}

void ReplaceOnceInSection(std::string& text, const std::string& label, const std::string& from, const std::string& to) {
  const Range r = FindSection(text, label);
  ReplaceOnce(text, r.begin, r.end, from, to, "section " + label);
}

// Every place where the release names its own category must be a
// defineresource or findresource of it; then the system's name replaces it.
void RenameCategory(std::string& text) {
  const std::string release = std::string("/") + kReleaseCategory;
  const std::size_t all = CountOf(text, kReleaseCategory);
  if (all == 0)
    throw Failure("the release's category name does not occur");
  const std::size_t uses = CountOf(text, release + " defineresource") + CountOf(text, release + " findresource") +
                           CountOf(text, release + " exch /Category defineresource");
  if (uses != all)
    throw Failure("the release's category name occurs " + std::to_string(all - uses) +
                  " times outside defineresource/findresource");
  if (CountOf(text, release + " exch /Category defineresource") != 1)
    throw Failure("the release's category is not defined exactly once");
  std::string out;
  out.reserve(text.size() + all * 8);
  std::size_t from = 0;
  for (std::size_t at = text.find(release); at != std::string::npos; at = text.find(release, from)) {
    out.append(text, from, at - from);
    out += '/';
    out += mossgate::kBarcodeResourceCategory;
    from = at + release.size();
  }
  out.append(text, from, std::string::npos);
  text.swap(out);
}

std::string CheckedText(const std::string& text, bool later) {
  if (text.find('\r') != std::string::npos)
    throw Failure("the library text has carriage returns");
  if (text.find('\0') != std::string::npos)
    throw Failure("the library text has NUL bytes");
  return RemoveSectionDscLines(text, later);
}

// The encoders whose carried text draws other data than it is given; the later
// release (2018-02-04) mends them: Data Matrix's EDIFACT unlatch and end of
// data, Micro QR's short last codeword in M1 and M3, and the application
// identifiers that the GS1 parsers kept in a dictionary, so a repeated one
// overwrote the first. Their calls to the renderers are unchanged.
constexpr const char* kLaterSections[] = {"ENCODER datamatrix", "ENCODER qrcode", "ENCODER gs1datamatrix",
                                          "ENCODER databarexpanded", "ENCODER gs1-cc"};

void TakeLaterSections(std::string& text, const std::string& later) {
  for (const char* label : kLaterSections) {
    const Range from = FindSection(later, label);
    const Range to = FindSection(text, label);
    text.replace(to.begin, to.end - to.begin, later, from.begin, from.end - from.begin);
  }

  // The plug-in's encodation choice never selected an encodation (the earlier
  // release had no such option); this release knows only "auto" and "raw" and
  // draws nothing for the others, and its "raw" reads codewords. Keep the
  // automatic encodation for every choice, as before.
  ReplaceOnceInSection(text, "ENCODER datamatrix", "    raw {/encoding (raw) def} if\n",
                       "    /encoding raw {(raw)} {(auto)} ifelse def\n");
  // A missing "get" makes every (01)(310x)(11..17) message a type error.
  ReplaceOnceInSection(text, "ENCODER databarexpanded", "vals 2 cvi 999999 le and", "vals 2 get cvi 999999 le and");
}

std::string CarriedText(std::string text, const std::string& later) {
  text = CheckedText(text, false);
  TakeLaterSections(text, CheckedText(later, true));

  // The preamble and raiseerror become the one section PREAMBLE that the EPS
  // header carries: every section of this release finds raiseerror as it loads.
  ReplaceOnce(text, "\n% --BEGIN RESOURCE preamble--\n", "\n% --BEGIN PREAMBLE--\n");
  ReplaceOnce(text, "\n% --END RESOURCE preamble--\n\n% --BEGIN RESOURCE raiseerror--\n", "\n");
  ReplaceOnce(text, "\n% --END RESOURCE raiseerror--\n", "\n% --END PREAMBLE--\n");

  // A refused symbol must be an ordinary PostScript error, not the end of the job.
  if (CountOf(text, "handleerror quit") != 1)
    throw Failure("\"handleerror quit\" does not occur exactly once");
  ReplaceOnceInSection(text, "PREAMBLE", "\n  handleerror quit\n", "\n  stop\n");

  ReplaceOnceInSection(text, "ENCODER ean5", "/textyoffset height 72 mul 1 add def",
                       "/textyoffset height 72 mul 2 add def");
  ReplaceOnceInSection(text, "ENCODER ean2", "/textyoffset height 72 mul 1 add def",
                       "/textyoffset height 72 mul 2 add def");

  // A comment must have white space after its percent sign, or stripping keeps
  // it and compaction lets it swallow the rest of the section.
  ReplaceOnceInSection(text, "ENCODER onecode", "{ %loop - extend input as necessary",
                       "{ % loop - extend input as necessary");

  // Code 39 Extended checks every character, not only those from the fifth on.
  ReplaceOnceInSection(text, "ENCODER code39ext", "\n    barcode 4 barcode length 4 sub getinterval {\n",
                       "\n    barcode {\n");

  for (const char letter : {'a', 'b', 'c', 'd'}) {
    const std::string lower = std::string("fim") + letter;
    const std::string upper = std::string("fim") + static_cast<char>(letter - 'a' + 'A');
    ReplaceOnceInSection(text, "ENCODER symbol", "/" + lower + " {", "/" + upper + " {");
  }
  ReplaceOnceInSection(text, "ENCODER symbol", "% --EXAM: fima\n", "% --EXAM: fimA\n");

  RenameCategory(text);
  return text;
}

// The older text: five sections, no file header, banner or TEMPLATE.
std::string LegacyText(const std::string& carried) {
  std::string out;
  for (const char* label :
       {"PREAMBLE", "RENDERER renmatrix", "RENDERER renlinear", "ENCODER code128", "ENCODER datamatrix"}) {
    const Range r = FindSection(carried, label);
    out.append(carried, r.begin, r.end - r.begin);
  }
  return out;
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw Failure(std::string("cannot read ") + path + " (run `npm ci` in the source folder)");
  std::ostringstream raw;
  raw << in.rdbuf();
  return raw.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: GenerateLibraryText <barcode.ps> <later barcode.ps> <output.cpp>\n";
    return 2;
  }
  try {
    const std::string carried = CarriedText(ReadFile(argv[1]), ReadFile(argv[2]));
    const std::string legacy = LegacyText(carried);

    std::ostringstream out;
    out << "// Generated at build time from BWIPP's barcode.ps; do not edit.\n"
           "#include \"barcodebase/BarcodeLibrarySource.h\"\n\n"
           "namespace mossgate {\nnamespace {\n\n";
    WriteArray(out, "kCarried", carried);
    WriteArray(out, "kLegacy", legacy);
    out << "}  // namespace\n\n"
           "std::string_view CarriedLibraryText() { return {kCarried, sizeof(kCarried) - 1}; }\n"
           "std::string_view CarriedLegacyLibraryText() { return {kLegacy, sizeof(kLegacy) - 1}; }\n\n"
           "}  // namespace mossgate\n";

    const std::string target = argv[3];
    const std::string temporary = target + ".tmp";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file << out.str();
      if (!file.flush())
        throw Failure("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0)
      throw Failure("cannot write " + target);
  } catch (const std::exception& e) {
    std::cerr << "GenerateLibraryText: " << argv[1] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
