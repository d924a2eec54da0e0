// The Ghostscript process behind host::Interpreter.
//
// Protocol: the process runs the job loop of DriverText.cpp. For each job we
// write the job's text to a file in the scratch folder, then send on its
// standard input a line "<id> <n>" and n bytes of setup: our own PostScript
// that prepares the page, pushes the job's dictionaries and runs the file.
// The loop answers, after whatever the job printed, with lines that start
// with a random marker: "B ..." (measured bounds), "R <id> OK" or
// "R <id> ERR <flag> <name length> <info length> <command length>" followed by
// those texts, and finally "E <id>" once the job's save is restored.
//
// The scratch folder is the process's TMPDIR, which Ghostscript's SAFER mode
// leaves readable and writable; every other path is refused.
#include "host/interp/Interpreter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>

#include "host/interp/DriverText.h"
#include "host/interp/ResidentTexts.h"
#include "host/base/CleanUp.h"

extern char** environ;

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kDefaultTimeLimit = 10.0;
constexpr double kStartLimit = 20.0;
// Tries of a job cut against the texts kept loaded before it goes whole.
constexpr int kCutTries = 2;
constexpr size_t kMaxOutput = 4u << 20;   // output kept per job
constexpr size_t kKeepTail = 64u << 10;   // tail kept when trimming (holds the markers)
constexpr double kMeasurePage = 20000.0;  // points, at the first try
constexpr double kLeastMeasureScale = 1.0 / 512;  // the last try's page: 10 million points
constexpr double kMaxRenderPixels = 30000.0;
constexpr const char* kSharedMemoryFolder = "/dev/shm";

std::string Num(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  return std::string(buf, r.ptr);
}

// A time in seconds as a person writes it: "10", "0.5".
std::string Seconds(double v) {
  std::string text = Num(std::round(v * 10) / 10);
  text.erase(text.find('.') + 2);
  if (text.back() == '0') text.erase(text.size() - 2);
  return text;
}

InterpreterResult Failure(const std::string& name, const std::string& message) {
  InterpreterResult r;
  r.errorName = name;
  r.errorMessage = message;
  return r;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t const n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(size_t(n));
  }
  return true;
}

// Written with plain calls, not a stream: a job's file is written for every job.
bool WriteFile(const std::filesystem::path& p, std::string_view data, std::string_view more = {}) {
  int const fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool const ok = WriteAll(fd, data) && WriteAll(fd, more);
  return close(fd) == 0 && ok;
}

bool ParseDouble(const std::string& s, size_t& pos, double* v) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
  auto r = std::from_chars(s.data() + pos, s.data() + s.size(), *v);
  if (r.ec != std::errc()) return false;
  pos = size_t(r.ptr - s.data());
  return true;
}

}  // namespace

struct Interpreter::Impl {
  std::mutex mutex;
  double timeLimit = kDefaultTimeLimit;
  std::filesystem::path scratch;
  std::string nonce;
  pid_t pid = 0;
  int in = -1;   // our end of the process's standard input (a socket: no SIGPIPE with MSG_NOSIGNAL)
  int out = -1;  // its standard output and error
  long long jobId = 0;
  long long renders = 0;
  interp::ResidentTexts residents;
  Interpreter::Counts counts;
  int pidCleanUp = 0, scratchCleanUp = 0;
  std::string trouble;  // the last failure of the interpreter itself, until taken

  ~Impl() {
    Kill(true);
    std::error_code ec;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
    DropFromCleanUp(scratchCleanUp);
  }

