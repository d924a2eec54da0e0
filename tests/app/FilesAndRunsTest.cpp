// The main job's files and processes: what it writes, what it leaves behind
// when it is ended, and runs that meet on one document or on the defaults.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "tests/harness/Harness.h"
#include "tests/harness/TestSupport.h"

// Running hands this to posix_spawn, so the application it starts gets the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A file's bytes; empty when it cannot be read (a process's files under /proc
// go when it does, even while they are read).
std::string Read(const fs::path& file) {
  // A file that is absent and one that is empty look the same to the caller, so tests that care
  // about the difference check existence as well.
  std::string out;
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return out;
  char buf[4096];
  // The end of the file (0) and a read error (-1) both end the loop. Files under /proc report a
  // size of 0, so their length has to be found by reading.
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
  close(fd);
  return out;
}

// Every name in a folder, hidden ones too.
std::set<std::string> Names(const fs::path& dir) {
  // The iterator leaves out "." and ".." and gives names in no fixed order; the set sorts them, so
  // two listings can be compared directly. A folder that does not exist throws.
  std::set<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// The interpreter processes a process started, from /proc (not the helpers
// a sanitizer forks).
std::vector<pid_t> Children(pid_t pid) {
  // The kernel lists children under the thread that started them, so each thread of the process is
  // looked at, not just its main one.
  std::vector<pid_t> out;
  // With an error code, a process that has already gone gives an empty loop here instead of an
  // exception.
  std::error_code ec;
  for (auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::istringstream in(Read(task.path() / "children"));
    // The kernel ends the comm text with a newline, hence "gs\n". A child that was forked but has
    // not yet executed the interpreter still bears its parent's name and is not counted.
    for (pid_t c; in >> c;)
      if (Read("/proc/" + std::to_string(c) + "/comm") == "gs\n") out.push_back(c);
  }
  return out;
}

// Every file and folder under a folder with what tells a write: its inode,
// size and time of change (a folder's changes when a name in it comes or goes).
std::map<std::string, std::string> Listing(const fs::path& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  // A folder that does not exist gives an empty map rather than an exception, which lets a test
  // compare a config folder before and after when it was never made.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // lstat describes a link itself, so a link replaced by a file shows up. An entry that vanishes
    // during the walk is skipped.
    struct stat st {};
    if (lstat(it->path().c_str(), &st) != 0) continue;
    // The inode tells a file replaced by a rename from the one before it, even at the same size;
    // the nanoseconds tell apart two writes within one second.
    out[fs::relative(it->path(), dir).string()] = std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " +
                                                  std::to_string(st.st_mtim.tv_sec) + "." +
                                                  std::to_string(st.st_mtim.tv_nsec);
  }
  struct stat st {};
  // The walk does not include the folder it starts from, so its own time is added as "."; that
  // catches a name that came and went directly inside it.
  if (lstat(dir.c_str(), &st) == 0) out["."] = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  return out;
}

// Whether a process is gone (a zombie counts as gone: it runs no more).
bool Gone(pid_t pid) {
  std::string stat = Read("/proc/" + std::to_string(pid) + "/stat");
  if (stat.empty()) return true;
  // The state letter follows the command name, which may itself hold spaces or parentheses, so the
  // search runs from the end. In "4711 (gs) Z 1" the last ")" is at 8 and the letter at 10.
  size_t paren = stat.rfind(')');
  // A child that has ended stays a zombie until Running::Wait reaps it. The loops that poll Gone
  // before calling Wait would not end if that state did not count.
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'Z';
}

