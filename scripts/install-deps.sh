#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ make binutils ccache pkg-config
          qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
          libgtest-dev libgmock-dev nlohmann-json3-dev libsimdjson-dev libbenchmark-dev libgeos-dev
          clang libclang-rt-14-dev valgrind clang-format clang-tidy python3 git)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
