# Shared by the walks that drive a program under Xvfb with xdotool: the tool
# check, the X server of the walk, waiting for windows by their exact name, and
# the failure exit that prints the program's log and captures the screen.
# Source it after setting shots (the screens folder), work (the work folder)
# and failure_shot (the name of the failure capture); the program's pid goes
# into rechnung once started, so that the exit ends it with the X server.
#
# Exits 77 when no X server can be started here (the walk is then skipped).

for tool in Xvfb xdotool import; do
  command -v "$tool" > /dev/null 2>&1 || { echo "$tool fehlt"; exit 77; }
done

fail() {
  echo "FEHLER: $*"
  [ -f "$work/rechnung.log" ] && sed -n '1,40p' "$work/rechnung.log"
  import -window root "$shots/$failure_shot.png" 2> /dev/null
  exit 1
}

# The X server picks a free display itself and writes its number once it is
# ready: two walks started at the same moment can never share one display.
rm -f "$work/xvfb.display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/xvfb.display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
rechnung=
trap '[ -n "$rechnung" ] && kill "$rechnung" 2> /dev/null; kill "$xvfb" 2> /dev/null' EXIT
tries=0
number=
until [ -n "$number" ]; do
  tries=$(( tries + 1 ))
  [ $tries -gt 100 ] && { echo "Xvfb startet nicht"; exit 77; }
  kill -0 "$xvfb" 2> /dev/null || { echo "Xvfb startet nicht"; exit 77; }
  sleep 0.1
  number=$(head -n 1 "$work/xvfb.display" 2> /dev/null | tr -dc 0-9)
done
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$shots"

# Waits up to 20 s for a window with that exact name; prints its id.
wait_window() {
  i=0
  while [ $i -lt 100 ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    i=$(( i + 1 ))
    sleep 0.2
  done
  return 1
}
# Waits up to 10 s until no window with that exact name is shown.
gone_window() {
  i=0
  while [ $i -lt 50 ]; do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null)" ] && return 0
    i=$(( i + 1 ))
    sleep 0.2
  done
  return 1
}
# Waits up to 20 s for a shown window with that exact name other than the
# window id given (empty: any); prints its id. Tells a message box that follows
# another of the same name from the one before.
wait_new_window() {
  i=0
  while [ $i -lt 100 ]; do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null); do
      [ "$id" != "$2" ] && { echo "$id"; return 0; }
    done
    i=$(( i + 1 ))
    sleep 0.2
  done
  return 1
}
# Waits up to 10 s until the window of that id is no longer shown.
gone_id() {
  i=0
  while [ $i -lt 50 ]; do
    xdotool search --onlyvisible --name . 2> /dev/null | grep -qx "$1" || return 0
    i=$(( i + 1 ))
    sleep 0.2
  done
  return 1
}
# Waits up to 10 s for process $1 to end; fails naming what ($2) should have ended it.
await_end() {
  i=0
  while kill -0 "$1" 2> /dev/null; do
    i=$(( i + 1 ))
    [ $i -gt 50 ] && fail "$2 beendet das Programm nicht"
    sleep 0.2
  done
}
