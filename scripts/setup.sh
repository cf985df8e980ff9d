#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

# libclang-rt-14-dev: the sanitizer and libFuzzer runtimes of clang 14 (scripts/test-sanitized.sh,
# scripts/fuzz.sh); llvm-14: llvm-symbolizer, for sanitizer reports with file and line; lld: links
# Release builds with ThinLTO.
packages=(cmake ninja-build clang lld pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libglm-dev libbullet-dev librecast-dev libclang-rt-14-dev llvm-14
          libsdl2-dev libsdl2-ttf-dev libepoxy-dev fonts-dejavu-core
          xvfb libgl1-mesa-dri libglx-mesa0)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
