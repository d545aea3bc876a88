#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the simulator need,
# skipping those already there. Runs apt-get as root (directly or via sudo).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libssl-dev openssl          # AES and digests under the one-shot cipher
  libplist-dev libplist-utils # property lists and keyed archives
  libpng-dev                  # images
  libicu-dev                  # locale-aware string comparison
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev    # fuzz targets: libFuzzer with the sanitizers
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
