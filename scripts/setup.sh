#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (as root), skipping
# what is already there: compilers, CMake, GoogleTest, Google Benchmark, stb's
# header-only image writer (qvcheck's maps, both targets), the mingw-w64 cross
# compilers for 32-bit and 64-bit Windows, clang and lld for the builds with
# Microsoft's C++ interface, Embree 3 (the benchmarks' reference), clang's libFuzzer and sanitizer runtimes for the fuzz
# preset, 32-bit and 64-bit Wine with Xvfb for running the Windows programs and
# windows, and Info-ZIP's zip for the release archives. Then unpacks Wine's
# Windows and C runtime headers and import libraries (libwine-dev, downloaded, not
# installed) into build/wine-sdk (i386) and build/wine-sdk64 (amd64), where those
# builds take them from.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/logs
log=build/logs/setup.log

packages=(cmake make g++ libgtest-dev googletest libbenchmark-dev libstb-dev
          g++-mingw-w64-i686 clang lld llvm
          wine wine32:i386 xvfb xauth imagemagick x11-apps x11-utils fonts-liberation zip)
# 64-bit Windows: mingw-w64 for x86_64 (the -posix compilers) and 64-bit Wine.
packages+=(g++-mingw-w64-x86-64-posix wine64)
# The fuzz preset: clang with libFuzzer and the sanitizer runtimes.
packages+=(clang-14 libclang-rt-14-dev llvm-14)
# The benchmarks' reference: Embree 3, a general ray-tracing kernel the benchmark
# program measures the engine against (never linked into the engine).
packages+=(libembree-dev)
sdk=build/wine-sdk
sdk64=build/wine-sdk64

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ -f "$sdk/.ready" ] && [ -f "$sdk64/.ready" ] && exit 0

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

# unpack_sdk ARCH DIR: libwine-dev of that architecture, unpacked into DIR.
unpack_sdk() {
  local arch=$1 dir=$2
  [ -f "$dir/.ready" ] && return 0
  echo "setup: unpacking Wine's Windows headers and import libraries (libwine-dev:$arch) into $dir"
  local download unpack_start=$SECONDS
  download=$(mktemp -d)
  chmod a+rwx "$download"  # apt downloads as its own user
  # The package lists may not know the i386 package yet on a machine set up by hand.
  (cd "$download" && apt-get download "libwine-dev:$arch") >>"$log" 2>&1 ||
    { apt-get update -qq >>"$log" 2>&1 && (cd "$download" && apt-get download "libwine-dev:$arch") >>"$log" 2>&1; } ||
    { rm -rf "$download"; fail "apt-get download libwine-dev:$arch"; }
  rm -rf "$dir"
  dpkg-deb -x "$download"/libwine-dev_*.deb "$dir" >>"$log" 2>&1 || { rm -rf "$download"; fail "dpkg-deb -x"; }
  rm -rf "$download"
  touch "$dir/.ready"
  echo "setup: unpacked libwine-dev:$arch in $((SECONDS - unpack_start)) s"
}
unpack_sdk i386 "$sdk"
unpack_sdk amd64 "$sdk64"
echo "setup: done in $((SECONDS - start)) s"
