#!/usr/bin/env bash
# Runs the benchmark suite: the scan in memory, then the whole program against cp and cat,
# then relso-scan under load (bench/scan_limits.py; its collection needs the tests built in build/).
# Usage: scripts/bench.sh [--baseline GIT-REF] [options of bench/whole_program.py, e.g. --rounds 3 --big 64 --sparse 0]
# --baseline builds relso as it was at GIT-REF and measures it beside this one.
# It only reports; no time makes it fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
ref=""
if [ "${1:-}" = "--baseline" ]; then
  ref=$2
  shift 2
fi

extra=(libbenchmark-dev time)
command -v python3 >/dev/null || extra+=(python3)
"$root/scripts/deps.sh" "${extra[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRELSO_TESTS=OFF -DRELSO_BENCH=ON >/dev/null
cmake --build "$build" -j2

echo "== scan, one 64,000-byte chunk in memory"
"$build/bench/relso_scan_bench" --benchmark_min_time=0.2 --benchmark_out="$build/scan.json" --benchmark_out_format=json
python3 "$root/bench/scan_summary.py" "$build/scan.json"

baseline=()
if [ -n "$ref" ]; then
  rm -rf "$build/baseline-src"
  mkdir -p "$build/baseline-src"
  git -C "$root" archive "$ref" | tar -x -C "$build/baseline-src"
  cmake -S "$build/baseline-src" -B "$build/baseline" -DCMAKE_BUILD_TYPE=Release -DRELSO_TESTS=OFF >/dev/null
  cmake --build "$build/baseline" -j2 --target relso
  baseline=(--baseline "$build/baseline/relso")
fi

echo
echo "== whole program"
python3 "$root/bench/whole_program.py" "$build/relso" "${baseline[@]}" "$@"

# relso-scan, where it is built; its collection is the test programs of the main build.
programs="$root/build/tests/analyzer/programs"
if [ -x "$build/relso-scan" ] && [ -d "$programs" ]; then
  echo
  echo "== relso-scan under load"
  python3 "$root/bench/scan_limits.py" "$build/relso-scan" "$programs"
fi