  bool Alive() {
    if (pid <= 0) return false;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      pid = 0;
      DropFromCleanUp(pidCleanUp);
      pidCleanUp = 0;
      CloseFds();
      return false;
    }
    return true;
  }

  void CloseFds() {
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    in = out = -1;
  }

  // gently: close its input so the loop quits, then wait a little before killing.
  void Kill(bool gently = false) {
    if (pid > 0) {
      if (gently && in >= 0) {
        close(in);
        in = -1;
        for (int i = 0; i < 50; ++i) {
          if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = 0;
            break;
          }
          usleep(10000);
        }
      }
      if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
      }
    }
    DropFromCleanUp(pidCleanUp);
    pidCleanUp = 0;
    CloseFds();
  }

  bool MakeScratch(std::string* problem) {
    if (!scratch.empty() && std::filesystem::is_directory(scratch)) return true;
    std::error_code ec;
    // Jobs pass through files here: in shared memory when there is some, so no job touches a disk.
    std::filesystem::path base = kSharedMemoryFolder;
    if (!std::filesystem::is_directory(base, ec) || access(base.c_str(), W_OK | X_OK) != 0) {
      base = std::filesystem::temp_directory_path(ec);
      if (ec) base = "/tmp";
    }
    std::string templ = (base / "tessaly-gs-XXXXXX").string();
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
      *problem = std::string("cannot create the interpreter's scratch folder: ") + std::strerror(errno);
      return false;
    }
    scratch = buf.data();
    DropFromCleanUp(scratchCleanUp);
    scratchCleanUp = KeepForCleanUp(scratch);
    return true;
  }

  // Starts gs with its standard input and output on the given ends. The
  // process ends with the thread that started it (a run that is killed
  // leaves no interpreter behind) and gets a clear signal mask whatever ours
  // blocks. An error number when it cannot be started.
  int Spawn(char* const* argv, char* const* envp, int input, int output, pid_t* child) {
    std::string exe;
    if (const char* path = std::getenv("PATH")) {
      std::istringstream dirs(path);
      for (std::string dir; exe.empty() && std::getline(dirs, dir, ':');) {
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/gs";
        if (access(candidate.c_str(), X_OK) == 0) exe = candidate;
      }
    }
    if (exe.empty()) return ENOENT;
    int report[2];  // the child's errno when exec fails; closed by a successful exec
    if (pipe2(report, O_CLOEXEC) != 0) return errno;
    pid_t const parent = getpid();
    const char* dir = scratch.c_str();
    pid_t p = fork();
    if (p < 0) {
      int const e = errno;
      close(report[0]);
      close(report[1]);
      return e;
    }
    if (p == 0) {
      // Only async-signal-safe calls from here to exec.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(127);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      int e = 0;
      if (dup2(input, 0) < 0 || dup2(output, 1) < 0 || dup2(output, 2) < 0 || chdir(dir) != 0) e = errno;
      if (e == 0) {
        execve(exe.c_str(), argv, envp);
        e = errno;
      }
      ssize_t ignored = write(report[1], &e, sizeof e);
      (void)ignored;
      _exit(127);
    }
    close(report[1]);
    int e = 0;
    ssize_t n;
    do n = read(report[0], &e, sizeof e);
    while (n < 0 && errno == EINTR);
    close(report[0]);
    if (n == ssize_t(sizeof e)) {
      waitpid(p, nullptr, 0);
      return e ? e : ECHILD;
    }
    *child = p;
    return 0;
  }

  bool Start(std::string* problem) {
    Kill();
    if (!MakeScratch(problem)) return false;
    std::random_device rd;
    std::ostringstream n;
    n << "%%TSL" << std::hex << rd() << rd();
    nonce = n.str();
    std::string driver = interp::kDriverText;
    driver.replace(driver.find("@NONCE@"), 7, nonce);
    driver.replace(driver.find("@JOBPREFIX@"), 11, EscapePostScriptString((scratch / "job-").string()));
    std::filesystem::path driverPath = scratch / "driver.ps";
    if (!WriteFile(driverPath, driver)) {
      *problem = "cannot write the interpreter's job loop";
      return false;
    }

    int sv[2], po[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
      *problem = std::string("socketpair: ") + std::strerror(errno);
      return false;
    }
    if (pipe2(po, O_CLOEXEC) != 0) {
      close(sv[0]);
      close(sv[1]);
      *problem = std::string("pipe: ") + std::strerror(errno);
      return false;
    }

    // The environment without what could change Ghostscript's options or temp folder.
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
      std::string kv = *e;
      std::string key = kv.substr(0, kv.find('='));
      if (key == "TMPDIR" || key == "TEMP" || key == "TMP" || key == "GS_OPTIONS" || key == "GS_DEVICE") continue;
      env.push_back(kv);
    }
    env.push_back("TMPDIR=" + scratch.string());
    env.push_back("TEMP=" + scratch.string());
    env.push_back("TMP=" + scratch.string());
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> args = {"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-dNOPROMPT", "-dNOOUTERSAVE",
                                     "-sDEVICE=nullpage", driverPath.string()};
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    int rc = Spawn(argv.data(), envp.data(), sv[1], po[1], &child);
    close(sv[1]);
    close(po[1]);
    if (rc != 0) {
      close(sv[0]);
      close(po[0]);
      *problem = std::string("cannot start Ghostscript (gs): ") + std::strerror(rc);
      return false;
    }
    pid = child;
    DropFromCleanUp(pidCleanUp);
    pidCleanUp = KeepProcessForCleanUp(pid);
    residents.ForgetLoaded();
    in = sv[0];
    out = po[0];
    fcntl(in, F_SETFL, fcntl(in, F_GETFL) | O_NONBLOCK);
    fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);

    std::string buf;
    bool timedOut = false;
    if (!Exchange(std::string(), "\n" + nonce + " READY\n", kStartLimit, &buf, &timedOut)) {
      Kill();
      *problem = "Ghostscript did not start its job loop" + (buf.empty() ? std::string() : ": " + buf);
      return false;
    }
    return true;
  }

  // Sends data and reads until the output holds `until`; false on time-out or
  // when the process ends first.
  bool Exchange(const std::string& data, const std::string& until, double limit, std::string* buf, bool* timedOut) {
    auto deadline = Clock::now() + std::chrono::microseconds(static_cast<long long>(limit * 1e6));
    size_t sent = 0;
    size_t searchFrom = 0;
    char chunk[65536];
    // The socket almost always takes a request line at once: no poll for it first.
    if (!data.empty()) {
      ssize_t w = send(in, data.data(), data.size(), MSG_NOSIGNAL);
      if (w > 0) sent = size_t(w);
      else if (w < 0 && errno != EAGAIN && errno != EINTR) return false;
    }
    for (;;) {
      if (buf->find(until, searchFrom) != std::string::npos) return true;
      searchFrom = buf->size() > until.size() ? buf->size() - until.size() : 0;
      auto now = Clock::now();
      if (now >= deadline) {
        *timedOut = true;
        return false;
      }
      int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1;
      pollfd fds[2] = {{out, POLLIN, 0}, {in, POLLOUT, 0}};
      int nfds = sent < data.size() ? 2 : 1;
      int r = poll(fds, nfds, ms);
      if (r < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (nfds == 2 && (fds[1].revents & (POLLERR | POLLHUP))) return false;
      if (nfds == 2 && (fds[1].revents & POLLOUT)) {
        ssize_t w = send(in, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (w > 0) sent += size_t(w);
        else if (w < 0 && errno != EAGAIN && errno != EINTR) return false;
      }
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        ssize_t n = read(out, chunk, sizeof chunk);
        if (n == 0) return false;  // the process ended
        if (n < 0) {
          if (errno == EAGAIN || errno == EINTR) continue;
          return false;
        }
        buf->append(chunk, size_t(n));
        if (buf->size() > kMaxOutput + kKeepTail) {
          static const std::string kCut = "\n[... output cut ...]\n";
          buf->replace(kMaxOutput / 2, buf->size() - kKeepTail - kMaxOutput / 2, kCut);
          searchFrom = 0;
        }
      }
    }
  }

  std::string EndMark(long long id) const { return "\n" + nonce + " E " + std::to_string(id) + "\n"; }

  // Loads the texts the job carries that are kept loaded and not loaded yet.
  // False when loading failed: the process is ended then (it may hold half
  // of the definitions) and the texts are never cut out again.
  bool LoadResidents(const std::vector<size_t>& texts, double limit) {
    std::string defs;
    std::vector<size_t> load;
    for (size_t t : texts) {
      if (residents.IsLoaded(t)) continue;
      defs += residents.Text(t);
      defs += '\n';
      load.push_back(t);
    }
    if (load.empty()) return true;
    // Made with the measuring procedures in place: `bind` then leaves the
    // painting operators as names, which a measured job's own procedures
    // answer. What is made in local memory before the jobs' save is restored
    // after every job, whatever the job did to it.
    InterpreterResult r =
        Send("L", "TslPaint TslEps TslJob end begin begin begin 10 dict begin", defs, limit, nullptr);
    if (r.ok) {
      for (size_t t : load) residents.SetLoaded(t);
      return true;
    }
    Kill();
    for (size_t t : load) residents.Refuse(t);
    return false;
  }

  // Runs one job: setup is our PostScript, placed before running the job
  // file. A job that failed for the interpreter's sake (it died, did not
  // start, or ran past the limit) is tried once more on a fresh process; when
  // that fails too, the failure is kept for TakeTrouble.
  InterpreterResult RunJob(const std::string& setup, std::string_view job, double limit, std::string* boxLine,
                           long long* idOut = nullptr) {
    if (limit <= 0) limit = timeLimit;
    InterpreterResult r = RunJobOnce(setup, job, limit, boxLine, idOut);
    if (!IsTrouble(r)) return r;
    Kill();
    r = RunJobOnce(setup, job, limit, boxLine, idOut);
    if (!IsTrouble(r)) return r;
    r.errorMessage += " (tried twice, the second time on a fresh interpreter)";
    trouble = r.errorMessage;
    return r;
  }

  static bool IsTrouble(const InterpreterResult& r) {
    return !r.ok && (r.errorName == "timeout" || r.errorName == "interpreter");
  }

  static InterpreterResult NotStarted(const std::string& problem) {
    return Failure("interpreter", "the interpreter (Ghostscript) did not start: " + problem);
  }

  InterpreterResult RunJobOnce(const std::string& setup, std::string_view job, double limit, std::string* boxLine,
                               long long* idOut) {
    if (!Alive()) {
      std::string problem;
      if (!Start(&problem)) return NotStarted(problem);
    }
    interp::ResidentTexts::Cut cut;
    bool const carries = residents.CutFrom(job, &cut);
    for (int attempt = 0;; ++attempt) {
      std::string_view sent = job;
      // The last try sends the whole job, which needs nothing loaded, so a
      // process that keeps dying can never run a cut job without its texts.
      if (carries && attempt < kCutTries && LoadResidents(cut.texts, limit)) sent = cut.job;
      if (!Alive()) {
        // Ended after loading: a new process would lack what the cut job needs.
        if (sent.size() != job.size()) continue;
        std::string problem;
        if (!Start(&problem)) return NotStarted(problem);
      }
      ++counts.jobs;
      bool restarted = false;
      InterpreterResult r = Send("", setup, sent, limit, boxLine, idOut, &restarted);
      // A new process lost what was loaded before: the cut job runs again with it.
      if (restarted && sent.size() != job.size()) continue;
      return r;
    }
  }

  // Sends one request (kind "" for a job, "L" for definitions kept loaded)
  // and reads its report.
  InterpreterResult Send(const char* kind, const std::string& setup, std::string_view job, double limit,
                         std::string* boxLine, long long* idOut = nullptr, bool* restarted = nullptr) {
    long long id = ++jobId;
    if (idOut) *idOut = id;
    // The setup goes at the head of the job file, not through standard
    // input: the interpreter reads that a byte per read(), a file in blocks.
    std::filesystem::path jobPath = scratch / ("job-" + std::to_string(id) + ".ps");
    std::string fullSetup = setup + " userdict /TslJobFile get cvx exec\n";
    if (!WriteFile(jobPath, fullSetup, job)) return Failure("interpreter", "cannot write the job file");
    std::string request = std::string(*kind ? kind : "") + (*kind ? " " : "") + std::to_string(id) + " " +
                          std::to_string(fullSetup.size()) + "\n";
    counts.bytesSent += (long long)(job.size() + fullSetup.size());

    std::string buf;
    bool timedOut = false;
    bool done = Exchange(request, EndMark(id), limit, &buf, &timedOut);
    if (!done && !timedOut && buf.empty()) {
      // The process had ended before it took the job (killed from outside): once more on a new one.
      std::string problem;
      if (!Start(&problem)) return NotStarted(problem);
      if (restarted) *restarted = true;
      done = Exchange(request, EndMark(id), limit, &buf, &timedOut);
    }
    unlink(jobPath.c_str());

    InterpreterResult r;
    const std::string mark = "\n" + nonce + " ";
    size_t first = buf.find(mark);
    r.output = buf.substr(0, first);
    if (!done) {
      // Whatever the job did, the process is no longer in a known state.
      Kill();
      if (timedOut) {
        r.errorName = "timeout";
        r.errorMessage = "the drawing took longer than " + Seconds(limit) + " s, the interpreter's time limit";
      } else {
        r.errorName = "interpreter";
        r.errorMessage = "the interpreter (Ghostscript) died during the drawing";
      }
      return r;
    }
    if (buf.find(mark + "X") != std::string::npos) Kill();  // the loop quit after a failed restore
    if (boxLine) {
      size_t b = buf.find(mark + "B ");
      if (b != std::string::npos) {
        b += mark.size() + 2;
        *boxLine = buf.substr(b, buf.find('\n', b) - b);
      }
    }
    const std::string resultMark = mark + "R " + std::to_string(id) + " ";
    size_t at = buf.find(resultMark);
    if (at == std::string::npos) return Failure("interpreter", "the interpreter gave no result for the job");
    at += resultMark.size();
    if (buf.compare(at, 2, "OK") == 0) {
      r.ok = true;
      return r;
    }
    // ERR <flag> <name length> <info length> <command length>\n<name><info><command>
    std::istringstream head(buf.substr(at, buf.find('\n', at) - at));
    std::string tag;
    char flag = 'n';
    size_t nl = 0, il = 0, cl = 0;
    head >> tag >> flag >> nl >> il >> cl;
    size_t text = buf.find('\n', at) + 1;
    if (tag != "ERR" || text + nl + il + cl > buf.size()) return Failure("interpreter", "unreadable error report");
    std::string name = buf.substr(text, nl), info = buf.substr(text + nl, il), cmd = buf.substr(text + nl + il, cl);
    r.errorName = name;
    if (name == "stop" && info.empty() && cmd.empty())
      r.errorMessage = "the job stopped";
    else if (!info.empty())
      r.errorMessage = name + ": " + info;
    else if (!cmd.empty())
      r.errorMessage = "/" + name + " in " + (flag == 'o' ? "--" + cmd + "--" : cmd);
    else
      r.errorMessage = "/" + name;
    return r;
  }
};

