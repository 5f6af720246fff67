#!/usr/bin/env bash
# Installs what `make assets` models with: Blender (run headless) and numpy for its glTF exporter.
# The build, the game and the tests never need these.
set -euo pipefail

packages=(blender python3-numpy)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-art-deps: missing packages: ${missing[*]}; run 'sudo scripts/install-art-deps.sh' once to install them" >&2
  exit 1
fi

echo "install-art-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-art-deps: done"
