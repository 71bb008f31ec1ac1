#!/usr/bin/env bash
# Sets up the machine, builds the desktop program, creates a demo data tree in
# demo-data/ of the checkout when there is none, names it in TARVIN-Path.cfg of the
# start directory (the checkout) and starts the program there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j 2 --target tarvin-config tarvin-cfg
if [ ! -d demo-data ]; then
  ./build/src/cli/tarvin-cfg init-data-root demo-data
fi
# The first line is a comment; the second names the data root.
printf 'TARVIN data root\r\n%s\r\n' "$PWD/demo-data" > TARVIN-Path.cfg
exec ./build/src/tarvin-config
