// Scripts on a frame of the real QR Code pattern, with the product's
// plug-ins loaded: a text parameter takes a URL whole (":" and all), a colour
// a swatch name; every change is one undo step and a refused request changes
// nothing. The symbol drawn afterwards reads back as the URL.
#include <ostream>

#include "contracts/ITslMgrPrivateUtils.h"
#include "tests/core/script/ScriptHarness.h"
#include "tests/core/suite/SuiteEnvironment.h"
#include "tests/harness/Harness.h"
#include "host/model/ISwatch.h"

namespace scripttest {
namespace {

// Expected states carry these keys. With interchange set, a request names the pattern by its key;
// without it, by a display name such as "Barcode QR Code".
constexpr const char* kQRCode = "0x145A001kQRCodePatternName";
constexpr const char* kDataMatrix = "0x145A001kDataMatrixPatternName";
constexpr const char* kDefaultURL = "https://www.orvane.example/tessaly";
// Three colons, after https, before 8080 and inside 12:30, in a text format where a colon also
// ends a parameter's name. Only the first colon of an entry may split it.
constexpr const char* kURL = "https://example.com:8080/a?at=12:30";
constexpr const char* kBlack = "0 0 0 1 setcmykcolor ";
constexpr const char* kSpotRed = "0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor";

class QRCodeScriptTest : public suitetest::SuiteTest {
 protected:
  QRCodeScriptTest() : SuiteTest(harness::PlugInSet()) {}  // the shipped plug-ins in place of the suite's fake
  void SetUp() override {
    PlugInTest::SetUp();
    db_ = doc_.GetDataBase();
    // The swatch must exist before a request names it. Its 0, 1, 1, 0 are the numbers that come
    // back at the front of kSpotRed.
    host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Spot Red", PMString::kNotTranslatable), kPMCsCMYK,
                                                 {0, 1, 1, 0}, kTrue, -1});
    frame_ = Frame(0, 0, 200, 200);
    // A fatal failure in SetUp keeps the test body from running, so no case is judged on a frame
    // without its pattern.
    ASSERT_EQ(
        Request(Kind::kPut, p_TslPatternName, ScriptOf(frame_), {{p_TslPatternName, Text("Barcode QR Code")}}).code,
        kSuccess);
  }
  // The pattern, its data (parameter 1) and its colour (the last parameter).
  std::string State() const {
    // Parameter numbers start at 1, so the count is also the last number. Asking for it each time
    // lets State() serve both QR Code and Data Matrix.
    InterfacePtr<ITslMgrData> d = DataOf(frame_);
    return NameOf(frame_) + " " + ValueOf(frame_, 1) + " | " + ValueOf(frame_, d->GetNumberOfParams());
  }
  UIDRef frame_;
};

// One request and what must hold after it. A refused request has kApplied as its state, because
// set-up leaves the frame there.
struct QRCase {
  const char* what;
  Kind kind;
  ScriptID id;
  Args args;
  bool interchange;
  bool unlinked;  // the frame's pattern unlinked first
  ErrorCode code;
  std::string state;     // afterwards
  std::string returned;  // the returned text, "<frame>" for the frame, "" for nothing
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const QRCase& c, std::ostream* os) { *os << c.what; }

Args Change(const char* name, const char* value) { return {{p_TslParamName, Text(name)}, {p_TslParamValue, Text(value)}}; }
Args Params(const std::string& text) { return {{p_TslPatternParams, Text(text.c_str())}}; }
Args Pattern(const char* name) { return {{p_TslPatternName, Text(name)}}; }

// These strings are built at start-up in the order they stand in, and kCases copies them, so they
// must stay above the table.
const std::string kApplied = std::string(kQRCode) + " " + kDefaultURL + " | " + kBlack;
const std::string kChanged = std::string(kQRCode) + " " + kURL + " | " + kSpotRed;
const std::string kChangedData = std::string(kQRCode) + " " + kURL + " | " + kBlack;
// A read gives name:value~ for each parameter, with display names and the colour as PostScript. A
// parameter without a value keeps its place, as in "Version:~".
const std::string kRead = std::string("QR Code Data:") + kDefaultURL +
                          "~QR Code Format:full~Version:~Data Are a Bit Stream:false~Error Correction Level:~"
                          "Barcode color:" + kBlack + "~";
