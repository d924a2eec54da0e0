// The artwork that applying a pattern makes, byte for byte: the EPS the main
// job writes out, the EPS embedded in the document it saved (read back from
// the file), and the EPS of that frame regenerated in place all equal a file
// kept under golden/. Whatever makes applying faster must not change them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrUtils.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "host/model/Documents.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace linear_test {
namespace {

struct GoldenCase {
  char const* name;  // golden/<name>.eps
  std::vector<std::string> args;
};

void PrintTo(GoldenCase const& c, std::ostream* os) { *os << c.name; }

std::vector<GoldenCase> const kCases = {
    {"ean13", {"Barcode EAN-13", "--set", "1=590123412345"}},
    {"ean13_addon5", {"Barcode EAN-13", "--set", "1=5901234123457 52495", "--size", "180x80"}},
    {"upce", {"Barcode UPC-E", "--set", "1=0123456"}},
    {"crosses", {"Crosses", "--set", "Cross Size=20", "--set", "Stroke Weight=2", "--size", "200x100"}},
};

std::string ReadAll(std::filesystem::path const& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class GoldenEPS : public ::testing::TestWithParam<GoldenCase> {
 protected:
  harness::TempDir dir_;
};

TEST_P(GoldenEPS, AppliedSavedAndRegeneratedArtworkIsUnchanged) {
  GoldenCase const& c = GetParam();
  std::string const golden = ReadAll(std::filesystem::path(TESSALY_SOURCE_DIR) / "tests/linearbarcodes/golden" /
                                     (std::string(c.name) + ".eps"));
  ASSERT_FALSE(golden.empty()) << c.name;

  std::filesystem::path const doc = dir_ / "golden.tsldoc", eps = dir_ / "golden.eps";
  std::vector<std::string> args = {TESSALY_APP, "apply"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  args.insert(args.end(), {"--doc", doc.string(), "--eps", eps.string()});
  harness::ProgramResult const run = harness::RunProgram(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(ReadAll(eps) == golden) << "written EPS differs";

  // "applied <pattern> to frame <uid> of <doc>"
  size_t const at = run.output.find(" to frame ");
  ASSERT_NE(at, std::string::npos) << run.output;
  UID const uid = UID(std::stoul(run.output.substr(at + 10)));
  UIDRef opened;
  HostResult const opening = host::OpenDocument(doc, &opened);
  ASSERT_TRUE(opening) << opening.Text();
  UIDRef const frame(opened.GetDataBase(), uid);
  EXPECT_TRUE(EmbeddedEPS(frame) == golden) << "embedded EPS differs";

  InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
  ASSERT_TRUE(data);
  ASSERT_EQ(Utils<ITslMgrUtils>()->MakePatternLink(UIDList(frame), data, 0), kSuccess);
  EXPECT_TRUE(EmbeddedEPS(frame) == golden) << "regenerated EPS differs";
  host::CloseDocument(opened);
}

INSTANTIATE_TEST_SUITE_P(Apply, GoldenEPS, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
