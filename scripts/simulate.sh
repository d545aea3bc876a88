#!/usr/bin/env bash
# Installs what is missing, builds and starts the device simulator on a fresh
# temporary device. Arguments go to the simulator (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
exec build/default/sim/vellgard-sim "$@"
