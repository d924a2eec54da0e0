#pragma once
// The host's PostScript interpreter: one long-lived Ghostscript process
// (always -dSAFER, started without a shell) that runs jobs one at a time.
//
// Every job is isolated: it runs inside save/restore with fresh operand and
// dictionary stacks, its errors are caught inside the interpreter, and `quit`
// only stops the job. What a job puts into global VM is not undone by its
// restore; our jobs are our own generated EPS, in which input is only data.
// A job that runs past its time limit has its process killed; the next job
// starts a new one. A job that timed out or whose process died or would not
// start is tried once more on a fresh process before it fails; its message
// then names the interpreter ("the drawing took longer than 10 s, ...",
// "the interpreter (Ghostscript) died ...", "... did not start: ..."),
// and it is kept for TakeTrouble. The process ends with the thread that
// started it, so a run that is killed leaves none behind. Errors are read from the interpreter's own report:
// errorName is the PostScript error name ("rangecheck", or a barcode
// library's "bwipp.ean13badCharacter"), errorMessage reads like
// "/rangecheck in --get--" or "bwipp.ean13badCharacter: <its text>".
// Besides PostScript errors a job can fail with "timeout" (killed after its
// limit), "interpreter" (Ghostscript cannot be started or ended on its own),
// "boundingbox" (an EPS without a usable %%BoundingBox) and "render" (no page
// came out, or the picture could not be stored).
//
// Jobs can read and write files only inside the interpreter's own scratch
// folder; anything else is refused by SAFER and reported as an error.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/base/Geometry.h"
#include "host/base/HostAPI.h"
#include "host/base/HostResult.h"

namespace host {

struct InterpreterResult {
  bool ok = false;
  std::string errorName;     // empty when ok
  std::string errorMessage;  // empty when ok
  std::string output;        // what the job printed on its standard output
  explicit operator bool() const { return ok; }
  // The outcome as every host call reports it: the message as it stands.
  HostResult Status() const { return ok ? HostResult() : HostResult::Failure(errorMessage); }
};

// The box of an EPS, from its %%HiResBoundingBox or else its %%BoundingBox
// comment, in PostScript units: left = llx, top = lly, right = urx,
// bottom = ury (y upwards, so "top" holds the lower edge). Real numbers are
// accepted, "(atend)" defers to a later line. False when there is no box with
// a positive width and height.
// Only the header comments are read (up to %%EndComments or the first line
// that is no comment), and the trailer when the header defers to it.
HOST_API bool ReadBoundingBox(const std::string& eps, PMRect* box);
HOST_API bool ReadBoundingBox(std::string_view eps, PMRect* box);

// The PostScript part of an EPS: the file itself, or the PostScript section
// of a DOS EPS binary file (one with a preview).
HOST_API std::string PostScriptOfEPS(const std::string& eps);
// The same without a copy: a view into eps.
HOST_API std::string_view PostScriptView(std::string_view eps);

// Text as the contents of a PostScript string: "\", "(" and ")" get a
// backslash, bytes outside 0x20-0x7E become \ooo.
HOST_API std::string EscapePostScriptString(const std::string& text);

// Whether the interpreter renders a picture of a box of that size (points),
// widened by marginPoints on every side, at that resolution; the reason when
// not. RenderEPS refuses exactly what this refuses, so a caller can check
// before it writes anything.
HOST_API HostResult CanRender(double widthPoints, double heightPoints, double dpi, double marginPoints = 0);

class HOST_API Interpreter {
 public:
  static Interpreter& Instance();
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Time limit of a job whose caller gives none (seconds, default 10).
  void SetTimeLimit(double seconds);

  // Runs a PostScript program. timeLimitSeconds <= 0 takes the default limit.
  InterpreterResult Run(const std::string& ps, double timeLimitSeconds = 0);

  // Runs an EPS as a placed graphic is run: its own showpage does nothing.
  // Fails as Run does; an EPS without a box runs untranslated. Nothing is
  // drawn, and text is not even made into glyphs: show and ashow move the
  // current point by the text's width (to a few thousandths of a point of
  // where drawing it would), or run as they are when that fails. The widths
  // of a font that stays loaded are taken once, when it is loaded.
  InterpreterResult RunEPS(const std::string& eps, double timeLimitSeconds = 0);

  // The caller has seen a program run clean that differs from this EPS only
  // in numbers that cannot make it fail (a measured trial of it): the next
  // RunEPS of exactly these bytes succeeds without a job. One EPS is held;
  // the next RunEPS of any bytes, or an empty eps, lets it go.
  void TakeRunAsChecked(const std::string& eps);

  // The bounds of everything the EPS draws (fills, strokes, glyph outlines of
  // text, images, shadings), within any clip the EPS sets, in the placed
  // box's coordinates: the box's top-left corner is 0,0, y grows downwards.
  // *empty is set when nothing is drawn (boundsInBox is then untouched).
  // Both outputs are written only when the result is ok. Exact to the
  // interpreter's path precision (well below 1e-3 points); a drawing that
  // reaches 5000 points from the box's centre (or is not seen at all) is
  // measured again on a page eight times larger each time, a job each, to
  // 10 million points, less exact far out (about 1/500 point at 70000). Text
  // is measured by its outlines and not drawn; show and its kin (not kshow,
  // xshow, yshow, xyshow, glyphshow) leave the current point at the end of
  // the outlines, a few thousandths of a point from where drawing would. Painting
  // operators are replaced by measuring procedures while the EPS runs, so an
  // EPS that redefines one of their names as a procedure calling that same
  // name (`/fill {fill} bind def`) recurses until its time limit.
  InterpreterResult MeasureEPS(const std::string& eps, PMRect* boundsInBox, bool* empty,
                               double timeLimitSeconds = 0);

  // Renders the EPS's box, widened by marginPoints on every side, on white
  // into a PNG file (24-bit colour, or 8-bit grey when gray is set).
  InterpreterResult RenderEPS(const std::string& eps, const std::filesystem::path& png, double dpi,
                              double marginPoints = 0, bool gray = false, double timeLimitSeconds = 0);

  // Keeps a text of definitions loaded (a barcode library's resource
  // sections, as the EPS files carry them): a job that carries the text, byte
  // for byte, does not run it; the interpreter runs it once per process,
  // outside the jobs' save, before the first job that carries it. What a job
  // is given to place or embed stays whole; only what the interpreter is sent
  // is shorter. The definitions are made with the measuring procedures in
  // place, so measuring still sees every painting operator they use. Texts
  // that must be loaded in an order go into jobs in that order. A text
  // shorter than 128 bytes is ignored; one that fails to load is run in its
  // jobs again.
  void KeepLoaded(std::string_view text);

  // What has been sent: jobs (not counting loads of kept definitions) and
  // the bytes of every job and load.
  struct Counts {
    long long jobs = 0;
    long long bytesSent = 0;
  };
  Counts GetCounts() const;

  // The message of the last job that failed for the interpreter's sake (not
  // for its PostScript), then forgotten; empty when none failed since the
  // last call. Callers that turn a failure into words about their data ask
  // first: the data are not to blame for this.
  std::string TakeTrouble();

  // The process id of the running interpreter, 0 when none runs (tests watch
  // restarts by it).
  int ProcessId() const;

 private:
  Interpreter();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
