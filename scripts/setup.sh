#!/usr/bin/env bash
# Installs the Debian packages the build needs and the locales the tests use, quietly when they are all
# present. "desktop" adds what scripts/desktop-walkthrough.sh runs the program with: a virtual screen,
# keys and clicks sent to it, text put on its clipboard, and screen pictures.
set -euo pipefail

# The tests draw and measure text with the two font packages alone (tests/support/fonts.conf), and print
# through a print system of their own with cups-filters' PDF printer, its client pointed there through
# the print system's client library. Two Perl modules of another make check what the GEDCOM import reads:
# the GEDCOM reader, and the MARC-8 reader for ANSEL's letters. The other programs the tests run on what
# the program writes: xmllint (libxml2-utils), Python's CSV reader, pdftoppm and pdftotext (poppler-utils),
# pngcheck and jpeginfo. A test whose program is missing skips, and fails where CI=true
# (tests/support/NeededTools.h).
packages=(cmake ninja-build g++ lld libgtest-dev libbenchmark-dev qt6-base-dev libjpeg62-turbo-dev
          libpng-dev zlib1g-dev libexpat1-dev libxml2-dev ccache clang-format locales fonts-dejavu-core
          fonts-liberation clang libclang-rt-14-dev pngcheck jpeginfo poppler-utils cups-daemon
          cups-filters libcups2-dev libicu-dev libgedcom-perl libmarc-charset-perl libxml2-utils python3)
if [ "${1:-}" = "desktop" ]; then
    packages+=(xvfb xauth xdotool xclip imagemagick)
fi
# Tests read amounts and numbers the way these locales write them.
locales=(en_GB.UTF-8 fr_FR.UTF-8 de_DE.UTF-8)

installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | grep " install ok installed$" || true)
missing=()
for p in "${packages[@]}"; do
    grep -q "^$p " <<<"$installed" || missing+=("$p")
done
installed_locales=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
missing_locales=()
for l in "${locales[@]}"; do
    wanted=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    grep -qx "$wanted" <<<"$installed_locales" || missing_locales+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]} ${missing_locales[*]}" >&2; exit 1; }
    sudo="sudo"
fi
log=$(mktemp -t pellidor-setup.XXXXXX)

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! $sudo apt-get install -y -qq "${missing[@]}" >"$log" 2>&1; then
        $sudo apt-get update -qq >>"$log" 2>&1 || true
        $sudo apt-get install -y -qq "${missing[@]}" >>"$log" 2>&1 || {
            echo "Could not install: ${missing[*]} (see $log)" >&2
            exit 1
        }
    fi
fi

if [ ${#missing_locales[@]} -gt 0 ]; then
    echo "Generating locales: ${missing_locales[*]}"
    for l in "${missing_locales[@]}"; do
        line="$l UTF-8"
        grep -qx "$line" /etc/locale.gen 2>/dev/null || echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null
    done
    $sudo locale-gen >>"$log" 2>&1 || { echo "Could not generate the locales (see $log)" >&2; exit 1; }
fi
rm -f "$log"
