# Starting the persistent wineserver of a prefix and waiting until it
# listens, for scripts/lib/wine-session and tests/e2e/host/run-at-dpi.
# Source it; do not run it.

# wineserver_socket PREFIX: where the wineserver of PREFIX listens. Upstream
# Wine keeps the socket below /tmp/.wine-UID; Debian's Wine below a private
# folder in $TMPDIR that the prefix's file `wineserver` names.
wineserver_socket() {
  local prefix=$1 base dev ino
  base="/tmp/.wine-$(id -u)"
  if [ -f "$prefix/wineserver" ]; then base="${TMPDIR:-/tmp}/$(cat "$prefix/wineserver")"; fi
  read -r dev ino < <(stat -c '%d %i' "$prefix")
  printf '%s/server-%x-%x/socket' "$base" "$dev" "$ino"
}

# start_persistent_wineserver PREFIX: starts the wineserver of PREFIX (the
# WINEPREFIX of the environment) to stay, out of any pipe that the caller
# captures, and returns once its socket is there; fails after 10 s without.
start_persistent_wineserver() {
  setsid wineserver -p </dev/null >/dev/null 2>&1 &
  for _ in $(seq 100); do
    [ -S "$(wineserver_socket "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}
