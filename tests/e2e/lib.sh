# Shell functions for driving the help on an X display as a user does:
# start it, find its windows, click at picture coordinates, take screenshots
# and compare them with the embedded pictures.

IMPORT=/usr/bin/import
CONVERT=/usr/bin/convert
COMPARE=/usr/bin/compare

. "$(dirname "${BASH_SOURCE[0]}")/places.sh"

failures=0

# Runs the calling script "$@" again on an X display of its own, unless it
# already is: other tests move the pointer on the shared display.
on_own_display() {
  [ -n "${VYX_E2E_OWN_DISPLAY:-}" ] && return 0
  VYX_E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}

# Ends a run whose program is gone: the summary, and its answer.
finish_run() {
  APP_PID=
  [ "$failures" -eq 0 ] && log "all passed" || log "$failures failed"
  [ "$failures" -eq 0 ]
}

# Sets up a run: the program $1 and the pictures $2, screenshots kept in
# ./$3, and a temporary working folder, HOME and XDG_CONFIG_HOME.
setup_run() {
  APP=$(realpath "$1")
  RES=$(realpath "$2")
  load_places "$APP"
  SHOTS=$PWD/$3
  rm -rf "$SHOTS" && mkdir -p "$SHOTS"
  TMP=$(mktemp -d)
  APP_PID=
  trap '[ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null; rm -rf "$TMP"' EXIT
  export HOME=$TMP/home XDG_CONFIG_HOME=$TMP/config
  WORK=$TMP/work
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$WORK"
}

log() { echo "e2e: $*"; }
fail() { echo "e2e: FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "e2e: ok: $*"; }

# Runs a command until it succeeds, for at most $1 seconds.
wait_until() {
  local timeout=$1; shift
  local end=$((SECONDS + timeout))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# Starts the program in the work folder with any extra arguments; sets APP_PID.
start_app() {
  (cd "$WORK" && exec "$APP" "$@") >>"$SHOTS/app.log" 2>&1 &
  APP_PID=$!
}

# Visible windows of the program, one id a line.
visible_windows() {
  xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null
}

one_window() { [ "$(visible_windows | wc -l)" -eq 1 ]; }
window_count_is() { [ "$(visible_windows | wc -l)" -eq "$1" ]; }

# Sets WX, WY, WW, WH to the geometry of window $1.
# The X server's own answer: under a window manager xdotool's is off by the
# frame the manager puts around the window.
geometry() {
  eval "$(xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { print "WX=" $4 }
    /Absolute upper-left Y:/ { print "WY=" $4 }
    /^ *Width:/ { print "WW=" $2 }
    /^ *Height:/ { print "WH=" $2 }')"
}

width_is() { geometry "$1"; [ "$WW" -eq "$2" ]; }

# Grabs rectangle w h x y of the screen into file $5.
grab() {
  "$IMPORT" -window root -crop "${1}x${2}+${3}+${4}" +repage "$5"
}

# Compares two images after painting black the rectangles "x0,y0 x1,y1"
# given after them in both (where live controls cover the picture); true
# when no pixel differs.
same_picture() {
  local a=$1 b=$2; shift 2
  local draw=()
  for r in "$@"; do draw+=(-draw "rectangle $r"); done
  "$CONVERT" "$a" -alpha off -fill black "${draw[@]}" "$TMP/a.png"
  "$CONVERT" "$b" -alpha off -fill black "${draw[@]}" "$TMP/b.png"
  local differ
  differ=$("$COMPARE" -metric AE "$TMP/a.png" "$TMP/b.png" null: 2>&1)
  [ "$differ" = "0" ]
}

picture_size() { "$CONVERT" "$RES/$1.png" -format '%w %h' info:; }

# The main frame's picture area, at the picture offset found at start-up,
# grabbed into $SHOTS/$2.png and compared with picture $1 (masks follow).
picture_shows() {
  local name=$1 shot=$2; shift 2
  local pw ph
  read -r pw ph < <(picture_size "$name")
  geometry "$MAIN"
  grab "$pw" "$ph" "$WX" "$((WY + TOP))" "$SHOTS/$shot.png" &&
    same_picture "$SHOTS/$shot.png" "$RES/$name.png" "$@"
}

# Clicks (button $3, default left; "double" for a double left click) at
# picture point x y of the main frame.
click_picture() {
  geometry "$MAIN"
  xdotool mousemove --sync "$((WX + $1))" "$((WY + TOP + $2))"
  case "${3:-1}" in
    double) xdotool click --repeat 2 --delay 80 1 ;;
    *) xdotool click "${3:-1}" ;;
  esac
}

# Clicks the middle of a catalogue button: x y w h.
click_button() { click_picture "$(($1 + $3 / 2))" "$(($2 + $4 / 2))" "${5:-1}"; }

app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }

# Waits for the program to end; true when it ended with code 0 in time.
ends_cleanly() {
  if ! wait_until 5 app_gone; then
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    return 1
  fi
  wait "$APP_PID"
}