// The condition is tried before the clock is looked at, so one that already holds succeeds
// whatever the limit, and it gets one more try after the last pause.
bool WaitFor(const std::function<bool()>& what, double seconds) {
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!what()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A run of the application that the test watches while it works.
class Running {
 public:
  explicit Running(std::vector<std::string> args, const fs::path& errors) {
    args.insert(args.begin(), TESSALY_APP);
    // These are pointers into the strings of args, so they are taken only after the insertion
    // above, which may move the strings. The list must end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Output is thrown away, so the run cannot stall on a pipe that nobody reads. The error file
    // is emptied at each start and thus holds the text of the latest run alone.
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns its error instead of setting errno, and the pid is not to be relied on
    // after a failure. Zero marks a run that did not start, which tests check through pid().
    if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
  }
  ~Running() {
    // A failed ASSERT leaves the test early, and the process must not outlive it. The pid check
    // matters because kill with 0 would signal the test's own process group; after reaping, the
    // number may belong to another process.
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  pid_t pid() const { return pid_; }
  int Wait() {
    // Reaps once and keeps the result, so later calls, the destructor's included, do not wait
    // again. The value is the raw status, to be read with WIFEXITED and its relatives.
    if (status_ < 0 && pid_ > 0) waitpid(pid_, &status_, 0);
    return status_;
  }

 private:
  pid_t pid_ = 0;
  // Stays -1 until the process has been reaped; the status of an ended process is not negative.
  int status_ = -1;
};

// Run blocks until the application has ended and gives its exit code and texts; tests that must
// act in the middle of a run use Running instead. GoogleTest builds a new fixture for each test,
// so folders_ is not shared between tests.
class FilesAndRuns : public ::testing::Test {
 protected:
  harness::ProgramResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), TESSALY_APP);
    return harness::RunProgram(args);
  }
  fs::path File(const std::string& name) { return folders_ / name; }
  std::string Path(const std::string& name) { return File(name).string(); }
  // Frames of a document that hold a pattern, as `show` lists them.
  int Frames(const std::string& doc) {
    std::istringstream shown(Run({"show", doc}).output);
    int n = 0;
    // rfind with position 0 matches at the start of the line alone, so "frame " further along a
    // line does not count.
    for (std::string line; std::getline(shown, line);) n += line.rfind("frame ", 0) == 0;
    return n;
  }
  harness::FreshFolders folders_;
};

// A document, an EPS and a picture in a folder of their own, two frames each.
TEST_F(FilesAndRuns, AnOutputThatCannotBeWrittenIsRefusedBeforeAnythingIsWritten) {
  fs::create_directories(File("w/folder"));
  ASSERT_EQ(Run({"apply", "Dots", "--doc", Path("w/d.tsldoc")}).exitCode, 0);
  // Three aliases that need different ways of detection: link.eps leads to the document by name,
  // hard.eps shares its inode under an unrelated path, and loop.eps points to itself, so following
  // it has no end.
  fs::create_symlink("d.tsldoc", File("w/link.eps"));
  fs::create_hard_link(File("w/d.tsldoc"), File("w/hard.eps"));
  fs::create_symlink("loop.eps", File("w/loop.eps"));
  // Taken after the links are made, so each case is compared with the complete starting state.
  const std::string before = Read(File("w/d.tsldoc"));
  const std::set<std::string> names = Names(File("w"));
  struct Case {
    const char* name;
    std::vector<std::string> outputs;
    const char* message;
  };
  // In eps_and_png_alike the file w/x does not exist, so the clash has to be seen from the paths;
  // there is no inode to compare.
  const Case cases[] = {
      {"eps_is_the_document", {"--eps", Path("w/d.tsldoc")}, "is the same file as --doc"},
      {"png_is_the_document", {"--png", Path("w/d.tsldoc")}, "is the same file as --doc"},
      {"eps_and_png_alike", {"--eps", Path("w/x"), "--png", Path("w/x")}, "is the same file as --eps"},
      {"eps_links_to_the_document", {"--eps", Path("w/link.eps")}, "is the same file as --doc"},
      {"eps_is_a_hard_link_of_it", {"--eps", Path("w/hard.eps")}, "is the same file as --doc"},
      {"eps_by_another_name", {"--eps", Path("w/folder/../d.tsldoc")}, "is the same file as --doc"},
      {"eps_is_a_folder", {"--eps", Path("w/folder")}, "it is a folder, not a file"},
      {"png_is_a_folder", {"--png", Path("w/folder")}, "it is a folder, not a file"},
      {"eps_is_a_device", {"--eps", "/dev/null"}, "it is not a regular file"},
      {"png_in_no_folder", {"--png", Path("w/none/x.png")}, "does not exist"},
      {"eps_is_a_link_loop", {"--eps", Path("w/loop.eps")}, "is a symbolic link that cannot be followed to a file"},
  };
  for (const Case& c : cases) {
    // Without the extra outputs this command is like the one that succeeded above, so the exit
    // code of 1 comes from the outputs.
    std::vector<std::string> args = {"apply", "Dots", "--doc", Path("w/d.tsldoc")};
    args.insert(args.end(), c.outputs.begin(), c.outputs.end());
    auto r = Run(args);
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.name << ": " << r.errors;
    EXPECT_EQ(Read(File("w/d.tsldoc")), before) << c.name << ": the document changed";
    EXPECT_EQ(Names(File("w")), names) << c.name << ": a file came or went";
  }
  // A writer that renames its finished file over the target would replace a device or a link with
  // a regular file. Names would not show that, since the name stays, so both kinds are checked
  // here.
  struct stat st {};
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(File("w/link.eps"))));
}

