#pragma once
// A colour that a script gives: a swatch name of the database, or one of the
// colour texts the system writes (the old four numbers get "setcmykcolor").
// Anything else would go into the PostScript as code, so it is refused.
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"

namespace mossgate {

// 0 with the colour text and the swatch (kInvalidUID for a colour text);
// kInvalidParameterScriptError for a value in no colour form.
ErrorCode ScriptColourValue(PMString const& given, IDataBase* db, UIDRef const& workspace, PMString* text,
                            UID* swatch);

}  // namespace mossgate
