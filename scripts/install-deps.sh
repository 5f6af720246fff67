#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: asks dpkg first and touches apt only when something is missing.
set -euo pipefail

packages=(
  # toolchain and test tools
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # window, input, GL context, haptics
  libsdl2-dev libepoxy-dev
  # offscreen rendering through EGL on Mesa
  libegl1 libegl-mesa0 libgl1-mesa-dri libgles2
  # math, physics
  libglm-dev libbullet-dev
  # audio
  libopenal-dev libsndfile1-dev
  # text, images, models
  libstb-dev fonts-dejavu-core libtinygltf-dev
  # the interface's rounded display face and its icons
  fonts-quicksand fonts-font-awesome
  # data, store, HTTP, command line, log
  nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libcli11-dev libspdlog-dev libfmt-dev
)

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
  echo "install-deps: missing packages: ${missing[*]}; run 'sudo scripts/install-deps.sh' once to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