TEST_F(FilesAndRuns, WritesThroughSymbolicLinksToTheirTargets) {
  fs::create_directories(File("real"));
  ASSERT_EQ(Run({"apply", "Dots", "--doc", Path("real/d.tsldoc")}).exitCode, 0);
  // Relative links, read from the link's folder; the targets live elsewhere.
  fs::create_symlink("real/d.tsldoc", File("d.tsldoc"));
  // These two links dangle until the run creates their targets; the document's link already leads
  // to a file.
  fs::create_symlink("real/a.eps", File("a.eps"));
  fs::create_symlink("real/a.png", File("a.png"));
  auto r = Run({"apply", "Crosses", "--doc", Path("d.tsldoc"), "--eps", Path("a.eps"), "--png", Path("a.png"),
                "--dpi", "72"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  for (const char* link : {"d.tsldoc", "a.eps", "a.png"})
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(File(link)))) << link << " is no longer a link";
  // One frame from the run that made the document and one from the run that went through the link.
  // A count of 1 would mean that the second run started a new document.
  EXPECT_EQ(Frames(Path("real/d.tsldoc")), 2);
  EXPECT_EQ(Read(File("real/a.eps")).rfind("%!PS-Adobe", 0), 0u);
  EXPECT_GT(fs::file_size(File("real/a.png")), 0u);
  // The exact set also shows that no temporary file stayed beside the targets.
  EXPECT_EQ(Names(File("real")), (std::set<std::string>{"d.tsldoc", "a.eps", "a.png"}));
}

TEST_F(FilesAndRuns, ParallelRunsOnOneDocumentKeepEveryFrame) {
  constexpr int kRuns = 16;
  // Sized before the threads start, so each thread writes to an element of its own and no lock is
  // needed.
  std::vector<harness::ProgramResult> results(kRuns);
  std::vector<std::thread> runs;
  for (int i = 0; i < kRuns; ++i)
    runs.emplace_back([&, i] {
      results[size_t(i)] = Run({"apply", i % 2 ? "Dots" : "Barcode EAN-13", "--doc", Path("one.tsldoc")});
    });
  for (auto& t : runs) t.join();
  std::string shown = Run({"show", Path("one.tsldoc")}).output;
  for (const auto& r : results) {
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Each run's own frame is in the document.
    size_t at = r.output.find(" to frame ");
    // The text searched for is 10 characters long, so the frame's number starts at at + 10 and
    // runs to the next space. The colon added after it keeps "frame 24:" from matching a line for
    // frame 245.
    ASSERT_NE(at, std::string::npos) << r.output;
    std::string frame = "frame " + r.output.substr(at + 10, r.output.find(' ', at + 10) - at - 10) + ":";
    EXPECT_NE(shown.find(frame), std::string::npos) << frame << " is missing";
  }
  // The loop above would pass if two runs reported the same frame; the total shows that each of
  // the 16 added one.
  EXPECT_EQ(Frames(Path("one.tsldoc")), kRuns);
  EXPECT_EQ(Names(folders_.path()), (std::set<std::string>{"cache", "config", "one.tsldoc"}));
}

