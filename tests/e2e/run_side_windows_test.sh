#!/bin/bash
# The side windows of the main frame and the hints that caption-only windows
# give a window manager, as the X server has them: every time a side window
# is shown it must stand flush against the main frame's outer edges with its
# outer height, window manager frames included.
# Usage: run_side_windows_test.sh <vyxhelp> <resources-dir> openbox|metacity|xfwm4|kwin_x11|fluxbox|none
set -u

. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tip_checks.sh"
on_own_display "$0" "$@"
MODE=$3
setup_run "$1" "$2" "e2e-side-shots-$MODE"

start_window_manager "$MODE"

# The list and the page of its second row, known by their widths: a side
# window's frame or shadow may cover the main frame's edge, so their pictures
# are not compared here.
LIST_WIDTH=495
ACTION_WIDTH=546

# True when side window $2 stands on side $3 (left or right) of the main
# frame $1, flush against its outer edge, with its outer top and height.
flush_beside() {
  outer_rect "$1"; local mx=$OX my=$OY mw=$OW mh=$OH
  outer_rect "$2"
  SEEN="main frame ${mw}x${mh}+${mx}+${my}, side window ${OW}x${OH}+${OX}+${OY}"
  [ "$OY" -eq "$my" ] && [ "$OH" -eq "$mh" ] || return 1
  case "$3" in
    right) [ "$OX" -eq $((mx + mw)) ] ;;
    left) [ $((OX + OW)) -eq "$mx" ] ;;
  esac
}

# A side window is in place within about a second of the page switch that
# showed it; the deadline leaves room for a loaded machine. The time given
# runs from the click to the end of the look that found it in place, a look
# itself taking a fifth of a second or more.
check_beside() {
  local what=$1; shift
  if wait_until 5 flush_beside "$@"; then
    now_us
    pass "$what: flush on the $3, outer height of the main frame (seen $(((NOW_US - CLICKED_US) / 1000)) ms after the click)"
  else
    fail "$what: $SEEN"
  fi
}

# The functions and decorations (Motif hints) of window $1, as two numbers.
motif_hints() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\1 \2 \3/p'
}

# Window $1 lets the window manager offer no close, minimise or maximise
# function and no such button or menu, but a title bar.
caption_only() {
  local flags functions decorations
  read -r flags functions decorations < <(motif_hints "$1")
  [ -n "${flags:-}" ] || return 1
  (( (flags & 1) && !(functions & (0x01 | 0x08 | 0x10 | 0x20)) )) &&
    (( (flags & 2) && (decorations & 0x08) && !(decorations & (0x01 | 0x10 | 0x20 | 0x40)) ))
}

check_caption_only() {
  if caption_only "$2"; then
    pass "$1 asks for a caption only"
  else
    fail "$1 has the hints $(motif_hints "$2")"
  fi
}

start_app
find_main_frame

# The main frame may be closed and minimised, nothing more.
read -r flags functions decorations < <(motif_hints "$MAIN")
(( (flags & 1) && (functions & 0x20) && (functions & 0x08) && !(functions & (0x01 | 0x10)) )) &&
  pass "the main frame offers close and minimise only" || fail "main frame hints $flags $functions $decorations"

click_place license/Accept
require "Accept did not reach the start window" wait_until "$RESPONSE" width_is "$MAIN" 580

# From the start window to the list: the info dialog's first showing.
click_place "main/Particular adjustment mode"
require "particular mode did not show the info dialog" wait_until "$RESPONSE" window_count_is 2
require "particular mode did not show the list" wait_until "$RESPONSE" width_is "$MAIN" "$LIST_WIDTH"
INFO=$(other_window "$MAIN")
check_beside "info dialog, first shown" "$MAIN" "$INFO" right
check_caption_only "the info dialog" "$INFO"
/usr/bin/import -window root "$SHOTS/list-first.png"

# The second row, run with OK: an action page with both side dialogs.
require "a click on the first row of the list selected nothing" measure_rows
log "list rows are ${ROW_H} px high, the first at y ${ROW_Y}"
click_row 1
require "a click on the second row did not select it" wait_until "$RESPONSE" row_selected 1
click_place particular/OK
require "OK on the second row did not show the order dialog" wait_until "$RESPONSE" window_count_is 3
require "OK on the second row did not open its action page" wait_until "$RESPONSE" width_is "$MAIN" "$ACTION_WIDTH"
ORDER=$(other_window "$MAIN" "$INFO")
check_beside "order dialog, first shown" "$MAIN" "$ORDER" left
check_beside "info dialog on an action page" "$MAIN" "$INFO" right
check_caption_only "the order dialog" "$ORDER"
/usr/bin/import -window root "$SHOTS/action.png"

click_place action/Back
require "Back did not hide the order dialog" wait_until "$RESPONSE" window_count_is 2
require "Back did not return to the list" wait_until "$RESPONSE" width_is "$MAIN" "$LIST_WIDTH"
check_beside "info dialog after Back" "$MAIN" "$INFO" right
check_tip_against_side_windows

click_place particular/OK
require "OK did not show the order dialog again" wait_until "$RESPONSE" window_count_is 3
require "OK did not open the action page again" wait_until "$RESPONSE" width_is "$MAIN" "$ACTION_WIDTH"
check_beside "order dialog, shown again" "$MAIN" "$ORDER" left
check_beside "info dialog, shown again" "$MAIN" "$INFO" right

click_place action/Back
require "Back did not hide the order dialog" wait_until "$RESPONSE" window_count_is 2
require "Back did not return to the list" wait_until "$RESPONSE" width_is "$MAIN" "$LIST_WIDTH"
click_place particular/Settings
require "Settings did not show the options window" wait_until "$RESPONSE" window_count_is 3
OPTIONS=$(other_window "$MAIN" "$INFO")
check_caption_only "the options window" "$OPTIONS"
/usr/bin/import -window root "$SHOTS/options.png"

# A close request on a side dialog still ends the help.
close_request "$INFO"
ends_cleanly && pass "a close request on the info dialog ends the program with code 0" ||
  fail "the program did not end cleanly"

finish_run
