// The core's private utilities on the host's utils boss.
#include <boost/regex.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "values/TslMgrPatternData.h"
#include "core/TslMgrScriptColour.h"
#include "values/TslMgrWidgetFlags.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICommand.h"
#include "host/commands/ICommandData.h"
#include "host/model/IFontFamily.h"
#include "host/model/IPMFont.h"
#include "host/model/DocSignals.h"
#include "host/model/IDocument.h"
#include "host/model/ISwatch.h"
#include "host/model/ITextAttributes.h"
#include "host/model/UIDRef.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostInterfaces.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

namespace {

// Rules anchor with ^ and $ at the ends of the value only: with Boost's
// default Perl flags they would match at every line break, and a value such
// as "5901234123457\n) ... (" would pass a rule written for thirteen digits.
constexpr boost::regex::flag_type kRuleSyntax = boost::regex::perl | boost::regex::no_mod_m;

// English display name of older releases -> the string key that replaces it.
struct NameKeyEntry {
  const char* english;
  const char* key;
};
constexpr NameKeyEntry kNameKeyTable[] = {
#include "core/TslMgrNameKeyTable.inc"
};

// Compiled rules by their text: every value typed is checked against the
// same few rules, and compiling one costs more than the match. A rule that
// does not compile is kept as null. Bounded, since documents may carry rules
// of their own.
std::shared_ptr<boost::regex const> CompiledRule(std::string const& expression) {
  constexpr size_t kMaxRules = 512;
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_ptr<boost::regex const>> rules;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = rules.find(expression);
  if (it != rules.end()) return it->second;
  std::shared_ptr<boost::regex const> compiled;
  try {
    compiled = std::make_shared<boost::regex const>(expression, kRuleSyntax);
  } catch (std::exception const&) {
  }
  if (rules.size() >= kMaxRules) rules.clear();
  rules.emplace(expression, compiled);
  return compiled;
}

PMString NotTranslatable(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }

class TslMgrPrivateUtils : public CPMUnknown<ITslMgrPrivateUtils> {
 public:
  explicit TslMgrPrivateUtils(IPMUnknown* boss) : CPMUnknown(boss) { initializeNamKeyMap(); }

  void ConvertPatternOrParamName(PMString& name) override {
    auto it = m_NameKeyMap.find(name);
    if (it != m_NameKeyMap.end()) name.SetKey(it->second);
  }

  ErrorCode FindPatternNameStringKey(PMString* name) override {
    if (!name) return kFailure;
    if (!name->HasTranslated()) name->SetTranslated();
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    if (!accessor) return kFailure;
    for (PMString const& key : accessor->GetPatternNames()) {
      PMString text(key);
      text.Translate();
      if (text.IsEqual(*name, true)) {
        *name = key;
        return kSuccess;
      }
    }
    return kTslMgrPatternNameNotFoundError;
  }

  ErrorCode FindParamNameStringKey(PMString* name, TslMgrPatternData const& pattern) override {
    if (!name) return kFailure;
    if (!name->HasTranslated()) name->SetTranslated();
    for (int n = 1; n <= int(pattern.m_Params.size()); ++n) {
      TslMgrParamInfo const* param = pattern.FindParam(n);
      if (!param) return kFailure;
      PMString text(*param->GetParamName());
      text.Translate();
      if (name->IsEqual(text, true)) {
        *name = *param->GetParamName();
        return kSuccess;
      }
    }
    return kFailure;
  }

  ErrorCode TokenizePatternParams(PMString const* text, TslMgrPatternData* pattern, short keysGiven,
                                  IWorkspace* workspace) override {
    ErrorCode result = kSuccess;
    if (!text || !pattern) return result;
    PMString const itemDelimiter("~");
    for (int32 i = 1;; ++i) {
      std::unique_ptr<PMString> item(text->GetItem(itemDelimiter, i));
      if (!item) return result;
      // The value is everything after the first ":" (URLs and times hold more of them).
      std::string const& itemText = item->GetUTF8String();
      size_t const colon = itemText.find(':');
      if (colon == std::string::npos) continue;
      auto name = std::make_unique<PMString>(itemText.substr(0, colon), PMString::kNotTranslatable);
      auto value = std::make_unique<PMString>(itemText.substr(colon + 1), PMString::kNotTranslatable);
      if (name->IsEmpty() || value->IsEmpty()) continue;
      // A name that matches no parameter's text is taken as it stands.
      if (!keysGiven) FindParamNameStringKey(name.get(), *pattern);
      PMString const& key = *name;
      if (!workspace) {
        result = pattern->SetParam(key, *value, nullptr);
        continue;
      }
      TslMgrParamInfo const* param = pattern->FindParam(key);
      if (!param) continue;
      if (param->GetParamType() != ITslMgrData::kColorParam) {
        result = pattern->SetParam(key, *value, nullptr);
        continue;
      }
      result = SetColorBySwatchName(pattern, param->GetParamNumber(), *value, workspace);
    }
  }

