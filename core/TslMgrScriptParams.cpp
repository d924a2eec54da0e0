#include "TslMgrScriptParams.h"

#include <memory>

#include "ITslMgrPrivateUtils.h"
#include "host/objects/Utils.h"

namespace mossgate {

ErrorCode ApplyParamsText(PMString const& text, TslMgrPatternData* pattern, short keysGiven, IWorkspace* workspace) {
  Utils<ITslMgrPrivateUtils> priv;
  if (!priv || !pattern) return kFailure;
  PMString const delimiter("~");
  for (int32 i = 1;; ++i) {
    std::unique_ptr<PMString> item(text.GetItem(delimiter, i));
    if (!item) return kSuccess;
    if (ErrorCode r = priv->TokenizePatternParams(item.get(), pattern, keysGiven, workspace); r != kSuccess) return r;
  }
}

}  // namespace mossgate
