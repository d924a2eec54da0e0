#include "core/TslMgrScriptColour.h"

#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "patterndata/PostScriptValue.h"
#include "host/model/IDataBase.h"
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

PMString ScriptColourName(PMString const* stored, UID swatch, IDataBase* db, UIDRef const& workspace) {
  Utils<ISwatchUtils> swatches;
  Utils<ITslMgrUtils> utils;
  bool const named = swatches && db && swatch != kInvalidUID && db->IsValidUID(swatch);
  PMString const colour = named && utils ? utils->ConverColorToPostscript(swatch, workspace) : PMString();
  bool const nothingStored = !stored || stored->IsEmpty();
  if (nothingStored) return colour.IsEmpty() ? PMString() : swatches->GetSwatchName(UIDRef(db, swatch));
  // Blanks between and after the tokens do not make another colour.
  std::string a, b;
  if (!colour.IsEmpty() && NormalizedColorText(colour.GetUTF8String(), &a) &&
      NormalizedColorText(stored->GetUTF8String(), &b)) {
    auto trim = [](std::string& t) {
      if (!t.empty() && t.back() == ' ') t.pop_back();
    };
    trim(a);
    trim(b);
    if (a == b) return swatches->GetSwatchName(UIDRef(db, swatch));
  }
  return *stored;
}

}  // namespace mossgate
