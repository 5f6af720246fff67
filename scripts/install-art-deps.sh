#!/usr/bin/env bash
# Installs what `make assets` models with: Blender (run headless) and numpy for its glTF exporter.
# The build, the game and the tests never need these.
set -euo pipefail

packages=(blender python3-numpy)

who=install-art-deps
source "$(dirname "$0")/apt-install.sh"
