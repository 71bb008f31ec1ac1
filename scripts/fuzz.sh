#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) with their seed corpus, then runs every target for
# SECONDS (default 15). Fails at the first target that crashes, leaks, takes longer
# than 10 seconds for one input or grows past 1 GB; that input is kept in
# <build>/artifacts/ and is replayed by running the target with the file.
# TARVIN_FUZZ_BUILD names the build folder (default build-fuzz); scripts/test.sh
# shares its sanitizer build this way.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
build=${TARVIN_FUZZ_BUILD:-build-fuzz}

bash scripts/setup.sh
# Debug keeps the Q_ASSERT checks; line tables are all a finding's stack needs.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_CXX_COMPILER=clang++ -DTARVIN_FUZZ=ON
cmake --build "$build" -j 2 --target fuzzers fuzz-seeds

# A target that needs a data tree on disk writes it below this folder, which goes
# also when a finding ends the target; in memory where the machine offers it.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/artifacts"
# A smaller quarantine than the default 256 MB: twice as many inputs a second, and a
# freed block still waits for 32 MB of later frees before it is used again.
export ASAN_OPTIONS="quarantine_size_mb=32:${ASAN_OPTIONS:-}"
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/corpus/${name#fuzz_}"
  seeds="$build/fuzz/seeds/${name#fuzz_}"
  log="$scratch/$name.log"
  mkdir -p "$corpus" "$seeds"
  echo "== $name: $seconds s"
  if ! TMPDIR="$scratch" nice -n 10 "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$corpus" "$seeds" >"$log" 2>&1; then
    cat "$log"
    echo "$name: the finding above; its input is in $build/artifacts/" >&2
    exit 1
  fi
  grep -E '^(INFO: seed corpus|Done|stat::(number_of_executed_units|peak_rss_mb))' "$log"
done
