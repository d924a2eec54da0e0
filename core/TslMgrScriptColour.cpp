#include "TslMgrScriptColour.h"

#include "ITslMgrPrivateUtils.h"
#include "ITslMgrUtils.h"
#include "PostScriptValue.h"
#include "host/model/ISwatch.h"
#include "host/objects/Utils.h"
#include "host/script/ScriptTypes.h"

namespace mossgate {

ErrorCode ScriptColourValue(PMString const& given, IDataBase* db, UIDRef const& workspace, PMString* text,
                            UID* swatch) {
  *swatch = kInvalidUID;
  if (Utils<ITslMgrPrivateUtils> priv; priv && priv->IsUsingOldColorFormat(given)) {
    *text = given;
    text->Append(" setcmykcolor");
    return kSuccess;
  }
  Utils<ISwatchUtils> swatches;
  UID const found = swatches && db ? swatches->FindSwatch(db, given) : kInvalidUID;
  if (found != kInvalidUID) {
    Utils<ITslMgrUtils> utils;
    PMString colour = utils ? utils->ConverColorToPostscript(found, workspace) : PMString();
    if (colour.IsEmpty()) return kInvalidParameterScriptError;  // a swatch of no colour the system writes
    *text = colour;
    *swatch = found;
    return kSuccess;
  }
  if (given.IsEmpty() || !IsSystemColorText(given.GetUTF8String())) return kInvalidParameterScriptError;
  *text = given;
  return kSuccess;
}

}  // namespace mossgate
