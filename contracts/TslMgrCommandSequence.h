#pragma once
// The one way a plug-in ends a command sequence with the result of its steps.
// A failure is set as the host's global error code before the end, so the
// host drops the whole sequence and the document keeps what it had.
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"

enum class TslMgrAfterSequence {
  kKeepError,   // the failure stays set for the caller's caller
  kClearError,  // cleared once the sequence is dropped, so later commands run
};

// The steps' result, or the end's own failure when the steps succeeded.
[[nodiscard]] inline ErrorCode TslMgrEndSequence(ICommandSequence* seq, ErrorCode result,
                                                 TslMgrAfterSequence after) {
  if (result != kSuccess) ErrorUtils::PMSetGlobalErrorCode(result);
  ErrorCode const ended = CmdUtils::EndCommandSequence(seq);
  if (after == TslMgrAfterSequence::kClearError) ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  return result != kSuccess ? result : ended;
}
