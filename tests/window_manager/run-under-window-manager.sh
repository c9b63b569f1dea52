#!/usr/bin/env bash
# Runs a command on a virtual X display managed by a real window manager (openbox), as a player's
# desktop is: windows are placed, activated and given the focus by the window manager, not by Qt.
#   run-under-window-manager.sh COMMAND [ARGUMENT...]
set -euo pipefail
work="$(mktemp -d)"
server=""
manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# The server picks a free display itself and writes its number once it takes connections. A named
# pipe carries it: opened for reading and writing, it neither blocks nor needs /dev/fd.
mkfifo "$work/display"
exec {display_fd}<>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/server.log" 2>&1 &
server=$!
read -r -t 30 -u "$display_fd" number || { cat "$work/server.log" >&2; exit 1; }
export DISPLAY=":$number"

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $work/managing" >"$work/manager.log" 2>&1 &
manager=$!
for _ in $(seq 300); do
  [ -e "$work/managing" ] && break
  sleep 0.1
done
[ -e "$work/managing" ] || { cat "$work/manager.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
