#!/usr/bin/env bash
# Installs what the browser build needs: Debian's emscripten, the headless Chromium the web tests
# drive, and the libraries that Debian has only as sources for this target (SDL2, Bullet, SQLite,
# libsndfile), built from Debian's source packages with emscripten into a cache outside the
# repository. Nothing is downloaded from anywhere but Debian's archive, and no source is copied
# into the repository.
#
# Idempotent: packages are installed only when missing, each library is built only when its
# stamp in the cache is missing. Installing packages needs root; building the libraries does not.
#
#   SEAMS_WEB_DEPS  where the sources, their builds and the installed libraries go
#                   (default: ${XDG_CACHE_HOME:-$HOME/.cache}/seams-web)
#   JOBS            parallel compile jobs (default 3)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
deps="${SEAMS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/seams-web}"
jobs="${JOBS:-3}"

# apt-get source needs deb-src entries: mirror the archive's own entries once.
srcfile=/etc/apt/sources.list.d/seams-deb-src.sources
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-web-deps: no deb-src entries; run 'sudo scripts/install-web-deps.sh' once" >&2
    exit 1
  fi
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$srcfile"
  echo "install-web-deps: added $srcfile"
  apt-get update -qq
fi

packages=(
  # the compiler and the tools the library builds use (tcl makes SQLite's one-file source)
  emscripten cmake ninja-build make gcc tcl dpkg-dev python3
  # the page's sounds are packed as ADPCM and its fonts cut down (tools/web_package.py)
  sox python3-fonttools
  # headless browser for the web tests
  chromium
)
who=install-web-deps
source "$here/apt-install.sh"

# Debian's emscripten ships a frozen cache; the project's builds get their own configuration with
# an unfrozen cache under build/, where emcc builds the system libraries it needs on first use.
source "$here/web-env.sh"

mkdir -p "$deps/src" "$deps/build" "$deps/prefix/lib" "$deps/prefix/include" "$deps/logs"
log() { echo "install-web-deps: $*" >&2; }

# The source package's directory, fetched with apt-get source on first use.
source_dir() {
  local pkg="$1" pattern="$2" dir
  dir=$(ls -d "$deps/src/"$pattern 2>/dev/null | head -1 || true)
  if [ -z "$dir" ]; then
    log "fetching the $pkg source package"
    (cd "$deps/src" && apt-get source -qq "$pkg" > "$deps/logs/source-$pkg.log" 2>&1) \
      || { echo "install-web-deps: apt-get source $pkg failed, see $deps/logs/source-$pkg.log" >&2; exit 1; }
    dir=$(ls -d "$deps/src/"$pattern | head -1)
  fi
  echo "$dir"
}

run_logged() {
  local name="$1"; shift
  "$@" > "$deps/logs/$name.log" 2>&1 || { echo "install-web-deps: $name failed, see $deps/logs/$name.log" >&2; exit 1; }
}

# SDL2: window, WebGL context, events, touch, through its emscripten backend. Its configure step
# runs a few hundred checks, each an emcc link: a few minutes, once.
if [ ! -f "$deps/stamp-sdl2" ]; then
  sdl=$(source_dir libsdl2 'libsdl2-*/')
  log "building SDL2 (configure takes a few minutes)"
  run_logged sdl2-configure emcmake cmake -S "$sdl" -B "$deps/build/sdl2" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps/prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
  run_logged sdl2-build cmake --build "$deps/build/sdl2" -j "$jobs"
  run_logged sdl2-install cmake --install "$deps/build/sdl2"
  touch "$deps/stamp-sdl2"
fi

# Bullet: only the four libraries the engine uses.
if [ ! -f "$deps/stamp-bullet" ]; then
  bullet=$(source_dir bullet 'bullet-*/')
  log "building Bullet"
  run_logged bullet-configure emcmake cmake -S "$bullet" -B "$deps/build/bullet" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps/prefix" -DBUILD_SHARED_LIBS=OFF \
    -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_EGL=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DUSE_GLUT=OFF -DINSTALL_CMAKE_FILES=OFF -DINSTALL_LIBS=ON
  run_logged bullet-build cmake --build "$deps/build/bullet" -j "$jobs" \
    --target LinearMath BulletCollision BulletDynamics BulletSoftBody
  mkdir -p "$deps/prefix/include/bullet"
  for d in LinearMath BulletCollision BulletDynamics BulletSoftBody; do
    cp "$deps/build/bullet/src/$d/lib$d.a" "$deps/prefix/lib/"
  done
  # The headers as the engine includes them (<btBulletDynamicsCommon.h>, <BulletSoftBody/...>).
  (cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$deps/prefix/include/bullet/" \;)
  touch "$deps/stamp-bullet"
fi

# SQLite: the source package has no one-file source; its native configure makes it. Its files
# live in the page's memory, where a sync has nothing to do (and in this build could not wait for
# one): the store writes the files to IndexedDB itself after every commit.
if [ ! -f "$deps/stamp-sqlite-nosync" ]; then
  sqlite=$(source_dir sqlite3 'sqlite3-*/')
  log "building SQLite"
  mkdir -p "$deps/build/sqlite"
  run_logged sqlite-configure bash -c "cd '$deps/build/sqlite' && '$sqlite/configure'"
  run_logged sqlite-amalgamation make -C "$deps/build/sqlite" sqlite3.c
  run_logged sqlite-compile emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_NO_SYNC \
    -c "$deps/build/sqlite/sqlite3.c" -o "$deps/build/sqlite/sqlite3.o"
  run_logged sqlite-archive emar rcs "$deps/prefix/lib/libsqlite3.a" "$deps/build/sqlite/sqlite3.o"
  cp "$deps/build/sqlite/sqlite3.h" "$deps/prefix/include/"
  touch "$deps/stamp-sqlite-nosync"
fi

# libsndfile: reads the game's WAV clips; no external codecs (the game ships WAV only).
if [ ! -f "$deps/stamp-sndfile" ]; then
  sndfile=$(source_dir libsndfile 'libsndfile-*/')
  log "building libsndfile"
  run_logged sndfile-configure emcmake cmake -S "$sndfile" -B "$deps/build/sndfile" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps/prefix" -DBUILD_SHARED_LIBS=OFF \
    -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DBUILD_REGTEST=OFF -DINSTALL_MANPAGES=OFF \
    -DENABLE_PACKAGE_CONFIG=OFF
  run_logged sndfile-build cmake --build "$deps/build/sndfile" -j "$jobs"
  run_logged sndfile-install cmake --install "$deps/build/sndfile"
  touch "$deps/stamp-sndfile"
fi

log "web libraries ready in $deps/prefix"
