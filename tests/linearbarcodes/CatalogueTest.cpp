// The linear provider as the core meets it: its service, its pattern list,
// its modifier map, and the conventions every linear pattern keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/regex.hpp>
#include <set>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "contracts/PatternModifierInterface.h"
#include "linearbarcodes/StvxCatalogue.h"
#include "linearbarcodes/StvxID.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostInterfaces.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace linear_test {
namespace {

// The catalogue, in order, spelled out as stored documents hold the keys:
// the code reads them by name, this list pins their texts.
std::vector<std::string> const kCatalogueKeys = {
    "0xA9B001kEAN13PatternName",
    "0xA9B001kKixPatternName",
    "0xA9B001kFIMPatternName",
    "0xA9B001kEAN8PatternName",
    "0xA9B001kEAN2PatternName",
    "0xA9B001kEAN5PatternName",
    "0xA9B001kISBNPatternName",
    "0xA9B001kISSNPatternName",
    "0xA9B001kUPCEPatternName",
    "0xA9B001kUPCAPatternName",
    "0xA9B001kPlesseyPatternName",
    "0xA9B001kMSIPatternName",
    "0xA9B001kPostnetPatternName",
    "0xA9B001kCode2Of5PatternName",
    "0xA9B001kRationalizedCodabarPatternName",
    "0xA9B001kCode39PatternName",
    "0xA9B001kCode93PatternName",
    "0xA9B001kCode11PatternName",
    "0xA9B001kCode128PatternName",
    "0xA9B001kCode128OptimizedPatternName",
    "0xA9B001kRoyalMailPatternName",
    "0xA9B001kInterleaved2of5PatternName",
    "0xA9B001kITF14PatternName",
    "0xA9B001kOneCodePatternName",
    "0xA9B001kAusPostPatternName",
    "0xA9B001kJapanPostPatternName",
    "0xA9B001kCode39ExtPatternName",
    "0xA9B001kRSSLimitedPatternName",
    "0xA9B001kRSS14PatternName",
    "0xA9B001kCode32PatternName",
    "0xA9B001kPharmaCodePatternName",
    "0xA9B00kCodeGS1_128PatternName",
    "0xA9B00kCodeGS1_14PatternName",
    "0xA9B00kSSCC18PatternName",
    "0xA9B00kPZNPatternName",
    "0xA9B00kCode93ExtPatternName",
    "0xA9B00kIdentCodePatternName",
    "0xA9B00kLeitcodePatternName",
    "0xA9B00kPharmacode2PatternName",
    "0xA9B001kplanetPatternName",
    "0xA9B001ktelepenPatternName",
    "0xA9B001kposicodePatternName",
    "0xA9B001kdatabartruncatedPatternName",
    "0xA9B001khibccode39PatternName",
    "0xA9B001khibccode128PatternName",
    "0xA9B001kchannelcodePatternName",
};

// Makes a provider object of its own for the caller, outside the service registry. The
// InterfacePtr holds the reference and gives it up at the end of its scope, which lets a test drop
// one provider and go on with another.
InterfacePtr<ITslMgrPatternProvider> NewProvider() {
  return InterfacePtr<ITslMgrPatternProvider>(
      static_cast<ITslMgrPatternProvider*>(CreateObject(kStvxPatternProviderBoss, IID_ITSLMGRPATTERNPROVIDER)));
}

// Takes the key of each pattern in list order and keeps duplicates, so comparing the result with a
// vector pins order, count and spelling at once. A caller that wants only the membership puts the
// result into a set.
std::vector<std::string> Names(std::vector<TslMgrPatternData> const& patterns) {
  std::vector<std::string> names;
  for (auto const& p : patterns) names.push_back(p.GetName()->GetUTF8String());
  return names;
}

// Walks the providers registered for the pattern service in the session's registry and checks the
// answers of the one whose class is the linear boss.
TEST(LinearProvider, RegistersAsAPatternProviderWithTheServiceAnswers) {
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  ASSERT_TRUE(registry);
  int found = 0;
  for (int32 i = 0; i < registry->GetServiceProviderCount(kTslMgrPatternProviderService); ++i) {
    InterfacePtr<IK2ServiceProvider> sp(registry->QueryNthServiceProvider(kTslMgrPatternProviderService, i));
    // Providers of other classes may share the service, so they are passed over and not counted as
    // failures.
    if (!sp || GetClass(sp.get()) != kStvxPatternProviderBoss) continue;
    // Counted before the answers are checked, so the total at the end tells how many linear
    // providers were registered, whatever they answered.
    ++found;
    PMString name;
    sp->GetName(&name);
    EXPECT_EQ(name.GetUTF8String(), "Quiltra Pack Service");
    EXPECT_EQ(sp->GetServiceID(), kTslMgrPatternProviderService);
    EXPECT_FALSE(sp->IsDefaultServiceProvider());
    EXPECT_EQ(sp->GetInstantiationPolicy(), 0);
    EXPECT_FALSE(sp->HasMultipleIDs());
    // Asks the registered service object itself for the pattern interface: both interfaces have to
    // be reachable from the same object.
    InterfacePtr<ITslMgrPatternProvider> provider(sp, IID_ITSLMGRPATTERNPROVIDER);
    ASSERT_TRUE(provider);
  }
  // Without this count a registry that lacks the linear provider would skip each check in the loop
  // and pass. It also fails when the provider is registered twice.
  EXPECT_EQ(found, 1);
}

// Asks for the list twice and examines the result of the second call, where a list that was
// appended to instead of rebuilt would show 92 names instead of 46.
TEST(LinearProvider, RebuildsOneListInCatalogueOrder) {
  InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
  ASSERT_TRUE(provider);
  std::vector<TslMgrPatternData> const& first = provider->GetPatterns();
  std::vector<TslMgrPatternData> const& second = provider->GetPatterns();
  // Compares addresses, not contents: both calls must return the same vector. A reference kept
  // from an earlier call therefore shows the list as it stands after the latest one, not a
  // snapshot.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(Names(second), kCatalogueKeys);
  // The bare number is a second guard: a key removed from both the provider and the expected list
  // would still leave the two equal, but not 46 long.
  EXPECT_EQ(second.size(), 46u);
  // Each in the catalogue's order of builders, with its modifier in the map.
  std::set<std::string> mapped;
  // Collected into a set, so the comparison below checks that the map order covers the same keys
  // as the catalogue and says nothing of its sequence.
  for (auto const& entry : stvx::kModifierMapOrder) mapped.insert(entry.key);
  EXPECT_EQ(std::set<std::string>(kCatalogueKeys.begin(), kCatalogueKeys.end()), mapped);
}

// Every parameter key of the linear patterns, as stored documents hold them.
std::set<std::string> const kStoredParamKeys = {
    "0xA9B001kchannelcodeParamName", "0xA9B001kdatabartruncatedParamName", "0xA9B001khibccode128ParamName",
    "0xA9B001khibccode39ParamName", "0xA9B001kplanetParamName", "0xA9B001ktelepenParamName",
    "0xA9B00kAlttextOptionName", "0xA9B00kAusPostParamName", "0xA9B00kBarcodeColor", "0xA9B00kBarcodeFont",
    "0xA9B00kBarcodeFontStyle", "0xA9B00kBarcodeFontXJustification", "0xA9B00kBarcodeFontXPosition",
    "0xA9B00kBarcodeFontYJustification", "0xA9B00kBarcodeFontYPosition", "0xA9B00kBarcodeFontsize",
    "0xA9B00kBarcodeHeight", "0xA9B00kBarcodeTopFont", "0xA9B00kBarcodeTopFontStyle", "0xA9B00kBarcodeTopFontposition",
    "0xA9B00kBarcodeTopFontsize", "0xA9B00kBorderOption", "0xA9B00kCheckOffsetOption", "0xA9B00kCode11ParamName",
    "0xA9B00kCode128ParamName", "0xA9B00kCode2Of5ParamName", "0xA9B00kCode32ParamName", "0xA9B00kCode39ParamName",
    "0xA9B00kCode93ParamName", "0xA9B00kCodeGS1_128ParamName", "0xA9B00kCodeGS1_14ParamName", "0xA9B00kDualISBNOption",
    "0xA9B00kEAN13ParamName", "0xA9B00kEAN2ParamName", "0xA9B00kEAN5ParamName", "0xA9B00kEAN8ParamName",
    "0xA9B00kEncodingParamName", "0xA9B00kFIMParamName", "0xA9B00kHideTextLine1Option", "0xA9B00kHidestarsOptionName",
    "0xA9B00kISBNParamName", "0xA9B00kISBNSuffixParamName", "0xA9B00kISSNParamName", "0xA9B00kITF14ParamName",
    "0xA9B00kIdentCodeParamName", "0xA9B00kIncludeCheckDigitTextOption", "0xA9B00kIncludeEnableCheckTextOption",
    "0xA9B00kIncludeTextOption", "0xA9B00kInkSpreadName", "0xA9B00kInterleaved2of5ParamName",
    "0xA9B00kJapanPostParamName", "0xA9B00kKixParamName", "0xA9B00kLeadEANOption", "0xA9B00kLeadUPCOption",
    "0xA9B00kLeitcodeParamName", "0xA9B00kLinkageParamKey", "0xA9B00kMSIParamName", "0xA9B00kNarrowBarWidth",
    "0xA9B00kNumericOption", "0xA9B00kOneCodeParamName", "0xA9B00kPZNParamName", "0xA9B00kParseFNCOption",
    "0xA9B00kPharmaCodeParamName", "0xA9B00kPharmacode2ParamName", "0xA9B00kPlesseyParamName",
    "0xA9B00kPostnetParamName", "0xA9B00kRSS14ParamName", "0xA9B00kRSSLimitedParamName",
    "0xA9B00kRationalizedCodabarParamName", "0xA9B00kRoyalMailParamName", "0xA9B00kSSCC18ParamName",
    "0xA9B00kShortFinderOption", "0xA9B00kSpaceBarWidth", "0xA9B00kStrippableOption", "0xA9B00kTextLine1ParamName",
    "0xA9B00kTextLine2ParamName", "0xA9B00kUPCAParamName", "0xA9B00kUPCEParamName", "0xA9B00kVersionParamKey",
    "0xA9B00kWhitespaceOption", "0xA9B00kWideBarWidth",
};

// Gathers the parameter names of all patterns into one set. A name shared by many patterns counts
// once, so a failure tells which key differs but not which pattern carries it.
TEST(LinearProvider, ParameterKeysAreSpelledAsStoredDocumentsHoldThem) {
  InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
  ASSERT_TRUE(provider);
  std::set<std::string> keys;
  for (TslMgrPatternData const& pattern : provider->GetPatterns())
    for (TslMgrParamInfo const& param : pattern.m_Params) keys.insert(param.GetParamName()->GetUTF8String());
  // Equality works both ways: it fails for a new or respelled key, and also for a listed key that
  // no pattern carries any more.
  EXPECT_EQ(keys, kStoredParamKeys);
}

// Takes the map from one provider, lets that provider go, and compares the map with that of a
// second one before the modifiers are put to use.
TEST(LinearProvider, ModifierMapHoldsOneSharedModifierPerCatalogueKey) {
  // Declared outside the block because its raw modifier pointers are used after the provider that
  // gave them is released.
  std::map<PMString, PatternModifierInterface*> map;
  {
    InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
    map = provider->GetPatternNameModifierMap();
  }
  InterfacePtr<ITslMgrPatternProvider> later = NewProvider();
  // Map equality compares the pointers as well as the keys, so a provider that made modifiers of
  // its own would fail here even with the same keys.
  EXPECT_EQ(later->GetPatternNameModifierMap(), map);

  std::set<std::string> keys;
  std::set<PatternModifierInterface*> modifiers;
  for (auto const& [key, modifier] : map) {
    keys.insert(key.GetUTF8String());
    modifiers.insert(modifier);
  }
  // Every pattern the provider offers is finished by a modifier of the map.
  std::vector<std::string> const offered = Names(later->GetPatterns());
  // Sets on both sides, so a pattern without a modifier and a modifier without a pattern both
  // fail.
  EXPECT_EQ(keys, std::set<std::string>(offered.begin(), offered.end()));
  // The set drops repeated pointers. Its size equals the map's only when no two keys share one
  // modifier.
  EXPECT_EQ(modifiers.size(), map.size());
  EXPECT_EQ(map.size(), 46u);

  // A modifier outlives the provider that handed it out, and refuses a
  // pattern of a key it does not finish.
  for (auto const& [key, modifier] : map) {
    TslMgrPatternData data("translateXplaceholder translateYplaceholder moveto");
    data.SetName(PMString("0xA9B001kNoSuchPatternName"));
    // The modifiers are shared objects that may have been used before, so each is reset ahead of
    // the call.
    modifier->Reset();
    // Any result but success will do, since the test does not fix which error is returned. The key
    // in the message tells which modifier accepted the foreign pattern.
    EXPECT_NE(modifier->ModifyPattern(data, TestFrame()), kSuccess) << key.GetUTF8String();
  }
}

// What every linear pattern keeps: the placeholders name its parameters, the
// font size placeholder names the font size, data first as text, alt text
// second, colour last, parameter n at position n, the data in the file name.
TEST(LinearProvider, EveryPatternKeepsTheTemplateAndParameterConventions) {
  // The checks run over the patterns as the provider offers them, with no value set and no frame
  // linked.
  InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
  for (TslMgrPatternData const& p : provider->GetPatterns()) {
    std::string const name = p.GetName()->GetUTF8String();
    SCOPED_TRACE(name);
    // FIM has no alt text, no text and its letter inside the data text "fim".
    bool const fim = name == stvx::patternkey::kFIM;
    // Stops the test for a shorter list, because parameters 1 and 2 are dereferenced further down
    // without a check of their own.
    ASSERT_GE(p.m_Params.size(), 3u);
    // Numbers start at 1 and the vector at 0, so parameter 3 sits at index 2. Code that reaches a
    // parameter by indexing m_Params with its number less one depends on this.
    for (size_t i = 0; i < p.m_Params.size(); ++i) EXPECT_EQ(p.m_Params[i].GetParamNumber(), int32(i + 1));

    // Matches digits only, so the ~!~w and ~!~h of the bounding box are passed over. The digits
    // are taken greedily: ~!~12 gives 12, not 1 followed by a 2.
    boost::regex const token("~!~([0-9]+)");
    for (boost::sregex_iterator it(p.m_Template.begin(), p.m_Template.end(), token), end; it != end; ++it) {
      int const n = std::stoi((*it)[1]);
      // A placeholder with no parameter of that number would have no value to take its place.
      EXPECT_NE(p.FindParam(n), nullptr) << "placeholder " << n;
      // A numbered placeholder stands as a token: after a blank or "(", before a blank or ")".
      size_t const at = it->position(), after = at + it->length();
      // A value set directly against other text would join it into one PostScript token. The test
      // for a position above 0 comes first, so the character before is not read at the very start
      // of the template.
      EXPECT_TRUE(at > 0 && (p.m_Template[at - 1] == ' ' || p.m_Template[at - 1] == '(' || fim)) << n;
      // The FIM exception covers only the character before; what follows the placeholder is held
      // to the same rule in each pattern.
      EXPECT_TRUE(after < p.m_Template.size() && (p.m_Template[after] == ' ' || p.m_Template[after] == ')')) << n;
    }
    boost::smatch size;
    if (!fim) {
      // The number is read from the template because it may differ between patterns: "/textsize
      // ~!~9 " captures 9, and parameter 9 must then be the font size. The assertion ends the test
      // on no match, as the capture is used next.
      ASSERT_TRUE(boost::regex_search(p.m_Template.str(), size, boost::regex("/textsize ~!~([0-9]+) ")));
      ASSERT_NE(p.FindParam(std::stoi(size[1])), nullptr);
      EXPECT_EQ(*p.FindParam(std::stoi(size[1]))->GetParamName(), PMString(stvx::paramkey::kBarcodeFontSize));
      EXPECT_EQ(p.FindParam(1)->GetParamType(), ITslMgrData::kTextParam);
      EXPECT_EQ(*p.FindParam(2)->GetParamName(), PMString(stvx::paramkey::kAltTextOption));
    }

    // rfind with position 0 can match only at the very start, so this is a prefix test: the result
    // is 0 or npos. The colour line must still hold its placeholder, not a colour.
    EXPECT_EQ(p.m_Template.rfind("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\nkBarcodeColorPlaceholder\n", 0),
              0u);
    // The working text still equals the template, so nothing has been filled in before a caller
    // sets its values.
    EXPECT_EQ(p.m_WorkingText, p.m_Template);
    if (!fim) ExpectBarcodeConventions(p);
  }
}

// Runs the application as a separate process and reads its printed list, so the catalogue is
// checked through the program's own start-up and not through objects made in this test.
TEST(LinearProvider, TheApplicationListsTheLinearCatalogue) {
  // The application inherits the test's fresh cache and configuration folders.
  harness::ProgramResult const run = harness::RunProgram({TESSALY_APP, "patterns"});
  // If the program did not start, its exit code and output would mean nothing, so the test ends
  // here.
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0);
  for (auto const& [key, text] : std::vector<std::pair<char const*, char const*>>{
           {stvx::patternkey::kEAN13, "Barcode EAN-13"},
           {stvx::patternkey::kEAN8, "Barcode EAN-8"},
           {stvx::patternkey::kEAN2, "Barcode EAN-2"},
           {stvx::patternkey::kEAN5, "Barcode EAN-5"},
           {stvx::patternkey::kUPCE, "Barcode UPC-E"},
           {stvx::patternkey::kUPCA, "Barcode UPC-A"}})
    EXPECT_THAT(run.output, ::testing::HasSubstr(std::string(key) + "\t" + text + "\tOrvaneStavix\n"));
  // The whole linear catalogue, each once.
  for (std::string const& key : kCatalogueKeys) {
    // The tab ties the match to a whole key at the end of its column; a longer key that merely
    // begins with this one does not count.
    size_t const at = run.output.find(key + "\t");
    // Has to stop the test: npos + 1 wraps round to 0, and the search for a second copy would
    // start again from the top.
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_EQ(run.output.find(key + "\t", at + 1), std::string::npos) << key;
  }
  // The loop above finds the expected keys but would not notice an extra row under an unknown key.
  // Counting the rows by their last column catches that.
  size_t linear = 0;
  for (size_t at = run.output.find("\tOrvaneStavix\n"); at != std::string::npos;
       at = run.output.find("\tOrvaneStavix\n", at + 1))
    ++linear;
  EXPECT_EQ(linear, 46u);
}

}  // namespace
}  // namespace linear_test
