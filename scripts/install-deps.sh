#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: asks dpkg first and touches apt only when something is missing.
set -euo pipefail

packages=(
  # toolchain and test tools
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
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

who=install-deps
source "$(dirname "$0")/apt-install.sh"