  ErrorCode SetAfterDocResponderINXState(short state) override {
    ISession* session = GetExecutionContextSession();
    if (!session) return kFailure;
    InterfacePtr<IK2ServiceRegistry> registry(session, IID_IK2SERVICEREGISTRY);
    if (!registry) return kFailure;
    bool set = false;
    int32 const count = registry->GetServiceProviderCount(kAfterOpenDocSignalResponderService);
    for (int32 n = 0; n < count; ++n) {
      InterfacePtr<IK2ServiceProvider> provider(
          registry->QueryNthServiceProvider(kAfterOpenDocSignalResponderService, n));
      if (!provider) break;
      if (GetClass(provider.get()) != kTslMgrDocResponderServiceBoss) continue;
      if (!SetResponderFlag(provider.get(), state != 0)) break;
      set = true;
    }
    return set ? kSuccess : kFailure;
  }

  ErrorCode AddAlttextParam(TslMgrPatternData* pattern, int number) override {
    if (!pattern) return kSuccess;
    int const maxChars = 500, minChars = 0;
    TslMgrParamInfo param;
    param.Set(PMString("0xA9B00kAlttextOptionName"), ITslMgrData::kTextParam, number, nullptr, nullptr, nullptr,
              nullptr, nullptr, kWidgetFlagsNone, &maxChars, &minChars);
    pattern->AddParam(param);
    return kSuccess;
  }

  bool ValidateInput(TslMgrParamInfo::ValidationMap const& rules, PMString const& value,
                     PMString& message) override {
    std::string const text = value.GetPlatformString();
    for (auto const& [expression, rule] : rules) {
      auto const& [mustMatch, ruleMessage] = rule;
      // A bad expression or a match too complex refuses the value.
      std::shared_ptr<boost::regex const> re = CompiledRule(expression);
      bool refused = !re;
      if (re) {
        try {
          refused = boost::regex_search(text, *re) != mustMatch;
        } catch (std::exception const&) {
          refused = true;
        }
      }
      if (refused) {
        message = ruleMessage;
        return true;
      }
    }
    return false;
  }

  bool IsUsingOldColorFormat(PMString const& value) override {
    static const boost::regex oldFormat("^\\s*\\d+ \\d+ \\d+ \\d+\\s*$", boost::regex::perl);
    try {
      return boost::regex_match(value.GetPlatformString(), oldFormat);
    } catch (std::exception const&) {
      return false;
    }
  }

  ErrorCode SetPatternsLinkState(UIDList const& frames, short const& state) override {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrSetIsLinkedToPatternCmdBoss));
    InterfacePtr<IBoolData> linked(cmd, IID_IBOOLDATA);
    if (!cmd || !linked) return kFailure;
    cmd->SetItemList(frames);
    linked->Set(state != 0);
    return CmdUtils::ProcessCommand(cmd);
  }
  ErrorCode GetDefaultFontAndStyleName(PMString& font, PMString& style) override {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
    if (!workspace) return kFailure;
    InterfacePtr<ITextAttributes> attributes(workspace, IID_ITEXTATTRIBUTES);
    if (!attributes) return kFailure;
    InterfacePtr<ITextAttrUID> family(
        static_cast<ITextAttrUID*>(attributes->QueryByClassID(kTextAttrFontUIDBoss, ITextAttrUID::kDefaultIID)));
    InterfacePtr<ITextAttrFont> styleAttr(
        static_cast<ITextAttrFont*>(attributes->QueryByClassID(kTextAttrFontStyleBoss, ITextAttrFont::kDefaultIID)));
    if (!family || !styleAttr) return kFailure;
    style = styleAttr->GetFontName();
    InterfacePtr<IFontFamily> fontFamily(workspace->GetDataBase(), family->GetUIDData(), IFontFamily::kDefaultIID);
    if (!fontFamily) return kFailure;
    font = fontFamily->GetFamilyName();
    if (font.IsEmpty()) return kFailure;
    if (!style.IsEmpty()) return kSuccess;
    PMReal size = 0.7;
    InterfacePtr<IPMFont> face(fontFamily->QueryFace(PMString(), 0, &size));
    if (!face) return kFailure;
    style = face->GetStyleName();
    return kSuccess;
  }

 private:
  // Each English text keeps the key of its first entry.
  void initializeNamKeyMap() {
    for (NameKeyEntry const& entry : kNameKeyTable)
      m_NameKeyMap.emplace(NotTranslatable(entry.english), PMString(entry.key));
  }

  // A colour value names a swatch of the workspace's database, or is one of
  // the colour texts the system writes (what an ordinary read gives back;
  // the parameter keeps its swatch). Anything else is refused and changes
  // nothing: it would be PostScript of the writer's own.
  static ErrorCode SetColorBySwatchName(TslMgrPatternData* pattern, int32 number, PMString const& given,
                                        IWorkspace* workspace) {
    PMString colour;
    UID swatch = kInvalidUID;
    if (ErrorCode r = mossgate::ScriptColourValue(given, workspace->GetDataBase(), ::GetUIDRef(workspace), &colour,
                                                  &swatch);
        r != kSuccess)
      return r;
    if (ErrorCode r = pattern->SetParam(number, colour, nullptr); r != kSuccess) return r;
    return swatch == kInvalidUID ? kSuccess : pattern->SetParamColor(number, swatch);
  }

  static bool SetResponderFlag(IK2ServiceProvider* provider, bool state) {
    InterfacePtr<IBoolData> flag(provider, IID_IBOOLDATA);
    if (!flag) return false;
    flag->Set(state ? kTrue : kFalse);
    return true;
  }

  std::map<PMString, PMString> m_NameKeyMap;
};

}  // namespace

REGISTER_PMINTERFACE(TslMgrPrivateUtils, kTslMgrPrivateUtilsImpl);
