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

// What a parameters text says for a colour: the swatch's name where the
// swatch draws the stored colour (or nothing is stored), else the stored
// colour text, so that the text written back changes nothing; the empty text
// (an item that is skipped) when neither says anything.
PMString ScriptColourName(PMString const* stored, UID swatch, IDataBase* db, UIDRef const& workspace);

}  // namespace mossgate
