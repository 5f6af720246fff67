# Sourced by the web scripts: points emscripten at the project's own configuration and cache under
# build/emscripten/ (Debian's packaged cache is frozen, so emcc could build no library variant
# there). Writes the configuration on first use.
_seams_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export EM_CONFIG="$_seams_repo/build/emscripten/config"
export EM_CACHE="$_seams_repo/build/emscripten/cache"
mkdir -p "$EM_CACHE"
if [ ! -f "$EM_CONFIG" ]; then
  cat > "$EM_CONFIG" <<'CONF'
# Written by scripts/web-env.sh: Debian's emscripten setup with an unfrozen cache (EM_CACHE).
import os, shutil
LLVM_ROOT = os.path.dirname(shutil.which('clang-14') or shutil.which('clang'))
BINARYEN_ROOT = os.path.dirname(os.path.dirname(shutil.which('wasm-opt')))
NODE_JS = shutil.which('node') or shutil.which('nodejs')
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
FROZEN_CACHE = False
# emcc's JavaScript optimizer needs Debian's node-acorn, which a node from elsewhere does not search.
os.environ.setdefault('NODE_PATH', '/usr/share/nodejs')
CONF
fi
