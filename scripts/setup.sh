#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (as root), skipping
# what is already there: compilers, CMake, GoogleTest, Google Benchmark, the
# mingw-w64 cross compiler for 32-bit Windows, and 32-bit Wine with Xvfb for
# running the Windows programs and windows.
set -euo pipefail

packages=(cmake make g++ libgtest-dev googletest libbenchmark-dev
          g++-mingw-w64-i686 wine wine32:i386 xvfb xauth imagemagick x11-apps x11-utils fonts-liberation)
# The fuzz preset: clang with libFuzzer and the sanitizer runtimes.
packages+=(clang-14 libclang-rt-14-dev llvm-14)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages: ${missing[*]}; run as root to install them" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
