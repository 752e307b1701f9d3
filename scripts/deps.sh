#!/usr/bin/env bash
# Makes sure the Debian packages that the build needs are installed.
# As root it installs what is missing; otherwise it names the missing packages and stops.
set -euo pipefail

packages=(g++ cmake ninja-build pkgconf python3 libboost-dev libtomlplusplus-dev
          nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev binutils
          clang-tidy-14 clang-format-14
          # the checks of scripts/test.sh: the shell scripts, and prlimit for the memory sweep
          shellcheck util-linux
          # the fuzz targets: clang with libFuzzer and the sanitizer runtimes
          clang-14 libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    # python3 may come from elsewhere than Debian; a working interpreter is enough.
    if [ "$p" = python3 ] && command -v python3 >/dev/null 2>&1; then continue; fi
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing Debian packages: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
