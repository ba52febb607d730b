#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window front end need.
# Safe to run again: it installs only what is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev libcurl4-openssl-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libdeflate-dev
  clang libclang-rt-14-dev clang-format lld
  python3 util-linux mount
  xvfb xdotool
  fonts-noto-mono fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
