#!/usr/bin/env bash
# The benchmark figures of applying a pattern, in one run on one machine:
#  - EAN-13 apply and regenerate per frame (medians, apply_bench at FRAMES
#    frames) beside the interpreter's own time for the same symbol with the
#    library loaded (the floor apply_bench measures in the same run);
#  - zint (Debian package zint) making one EAN-13 EPS, timed two ways:
#    one process per symbol (hyperfine, no shell: that is mostly zint's
#    start-up), and its encoder alone (--batch of 1000 symbols into files on
#    tmpfs, less a batch of one, per symbol);
#  - apply and regenerate per frame at 5000 frames beside FRAMES (flat: the
#    same per frame), memory per further undoable frame (200 -> 2000 frames);
#  - QR Code apply per frame beside its floor;
#  - start-up: `tessaly patterns`, warm (hyperfine).
# Only ratios taken in one run mean anything on a busy machine.
#
#   bench/apply_vs_zint.sh [BUILD-DIR] [FRAMES]     (defaults: build, 200)
set -euo pipefail
build=${1:-build}
frames=${2:-200}
bin="$build/out/bin"
for tool in zint hyperfine python3; do
  command -v "$tool" >/dev/null || { echo "apply_vs_zint: needs $tool (Debian: apt-get install $tool)" >&2; exit 1; }
done
[ -x "$bin/apply_bench" ] || { echo "apply_vs_zint: build first (no $bin/apply_bench)" >&2; exit 1; }

tmp=$(mktemp -d)
shm=$(mktemp -d /dev/shm/apply-vs-zint-XXXXXX)
trap 'rm -rf "$tmp" "$shm"' EXIT
export TESSALY_CACHE_DIR="$tmp/cache" TESSALY_CONFIG_DIR="$tmp/config"
mkdir -p "$TESSALY_CACHE_DIR" "$TESSALY_CONFIG_DIR"

# "apply (...): median 1.57 ms per frame" -> 1.57
field() { sed -n "s/^$1.*median \([0-9.]*\) ms.*/\1/p"; }
# The median of a hyperfine run, in ms.
hyper_ms() {
  local json="$tmp/hyperfine.json"
  hyperfine -N --style none --warmup 3 --runs "$1" --export-json "$json" "${@:2}" >/dev/null 2>&1
  python3 -c 'import json,sys; print("%.3f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' "$json"
}

# As many regenerations at FRAMES as at 5000 frames, over as long a time.
rounds=$(( (5000 + frames - 1) / frames ))
run=$("$bin/apply_bench" "Barcode EAN-13" "$frames" 1 "$rounds")
run5000=$("$bin/apply_bench" "Barcode EAN-13" 5000)
run2000=$("$bin/apply_bench" "Barcode EAN-13" 2000)
runqr=$("$bin/apply_bench" "Barcode QR Code" 100)
echo "$run"
apply=$(field apply <<<"$run")
regen=$(field regenerate <<<"$run")
floor=$(field floor <<<"$run")

zint_process=$(hyper_ms 50 "zint -b EANX -d 590123412345 --filetype=EPS -o $shm/one.eps")
seq 590123412345 590123413344 >"$shm/batch.txt"
head -1 "$shm/batch.txt" >"$shm/single.txt"
zint_batch=$(hyper_ms 20 "zint -b EANX --filetype=EPS --batch -o $shm/~~~~~.eps -i $shm/batch.txt")
zint_single=$(hyper_ms 20 "zint -b EANX --filetype=EPS --batch -o $shm/s~~~~~.eps -i $shm/single.txt")
zint_symbol=$(awk -v b="$zint_batch" -v s="$zint_single" 'BEGIN { printf "%.4f", (b - s) / 999 }')

"$bin/tessaly" patterns >/dev/null  # the first start fills the cache folder
start=$(hyper_ms 30 "$bin/tessaly patterns")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
memory_slope() {
  local m200 m2000
  m200=$(sed -n 's/^memory after.*(peak \([0-9.]*\) MiB).*/\1/p' <<<"$run")
  m2000=$(sed -n 's/^memory after.*(peak \([0-9.]*\) MiB).*/\1/p' <<<"$run2000")
  awk -v a="$m200" -v b="$m2000" -v n="$frames" 'BEGIN { printf "%.1f", (b - a) * 1024 / (2000 - n) }'
}

echo
echo "EAN-13, $frames frames: apply $apply ms, regenerate $regen ms, floor $floor ms per symbol"
echo "  apply / floor:      $(ratio "$apply" "$floor")   (the interpreter's own time for the symbol: our overhead)"
echo "  regenerate / floor: $(ratio "$regen" "$floor")"
echo "zint, one process per symbol: median $zint_process ms   apply / that: $(ratio "$apply" "$zint_process")"
echo "zint --batch, per symbol:     $zint_symbol ms   apply / that: $(ratio "$apply" "$zint_symbol")"
echo "per frame at 5000 frames / at $frames: apply $(ratio "$(field apply <<<"$run5000")" "$apply")," \
  "regenerate $(ratio "$(field regenerate <<<"$run5000")" "$regen")"
echo "memory per further undoable frame ($frames -> 2000 frames): $(memory_slope) KiB"
echo "QR Code: apply $(field apply <<<"$runqr") ms, floor $(field floor <<<"$runqr") ms;" \
  "apply / floor: $(ratio "$(field apply <<<"$runqr")" "$(field floor <<<"$runqr")")"
echo "start-up, tessaly patterns (warm): median $start ms"
