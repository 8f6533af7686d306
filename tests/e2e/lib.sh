# Shell functions for driving the help on an X display as a user does:
# start it, find its windows, click at picture coordinates, take screenshots
# and compare them with the embedded pictures. Every step waits on what the X
# server shows, with a deadline; a step that later ones build on ends the run
# at once when it fails (require).

IMPORT=/usr/bin/import
CONVERT=/usr/bin/convert
COMPARE=/usr/bin/compare

. "$(dirname "${BASH_SOURCE[0]}")/places.sh"

failures=0

# How long a step waits for the program's answer to it. Waits end as soon
# as the answer is there; only a failing step waits it out, and on a machine
# loaded far beyond its cores a page switch has been seen to take 5 s.
RESPONSE=15

# The toolkit's double-click time, set in the run's own settings: two presses
# closer than this on one widget are a double click, and a list drops a double
# click whose first press comes this soon after a press on another row.
DOUBLE_CLICK_MS=400

# Runs the calling script "$@" again on an X display of its own, unless it
# already is: other tests move the pointer on the shared display. The server
# picks a free display number itself: xvfb-run -a picks one by the lock files
# it sees, and two runs starting at once can pick the same, leaving one
# program without a display. A server trying a number removes that display's
# socket file before it finds the number taken, and a server that resets
# when its last client leaves then stops answering: -noreset keeps it on its
# other socket.
on_own_display() {
  [ -n "${VYX_E2E_OWN_DISPLAY:-}" ] && return 0
  local dir server number status
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
  server=$!
  trap 'kill "$server" 2>/dev/null && wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
  server_up() { kill -0 "$server" 2>/dev/null && grep -q '^[0-9][0-9]*$' "$dir/display"; }
  server_answers() { read -r number <"$dir/display" && xprop -display ":$number" -root >/dev/null 2>&1; }
  if ! wait_until 30 server_up || ! wait_until 30 server_answers; then
    echo "e2e: FAIL: the X server did not start"
    cat "$dir/server.log"
    exit 1
  fi
  DISPLAY=:$number VYX_E2E_OWN_DISPLAY=1 "$@"
  status=$?
  exit "$status"
}

# Prints the output of every start of the program in this run, and the
# window manager's.
print_logs() {
  local file
  for file in "$SHOTS"/app-*.log "$SHOTS"/wm.log; do
    [ -s "$file" ] || continue
    echo "e2e: --- ${file##*/} (last 100 lines) ---"
    tail -n 100 "$file"
  done
}

# Ends a run whose program is gone: the summary, and its answer.
finish_run() {
  APP_PID=
  if [ "$failures" -eq 0 ]; then
    log "all passed"
    return 0
  fi
  print_logs
  log "$failures failed"
  return 1
}

# Ends the run at once after a failed step that the rest builds on: a
# screenshot, the windows and the program's output, then the summary.
abort_run() {
  "$IMPORT" -window root "$SHOTS/at-failure.png" 2>/dev/null
  [ -n "${APP_PID:-}" ] && log "the program's windows: $(visible_windows | tr '\n' ' ')"
  log "stopping here: the steps after this one build on it"
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  finish_run
  exit 1
}

# Runs a step that later steps build on: the command after the message; when
# it fails, the message is the failure and the run ends. A condition may
# leave what it last saw in SEEN, which the failure then shows.
require() {
  local what=$1; shift
  SEEN=
  "$@" && return 0
  fail "$what${SEEN:+ ($SEEN)}"
  abort_run
}

# At the end of a run: whatever it started and its temporary folder go.
end_processes() {
  local pid
  for pid in "$APP_PID" "$WM_PID" "$BUS_PID"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  rm -rf "$TMP"
}

# Sets up a run: the program $1 and the pictures $2, screenshots and logs
# kept in ./$3, and a temporary working folder, HOME and XDG_CONFIG_HOME.
setup_run() {
  APP=$(realpath "$1")
  RES=$(realpath "$2")
  load_places "$APP"
  SHOTS=$PWD/$3
  rm -rf "$SHOTS" && mkdir -p "$SHOTS"
  TMP=$(mktemp -d)
  APP_PID= WM_PID= BUS_PID= APP_RUNS=0 NEXT_PRESS_US=0 CLICKED_US=0
  trap end_processes EXIT
  export HOME=$TMP/home XDG_CONFIG_HOME=$TMP/config
  WORK=$TMP/work
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/gtk-3.0" "$WORK"
  printf '[Settings]\ngtk-double-click-time=%d\n' "$DOUBLE_CLICK_MS" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
}

