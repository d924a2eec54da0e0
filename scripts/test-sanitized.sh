#!/usr/bin/env bash
# Builds everything a second time under AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs every test there; any finding fails the test that met it.
# GCC reports false maybe-uninitialized warnings under -fsanitize, so this build keeps
# warnings as warnings (the ordinary build holds them to none).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build-sanitize/build.ninja ] ||
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_SANITIZE=ON >/dev/null
cmake -S . -B build-sanitize -DTESSALY_WERROR=OFF >/dev/null
cmake --build build-sanitize -- -j"$(nproc)" | { grep -v -E '^(\[[0-9]+/[0-9]+\]|ninja: no work to do)' || true; }
cd build-sanitize
export UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1
ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
