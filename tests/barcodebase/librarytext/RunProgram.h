#pragma once

#include <string>
#include <vector>

namespace barcodelib_test {

struct ProgramResult {
  int exit_code = -1;  // -1 when the program could not be started or was killed
  std::string out;     // standard output
  std::string err;     // standard error
  std::string both() const { return out + err; }
};

// Runs argv[0] (found on PATH) with the given arguments, no shell involved.
ProgramResult RunProgram(const std::vector<std::string>& argv);

}  // namespace barcodelib_test
