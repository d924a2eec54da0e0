#include "core/TslMgrScriptParams.h"

#include <memory>

#include "contracts/ITslMgrPrivateUtils.h"
#include "host/base/StringUtils.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace mossgate {

ErrorCode ApplyParamsText(PMString const& text, TslMgrPatternData* pattern, short keysGiven, IWorkspace* workspace,
                          std::vector<PMString>* refused) {
  Utils<ITslMgrPrivateUtils> priv;
  if (!priv || !pattern) return kFailure;
  PMString const delimiter("~");
  for (int32 i = 1;; ++i) {
    std::unique_ptr<PMString> item(text.GetItem(delimiter, i));
    if (!item) return kSuccess;
    ErrorCode const r = priv->TokenizePatternParams(item.get(), pattern, keysGiven, workspace);
    if (r == kSuccess) continue;
    if (!refused) return r;
    refused->push_back(*item);
  }
}

void WarnRefusedItems(std::vector<PMString> const& refused) {
  if (refused.empty()) return;
  PMString items("", PMString::kNotTranslatable);
  for (PMString const& item : refused) {
    if (!items.IsEmpty()) items.Append("; ");
    items.Append(item);
  }
  PMString message("0xA9B00kTslMgrImportedParamsRefusedWarningKey");
  message.Translate();
  StringUtils::ReplaceStringParameters(&message, items);
  CAlert::WarningAlert(message);
}

}  // namespace mossgate