# Sends the window manager's close request (WM_DELETE_WINDOW) to window $1.
close_request() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object('window', int(sys.argv[1]))
protocols = d.intern_atom('WM_PROTOCOLS')
delete = d.intern_atom('WM_DELETE_WINDOW')
event = protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
w.send_event(event, event_mask=X.NoEventMask)
d.flush()
PY
}

# Finds the main frame and the height of its menu bar (TOP), from where the
# licence picture stands in it. The bar keeps its height from start to start:
# it is searched for at the first start only, later starts just check it.
find_main_frame() {
  wait_until 10 one_window || { fail "no window after start-up"; return 1; }
  MAIN=$(visible_windows)
  # The first paint may come late on a busy machine: look again until it has.
  wait_until 10 licence_shown || { fail "the licence picture is not on the screen"; return 1; }
}
licence_shown() {
  local pw ph top=${TOP:-}
  read -r pw ph < <(picture_size license)
  geometry "$MAIN"
  [ -n "$top" ] || top=$(picture_top license "${MASKS_license[@]}") || return 1
  grab "$pw" "$ph" "$WX" "$((WY + top))" "$TMP/probe.png" &&
    same_picture "$TMP/probe.png" "$RES/license.png" "${MASKS_license[@]}" && TOP=$top
}
# The row of the main frame at which picture $1 starts, found in one search
# for its rows above the widgets (masks "x0,y0 x1,y1" follow) in a shot of
# the whole frame.
picture_top() {
  local name=$1 pw ph band mask found; shift
  read -r pw ph < <(picture_size "$name")
  band=$ph
  for mask in "$@"; do
    mask=${mask#*,}
    [ "${mask%% *}" -lt "$band" ] && band=${mask%% *}
  done
  grab "$WW" "$WH" "$WX" "$WY" "$TMP/frame.png" &&
    "$CONVERT" "$RES/$name.png" -alpha off -crop "${pw}x${band}+0+0" +repage "$TMP/band.png" || return 1
  found=$("$COMPARE" -metric AE -subimage-search "$TMP/frame.png" "$TMP/band.png" null: 2>&1)
  [[ "$found" =~ ^0\ @\ 0,([0-9]+)$ ]] && echo "${BASH_REMATCH[1]}"
}

# The window of the program that is not one of the given ones.
other_window() {
  local id
  for id in $(visible_windows); do
    case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
  done
  return 1
}

# Window $1, or the frame a window manager put around it: the child of the
# root it stands in.
outer_window() {
  local window=$1 root parent
  root=$(xwininfo -root | awk '/Window id:/ { print $4; exit }')
  while parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
    window=$parent
  done
  printf '0x%x\n' "$window"
}

# Sets OX, OY, OW, OH to the outer rectangle of window $1: that of the frame
# a window manager put around it, else the window's own.
outer_rect() {
  geometry "$(outer_window "$1")"
  OX=$WX OY=$WY OW=$WW OH=$WH
}

# Starts window manager $1 (openbox, metacity, xfwm4, kwin_x11, fluxbox) for
# the rest of the run and waits until it manages the display; "none" starts
# nothing.
start_window_manager() {
  local manager=$1
  [ "$manager" = none ] && return 0
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  case "$manager" in
    xfwm4) xfwm4 --compositor=off >"$SHOTS/wm.log" 2>&1 & ;;
    kwin_x11) QT_QPA_PLATFORM=xcb KWIN_COMPOSE=N kwin_x11 >"$SHOTS/wm.log" 2>&1 & ;;
    *) "$manager" >"$SHOTS/wm.log" 2>&1 & ;;
  esac
  WM_PID=$!
  trap '[ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null; kill "$WM_PID" 2>/dev/null; rm -rf "$TMP"' EXIT
  wait_until 10 wm_running || { fail "$manager did not start"; exit 1; }
}

# "x y" of the outer corner of window $1, frame included.
outer_corner() {
  xwininfo -id "$(outer_window "$1")" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { print x, $4 }'
}

# A tip window appears with its top-left corner 15 pixels right of and below
# the pointer; sets TIP and TIP_W, TIP_H.
tip_beside_pointer() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  local px=$X py=$Y
  # The tip follows the pointer's last move, which may still be on its way.
  tip_at_pointer() {
    TIP=$(other_window "$@") || return 1
    geometry "$TIP"
    TIP_W=$WW TIP_H=$WH
    [ "$(outer_corner "$TIP")" = "$((px + 15)) $((py + 15))" ]
  }
  wait_until 5 tip_at_pointer "$@"
}

hide_tip() {
  geometry "$TIP"
  xdotool mousemove --sync "$((WX + WW / 2))" "$((WY + WH / 2))" click 1
  wait_until 5 bash -c "! xdotool search --onlyvisible --pid $APP_PID 2>/dev/null | grep -qx $TIP"
}