TEST_F(FilesAndRuns, AnOptionsChangeMadeDuringARunSurvivesIt) {
  ASSERT_EQ(Run({"options", "isbn-colon=on"}).exitCode, 0);
  const fs::path defaults = File("config/defaults.tsldb");
  ASSERT_TRUE(fs::exists(defaults));
  struct stat before {};
  ASSERT_EQ(stat(defaults.c_str(), &before), 0);
  // A run that changes no default writes none.
  ASSERT_EQ(Run({"apply", "Dots", "--doc", Path("quiet.tsldoc")}).exitCode, 0);
  ASSERT_EQ(Run({"options"}).exitCode, 0);
  struct stat after {};
  ASSERT_EQ(stat(defaults.c_str(), &after), 0);
  // A file replaced by a rename has a new inode, and one rewritten in place has a new time, so the
  // pair covers both ways of writing.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

  // A picture that takes the run a second or two; the options change once it has read the defaults.
  Running run({"apply", "Crosses", "--size", "1000x1000", "--dpi", "400", "--doc", Path("long.tsldoc"), "--png",
               Path("long.png")},
              File("long.errors"));
  ASSERT_GT(run.pid(), 0);
  // An interpreter child shows that the run has got as far as drawing. The option has to change
  // between that point and the run's end, or the test would not exercise the overlap.
  ASSERT_TRUE(WaitFor([&] { return !Children(run.pid()).empty(); }, 15)) << "the run did not reach its drawing";
  auto changed = Run({"options", "isbn-order=on"});
  ASSERT_EQ(changed.exitCode, 0) << changed.errors;
  int status = run.Wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(File("long.errors"));
  // isbn-colon was set before the run and isbn-order during it. A run that wrote back the defaults
  // it had read would have turned isbn-order off again.
  EXPECT_EQ(Run({"options"}).output, "isbn-order=on\nisbn-colon=on\n");
}

// Listing, showing, drawing no picture: nothing is written, whether the
// defaults were never saved (no config folder, an empty one) or were; a run
// that changes the document writes it and leaves the defaults alone, one that
// changes an option writes the defaults.
TEST_F(FilesAndRuns, ACommandThatChangesNothingWritesNoFile) {
  fs::create_directories(File("docs"));
  const std::string doc = Path("docs/d.tsldoc");
  ASSERT_EQ(Run({"apply", "Barcode EAN-13", "--set", "1=590123412345", "--doc", doc}).exitCode, 0);
  const std::string shown = Run({"show", doc}).output;
  ASSERT_EQ(shown.rfind("frame ", 0), 0u) << shown;
  // In "frame 245: ..." the number starts at 6 and the colon is at 9, which gives 3 characters,
  // "245".
  const std::string frame = shown.substr(6, shown.find(':') - 6);
  const std::vector<std::string> quiet[] = {
      {"patterns"},           {"plugins"},          {"presets"},
      {"options"},            {"show", doc},        {"presets", "--doc", doc},
      {"panel", "--doc", doc}, {"panel", "--doc", doc, "--select", frame},
  };
  // made says whether the folder exists before the commands run, saved whether an option was
  // changed first so that a defaults file is there.
  struct Config {
    const char* name;
    const char* folder;
    bool made, saved;
  };
  const Config configs[] = {
      {"no_config_folder", "none", false, false},
      {"empty_config_folder", "empty", true, false},
      {"saved_defaults", "saved", true, true},
  };
  for (const Config& c : configs) {
    SCOPED_TRACE(c.name);
    const fs::path config = File(c.folder);
    // env sets the config folder for the one process it starts, so each case has its own and the
    // test's environment stays as it was.
    auto run = [&](std::vector<std::string> args) {
      args.insert(args.begin(), {"env", "TESSALY_CONFIG_DIR=" + config.string(), TESSALY_APP});
      return harness::RunProgram(args);
    };
    if (c.made) fs::create_directories(config);
    if (c.saved) {
      ASSERT_EQ(run({"options", "isbn-order=on"}).exitCode, 0);
    }
    EXPECT_EQ(fs::exists(config / "defaults.tsldb"), c.saved);
    // Covers the whole of the test's folders and is taken once per case, so after one command has
    // written a file the later ones fail too; the first failure names the cause.
    const auto before = Listing(folders_.path());
    for (const auto& args : quiet) {
      // A short label for messages: "panel" with five arguments gives "panel --select", "presets"
      // with three gives "presets --doc", and "patterns" stays as it is.
      const std::string what = args[0] + (args.size() > 3 ? " --select" : args.size() > 1 ? " " + args[1] : "");
      auto r = run(args);
      EXPECT_EQ(r.exitCode, 0) << what << ": " << r.errors;
      EXPECT_EQ(Listing(folders_.path()), before) << what << " wrote a file";
    }
    // Two snapshots, because the next command must change the document's folder and leave the
    // config folder alone.
    const auto configBefore = Listing(config), docsBefore = Listing(File("docs"));
    ASSERT_EQ(run({"apply", "Crosses", "--doc", doc}).exitCode, 0);
    EXPECT_EQ(Listing(config), configBefore) << "applying wrote the defaults";
    EXPECT_NE(Listing(File("docs")), docsBefore) << "the changed document was not saved";
    ASSERT_EQ(run({"options", "isbn-colon=on"}).exitCode, 0);
    // In the first case configBefore is empty, so this also shows that saving an option creates
    // the folder.
    EXPECT_NE(Listing(config), configBefore) << "a changed option was not saved";
    // Only the last case had isbn-order turned on beforehand; the others show it off, while
    // isbn-colon has just been set in all three.
    EXPECT_EQ(run({"options"}).output, std::string(c.saved ? "isbn-order=on" : "isbn-order=off") + "\nisbn-colon=on\n");
  }
}