Interpreter& Interpreter::Instance() {
  static Interpreter interpreter;
  return interpreter;
}

Interpreter::Interpreter() : impl_(std::make_unique<Impl>()) {}
Interpreter::~Interpreter() = default;

void Interpreter::SetTimeLimit(double seconds) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->timeLimit = seconds > 0 ? seconds : kDefaultTimeLimit;
}

int Interpreter::ProcessId() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->Alive() ? int(impl_->pid) : 0;
}

void Interpreter::KeepLoaded(std::string_view text) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->residents.Add(text);
}

std::string Interpreter::TakeTrouble() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::string trouble;
  trouble.swap(impl_->trouble);
  return trouble;
}

Interpreter::Counts Interpreter::GetCounts() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->counts;
}

InterpreterResult Interpreter::Run(const std::string& ps, double limit) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->RunJob("TslJob end begin 10 dict begin", ps, limit, nullptr);
}

namespace {

// The one EPS whose next run is taken as done (see TakeRunAsChecked).
std::mutex g_CheckedMutex;
std::string g_Checked;

bool TakeChecked(const std::string& eps) {
  std::lock_guard<std::mutex> lock(g_CheckedMutex);
  bool const same = !g_Checked.empty() && g_Checked == eps;
  g_Checked.clear();
  return same;
}

}  // namespace

