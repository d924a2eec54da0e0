#pragma once
// The core's stored records of formats 1.3 and 2.0 and their rewriting into
// the next format, one record at a time. Each function reads the whole record
// from `in` and writes its new form to `out`; false means the record is
// damaged (a count the remaining bytes cannot hold, a count text that is no
// number, a short read), and `out` must then be thrown away.
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"

namespace mossgate {

// Page-item pattern data, format 1.3 to 2.0: written with data version 2.0.
bool ConvertPageItemFrom1_3(IPMStream* in, IPMStream* out);
// Page-item pattern data, format 2.0 to 2.1: written with data version 2.0.
bool ConvertPageItemFrom2_0(IPMStream* in, IPMStream* out);
// A preset, format 2.0 to 2.1: keeps its data version. `name` receives the
// preset's name as far as it could be read.
bool convert_Presets(IPMStream* in, IPMStream* out, PMString* name);

}  // namespace mossgate
