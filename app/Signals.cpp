#include "app/Signals.h"

#include <pthread.h>
#include <signal.h>

#include <thread>

#include "host/base/CleanUp.h"

namespace tessaly {

namespace {

sigset_t TerminatingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&set, sig);
  return set;
}

}  // namespace

void HandleTerminatingSignals() {
  // The signals wait for one thread of their own, which cleans up outside any
  // signal handler: it may take locks and remove folders. Every thread made
  // later inherits the blocked mask; child processes get a clear one.
  sigset_t const set = TerminatingSignals();
  if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return;
  std::thread([set] {
    int sig = 0;
    while (sigwait(&set, &sig) != 0) {
    }
    host::CleanUpNow();
    // Ended by the signal itself, so the parent sees what ended the run.
    signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
  }).detach();
}

}  // namespace tessaly