log() { echo "e2e: $*"; }
fail() { echo "e2e: FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "e2e: ok: $*"; }

# Microseconds since the epoch, in NOW_US.
now_us() { NOW_US=${EPOCHREALTIME/[.,]/}; }

# Runs a command until it succeeds, for at most $1 seconds (fractions allowed).
wait_until() {
  local whole=${1%%.*} fraction=000
  [[ $1 == *.* ]] && fraction=${1#*.}000
  shift
  now_us
  local end=$((NOW_US + ${whole:-0} * 1000000 + 10#${fraction:0:3} * 1000))
  until "$@"; do
    now_us
    [ "$NOW_US" -ge "$end" ] && return 1
    sleep 0.05
  done
}

# Starts the program in the work folder with any extra arguments; sets APP_PID.
# The output of each start is kept apart, in $SHOTS/app-<n>.log.
start_app() {
  APP_RUNS=$((APP_RUNS + 1))
  APP_LOG=$SHOTS/app-$APP_RUNS.log
  now_us
  APP_STARTED_US=$NOW_US
  (cd "$WORK" && exec "$APP" "$@") >"$APP_LOG" 2>&1 &
  APP_PID=$!
}

# Visible windows of the program, one id a line.
visible_windows() {
  xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null
}


# Sets WX, WY, WW, WH to the geometry of window $1 inside its X border, and
# WB to the border's width. The X server's own answer: under a window manager
# xdotool's is off by the frame the manager puts around the window.
geometry() {
  eval "$(xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { print "WX=" $4 }
    /Absolute upper-left Y:/ { print "WY=" $4 }
    /^ *Width:/ { print "WW=" $2 }
    /^ *Height:/ { print "WH=" $2 }
    /^ *Border width:/ { print "WB=" $3 }')"
}

width_is() { geometry "$1"; SEEN="${WW} px wide"; [ "$WW" -eq "$2" ]; }
window_count_is() { SEEN="$(visible_windows | wc -l) windows"; [ "${SEEN%% *}" -eq "$1" ]; }
one_window() { window_count_is 1; }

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

# Presses and releases button $1 (1 left, 3 right; "double" for a double
# left click) where the pointer is. A press comes no sooner than the
# double-click time after the last one, so that separate clicks stay
# separate; after a double click, twice that, past a triple click.
click_here() {
  now_us
  if [ "$NOW_US" -lt "$NEXT_PRESS_US" ]; then
    local rest=$((NEXT_PRESS_US - NOW_US))
    sleep "$((rest / 1000000)).$(printf '%06d' $((rest % 1000000)))"
  fi
  local spacing=$DOUBLE_CLICK_MS
  case "$1" in
    double) xdotool click --repeat 2 --delay 80 1; spacing=$((2 * DOUBLE_CLICK_MS)) ;;
    *) xdotool click "$1" ;;
  esac
  # xdotool returns once the X server has taken the events: they are older.
  now_us
  CLICKED_US=$NOW_US
  NEXT_PRESS_US=$((NOW_US + (spacing + 50) * 1000))
}

pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ]
}

# Moves the pointer to screen point x y and waits until the X server has it
# there (xdotool's own --sync waits for ever when it is there already).
move_pointer() {
  xdotool mousemove "$1" "$2"
  require "the pointer did not reach $1,$2" wait_until "$RESPONSE" pointer_at "$1" "$2"
}

# Moves the pointer to screen point x y and clicks there (button $3 as
# click_here takes it, default left).
click_at() {
  move_pointer "$1" "$2"
  click_here "${3:-1}"
}

# Clicks (button $3 as click_here takes it, default left) at picture point
# x y of the main frame.
click_picture() {
  geometry "$MAIN"
  click_at "$((WX + $1))" "$((WY + TOP + $2))" "${3:-1}"
}

# Clicks the middle of a catalogue button: x y w h.
click_button() { click_picture "$(($1 + $3 / 2))" "$(($2 + $4 / 2))" "${5:-1}"; }

app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }

# Waits for the program to end; true when it ended with code 0 in time.
ends_cleanly() {
  if ! wait_until "$RESPONSE" app_gone; then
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
# Flushed only, the request can still be lost when the script exits.
d.sync()
PY
}

