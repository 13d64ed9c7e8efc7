#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (as root), skipping
# what is already there: compilers, CMake, GoogleTest, Google Benchmark, stb's
# header-only image writer (qvcheck's maps, both targets), the mingw-w64 cross
# compiler for 32-bit Windows, clang and lld for the build with Microsoft's C++
# interface, clang's libFuzzer and sanitizer runtimes for the fuzz preset, and
# 32-bit Wine with Xvfb for running the Windows
# programs and windows. Then unpacks Wine's Windows and C runtime headers and
# import libraries (libwine-dev:i386, downloaded, not installed) into
# build/wine-sdk, where that build takes them from.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/logs
log=build/logs/setup.log

packages=(cmake make g++ libgtest-dev googletest libbenchmark-dev libstb-dev
          g++-mingw-w64-i686 clang lld llvm
          wine wine32:i386 xvfb xauth imagemagick x11-apps x11-utils fonts-liberation)
# The fuzz preset: clang with libFuzzer and the sanitizer runtimes.
packages+=(clang-14 libclang-rt-14-dev llvm-14)
sdk=build/wine-sdk

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ -f "$sdk/.ready" ] && exit 0

if [ "$(id -u)" -ne 0 ] && [ ${#missing[@]} -ne 0 ]; then
  echo "setup: missing packages: ${missing[*]}; run as root to install them" >&2
  exit 1
fi

fail() {
  echo "setup: FAILED: $1; the whole output is in $log; its end:" >&2
  tail -n 25 "$log" | sed 's/^/   | /' >&2
  exit 1
}

start=$SECONDS
: >"$log"
if [ ${#missing[@]} -ne 0 ]; then
  echo "setup: installing ${missing[*]} (a few minutes on a new machine; log: $log)"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq >>"$log" 2>&1 || fail "apt-get update"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1 ||
    fail "apt-get install"
  echo "setup: packages installed in $((SECONDS - start)) s"
fi

if [ ! -f "$sdk/.ready" ]; then
  echo "setup: unpacking Wine's Windows headers and import libraries (libwine-dev:i386) into $sdk"
  download=$(mktemp -d)
  chmod a+rwx "$download"  # apt downloads as its own user
  trap 'rm -rf "$download"' EXIT
  # The package lists may not know the i386 package yet on a machine set up by hand.
  (cd "$download" && apt-get download libwine-dev:i386) >>"$log" 2>&1 ||
    { apt-get update -qq >>"$log" 2>&1 && (cd "$download" && apt-get download libwine-dev:i386) >>"$log" 2>&1; } ||
    fail "apt-get download libwine-dev:i386"
  rm -rf "$sdk"
  dpkg-deb -x "$download"/libwine-dev_*.deb "$sdk" >>"$log" 2>&1 || fail "dpkg-deb -x"
  touch "$sdk/.ready"
fi
echo "setup: done in $((SECONDS - start)) s"
