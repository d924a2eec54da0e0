#pragma once
// Render-and-decode helpers for tests: an EPS goes through the host's
// interpreter into a PNG file, and real barcode readers read it back.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/TempDir.h"
#include "host/interp/Interpreter.h"

namespace harness {

// The result of running a program: its exit status and what it printed.
struct ProgramResult {
  bool started = false;
  int exitCode = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
  int signal = 0;      // the signal that ended it, 0 when it exited
};
// Runs a program (searched on PATH) with arguments, no shell.
ProgramResult RunProgram(const std::vector<std::string>& argv);

enum class Reader {
  Zbar,   // zbarimg --raw -q: linear symbols, DataBar, QR
  ZXing,  // ZXingReader -ispure: QR, Data Matrix, PDF417, Aztec, MaxiCode, linear
  Dmtx,   // dmtxread: Data Matrix
};

struct DecodeOptions {
  bool addOns = false;  // zbar: also read EAN-2 and EAN-5 add-ons
  std::string format;   // ZXing: only this format (for example "DataMatrix")
  bool pure = true;     // ZXing: -ispure (1.4 finds Micro QR Code only without it)
};

// The texts of every symbol a reader finds in a picture, in the reader's order.
std::vector<std::string> Decode(const std::filesystem::path& png, Reader reader, const DecodeOptions& options = {});

struct RenderOptions {
  double dpi = 300;
  double margin = 20;  // points of white around the box: readers need a quiet zone
  bool gray = false;
};

struct RenderDecodeResult {
  host::InterpreterResult render;  // the interpreter's result; texts is empty when it failed
  std::vector<std::string> texts;
  std::filesystem::path png;
};

// Renders an EPS into dir (as name.png) and decodes it.
RenderDecodeResult RenderAndDecode(const std::string& eps, const TempDir& dir, Reader reader,
                                   const DecodeOptions& decode = {}, const RenderOptions& render = {},
                                   const std::string& name = "symbol");

// The text an EPS draws, one line per printed line of Ghostscript's txtwrite
// device, blanks at both ends trimmed, empty lines left out; from the top of
// the page down. Empty when Ghostscript fails.
std::vector<std::string> DrawnTextLines(const std::string& eps, const TempDir& dir, const std::string& name = "text");

// The first interpreter error report in printed output ("Error: /undefined in foo",
// or a barcode library error printed by handleerror), empty when there is none.
std::string FindInterpreterError(const std::string& output);

// The barcode library text as bwip-js ships it, with its error handler ending
// in `stop` so that a refused symbol is an ordinary error; empty when absent.
const std::string& BarcodeLibraryText();

// Ink coverage of the EPS's page per CMYK channel (0 to 1 each), from
// Ghostscript's inkcov device; the EPS is written into folder to be read.
std::vector<double> InkCoverage(const std::string& eps, const std::filesystem::path& folder);

// An EPS with the system's header lines over a body.
std::string MakeEPS(double width, double height, const std::string& body);

}  // namespace harness
