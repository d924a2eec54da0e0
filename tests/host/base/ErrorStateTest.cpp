// The host's global error state.
#include <gtest/gtest.h>

#include "host/base/ErrorUtils.h"
#include "host/base/HostResult.h"

namespace {

TEST(ErrorState, APreserverRestoresTheStateButNotWhyTheLastFailureHappened) {
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  {
    GlobalErrorStatePreserver keep;
    PMString const why("The file cannot be placed: the interpreter ended", PMString::kNotTranslatable);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &why);
    ErrorUtils::PMSetGlobalErrorCode(kFailure);  // a failure without a string keeps the last one
  }
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  EXPECT_TRUE(ErrorUtils::PMGetGlobalErrorString().IsEmpty());
  EXPECT_EQ(ErrorUtils::PMGetLastFailureString().GetUTF8String(), "The file cannot be placed: the interpreter ended");
}

// A failure never reads as success, whatever code it is given, and keeps its
// message and code; a call's code and message become one result.
TEST(ErrorState, AResultKeepsItsCodeAndMessage) {
  HostResult const ok;
  EXPECT_TRUE(ok);
  EXPECT_EQ(ok.Code(), kSuccess);
  EXPECT_TRUE(ok.Text().empty());

  struct Case {
    const char* name;
    HostResult result;
    ErrorCode code;
    std::string text;
  };
  const Case cases[] = {
      {"plain", HostResult::Failure("the disk is full"), kFailure, "the disk is full"},
      {"own_code", HostResult::Failure(std::string("refused"), 7), 7, "refused"},
      {"success_code", HostResult::Failure("no code", kSuccess), kFailure, "no code"},
      {"no_message", HostResult::Failure(PMString()), kFailure, ""},
      {"from_a_code", HostResult::Of(42, PMString("why", PMString::kNotTranslatable)), 42, "why"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.result) << c.name;
    EXPECT_EQ(c.result.Code(), c.code) << c.name;
    EXPECT_EQ(c.result.Text(), c.text) << c.name;
  }
  EXPECT_TRUE(HostResult::Of(kSuccess, PMString("ignored")));
}

}  // namespace
