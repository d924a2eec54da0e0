#pragma once
// A terminating signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) ends a run cleanly:
// the interpreter is ended, the run's temporary files and folders and its
// locks are removed, and the process ends with the signal's status. Called
// first thing in main, before any thread or child process starts.
namespace tessaly {
void HandleTerminatingSignals();
}  // namespace tessaly
