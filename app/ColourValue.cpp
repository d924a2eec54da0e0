/*
 * Turns what was typed for a colour parameter into the text the pattern takes. A swatch of that
 * name wins over colour text, and out->swatch is set only for a swatch, so callers tell the two
 * apart by comparing it with kInvalidUID.
 */
#include "app/ColourValue.h"

#include "contracts/ITslMgrUtils.h"
#include "patterndata/PostScriptValue.h"
#include "host/model/ISwatch.h"
#include "host/objects/Application.h"

namespace tessaly {

HostResult ParseColourValue(const UIDRef& doc, const std::string& given, const std::string& paramName, ColourValue* out) {
  IDataBase* db = doc.GetDataBase();
  Utils<ISwatchUtils> swatches;
  Utils<ITslMgrUtils> utils;
  PMString const text(given, PMString::kNotTranslatable);
  UID const swatch = swatches && db ? swatches->FindSwatch(db, text) : kInvalidUID;
  if (swatch != kInvalidUID && utils) {
    out->text = utils->ConverColorToPostscript(swatch, doc);
    out->swatch = swatch;
    // The swatch is already stored here, so out counts only when the result is a success.
    if (!out->text.IsEmpty()) return {};
    return HostResult::Failure("the swatch \"" + given + "\" is neither a process CMYK nor a spot colour");
  }
  if (!given.empty() && mossgate::IsSystemColorText(given)) {
    out->text = text;
    return {};
  }
  return HostResult::Failure("\"" + paramName +
                             "\" takes a swatch of the document (for example Black) or colour text such as \"0 0 0 1 setcmykcolor\"");
}

}  // namespace tessaly
