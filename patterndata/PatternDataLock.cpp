#include "PatternDataLock.h"

boost::mutex& PatternDataMutex() {
  static boost::mutex m;
  return m;
}
