// The host's global error state.
#include <gtest/gtest.h>

#include "host/base/ErrorUtils.h"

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

}  // namespace
