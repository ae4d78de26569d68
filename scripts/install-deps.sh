#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the local database need,
# only those that are missing.
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev qt6-translations-l10n libmariadb-dev mariadb-server
          libgtest-dev googletest libsodium-dev fonts-wqy-microhei unicode-data python3 xvfb xauth libxtst-dev iproute2)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