void Interpreter::TakeRunAsChecked(const std::string& eps) {
  std::lock_guard<std::mutex> lock(g_CheckedMutex);
  g_Checked = eps;
}

InterpreterResult Interpreter::RunEPS(const std::string& eps, double limit) {
  if (TakeChecked(eps)) {
    InterpreterResult done;
    done.ok = true;
    return done;
  }
  std::string_view ps = PostScriptView(eps);
  PMRect box;
  std::string setup = "initgraphics ";
  if (ReadBoundingBox(ps, &box)) setup += Num(-box.left) + " " + Num(-box.top) + " translate ";
  setup += "TslRun TslEps TslJob end begin begin begin 10 dict begin";
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->RunJob(setup, ps, limit, nullptr);
}

InterpreterResult Interpreter::MeasureEPS(const std::string& eps, PMRect* boundsInBox, bool* empty, double limit) {
  std::string_view ps = PostScriptView(eps);
  PMRect box;
  if (!ReadBoundingBox(ps, &box)) return Failure("boundingbox", "the EPS has no usable %%BoundingBox comment");
  // The box in the middle of a large page, so that drawing outside the box is
  // seen too. A drawing that comes near the page's edge is measured again on
  // a page scaled down (in user space up), until it lies well inside.
  double v[4];
  InterpreterResult r;
  for (double scale = 1;; scale /= 8) {
    double const side = kMeasurePage / scale;
    double tx = side / 2 - (box.left + box.right) / 2, ty = side / 2 - (box.top + box.bottom) / 2;
    std::string setup = "initgraphics " + Num(scale) + " dup scale " + Num(tx) + " " + Num(ty) +
                        " translate M0 currentmatrix pop Acc /any false put /End /MeasureEnd load def "
                        "TslPaint TslEps TslJob end begin begin begin 10 dict begin";
    std::string line;
    {
      std::lock_guard<std::mutex> lock(impl_->mutex);
      r = impl_->RunJob(setup, ps, limit, &line);
    }
    if (!r.ok) return r;
    if (line == "empty") {
      // Nothing on this page: perhaps all of it beyond.
      if (scale > kLeastMeasureScale) continue;
      if (empty) *empty = true;
      return r;
    }
    size_t pos = 0;
    for (double& d : v)
      if (!ParseDouble(line, pos, &d)) return Failure("interpreter", "unreadable bounds \"" + line + "\"");
    // Past half way to the edge the drawing may go on beyond it, unseen
    // behind a gap (the space between two bars).
    double const cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2, half = side / 4;
    bool const nearEdge = v[0] < cx - half || v[1] < cy - half || v[2] > cx + half || v[3] > cy + half;
    if (!nearEdge || scale <= kLeastMeasureScale) break;
  }
  if (empty) *empty = false;
  if (boundsInBox) *boundsInBox = PMRect(v[0] - box.left, box.bottom - v[3], v[2] - box.left, box.bottom - v[1]);
  return r;
}

