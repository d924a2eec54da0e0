#pragma once
// The one way a plug-in ends a command sequence with the result of its steps.
// A failure is set as the host's global error code before the end, so the
// host drops the whole sequence and the document keeps what it had. The
// failure stays set for the caller's caller; a caller that tells it itself,
// so that later commands run, holds a GlobalErrorStatePreserver from before
// the sequence began.
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"

// The steps' result, or the end's own failure when the steps succeeded.
[[nodiscard]] inline ErrorCode TslMgrEndSequence(ICommandSequence* seq, ErrorCode result) {
  if (result != kSuccess) ErrorUtils::PMSetGlobalErrorCode(result);
  ErrorCode const ended = CmdUtils::EndCommandSequence(seq);
  return result != kSuccess ? result : ended;
}
