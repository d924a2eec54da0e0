/*
 * Runs outside programs and turns what they print into values a test can compare. RunProgram is
 * the base: Decode, DrawnTextLines and InkCoverage build an argument list, pass it there and parse
 * the captured standard output. RenderAndDecode first has the host's interpreter draw the EPS, and
 * calls a reader only when that succeeded. The EPS and PNG files land in a folder the caller owns,
 * so that folder must outlive the call.
 */
#include "tests/harness/Harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace harness {

ProgramResult RunProgram(const std::vector<std::string>& args) {
  ProgramResult result;
  int fds[2];
  // Both pipe ends close on exec, so the program keeps only the copy made on descriptor 1 and the
  // pipe ends with it.
  if (args.empty() || pipe2(fds, O_CLOEXEC) != 0) return result;
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  // These pointers lead into the strings of copy, which must stay unchanged until the spawn has
  // returned.
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  // Standard error goes to a file of its own, read after the program ends.
  char errorsPath[] = "/tmp/tessaly-stderr-XXXXXX";
  int errorsFd = mkstemp(errorsPath);
  if (errorsFd >= 0) {
    posix_spawn_file_actions_adddup2(&fa, errorsFd, 2);
    // The unlinked file lives on through its open descriptor and vanishes when that is closed, so
    // no path leaves it behind.
    unlink(errorsPath);
  } else {
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // The parent must give up its own write end, or the read loop below would never see the end of
  // the output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    if (errorsFd >= 0) close(errorsFd);
    return result;
  }
  result.started = true;
  char buf[4096];
  // Output is drained before waitpid: a program that fills the pipe blocks until someone reads, so
  // waiting first could hang both sides. A read interrupted by a signal (EINTR) is tried again.
  for (;;) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) result.output.append(buf, size_t(n));
    else if (n == 0 || errno != EINTR) break;
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // An exit with status 3 gives exitCode 3 and signal 0; an end by SIGKILL gives exitCode -1 and
  // signal 9.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  if (errorsFd >= 0) {
    // The program wrote through the same file offset, which now stands at the end, so it goes back
    // to the start before reading.
    lseek(errorsFd, 0, SEEK_SET);
    for (;;) {
      ssize_t n = read(errorsFd, buf, sizeof buf);
      if (n > 0) result.errors.append(buf, size_t(n));
      else if (n == 0 || errno != EINTR) break;
    }
    close(errorsFd);
  }
  return result;
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

}  // namespace

std::vector<std::string> Decode(const std::filesystem::path& png, Reader reader, const DecodeOptions& options) {
  std::vector<std::string> argv;
  switch (reader) {
    case Reader::Zbar:
      argv = {"zbarimg", "--raw", "-q"};
      if (options.addOns) {
        argv.push_back("-Sean2.enable");
        argv.push_back("-Sean5.enable");
      }
      break;
    case Reader::ZXing:
      argv = {"ZXingReader", "-bytes"};
      // Inserted right after the program name, giving "ZXingReader -ispure -bytes" and then the
      // format, if one is set.
      if (options.pure) argv.insert(argv.begin() + 1, "-ispure");
      if (!options.format.empty()) {
        argv.push_back("-format");
        argv.push_back(options.format);
      }
      break;
    case Reader::Dmtx:
      argv = {"dmtxread", "-n"};
      break;
  }
  argv.push_back(png.string());
  ProgramResult r = RunProgram(argv);
  // The exit code is not looked at: a reader that ran but printed nothing simply gives an empty
  // list.
  if (!r.started) return {};
  return Lines(r.output);
}

RenderDecodeResult RenderAndDecode(const std::string& eps, const TempDir& dir, Reader reader,
                                   const DecodeOptions& decode, const RenderOptions& render, const std::string& name) {
  RenderDecodeResult out;
  out.png = dir / (name + ".png");
  out.render = host::Interpreter::Instance().RenderEPS(eps, out.png, render.dpi, render.margin, render.gray);
  if (out.render.ok) out.texts = Decode(out.png, reader, decode);
  return out;
}

std::vector<std::string> DrawnTextLines(const std::string& eps, const TempDir& dir, const std::string& name) {
  const auto file = dir / (name + ".eps");
  {
    // The inner block closes the stream, so the whole text is on disk before Ghostscript opens the
    // file.
    std::ofstream out(file, std::ios::binary);
    out << eps << "\nshowpage\n";
  }
  ProgramResult r = RunProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite",
                                "-sOutputFile=-", file.string()});
  if (!r.started || r.exitCode != 0) return {};
  std::vector<std::string> lines;
  for (std::string line : Lines(r.output)) {
    size_t const first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    // For "  AB 12 " first is 2 and the last non-blank is 6, so 5 characters are kept: "AB 12".
    lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
  }
  return lines;
}

std::string FindInterpreterError(const std::string& output) {
  // Only a report at the start of a line counts: rfind from position 0 tests the very beginning,
  // and find looks for one after a line break.
  size_t at = output.rfind("Error: ", 0) == 0 ? 0 : output.find("\nError: ");
  if (at == std::string::npos) return std::string();
  if (output[at] == '\n') ++at;
  return output.substr(at, output.find('\n', at) - at);
}

const std::string& BarcodeLibraryText() {
  // The file is read once, on the first call; later calls return the same string, even when it is
  // empty.
  static const std::string text = [] {
    std::ifstream in(std::filesystem::path(TESSALY_SOURCE_DIR) / "node_modules/bwip-js/barcode.ps", std::ios::binary);
    if (!in) return std::string();
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string t = ss.str();
    const std::string quit = "handleerror quit";
    for (size_t at = t.find(quit); at != std::string::npos; at = t.find(quit, at)) t.replace(at, quit.size(), "stop");
    return t;
  }();
  return text;
}

std::vector<double> InkCoverage(const std::string& eps, const std::filesystem::path& folder) {
  auto file = folder / "ink.eps";
  std::ofstream(file, std::ios::binary) << eps;
  auto r = RunProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=inkcov", "-sOutputFile=-",
                       file.string(), "-c", "showpage"});
  std::istringstream out(r.output);
  // Channels start at -1, so a run that prints nothing leaves all four at -1, apart from a true
  // coverage of 0.
  std::vector<double> cmyk(4, -1);
  out >> cmyk[0] >> cmyk[1] >> cmyk[2] >> cmyk[3];
  return cmyk;
}

std::string MakeEPS(double width, double height, const std::string& body) {
  std::ostringstream s;
  // The classic locale keeps the numbers in PostScript form: another global locale could write
  // 2000 as "2,000" or use a decimal comma.
  s.imbue(std::locale::classic());
  s << "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 " << width << " " << height << "\n" << body << "\n";
  return s.str();
}

}  // namespace harness
