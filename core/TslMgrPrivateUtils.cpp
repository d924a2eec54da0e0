// The core's private utilities on the host's utils boss.
#include <boost/regex.hpp>

#include "ITslMgrPrivateUtils.h"
#include "TslMgrPatternData.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

namespace {

// Rules anchor with ^ and $ at the ends of the value only: with Boost's
// default Perl flags they would match at every line break, and a value such
// as "5901234123457\n) ... (" would pass a rule written for thirteen digits.
constexpr boost::regex::flag_type kRuleSyntax = boost::regex::perl | boost::regex::no_mod_m;

class TslMgrPrivateUtils : public CPMUnknown<ITslMgrPrivateUtils> {
 public:
  explicit TslMgrPrivateUtils(IPMUnknown* boss) : CPMUnknown(boss) {}

  bool ValidateInput(TslMgrParamInfo::ValidationMap const& rules, PMString const& value,
                     PMString& message) override {
    std::string const text = value.GetPlatformString();
    for (auto const& [expression, rule] : rules) {
      auto const& [mustMatch, ruleMessage] = rule;
      bool found = false;
      try {
        boost::regex re(expression, kRuleSyntax);
        found = boost::regex_search(text, re);
      } catch (std::exception const&) {
        // A bad expression or a match too complex refuses the value.
        message = ruleMessage;
        return true;
      }
      if (found != mustMatch) {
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

  // --- Not built yet: each returns failure or leaves its argument unchanged. ---
  void ConvertPatternOrParamName(PMString&) override {}
  ErrorCode FindPatternNameStringKey(PMString*) override { return kFailure; }
  ErrorCode FindParamNameStringKey(PMString*, TslMgrPatternData const&) override { return kFailure; }
  ErrorCode TokenizePatternParams(PMString const*, TslMgrPatternData*, short, IWorkspace*) override {
    return kFailure;
  }
  ErrorCode SetPatternsLinkState(UIDList const&, short const&) override { return kFailure; }
  ErrorCode SetAfterDocResponderINXState(short) override { return kFailure; }
  ErrorCode AddAlttextParam(TslMgrPatternData*, int) override { return kFailure; }
  ErrorCode GetDefaultFontAndStyleName(PMString&, PMString&) override { return kFailure; }
};

}  // namespace

REGISTER_PMINTERFACE(TslMgrPrivateUtils, 0xA9B28);
