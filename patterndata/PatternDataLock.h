#pragma once
// The pattern-data lock: held for the whole writing of one pattern's EPS file.
// Each deliverable that links this library has its own instance.
#include <boost/thread/mutex.hpp>

boost::mutex& PatternDataMutex();
#define ts_PatternData_Mutex PatternDataMutex()
