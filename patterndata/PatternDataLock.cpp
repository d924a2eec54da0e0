#include "patterndata/PatternDataLock.h"

namespace {
// Created when the deliverable loads (a failure raises boost::thread_resource_error
// then), destroyed when it unloads.
boost::mutex gPatternDataMutex;
}  // namespace

boost::mutex& PatternDataMutex() { return gPatternDataMutex; }
