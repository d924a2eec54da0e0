#!/usr/bin/env bash
# Sets up what is missing, then builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# TESSALY_WERROR=ON (as CI sets it) turns warnings into errors, also in an existing build.
[ -z "${TESSALY_WERROR:-}" ] || cmake -S . -B build -DTESSALY_WERROR="$TESSALY_WERROR" >/dev/null
cmake --build build -- -j"$(nproc)" | { grep -v -E '^(\[[0-9]+/[0-9]+\]|ninja: no work to do)' || true; }
exit "${PIPESTATUS[0]}"
