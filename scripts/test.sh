#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test. Fails when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# No build type: unoptimised and without debug information, the quickest build of
# all tests (the sanitizer build below keeps the debug checks). clang compiles the
# tests a third faster than gcc, which builds the program in scripts/run.sh.
cmake -S . -B build-test -DCMAKE_CXX_COMPILER=clang++
cmake --build build-test -j 2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j 2 --timeout 600

# The whole suite once more with AddressSanitizer and UndefinedBehaviorSanitizer:
# every finding ends its test with a failure. The same build then runs every fuzz
# target for 15 seconds (one clang build serves both, which keeps CI short).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_CXX_COMPILER=clang++ -DTARVIN_FUZZ=ON
cmake --build build-asan -j 2
ctest --test-dir build-asan --output-on-failure -j 2 --timeout 900
TARVIN_FUZZ_BUILD=build-asan bash scripts/fuzz.sh 15