// SIGTERM and SIGHUP end the run as the signal does and leave nothing behind;
// SIGKILL leaves no interpreter.
TEST_F(FilesAndRuns, ASignalDuringALongRenderLeavesNoProcessAndNoTemporary) {
  for (int sig : {SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(sig));
    // A folder for each signal, such as signal15 for SIGTERM, so that what one round leaves cannot
    // be mistaken for the next round's.
    const fs::path dir = File("signal" + std::to_string(sig));
    fs::create_directories(dir);
    // 1000 points at 1500 dpi is about 20,833 pixels a side, enough work for the signal to arrive
    // during the render.
    Running run({"apply", "Crosses", "--size", "1000x1000", "--dpi", "1500", "--doc", (dir / "d.tsldoc").string(),
                 "--png", (dir / "d.png").string()},
                File("signal.errors"));
    ASSERT_GT(run.pid(), 0);
    pid_t interpreter = 0;
    // Drawing: the interpreter runs and the picture's file of its own is there.
    ASSERT_TRUE(WaitFor(
        [&] {
          // The folder starts empty, so two names mean the run has already put files there that it
          // would have to clear away. interpreter keeps the pid found by the last poll.
          auto children = Children(run.pid());
          interpreter = children.empty() ? 0 : children.front();
          return interpreter && Names(dir).size() >= 2;
        },
        15));
    std::error_code ec;
    // The link to the interpreter's working folder exists only while the process does, so it is
    // read before the signal. A failed read gives an empty path, which the next check catches.
    const fs::path scratch = fs::read_symlink("/proc/" + std::to_string(interpreter) + "/cwd", ec);
    ASSERT_FALSE(scratch.empty());
    ASSERT_TRUE(fs::exists(scratch));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Without this check, a render that had already ended would make the test pass or fail for the
    // wrong reason. The pid cannot have been reused, as run has not reaped it yet.
    ASSERT_FALSE(Gone(run.pid())) << "the render ended before the signal";
    kill(run.pid(), sig);
    int status = run.Wait();
    // The parent must see a death by this very signal; an exit code would not do, even after a
    // tidy clean-up.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    // The interpreter may end a moment after the run does, so its end is polled for.
    EXPECT_TRUE(WaitFor([&] { return Gone(interpreter); }, 5)) << "the interpreter still runs";
    // SIGKILL cannot be caught, so the run gets no chance to remove its files; the interpreter's
    // end is the only thing asked for.
    if (sig == SIGKILL) continue;
    // The message is built only if the check fails, and then the set has a first name to show.
    EXPECT_TRUE(fs::is_empty(dir)) << *Names(dir).begin();
    EXPECT_FALSE(fs::exists(scratch)) << scratch;
    for (auto& e : fs::directory_iterator(File("cache")))
      EXPECT_FALSE(e.is_directory()) << e.path() << " was left behind";
  }
}

