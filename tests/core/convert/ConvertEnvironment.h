#pragma once
// The shipped plug-ins, started afresh for each test (the harness's fixture),
// and the ways the tests run the core's conversions and read what they wrote.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/core/convert/OldDocumentWriter.h"
#include "tests/harness/PlugInFixture.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"

namespace convert_test {

using ConvertTest = harness::PlugInTest;

enum class Format { k1_3, k2_0 };

// Runs the core's conversions from `format` on, in order, as the host does when
// it opens a document. False when the record was dropped.
bool RunConversions(ImplementationID impl, Format format, Bytes* record);

// A record as the current readers take it (format 2.1); preset records start with their name.
struct ConvertedParam {
  std::string name, value;
  int32 number = 0, type = 0;
  bool operator==(const ConvertedParam&) const = default;
};
struct Converted {
  int32 major = 0, minor = 0;
  std::string presetName, file, name, templateText, workingText;
  bool linked = false;
  double width = 0, height = 0;
  bool valuesInFileName = false;
  std::vector<int32> fileNameParams;
  std::vector<ConvertedParam> params;
  bool whole = true;  // read to its last byte and no further
  bool operator==(const Converted&) const = default;
};
void PrintTo(const Converted& c, std::ostream* os);
Converted ReadConverted(const Bytes& record, bool preset);

}  // namespace convert_test