# Finds the main frame and the height of its menu bar (TOP), from where the
# licence picture stands in it. The bar keeps its height from start to start:
# it is searched for at the first start only, later starts just check it.
# Every later step needs it: a failure ends the run. The deadlines are
# generous, as the start's speed is not under test here: on a machine loaded
# far beyond its cores a start has been seen to take over 10 s, its output
# clean and its window mapped just after.
find_main_frame() {
  local started=$APP_STARTED_US
  require "no window after start-up" wait_until 30 one_window
  MAIN=$(visible_windows)
  now_us
  log "start $APP_RUNS: a window after $(((NOW_US - started) / 1000)) ms"
  # The first paint may come late on a busy machine: look again until it has.
  require "the licence picture is not on the screen" wait_until "$RESPONSE" licence_shown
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

# Sets OX, OY, OW, OH to the outer rectangle of window $1 as the user sees
# it: the frame a window manager put around it (or the window itself) with
# its X border, cut to the frame extents the manager reports plus that
# border. A frame window may hold invisible resize borders, and some
# managers' extents leave out the frame's X border.
outer_rect() {
  local extents left right top bottom x0 y0 x1 y1
  geometry "$(outer_window "$1")"
  x0=$((WX - WB)) y0=$((WY - WB)) x1=$((WX + WW + WB)) y1=$((WY + WH + WB))
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
            sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
  if [ -n "$extents" ]; then
    read -r left right top bottom <<<"$extents"
    local border=$WB
    geometry "$1"
    x0=$((x0 > WX - left - border ? x0 : WX - left - border))
    y0=$((y0 > WY - top - border ? y0 : WY - top - border))
    x1=$((x1 < WX + WW + right + border ? x1 : WX + WW + right + border))
    y1=$((y1 < WY + WH + bottom + border ? y1 : WY + WH + bottom + border))
  fi
  OX=$x0 OY=$y0 OW=$((x1 - x0)) OH=$((y1 - y0))
}

# Starts a session bus of the run's own; sets BUS_ADDRESS and BUS_PID.
start_session_bus() {
  local started
  started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    require "no session bus" false
  { read -r BUS_ADDRESS; read -r BUS_PID; } <<<"$started"
}

# Starts window manager $1 (openbox, metacity, xfwm4, kwin_x11, fluxbox) for
# the rest of the run and waits until it manages the display; "none" starts
# nothing.
start_window_manager() {
  local manager=$1
  [ "$manager" = none ] && return 0
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  case "$manager" in
    # xfwm4 reads its settings over a session bus and quits without one.
    xfwm4) start_session_bus
           DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS NO_AT_BRIDGE=1 xfwm4 --compositor=off >"$SHOTS/wm.log" 2>&1 & ;;
    kwin_x11) QT_QPA_PLATFORM=xcb KWIN_COMPOSE=N kwin_x11 >"$SHOTS/wm.log" 2>&1 & ;;
    *) "$manager" >"$SHOTS/wm.log" 2>&1 & ;;
  esac
  WM_PID=$!
  # Generous: a manager's start under load is not under test.
  require "$manager did not start" wait_until 30 wm_running
}

# "x y" of the outer corner of window $1, frame and X border included.
outer_corner() {
  outer_rect "$1"
  echo "$OX $OY"
}

# A tip window appears with its top-left corner 15 pixels right of and below
# the pointer; sets TIP and TIP_W, TIP_H.
tip_beside_pointer() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  local px=$X py=$Y
  # The tip follows the pointer's last move, which may still be on its way.
  tip_at_pointer() {
    local corner
    SEEN="no tip; pointer at $px,$py"
    TIP=$(other_window "$@") || return 1
    geometry "$TIP"
    TIP_W=$WW TIP_H=$WH
    corner=$(outer_corner "$TIP")
    SEEN="tip ${TIP_W}x${TIP_H}, outer corner at ${corner/ /,}; pointer at $px,$py"
    [ "$corner" = "$((px + 15)) $((py + 15))" ]
  }
  wait_until "$RESPONSE" tip_at_pointer "$@"
}

tip_gone() { ! visible_windows | grep -qx "$TIP"; }

# Clicks the middle of the tip and waits until it has gone.
hide_tip() {
  geometry "$TIP"
  click_at "$((WX + WW / 2))" "$((WY + WH / 2))"
  wait_until "$RESPONSE" tip_gone
}

# The action list's rows, found from the selection: list_shot grabs the
# list's place into file $1; band_settled is true once the selection's band
# is seen twice alike (a finished redraw, not a frame of it) and sets BAND_Y
# and BAND_H, the band's top in the list and its height.
list_shot() {
  geometry "$MAIN"
  place particular/list
  grab "$PW" "$PH" "$((WX + PX))" "$((WY + TOP + PY))" "$1"
}
band_settled() {
  local box
  list_shot "$TMP/list.png"
  box=$("$CONVERT" "$TMP/list.png" -alpha off -fuzz 10% -fill black +opaque "srgb(53,132,228)" -format '%@' info:)
  if [[ "$box" =~ ^[0-9]+x([0-9]+)\+[0-9]+\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -gt 5 ] &&
     [ "$box" = "${LAST_BAND:-}" ]; then
    BAND_H=${BASH_REMATCH[1]} BAND_Y=${BASH_REMATCH[2]}
    return 0
  fi
  LAST_BAND=$box
  return 1
}

# Clicks the first row of the action list and waits until it is selected;
# sets ROW_H and ROW_Y, the rows' height and the first row's top in the list.
measure_rows() {
  place particular/list
  click_picture "$((PX + 50))" "$((PY + 4))"
  LAST_BAND=
  wait_until "$RESPONSE" band_settled || return 1
  ROW_H=$BAND_H ROW_Y=$BAND_Y
}

# Clicks row $1 (0 the first) of the action list, as measure_rows found
# them ("double" as $2 for a double click).
click_row() {
  place particular/list
  click_picture "$((PX + 50))" "$((PY + ROW_Y + $1 * ROW_H + ROW_H / 2))" "${2:-1}"
}

# True when row $1 of the action list is the selected one.
row_selected() {
  band_settled && [ "$BAND_Y" -eq $((ROW_Y + $1 * ROW_H)) ] && return 0
  SEEN="selection band ${LAST_BAND:-none}, the row's band at y $((ROW_Y + $1 * ROW_H))"
  return 1
}
