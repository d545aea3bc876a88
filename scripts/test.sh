#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (unit tests and the
# simulator's scenario files). Pass "asan" to use the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
scripts/setup.sh
scripts/build.sh "$preset"
ctest --preset "$preset"
