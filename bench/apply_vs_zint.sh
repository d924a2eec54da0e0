#!/usr/bin/env bash
# The benchmark figures of applying a pattern, in one run on one machine:
#  - EAN-13 apply per frame (median, apply_bench at 200 frames) beside zint
#    (Debian package zint) making one EAN-13 EPS as a separate process
#    (median of as many runs): only their ratio means anything on a busy machine;
#  - apply per frame at 2000 frames beside 200 (the cost per frame stays flat);
#  - memory per frame after 1000 and 2000 undoable applies;
#  - start-up: `tessaly patterns` (every plug-in loaded, the catalogue listed), median of 21 runs.
#
#   bench/apply_vs_zint.sh [BUILD-DIR] [FRAMES]     (defaults: build, 200)
set -euo pipefail
build=${1:-build}
frames=${2:-200}
bin="$build/out/bin"
command -v zint >/dev/null || { echo "apply_vs_zint: needs zint (Debian: sudo apt-get install zint)" >&2; exit 1; }
[ -x "$bin/apply_bench" ] || { echo "apply_vs_zint: build first (no $bin/apply_bench)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TESSALY_CACHE_DIR="$tmp/cache" TESSALY_CONFIG_DIR="$tmp/config"
mkdir -p "$TESSALY_CACHE_DIR" "$TESSALY_CONFIG_DIR"

# Median of microsecond counts.
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
micros() { local t=${1/./}; echo $((10#$t)); }
# "apply (...): median 1.57 ms per frame" -> 1.57
field() { sed -n "s/^$1.*median \([0-9.]*\) ms.*/\1/p"; }

zint_us=()
for ((i = 0; i < frames; i++)); do
  t0=$EPOCHREALTIME
  zint -b EANX -d $((590123412345 + i)) --filetype=EPS -o "$tmp/zint.eps"
  t1=$EPOCHREALTIME
  zint_us+=($(($(micros "$t1") - $(micros "$t0"))))
done
zint_ms=$(awk -v us="$(median "${zint_us[@]}")" 'BEGIN { printf "%.2f", us / 1000 }')

run200=$("$bin/apply_bench" "Barcode EAN-13" "$frames")
run2000=$("$bin/apply_bench" "Barcode EAN-13" 2000)
run1000=$("$bin/apply_bench" "Barcode EAN-13" 1000)
echo "$run200"
apply200=$(field apply <<<"$run200")
apply2000=$(field apply <<<"$run2000")

"$bin/tessaly" patterns >/dev/null  # the first start fills the cache folder
start_us=()
for ((i = 0; i < 21; i++)); do
  t0=$EPOCHREALTIME
  "$bin/tessaly" patterns >/dev/null
  t1=$EPOCHREALTIME
  start_us+=($(($(micros "$t1") - $(micros "$t0"))))
done
start_ms=$(awk -v us="$(median "${start_us[@]}")" 'BEGIN { printf "%.1f", us / 1000 }')

echo
echo "zint -b EANX, one EAN-13 EPS per process: median $zint_ms ms"
awk -v a="$apply200" -v z="$zint_ms" 'BEGIN { printf "EAN-13 apply per frame / zint per symbol: %.2f\n", a / z }'
awk -v a="$apply200" -v b="$apply2000" -v n="$frames" \
  'BEGIN { printf "apply per frame at 2000 frames / at %d: %.2f (%s ms, %s ms)\n", n, b / a, b, a }'
grep "^memory" <<<"$run1000"
grep "^memory" <<<"$run2000"
echo "start-up, tessaly patterns: median $start_ms ms"
