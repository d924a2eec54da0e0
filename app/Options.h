#pragma once
// tessaly options [NAME=on|off]...: lists the barcode options of the
// application defaults, or sets them through the core's change-options
// command and saves the defaults.

namespace tessaly {

int Options(int argc, char** argv);

}  // namespace tessaly