// In interchange, names become keys and the colour becomes its swatch name, Black, where kRead has
// "0 0 0 1 setcmykcolor ".
const std::string kReadKeys = std::string("0x145A00kQRCodeParamName:") + kDefaultURL +
                              "~0x145A00kQRCodeFormatOptionParamName:full~0x145A00kVersionParamName:~"
                              "0x145A00kUsingBitstreamParamName:false~0x145A00kErrCorrectLevelParamName:~"
                              "0xA9B00kBarcodeColor:Black~";
constexpr ErrorCode kBadValue = kInvalidParameterScriptError;

// Version 41 is the value to refuse, as QR Code versions run from 1 to 40. It stands once after
// and once before a good URL; both cases expect kApplied, so a list is taken whole or not at all.
// Both unlinked cases also end at kApplied, one with success and one with an error.
const QRCase kCases[] = {
    {"Read_pattern_name", Kind::kGet, p_TslPatternName, {}, false, false, kSuccess, kApplied, "Barcode QR Code"},
    {"Read_pattern_name_in_interchange", Kind::kGet, p_TslPatternName, {}, true, false, kSuccess, kApplied, kQRCode},
    {"Read_parameters", Kind::kGet, p_TslPatternParams, {}, false, false, kSuccess, kApplied, kRead},
    {"Read_parameters_in_interchange", Kind::kGet, p_TslPatternParams, {}, true, false, kSuccess, kApplied, kReadKeys},
    {"Apply_by_display_name", Kind::kPut, p_TslPatternName, Pattern("Barcode Data Matrix"), false, false, kSuccess,
     std::string(kDataMatrix) + " Welcome to Data Matrix | " + kBlack, ""},
    {"Apply_by_key_in_interchange", Kind::kPut, p_TslPatternName, Pattern(kDataMatrix), true, false, kSuccess,
     std::string(kDataMatrix) + " Welcome to Data Matrix | " + kBlack, ""},
    {"Apply_unknown_pattern", Kind::kPut, p_TslPatternName, Pattern("Barcode Nothing"), false, false,
     kTslMgrScriptUnknownPatternError, kApplied, ""},
    {"Apply_to_unlinked_frame", Kind::kPut, p_TslPatternName, Pattern("Barcode QR Code"), false, true, kSuccess,
     kApplied, ""},
    {"Write_URL_and_swatch", Kind::kPut, p_TslPatternParams,
     Params(std::string("QR Code Data:") + kURL + "~Barcode color:Spot Red~"), false, false, kSuccess, kChanged, ""},
    {"Write_URL_and_swatch_by_keys_in_interchange", Kind::kPut, p_TslPatternParams,
     Params(std::string("0x145A00kQRCodeParamName:") + kURL + "~0xA9B00kBarcodeColor:Spot Red~"), true, false,
     kSuccess, kChanged, ""},
    {"Write_refused_value_after_an_accepted_one", Kind::kPut, p_TslPatternParams,
     Params(std::string("QR Code Data:") + kURL + "~Version:41~"), false, false, kBadValue, kApplied, ""},
    {"Write_refused_value_before_an_accepted_one", Kind::kPut, p_TslPatternParams,
     Params(std::string("Version:41~QR Code Data:") + kURL + "~"), false, false, kBadValue, kApplied, ""},
    {"Change_data_to_URL", Kind::kMethod, e_TslChangePatternParam, Change("QR Code Data", kURL), false, false, kSuccess,
     kChangedData, "<frame>"},
    {"Change_colour_by_swatch_name", Kind::kMethod, e_TslChangePatternParam, Change("Barcode color", "Spot Red"), false,
     false, kSuccess, std::string(kQRCode) + " " + kDefaultURL + " | " + kSpotRed, "<frame>"},
    {"Change_colour_to_raw_PostScript", Kind::kMethod, e_TslChangePatternParam,
     Change("Barcode color", "0 setgray erasepage"), false, false, kBadValue, kApplied, ""},
    {"Change_refused_value", Kind::kMethod, e_TslChangePatternParam, Change("Version", "41"), false, false, kBadValue,
     kApplied, ""},
    {"Change_unknown_parameter", Kind::kMethod, e_TslChangePatternParam, Change("Nothing", "1"), false, false,
     kTslMgrScriptUnknownParamError, kApplied, ""},
    {"Change_unlinked_frame", Kind::kMethod, e_TslChangePatternParam, Change("QR Code Data", kURL), false, true,
     kTslMgrScriptNotAppliedError, kApplied, ""},
};

