// Measuring what a pattern draws: a trial rendering with a large box and a
// known origin, measured by the interpreter in one job that is its check as
// well. The final rendering differs from the trial only in its box numbers,
// so the trial's run stands for the final's when that is placed.
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "patterndata/PatternDataLock.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/interp/Interpreter.h"
#include "host/model/UIDRef.h"

namespace {

constexpr double kTrialBox = 1000;
constexpr double kTrialOrigin = 400;
// A box number beyond this is not taken for a harmless one: far out the
// interpreter's device coordinates run out where the trial's did not.
constexpr double kLargestBoxNumber = 100000;

// The placeholders of the box numbers: the symbol's origin (operands of its
// moveto) and the box size (the %%BoundingBox comment).
constexpr std::string_view kBoxPlaceholders[] = {"translateXplaceholder", "translateYplaceholder", "~!~w", "~!~h"};

// Reads a plain decimal number at text[*at]; false when there is none or it is too large.
bool TakeBoxNumber(std::string_view text, size_t* at) {
  size_t end = *at;
  while (end < text.size() && std::string_view("+-.0123456789").find(text[end]) != std::string_view::npos) ++end;
  if (end == *at || end - *at > 32) return false;
  std::string const number(text.substr(*at, end - *at));
  char* stop = nullptr;
  double const value = std::strtod(number.c_str(), &stop);
  if (stop != number.c_str() + number.size() || !std::isfinite(value) || std::fabs(value) > kLargestBoxNumber)
    return false;
  *at = end;
  return true;
}

// Whether eps is shape with a plain number in place of each box placeholder.
bool FillsShape(std::string_view shape, std::string_view eps) {
  size_t i = 0, j = 0;
  while (true) {
    size_t next = std::string_view::npos, length = 0;
    for (std::string_view placeholder : kBoxPlaceholders) {
      size_t const at = shape.find(placeholder, i);
      if (at < next) next = at, length = placeholder.size();
    }
    std::string_view const same = shape.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i);
    if (eps.substr(j, same.size()) != same) return false;
    j += same.size();
    if (next == std::string_view::npos) return j == eps.size();
    if (!TakeBoxNumber(eps, &j)) return false;
    i = next + length;
  }
}

}  // namespace

bool TslMgrPatternData::IsTrialWithOtherBox(std::string const& trial, std::string const& eps) {
  return !trial.empty() && FillsShape(trial, eps);
}

ErrorCode TslMgrPatternData::GetPatternBounds(PMRect* bounds, UIDRef const& item) {
  // A measurement that fails is the caller's to handle (it falls back to the
  // nominal size); it must not leave the host's error state to fail the link.
  GlobalErrorStatePreserver keepErrorState;
  m_MeasuredTrial = SharedText();
  // Whatever happens, the pattern is as it was.
  struct Restore {
    TslMgrPatternData* p;
    SharedText text;
    PMReal w, h;
    ~Restore() {
      p->m_WorkingText = text;
      p->m_Width = w;
      p->m_Height = h;
    }
  } restore{this, m_WorkingText, m_Width, m_Height};

  // The parameters take their values from the item's document.
  if (!item.GetDataBase()) return kFailure;

  // The trial with its box placeholders left in, to tell the final rendering by.
  std::string shape;
  {
    boost::mutex::scoped_lock lock(ts_PatternData_Mutex);
    if (fillPostscript(item, false) != kSuccess) return kFailure;
    shape = m_WorkingText;
    m_WorkingText = restore.text;
  }

  m_Width = kTrialBox;
  m_Height = kTrialBox;
  PMString origin;
  origin.AppendNumber(kTrialOrigin, -1, kFalse, kFalse);
  ReplaceInTemplate("translateXplaceholder", origin, 0);
  ReplaceInTemplate("translateYplaceholder", origin, 0);
  {
    boost::mutex::scoped_lock lock(ts_PatternData_Mutex);
    if (fillPostscript(item, true) != kSuccess) return kFailure;
  }

  std::string const& eps = m_WorkingText;
  PMRect outline;
  bool empty = false;
  if (!host::Interpreter::Instance().MeasureEPS(eps, &outline, &empty) || empty) return kFailure;
  double const below = kTrialBox - kTrialOrigin;
  double const left = double(outline.Left()) - kTrialOrigin;
  *bounds = PMRect(left > 1e-8 ? 0.0 : left, double(outline.Top()) - below, double(outline.Right()) - kTrialOrigin,
                   double(outline.Bottom()) - below);
  if (FillsShape(shape, eps)) m_MeasuredTrial = std::move(shape);
  return kSuccess;
}
