// Opening a web page: only an absolute http or https address reaches the
// desktop's opener, as the one argument of xdg-open started without a shell;
// without an opener the user is told where the page is.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "panel/OrvNetworkUtils.h"
#include "tests/panel/PanelEnvironment.h"
#include "tests/harness/Harness.h"
#include "host/ui/URLOpener.h"

namespace paneltest {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct AddressCase {
  const char* name;
  const char* address;
  bool opened;
};
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class OpenURLAddresses : public PanelTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(OpenURLAddresses, OnlyAbsoluteWebAddressesReachTheBrowser) {
  const AddressCase& c = GetParam();
  host::ui::BrowserOpenings browser;
  host::ScriptedAlerts alerts;
  ErrorCode const result = OrvNetworkUtils::OpenURL(PMString(c.address, PMString::kNotTranslatable));
  EXPECT_EQ(result, c.opened ? kSuccess : kFailure);
  if (c.opened) EXPECT_THAT(browser.Addresses(), ElementsAre(c.address));
  else EXPECT_THAT(browser.Addresses(), IsEmpty());
  EXPECT_THAT(alerts.Alerts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenURLAddresses,
    ::testing::Values(AddressCase{"Https_page", "https://www.orvane.example/tessaly/", true},
                      AddressCase{"Http_with_query", "http://example.com/a?b=1&c=2#top", true},
                      AddressCase{"Scheme_in_capitals", "HTTPS://EXAMPLE.COM", true},
                      AddressCase{"File_address", "file:///etc/passwd", false},
                      AddressCase{"Script_address", "javascript:alert(1)", false},
                      AddressCase{"No_scheme", "www.orvane.example", false},
                      AddressCase{"Relative_path", "/tessaly/index.html", false},
                      AddressCase{"Scheme_without_host", "https://", false},
                      AddressCase{"Path_without_host", "https:///etc/passwd", false},
                      AddressCase{"Option_for_the_opener", "--help", false},
                      AddressCase{"Blank_inside", "https://example.com/a b", false},
                      AddressCase{"Line_break_inside", "https://example.com/\nrm -rf ~", false},
                      AddressCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's opener for these tests: a program named xdg-open on a PATH of
// their own, which writes how many arguments it got and each one on a line.
class RealOpener : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    PanelTest::TearDown();
  }
  void InstallOpener() {
    fs::path const program = dir_ / "xdg-open";
    std::ofstream(program) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \""
                           << (dir_ / "opened.tmp").string() << "\"\nmv \"" << (dir_ / "opened.tmp").string()
                           << "\" \"" << (dir_ / "opened").string() << "\"\n";
    fs::permissions(program, fs::perms::owner_all);
  }
  // What the opener wrote, once it has run (empty after 10 s).
  std::vector<std::string> Opened() const {
    for (int i = 0; i < 1000 && !fs::exists(dir_ / "opened"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir_ / "opened");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  harness::TempDir dir_;
  std::string oldPath_;
};

TEST_F(RealOpener, TheAddressIsTheOpenersOneArgumentAndNoShellReadsIt) {
  InstallOpener();
  setenv("PATH", (dir_.path().string() + ":/usr/bin:/bin").c_str(), 1);
  // Text a shell would act on stays part of the address.
  std::string const address = "https://example.com/a?x=$(touch${IFS}pwned)&y=`id`;z='1'|w";
  host::ScriptedAlerts alerts;
  ASSERT_EQ(OrvNetworkUtils::OpenURL(PMString(address, PMString::kNotTranslatable)), kSuccess);
  EXPECT_THAT(Opened(), ElementsAre("1", address));
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
  EXPECT_THAT(alerts.Alerts(), IsEmpty());
}

TEST_F(RealOpener, WithoutAnOpenerTheUserIsToldWhereThePageIs) {
  setenv("PATH", dir_.path().c_str(), 1);  // a folder without xdg-open
  host::ScriptedAlerts alerts;
  EXPECT_EQ(OrvNetworkUtils::OpenURL(PMString(kTslGuiProductPageAddress, PMString::kNotTranslatable)), kFailure);
  ASSERT_EQ(alerts.Alerts().size(), 1u);
  EXPECT_EQ(alerts.Alerts()[0].kind, host::AlertRecord::kInformation);
  EXPECT_THAT(alerts.Alerts()[0].message, HasSubstr(kTslGuiProductPageAddress));
  EXPECT_THAT(alerts.Alerts()[0].message, HasSubstr("No program to open web pages"));
}

}  // namespace
}  // namespace paneltest
