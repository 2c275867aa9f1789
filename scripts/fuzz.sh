#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a bounded time, two at a time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [build folder, default build-fuzz]
# A build folder made already (CI's sanitizer build) must be a clang build with
# RELSO_SANITIZE and RELSO_FUZZ on; a new one is made so, without the tests.
# The seeds in fuzz/corpus/<target> are only read; new inputs go to <build>/corpus,
# and an input that fails is kept in <build>/artifacts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$(realpath -m "${2:-$root/build-fuzz}")

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRELSO_SANITIZE=ON -DRELSO_FUZZ=ON -DRELSO_TESTS=OFF >/dev/null
fi
if ! grep -q '^RELSO_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "fuzz.sh: $build is not a build with RELSO_FUZZ=ON" >&2
  exit 2
fi
targets=(mak_reader arguments scan)
# relso-scan's analysis, where its libraries are installed.
grep -q '^RELSO_SCAN_BUILT:INTERNAL=1' "$build/CMakeCache.txt" && targets+=(analysis)
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"

# One target's run; its report goes to its log.
run() {
  local target=$1 work="$build/corpus/$1"
  mkdir -p "$work"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$work" "$root/fuzz/corpus/$target" >"$build/fuzz_$target.log" 2>&1
}

# Two targets at a time, one a core; the reports come in the targets' order.
status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pair=("${targets[@]:i:2}")
  pids=()
  for target in "${pair[@]}"; do
    run "$target" &
    pids+=($!)
  done
  for j in "${!pair[@]}"; do
    target=${pair[j]}
    log="$build/fuzz_$target.log"
    echo "== fuzz_$target, $seconds s"
    if wait "${pids[j]}"; then
      runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
      echo "   clean: ${runs:-?} executions"
    else
      status=1
      echo "   FAILED: see $log and $build/artifacts"
      grep -E 'ERROR|property failed|runtime error|SUMMARY' "$log" | head -5 || true
    fi
  done
done
exit $status
