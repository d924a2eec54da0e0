// The two-dimensional provider as the core meets it: its services, its
// pattern list, its modifier map, the conventions every pattern keeps, and
// the error messages it registers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/barcodes2d/Catalogue2D.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/ITslMgrErrorMessageProvider.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "tests/barcodes2d/Barcodes2DTest.h"
#include "contracts/PatternModifierInterface.h"
#include "barcodes2d/Stvx2DCatalogue.h"
#include "barcodes2d/Stvx2DID.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostInterfaces.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace barcodes2d_test {
namespace {

// Checks the provider bosses through the host's object model and compares their answers with the
// catalogue keys of the shared test header. NewProvider creates a provider object on each call,
// while ServiceProviders finds the registered ones through the session's registry, so creation and
// registration are tested apart. The tests then go over the message map, the pattern list, the
// modifier map, the templates and the parameter texts. The last test runs the application as a
// program of its own and counts the lines it prints.
InterfacePtr<ITslMgrPatternProvider> NewProvider() {
  // The cast is unchecked: it holds because the interface asked for by its ID is the one named in
  // the cast, so both have to change together.
  return InterfacePtr<ITslMgrPatternProvider>(static_cast<ITslMgrPatternProvider*>(
      CreateObject(kStvx2DPatternProviderBoss, IID_ITSLMGRPATTERNPROVIDER)));
}

// The providers of a service whose boss is of that class.
std::vector<InterfacePtr<IK2ServiceProvider>> ServiceProviders(ServiceID service, ClassID boss) {
  std::vector<InterfacePtr<IK2ServiceProvider>> found;
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  // Without a registry the loop does not run and the list stays empty, so a caller fails at its
  // size check instead of on a null pointer.
  for (int32 i = 0; registry && i < registry->GetServiceProviderCount(service); ++i) {
    InterfacePtr<IK2ServiceProvider> sp(registry->QueryNthServiceProvider(service, i));
    // A service can have providers of other bosses as well, so the class decides. It is read
    // before the move, which hands the pointer over to the list.
    if (sp && GetClass(sp.get()) == boss) found.push_back(std::move(sp));
  }
  return found;
}

TEST(Provider2D, RegistersAsAPatternProviderAndAnErrorMessageProvider) {
  auto patterns = ServiceProviders(kTslMgrPatternProviderService, kStvx2DPatternProviderBoss);
  // Exactly one: none means the boss is not registered, two that it is registered twice. The
  // assertion stops the test before the element is used.
  ASSERT_EQ(patterns.size(), 1u);
  PMString name;
  patterns[0]->GetName(&name);
  EXPECT_EQ(name.GetUTF8String(), "Quiltra Pack Service");
  EXPECT_FALSE(patterns[0]->IsDefaultServiceProvider());
  EXPECT_EQ(patterns[0]->GetInstantiationPolicy(), 0);
  // The pattern interface is queried from the service provider itself, so both have to sit on the
  // same boss.
  EXPECT_TRUE(InterfacePtr<ITslMgrPatternProvider>(patterns[0], IID_ITSLMGRPATTERNPROVIDER));

  auto messages = ServiceProviders(kTslMgrErrorMessageService, kStvx2DErrorMessageProviderBoss);
  ASSERT_EQ(messages.size(), 1u);
  // The string still holds the first provider's name; the comparison below passes only if GetName
  // replaces the text and does not append to it.
  messages[0]->GetName(&name);
  EXPECT_EQ(name.GetUTF8String(), "Tessaly Error Message Provider");
  InterfacePtr<ITslMgrErrorMessageProvider> provider(messages[0], IID_ITSLMGRERRORMESSAGEPROVIDER);
  ASSERT_TRUE(provider);
  std::map<PMString, PMString> const map = provider->GetErrorMessageMap();
  EXPECT_EQ(map.size(), 16u);
  // Asking again must neither add nor lose an entry.
  EXPECT_EQ(provider->GetErrorMessageMap(), map);
  EXPECT_EQ(map.at(PMString("0x145A00kQRCodeParamName")), PMString("0x145A00kQRCodeParamError"));
  // The key of a message does not follow from the key of its parameter: here the two names differ
  // in more than their ending, so the map has to spell out each pair.
  EXPECT_EQ(map.at(PMString("0x145A00kMicroPDFRowsColsParamName")), PMString("0x145A00kInvalPDFRowsColsErrorKey"));
  // Every message has a text, and the core's cache answers with it.
  InterfacePtr<ITslMgrErrorMessageCache> cache(GetExecutionContextSession(), IID_ITSLMGRERRORMESSAGECACHE);
  ASSERT_TRUE(cache);
  for (auto const& [param, message] : map) {
    EXPECT_EQ(cache->GetErrorMessage(param), message) << param.GetUTF8String();
    PMString text(message);
    // Translate works in place and leaves a key without an entry as it is, so a text equal to its
    // key means that the entry is missing. The copy keeps the key for that comparison.
    text.Translate();
    EXPECT_NE(text, message) << message.GetUTF8String();
  }
  // A parameter without a registered message gets an empty string, not its own key.
  EXPECT_EQ(cache->GetErrorMessage(PMString("0x145A00kVersionParamName")), PMString());
}

TEST(Provider2D, RebuildsOneListInCatalogueOrder) {
  InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
  ASSERT_TRUE(provider);
  std::vector<TslMgrPatternData> const& first = provider->GetPatterns();
  std::vector<TslMgrPatternData> const& second = provider->GetPatterns();
  // Equal addresses show that both calls return the same vector. Its names are read after the
  // second call, so a rebuild that appended to the old list would show up as 44 names instead of
  // 22.
  EXPECT_EQ(&first, &second);
  std::vector<std::string> names;
  for (auto const& p : second) names.push_back(p.GetName()->GetUTF8String());
  EXPECT_EQ(names, kCatalogueKeys);
}

TEST(Provider2D, ModifierMapHoldsOneSharedModifierPerKey) {
  // Declared outside the block so that the pointers can be compared and used once the first
  // provider is released.
  std::map<PMString, PatternModifierInterface*> map;
  {
    InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
    map = provider->GetPatternNameModifierMap();
    EXPECT_EQ(provider->GetPatternNameModifierMap(), map);
  }
  // A second provider object adds nothing and hands out the same modifiers,
  // which outlive the provider that handed them out.
  InterfacePtr<ITslMgrPatternProvider> later = NewProvider();
  // Comparing the maps compares the pointers, so an equal but newly made modifier would fail here.
  EXPECT_EQ(later->GetPatternNameModifierMap(), map);
  std::set<std::string> keys;
  // The set drops repeated pointers: 22 left for 22 keys means that no two keys share a modifier.
  std::set<PatternModifierInterface*> modifiers;
  for (auto const& [key, modifier] : map) {
    keys.insert(key.GetUTF8String());
    modifiers.insert(modifier);
  }
  // Every pattern the provider offers is finished by a modifier of the map.
  std::set<std::string> offered;
  for (TslMgrPatternData const& p : later->GetPatterns()) offered.insert(p.GetName()->GetUTF8String());
  EXPECT_EQ(keys, offered);
  EXPECT_EQ(map.size(), 22u);
  EXPECT_EQ(modifiers.size(), 22u);
  EXPECT_EQ(keys, std::set<std::string>(kCatalogueKeys.begin(), kCatalogueKeys.end()));

  TslMgrPatternData unknown("translateXplaceholder translateYplaceholder moveto");
  unknown.SetName(PMString("0x145A001kNoSuchPatternName"));
  std::string const before = unknown.m_WorkingText;
  // The map's first modifier stands for the rest: given a pattern whose name is not in the
  // catalogue, it has to report failure and leave the working text as it was.
  EXPECT_EQ(map.begin()->second->ModifyPattern(unknown, TestFrame()), kFailure);
  EXPECT_EQ(unknown.m_WorkingText, before);
}

// What every pattern keeps: the barcode conventions, and the data written
// only as the hexadecimal string between "<" and ">".
TEST(Provider2D, EveryPatternKeepsTheTemplateAndParameterConventions) {
  InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
  for (TslMgrPatternData const& p : provider->GetPatterns()) {
    SCOPED_TRACE(p.GetName()->GetUTF8String());
    ExpectBarcodeConventions(p);
    size_t const data = p.m_Template.find("~!~1");
    EXPECT_NE(p.m_Template.find(" moveto <~!~1> /opts << "), std::string::npos);
    // The search starts one past the first hit, so a second one fails. It matches by prefix: a
    // placeholder "~!~10" would count as a second "~!~1". If there was no first hit, data + 1
    // wraps to 0 and the whole template is searched again.
    EXPECT_EQ(p.m_Template.find("~!~1", data + 1), std::string::npos);
    EXPECT_EQ(p.m_Template.find("~!~2"), std::string::npos);  // every option goes through the modifier
    // With position 0, rfind can match only at the very start, which makes this a test for the
    // template's prefix.
    EXPECT_EQ(p.m_Template.rfind("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\nkBarcodeColorPlaceholder\n", 0),
              0u);
    EXPECT_NE(p.m_Template.find(" findresource exec "), std::string::npos);
  }
}

// `show` and every message print a parameter by its text: each key of the
// catalogue's patterns has one, and the message keys of their rules too.
TEST(Provider2D, EveryParameterAndRuleKeyHasItsText) {
  InterfacePtr<ITslMgrPatternProvider> provider = NewProvider();
  // Takes the key by reference and translates a copy, since Translate overwrites the string and
  // the key is still needed for the comparison.
  auto expectText = [](PMString const& key) {
    PMString text(key);
    text.Translate();
    EXPECT_NE(text, key) << key.GetUTF8String();
  };
  for (TslMgrPatternData const& p : provider->GetPatterns()) {
    SCOPED_TRACE(p.GetName()->GetUTF8String());
    for (TslMgrParamInfo const& param : p.m_Params) {
      expectText(*param.GetParamName());
      // Only the second half of a rule is a key with a text; the expression is left out.
      for (auto const& [expression, rule] : param.m_Validations) expectText(rule.second);
    }
  }
}

TEST(Provider2D, PDF417AndCodeOneStartAsTheirTablesSay) {
  TslMgrPatternData const pdf = StorePattern(stvx2d::kPDF417);
  ASSERT_EQ(pdf.m_Params.size(), 8u);
  // FindParam takes the parameter's number, counted from 1, not its index in m_Params.
  EXPECT_EQ(*pdf.FindParam(4)->GetCurrentValue(), PMString("1"));
  EXPECT_EQ(pdf.FindParam(4)->m_Min, PMReal(1));
  EXPECT_EQ(pdf.FindParam(4)->m_Max, PMReal(30));
  // An upper limit does not imply a starting value: this parameter starts empty although its
  // maximum is 8.
  EXPECT_TRUE(pdf.FindParam(3)->GetCurrentValue()->IsEmpty());
  EXPECT_EQ(pdf.FindParam(3)->m_Max, PMReal(8));
  EXPECT_TRUE(pdf.FindParam(5)->GetCurrentValue()->IsEmpty());
  EXPECT_EQ(pdf.FindParam(5)->m_Max, PMReal(90));
  // A widget flag of 60 reaches the user interface; the negative ones are none.
  EXPECT_EQ(pdf.FindParam(3)->GetWidgetFlags(), 60);
  EXPECT_EQ(pdf.FindParam(2)->GetWidgetFlags(), -1);

  TslMgrPatternData const codeOne = StorePattern(stvx2d::kCodeOne);
  // Points into codeOne, which therefore has to stay alive to the end of the test.
  TslMgrParamInfo const* version = codeOne.FindParam(2);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetParamType(), ITslMgrData::kChoiceParam);
  EXPECT_TRUE(version->GetCurrentValue()->IsEmpty());
  ASSERT_EQ(version->GetPossibleValues()->size(), 14u);
  EXPECT_TRUE(version->GetPossibleValues()->front().IsEmpty());
  // Each choice is a key whose text is the encoder's name of the version.
  std::vector<std::string> texts;
  // Each choice is copied, so translating it leaves the pattern's own list of keys untouched.
  for (PMString choice : *version->GetPossibleValues()) {
    choice.Translate();
    texts.push_back(choice.GetUTF8String());
  }
  // The order counts too. The empty choice comes first and has to stay empty when translated; the
  // 13 versions after it make up the 14.
  EXPECT_EQ(texts, (std::vector<std::string>{"", "A", "B", "C", "D", "E", "F", "G", "H", "T-16", "T-32", "S-10",
                                             "S-20", "S-30"}));
}

TEST(Provider2D, TheApplicationListsTheTwoDimensionalPatterns) {
  harness::ProgramResult const run = harness::RunProgram({TESSALY_APP, "patterns"});
  // Exit code and output say nothing about a program that never started.
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0);
  int listed = 0;
  // The tab and the line break tie the hit to the last column of a line, so each listed pattern
  // counts once. Stepping on by one keeps find from returning the same hit for ever.
  for (size_t at = 0; (at = run.output.find("\tOrvaneStavix2DModel\n", at)) != std::string::npos; ++at) ++listed;
  EXPECT_EQ(listed, 22);
  for (std::string const& key : kCatalogueKeys)
    EXPECT_THAT(run.output, ::testing::HasSubstr(key + "\tBarcode ")) << key;
  EXPECT_THAT(run.output, ::testing::HasSubstr("0x145A001kQRCodePatternName\tBarcode QR Code\tOrvaneStavix2DModel\n"));
  EXPECT_THAT(run.output, ::testing::HasSubstr(
                              "0x145A001kGS1DataBarStackedPatternName\tBarcode GS1 DataBar Stacked\tOrvaneStavix2DModel\n"));
}

}  // namespace
}  // namespace barcodes2d_test