// Interpreter processes killed as they start: the first death is tried again,
// deaths that go on are the interpreter's, never the data's.
TEST_F(FilesAndRuns, AnInterpreterThatDiesIsTriedAgainAndThenNamed) {
  for (bool everyTime : {false, true}) {
    SCOPED_TRACE(everyTime ? "killed every time" : "killed once");
    const std::string doc = Path(everyTime ? "always.tsldoc" : "once.tsldoc");
    Running run({"apply", "Barcode QR Code", "--set", "1=Hello", "--doc", doc}, File("qr.errors"));
    ASSERT_GT(run.pid(), 0);
    int kills = 0;
    // Polls without a pause to catch an interpreter soon after it starts. With everyTime it goes
    // on until the application itself ends; otherwise it stops after the first round in which a
    // kill succeeded.
    while (!Gone(run.pid()) && (everyTime || kills == 0))
      for (pid_t child : Children(run.pid()))
        if (kill(child, SIGKILL) == 0) ++kills;
    int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    std::string errors = Read(File("qr.errors"));
    if (!everyTime) {
      // One death must not be noticed in the result: the run succeeds and the document has exactly
      // one frame, not one for each try.
      EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
      EXPECT_EQ(Frames(doc), 1);
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(errors.find("the interpreter (Ghostscript)"), std::string::npos) << errors;
    // Blaming the data would send the user looking in the wrong place, so that wording must not
    // appear, and no document may be left either.
    EXPECT_EQ(errors.find("these data"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(doc));
  }
}

// Every command that reads a document says why it cannot, naming the file.
TEST_F(FilesAndRuns, AFileThatIsNoDocumentIsRefusedWithWhy) {
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // command reads it.
  std::ofstream(File("text.tsldoc")) << "just text";
  const std::string doc = Path("text.tsldoc");
  const std::vector<std::string> commands[] = {
      {"apply", "Dots", "--doc", doc},
      {"show", doc},
      {"presets", "--doc", doc},
  };
  for (const auto& args : commands) {
    auto r = Run(args);
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_NE(r.errors.find("Cannot open \"" + doc + "\": it is not a Tessaly document"), std::string::npos)
        << args[0] << ": " << r.errors;
  }
  EXPECT_EQ(Read(File("text.tsldoc")), "just text");
}

TEST_F(FilesAndRuns, SaysWhatIsWrongWithTheCacheFolderOrTheSize) {
  std::ofstream(File("not-a-folder")) << "x";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The sizes lie just outside each end of the range. In 20000x10 the height is allowed, so one
  // bad side is enough for a refusal.
  const Case cases[] = {
      {{"env", "TESSALY_CACHE_DIR=" + Path("not-a-folder"), TESSALY_APP, "apply", "Dots"},
       "is not a folder that can be written"},
      {{TESSALY_APP, "apply", "Dots", "--size", "0.0001x0.0001"}, "must each be from 0.001 to 10000 points"},
      {{TESSALY_APP, "apply", "Dots", "--size", "20000x10"}, "must each be from 0.001 to 10000 points"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The document goes at the end, which suits both the plain commands and the one that starts
    // with env. args.back() in the message is therefore its path.
    args.insert(args.end(), {"--doc", Path("refused.tsldoc")});
    auto r = harness::RunProgram(args);
    EXPECT_EQ(r.exitCode, 1) << args.back();
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    // The refusal has to come before the document is created, not merely before the frame is
    // added.
    EXPECT_FALSE(fs::exists(File("refused.tsldoc")));
  }
  // The smallest size is made.
  EXPECT_EQ(Run({"apply", "Dots", "--size", "0.001x0.001", "--doc", Path("small.tsldoc")}).exitCode, 0);
}

}  // namespace
