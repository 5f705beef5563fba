#!/usr/bin/env bash
# Installs the Debian packages the build needs, quietly when they are all present.
set -euo pipefail

packages=(cmake ninja-build g++ lld libgtest-dev libbenchmark-dev qt6-base-dev libjpeg62-turbo-dev
          libpng-dev zlib1g-dev libexpat1-dev ccache fonts-dejavu-core fonts-liberation)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y -qq "${missing[@]}" >/tmp/pellidor-apt.log 2>&1; then
    $sudo apt-get update -qq >>/tmp/pellidor-apt.log 2>&1 || true
    $sudo apt-get install -y -qq "${missing[@]}" >>/tmp/pellidor-apt.log 2>&1 || {
        echo "Could not install: ${missing[*]} (see /tmp/pellidor-apt.log)" >&2
        exit 1
    }
fi
