/*
 * Counts the bars an EPS strokes by running it with stroke redefined as a counter, and matches a
 * shown error message against the translated text of its key.
 */
#include "tests/linearbarcodes/LinearEnvironment.h"

#include "host/interp/Interpreter.h"

namespace linear_test {

// A procedure named stroke is looked up when it runs, bound or not.
int StrokedBars(std::string const& eps) {
  host::InterpreterResult const run = host::Interpreter::Instance().Run(
      "userdict /bars 0 put /stroke { newpath userdict /bars 2 copy get 1 add put } bind def " +
      host::PostScriptOfEPS(eps) + "\n(BARS=) print userdict /bars get == flush\n");
  size_t const at = run.output.find("BARS=");
  // The number starts five characters on, after "BARS=", and stoi stops at the newline.
  return run.ok && at != std::string::npos ? std::stoi(run.output.substr(at + 5)) : -1;
}

::testing::AssertionResult ShowsTheMessageOf(PMString error, char const* key) {
  PMString expected(key);
  expected.Translate();
  error.Translate();
  std::string const text = expected.GetUTF8String();
  std::string const shown = error.GetUTF8String();
  // Without a ^ in the text, find gives npos and substr keeps both strings whole, so the match is
  // then exact.
  if (shown.substr(0, text.find('^')) == text.substr(0, text.find('^'))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shown \"" << shown << "\", expected \"" << text << "\"";
}

}  // namespace linear_test
