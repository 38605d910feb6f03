# Shared by scripts/run and scripts/test. Source it; do not run it.
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${TESSAVOID_BUILD_DIR:-$TOP/build}

# tv_configure ARGS...: configures $BUILD_DIR with the host preset
# (CMakePresets.json: Ninja, Release) and ARGS. A folder that another
# generator configured keeps it, since CMake refuses to change the
# generator of a cache, and removing the cache would drop its settings.
tv_configure() {
  local cached
  cached=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || true)
  if [ -n "$cached" ] && [ "$cached" != Ninja ]; then
    echo "note: $BUILD_DIR is configured for $cached and stays so; remove it (and its" \
         "settings) to build with Ninja, as the host preset does" >&2
    set -- -G "$cached" "$@"
  fi
  cmake --preset host -S "$TOP" -B "$BUILD_DIR" "$@"
}

# Configures and builds everything: the native tests and tools, and the
# Windows program through its external project. The configure output goes
# to configure.log inside the build folder, and to the terminal on failure.
tv_build() {
  mkdir -p "$BUILD_DIR"
  local log="$BUILD_DIR/configure.log"
  tv_configure "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }
  grep '^note:' "$log" >&2 || true
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# tv_local_page_port: the port of the loopback version page that the build
# in $BUILD_DIR checks; fails when it checks another address.
tv_local_page_port() {
  local url port
  url=$(sed -n 's/^TESSAVOID_VERSION_PAGE_URL:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
  port=$(printf '%s' "$url" | sed -n 's|^http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p')
  [ -n "$port" ] || { echo "the build checks $url, not a local page" >&2; return 1; }
  echo "$port"
}
