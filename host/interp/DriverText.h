#pragma once
// PostScript text of the interpreter's job loop.
namespace host::interp {
extern const char* const kDriverText;
}