class QRCodeRequestTest : public QRCodeScriptTest, public ::testing::WithParamInterface<QRCase> {};

TEST_P(QRCodeRequestTest, AnswersAndChangesInOneStepOrNothing) {
  const QRCase& c = GetParam();
  // Done before the undo steps are counted, so that unlinking isn't taken for a step of the
  // request.
  if (c.unlinked) {
    ASSERT_EQ(Utils<ITslMgrPrivateUtils>()->SetPatternsLinkState(UIDList(frame_), 0), kSuccess);
  }
  const int32 steps = UndoSteps();
  const std::string before = State();
  Answer a = Request(c.kind, c.id, ScriptOf(frame_), c.args, c.interchange);
  EXPECT_EQ(a.code, c.code);
  EXPECT_EQ(State(), c.state);
  std::string returned = a.returned.empty() ? "" : a.Text();
  // Text() gives this marker when the first returned value isn't a text. The value is then read as
  // an object, and its UIDRef tells whether it is the test's frame.
  if (returned == "<no text>") {
    InterfacePtr<IScript> object(static_cast<IScript*>(a.returned[0].QueryObject(IID_ISCRIPT)));
    returned = ::GetUIDRef(object) == frame_ ? "<frame>" : "<other object>";
  }
  EXPECT_EQ(returned, c.returned);
  // A successful put or method must add exactly one undo step, even when it writes two parameters,
  // as Write_URL_and_swatch does.
  const bool changes = c.code == kSuccess && c.kind != Kind::kGet;
  EXPECT_EQ(UndoSteps(), steps + (changes ? 1 : 0));
  // Without this return, Undo would take back something done before the request, such as applying
  // the pattern.
  if (!changes) return;
  ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess);
  EXPECT_EQ(State(), before);
}

// The case names become part of the test names, so each must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, QRCodeRequestTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// What the frame shows is the URL whole, through either way of writing it.
TEST_F(QRCodeScriptTest, TheSymbolReadsBackAsTheURL) {
  // Differs from kURL in its path, so the second reading can't pass on the first symbol.
  const std::string viaText = "https://example.com:8080/text?at=12:30";
  ASSERT_EQ(Request(Kind::kPut, p_TslPatternParams, ScriptOf(frame_), Params("QR Code Data:" + viaText + "~")).code,
            kSuccess);
  harness::TempDir dir;
  harness::RenderDecodeResult r = harness::RenderAndDecode(ArtworkOf(frame_), dir, harness::Reader::ZXing);
  EXPECT_EQ(r.texts, std::vector<std::string>{viaText}) << r.render.errorMessage;
  ASSERT_EQ(Request(Kind::kMethod, e_TslChangePatternParam, ScriptOf(frame_), Change("QR Code Data", kURL)).code,
            kSuccess);
  r = harness::RenderAndDecode(ArtworkOf(frame_), dir, harness::Reader::ZXing, {}, {}, "changed");
  EXPECT_EQ(r.texts, std::vector<std::string>{kURL}) << r.render.errorMessage;
}

}  // namespace
}  // namespace scripttest
