#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test. Fails when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# One build runs every test: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# so that every finding ends its test with a failure, and with the Q_ASSERT checks.
# The same build then runs every fuzz target for 10 seconds. For quick work without
# the sanitizers see DEVELOPERS.md.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_CXX_COMPILER=clang++ -DTARVIN_FUZZ=ON
cmake --build build-asan -j 2
# The database tests that need a PostgreSQL server get a private one for the run,
# stopped at the end whatever happens; a server that does not start fails the run.
pgdir=$(mktemp -d)
trap 'bash scripts/pgserver.sh stop "$pgdir"; rm -rf "$pgdir"' EXIT
bash scripts/pgserver.sh start "$pgdir"
# shellcheck source=/dev/null
. "$pgdir/env"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j 2 --timeout 900
TARVIN_FUZZ_BUILD=build-asan bash scripts/fuzz.sh 10