HostResult CanRender(double width, double height, double dpi, double margin) {
  auto say = [](const std::string& text) { return HostResult::Failure(text); };
  if (!(dpi > 0) || !(margin >= 0)) return say("the resolution must be positive and the margin not negative");
  double w = (width + 2 * margin) * dpi / 72, h = (height + 2 * margin) * dpi / 72;
  if (!(w <= kMaxRenderPixels) || !(h <= kMaxRenderPixels))
    return say("the picture would be too large: at most " + std::to_string(static_cast<long long>(kMaxRenderPixels)) +
               " pixels a side, this one is " + std::to_string(static_cast<long long>(std::ceil(std::max(w, h)))));
  return {};
}

InterpreterResult Interpreter::RenderEPS(const std::string& eps, const std::filesystem::path& png, double dpi,
                                         double margin, bool gray, double limit) {
  std::string_view ps = PostScriptView(eps);
  PMRect box;
  if (!ReadBoundingBox(ps, &box)) return Failure("boundingbox", "the EPS has no usable %%BoundingBox comment");
  if (HostResult can = CanRender(box.Width(), box.Height(), dpi, margin); !can) return Failure("render", can.Text());
  double w = box.Width() + 2 * margin, h = box.Height() + 2 * margin;

  std::lock_guard<std::mutex> lock(impl_->mutex);
  // The scratch folder exists once the interpreter has run; start it if needed.
  if (!impl_->Alive()) {
    std::string problem;
    if (!impl_->Start(&problem)) impl_->Start(&problem);
    if (!impl_->Alive()) {
      InterpreterResult r = Impl::NotStarted(problem);
      impl_->trouble = r.errorMessage;
      return r;
    }
  }
  // One file per job ("%d": the device closes each page's file after writing it).
  std::string prefix = "render-" + std::to_string(++impl_->renders) + "-";
  std::string pattern = (impl_->scratch / (prefix + "%d.png")).string();
  std::string escapedPattern;
  for (size_t i = 0; i + 6 < pattern.size(); ++i) escapedPattern += pattern[i] == '%' ? "%%" : std::string(1, pattern[i]);
  escapedPattern += "%d.png";
  std::string setup = "<< /OutputDevice /" + std::string(gray ? "pnggray" : "png16m") + " /OutputFile (" +
                      EscapePostScriptString(escapedPattern) + ") /PageSize [" + Num(w) + " " + Num(h) +
                      "] /HWResolution [" + Num(dpi) + " " + Num(dpi) + "] >> setpagedevice " + Num(margin - box.left) +
                      " " + Num(margin - box.top) +
                      " translate /End /RenderEnd load def TslEps TslJob end begin begin 10 dict begin";
  InterpreterResult r = impl_->RunJob(setup, ps, limit, nullptr);
  std::filesystem::path made;
  std::error_code ec;
  if (!impl_->scratch.empty())
    for (auto& entry : std::filesystem::directory_iterator(impl_->scratch, ec))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) {
        if (made.empty() && r.ok) made = entry.path();
        else std::filesystem::remove(entry.path(), ec);
      }
  if (!r.ok) return r;
  if (made.empty()) return Failure("render", "the interpreter produced no page");
  std::filesystem::rename(made, png, ec);
  if (ec) {
    ec.clear();
    std::filesystem::copy_file(made, png, std::filesystem::copy_options::overwrite_existing, ec);
    std::error_code ignored;
    std::filesystem::remove(made, ignored);
    if (ec) return Failure("render", "cannot write " + png.string() + ": " + ec.message());
  }
  return r;
}

}  // namespace host
