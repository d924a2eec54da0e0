#pragma once
// How the abstract half of a selection suite forwards to the concrete halves
// of the current selection: they are tried from the last to the first.
#include "host/model/ISelection.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/objects/InterfacePtr.h"

// True as soon as one concrete suite answers true.
template <class Suite, class F>
bool16 AnyCSBSupports(F f, const IPMUnknown* asb, PMIID iid = Suite::kDefaultIID) {
  InterfacePtr<ISelectionIntegrator> integrator(asb, IID_ISELECTIONINTEGRATOR);
  if (!integrator) return kFalse;
  auto csbs = integrator->GetConcreteSelections();
  for (auto it = csbs.rbegin(); it != csbs.rend(); ++it) {
    InterfacePtr<Suite> suite(*it, iid);
    if (suite && f(suite.get())) return kTrue;
  }
  return kFalse;
}

// Calls the concrete suites inside one command sequence until one fails; the
// global error code is set to each result. 0 when there is no concrete suite.
template <class Suite, class F>
ErrorCode Process(F f, const IPMUnknown* asb, PMIID iid = Suite::kDefaultIID) {
  InterfacePtr<ISelectionIntegrator> integrator(asb, IID_ISELECTIONINTEGRATOR);
  if (!integrator) return kSuccess;
  std::vector<InterfacePtr<Suite>> suites;
  auto csbs = integrator->GetConcreteSelections();
  for (auto it = csbs.rbegin(); it != csbs.rend(); ++it) {
    InterfacePtr<Suite> suite(*it, iid);
    if (suite) suites.push_back(suite);
  }
  if (suites.empty()) return kSuccess;
  CmdUtils::SequenceContext seq;
  ErrorCode result = kSuccess;
  for (auto& s : suites) {
    result = f(s.get());
    ErrorUtils::PMSetGlobalErrorCode(result);
    if (result != kSuccess) break;
  }
  return result;
}
