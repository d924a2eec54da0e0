// The two-dimensional symbols carry exactly the data given: seeded random
// data of the characters that matter, drawn through the store's pattern into a
// frame, rendered and read back by a real reader, compared whole. Each case
// draws a batch of strings in one test process; the cases run in parallel.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/barcodes2d/Catalogue2D.h"
#include "tests/barcodes2d/Barcodes2DTest.h"
#include "host/ui/CAlert.h"

namespace barcodes2d_test {
namespace {

using harness::Reader;
using namespace stvx2d;

enum class Chars {
  kPrintable,  // 32-126
  kEdifact,    // 32-94: what the automatic encodation packs four to three bytes
  kDigits,
  kCapitals,
  kGS1,        // element strings of variable-length identifiers, some repeated
  kExpanded,   // DataBar Expanded element strings with repeated weights
};

struct RoundTripCase {
  std::string name;
  char const* pattern;
  std::map<int, std::string> options;  // parameter number -> value, besides the data
  Chars chars;
  size_t shortest, longest;  // characters of data (identifiers of GS1 data)
  int count;                 // strings drawn
  Reader reader;
  char const* format;
  bool caretsAreData = false;  // the caret notation is drawn as it stands (not parsed)
};

void PrintTo(RoundTripCase const& c, std::ostream* os) { *os << c.name; }

struct Sample {
  std::string value;  // as typed
  std::string read;   // as the reader gives it back
};

std::string Characters(Chars chars) {
  std::string set;
  auto range = [&](char from, char to) {
    for (char c = from; c <= to; ++c) set += c;
  };
  switch (chars) {
    case Chars::kPrintable: range(' ', '~'); break;
    case Chars::kEdifact: range(' ', '^'); break;
    case Chars::kDigits: range('0', '9'); break;
    case Chars::kCapitals: range('A', 'Z'); break;
    default: set = "!\"%&'*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz"; break;
  }
  return set;
}

// Identifiers of varying length: ZXing ends each but the last with a group separator.
Sample GS1Sample(std::mt19937& random, size_t ids) {
  static char const* const kIds[] = {"10", "21", "91", "92", "240"};
  std::string const set = Characters(Chars::kGS1);
  Sample s;
  std::string id = kIds[random() % 5];
  for (size_t i = 0; i < ids; ++i) {
    if (random() % 3) id = kIds[random() % 5];  // else the same identifier again
    std::string value;
    for (size_t n = 1 + random() % 12; n > 0; --n) value += set[random() % set.size()];
    s.value += "(" + id + ")" + value;
    s.read += (i ? "\x1d" : "") + id + value;
  }
  return s;
}

// A GTIN and net weights, then a batch number; the weights repeat.
Sample ExpandedSample(std::mt19937& random, size_t ids) {
  auto digits = [&](size_t n) {
    std::string d;
    while (d.size() < n) d += char('0' + random() % 10);
    return d;
  };
  std::string const gtin = "(01)95012345678903";
  Sample s{gtin, gtin};
  for (size_t i = 0; i < ids; ++i) {
    std::string const weight = "(3103)" + digits(6);
    s.value += weight;
    s.read += weight;
  }
  std::string const batch = "(10)" + digits(1 + random() % 8);
  s.value += batch;
  s.read += batch;
  return s;
}

std::vector<Sample> Samples(RoundTripCase const& c) {
  std::mt19937 random(std::hash<std::string>{}(c.name) & 0xffffffff);
  std::vector<Sample> samples;
  std::string const set = Characters(c.chars);
  for (int i = 0; i < c.count; ++i) {
    // The longest first: a full symbol is where a short last codeword shows.
    size_t const n = i == 0 ? c.longest : c.shortest + random() % (c.longest - c.shortest + 1);
    if (c.chars == Chars::kGS1) {
      samples.push_back(GS1Sample(random, n));
      continue;
    }
    if (c.chars == Chars::kExpanded) {
      samples.push_back(ExpandedSample(random, n));
      continue;
    }
    Sample s;
    for (size_t k = 0; k < n; ++k) {
      char const ch = set[random() % set.size()];
      // The data rule wants a caret written in the caret notation.
      std::string const typed = ch == '^' ? "^094" : std::string(1, ch);
      s.value += typed;
      s.read += c.caretsAreData ? typed : std::string(1, ch);
    }
    samples.push_back(s);
  }
  return samples;
}

std::map<int, std::string> M(std::map<int, std::string> options) { return options; }

std::vector<RoundTripCase> Cases() {
  std::vector<RoundTripCase> cases;
  // Data Matrix: every encodation choice, square (the smallest size that holds
  // the data) and rectangular (a size given).
  for (char const* encoding : {"text", "c40", "edifact", "ascii", "raw", "byte"}) {
    std::string const e = encoding;
    bool const raw = e == "raw";
    std::string const name = "datamatrix_" + e;
    cases.push_back({name + "_ascii_32_94", kDataMatrix, M({{2, e}}), Chars::kEdifact, 1, 60, 14, Reader::Dmtx,
                     "DataMatrix", raw});
    cases.push_back({name + "_printable", kDataMatrix, M({{2, e}}), Chars::kPrintable, 1, 60, 8, Reader::Dmtx,
                     "DataMatrix", raw});
    cases.push_back({name + "_16x48", kDataMatrix, M({{2, e}, {3, "16,48"}}), Chars::kEdifact, 1, 30, 10, Reader::Dmtx,
                     "DataMatrix", raw});
  }

  std::vector<RoundTripCase> const more = {
      {"datamatrix_square_24x24", kDataMatrix, M({{3, "24,24"}}), Chars::kEdifact, 1, 40, 10, Reader::Dmtx, "DataMatrix"},
      {"datamatrix_rectangular_12x36", kDataMatrix, M({{3, "12,36"}}), Chars::kCapitals, 1, 20, 10, Reader::Dmtx,
       "DataMatrix"},
      {"datamatrix_digits", kDataMatrix, {}, Chars::kDigits, 1, 80, 10, Reader::Dmtx, "DataMatrix"},
      {"gs1_datamatrix", kGS1DataMatrix, {}, Chars::kGS1, 1, 4, 20, Reader::ZXing, "DataMatrix"},
      {"qr_level_L", kQRCode, M({{5, "L"}}), Chars::kPrintable, 1, 80, 12, Reader::ZXing, "QRCode"},
      {"qr_level_M", kQRCode, M({{5, "M"}}), Chars::kPrintable, 1, 80, 12, Reader::ZXing, "QRCode"},
      {"qr_level_Q", kQRCode, M({{5, "Q"}}), Chars::kCapitals, 1, 80, 12, Reader::ZXing, "QRCode"},
      {"qr_level_H", kQRCode, M({{5, "H"}}), Chars::kDigits, 1, 120, 12, Reader::ZXing, "QRCode"},
      {"micro_qr_M1", kQRCode, M({{2, "micro"}, {3, "M1"}}), Chars::kDigits, 1, 5, 12, Reader::ZXing, "MicroQRCode"},
      {"micro_qr_M2_L", kQRCode, M({{2, "micro"}, {3, "M2"}, {5, "L"}}), Chars::kCapitals, 1, 6, 10, Reader::ZXing,
       "MicroQRCode"},
      {"micro_qr_M3_L_digits", kQRCode, M({{2, "micro"}, {3, "M3"}, {5, "L"}}), Chars::kDigits, 1, 23, 10,
       Reader::ZXing, "MicroQRCode"},
      {"micro_qr_M3_L_capitals", kQRCode, M({{2, "micro"}, {3, "M3"}, {5, "L"}}), Chars::kCapitals, 1, 14, 10,
       Reader::ZXing, "MicroQRCode"},
      {"micro_qr_M3_M_digits", kQRCode, M({{2, "micro"}, {3, "M3"}, {5, "M"}}), Chars::kDigits, 1, 18, 10,
       Reader::ZXing, "MicroQRCode"},
      {"micro_qr_M4_Q", kQRCode, M({{2, "micro"}, {3, "M4"}, {5, "Q"}}), Chars::kCapitals, 1, 13, 10, Reader::ZXing,
       "MicroQRCode"},
      {"aztec_printable", kAztecCode, {}, Chars::kPrintable, 1, 100, 12, Reader::ZXing, "Aztec"},
      {"aztec_digits", kAztecCode, {}, Chars::kDigits, 1, 100, 8, Reader::ZXing, "Aztec"},
      {"aztec_compact_capitals", kAztecCode, M({{2, "compact"}}), Chars::kCapitals, 1, 40, 8, Reader::ZXing, "Aztec"},
      {"pdf417_printable", kPDF417, M({{4, "4"}}), Chars::kPrintable, 1, 100, 12, Reader::ZXing, "PDF417"},
      {"pdf417_digits", kPDF417, M({{4, "3"}}), Chars::kDigits, 1, 100, 8, Reader::ZXing, "PDF417"},
      {"databar_expanded_repeated_weights", kDataBarExpanded, {}, Chars::kExpanded, 1, 2, 8, Reader::ZXing,
       "DataBarExpanded"},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {
 protected:
  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
};

TEST_P(RoundTrip, ReadsBackTheWholeData) {
  RoundTripCase const& c = GetParam();
  bool const pure = std::string(c.format) != "MicroQRCode";
  int n = 0;
  for (Sample const& s : Samples(c)) {
    SCOPED_TRACE("data " + s.value);
    TslMgrPatternData data = StorePattern(c.pattern);
    std::map<int, std::string> values = c.options;
    values[1] = s.value;
    std::string eps;
    ASSERT_TRUE(LinksIntoANewFrame(data, values, &eps));
    harness::RenderDecodeResult const read =
        harness::RenderAndDecode(eps, dir_, c.reader, {false, c.format, pure}, {}, "s" + std::to_string(n++));
    ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
    EXPECT_EQ(read.texts, std::vector<std::string>{s.read});
  }
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
}

INSTANTIATE_TEST_SUITE_P(Data, RoundTrip, ::testing::ValuesIn(Cases()),
                         [](auto const& info) { return info.param.name; });

}  // namespace
}  // namespace barcodes2d_test
