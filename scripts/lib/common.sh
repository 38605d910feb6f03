# Shared by scripts/run and scripts/test. Source it; do not run it.
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${TESSAVOID_BUILD_DIR:-$TOP/build}

# Configures and builds everything: the native tests and tools, and the
# Windows program through its external project. The configure output goes
# to configure.log inside the build folder, and to the terminal on failure.
tv_build() {
  mkdir -p "$BUILD_DIR"
  local log="$BUILD_DIR/configure.log"
  cmake -S "$TOP" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "$@" >"$log" 2>&1 \
    || { cat "$log" >&2; return 1; }
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}
