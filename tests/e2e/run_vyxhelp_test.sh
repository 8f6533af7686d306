#!/bin/bash
# Runs the built help as a user does, on an X display of its own, in a
# temporary working folder with a temporary HOME and XDG_CONFIG_HOME.
# Usage: run_vyxhelp_test.sh <vyxhelp> <resources-dir>
# Screenshots stay in ./e2e-shots.
set -u

. "$(dirname "$0")/lib.sh"
on_own_display "$0" "$@"
setup_run "$1" "$2" e2e-shots

# --- 1: start-up with arguments, the main road through the screens, Quit
log "start-up"
start_app --display=:0 --g-fatal-warnings --help -x unknown
find_main_frame
pass "one window, showing the licence picture pixel for pixel (menu bar $TOP px)"
geometry "$MAIN"
PANEL_H=$((WH - TOP - 471))
[ "$WW" -eq 551 ] && [ "$PANEL_H" -gt 0 ] &&
  pass "client area is the licence picture with the hint panel under it ($PANEL_H px)" ||
  fail "main frame is ${WW}x${WH}"
grab "$WW" "$WH" "$WX" "$WY" "$SHOTS/licence.png"

click_place license/Accept 3
require "no tip beside the pointer after a right click" tip_beside_pointer "$MAIN"
pass "right click on Accept shows the tip beside the pointer"
BUILTIN_TIP="${TIP_W}x${TIP_H}"
grab 551 "$((471 + PANEL_H))" "$(geometry "$MAIN"; echo "$WX")" "$(geometry "$MAIN"; echo $((WY + TOP)))" "$SHOTS/licence-tip.png"
require "tip stays after a click on it" hide_tip

click_place license/Accept
require "Accept did not reach the start window" wait_until "$RESPONSE" width_is "$MAIN" 580
require "Accept did not show the start window's picture" wait_until "$RESPONSE" picture_shows main main-page "${MASKS_main[@]}"
pass "Accept shows the start window"

click_place "main/Particular adjustment mode"
require "particular mode did not resize the main frame for the list" wait_until "$RESPONSE" width_is "$MAIN" 495
require "particular mode did not show the info dialog" wait_until "$RESPONSE" window_count_is 2
require "particular mode did not show the action list" wait_until "$RESPONSE" picture_shows list particular "${MASKS_list[@]}"
INFO=$(other_window "$MAIN")
geometry "$MAIN"; MR=$((WX + WW)); MY=$WY; MH=$WH
geometry "$INFO"
grab "$WW" "$WH" "$WX" "$WY" "$SHOTS/info-dialog.png"
"$CONVERT" "$RES/info_right.png" -crop "${WW}x${WH}+0+0" +repage "$TMP/info.png"
[ "$WX" -eq "$MR" ] && [ "$WY" -eq "$MY" ] && [ "$WH" -eq "$MH" ] &&
  same_picture "$SHOTS/info-dialog.png" "$TMP/info.png" &&
  pass "particular mode shows the action list with the info dialog on the right" ||
  fail "info dialog at ${WX},${WY} ${WW}x${WH}, main frame ends at x ${MR}"
geometry "$MAIN"
grab "$((WW + 157))" "$WH" "$WX" "$WY" "$SHOTS/action-list.png"

# The rows' height from the selection band of the first row; then a double
# click on the second row.
require "selecting the first row changed nothing in the list" measure_rows
log "list rows are ${ROW_H} px high, the first at y ${ROW_Y}"
click_row 1 double
require "double click on the second row did not resize the main frame (rows ${ROW_H} px from y ${ROW_Y})" \
  wait_until "$RESPONSE" width_is "$MAIN" 546
require "double click on the second row did not show the order dialog" wait_until "$RESPONSE" window_count_is 3
require "double click on the second row did not show its action page" \
  wait_until "$RESPONSE" picture_shows action_eeprom_datacopy action-page "${MASKS_action_eeprom_datacopy[@]}"
pass "a double click on an action row opens its page with both side dialogs"

ORDER=$(other_window "$MAIN" "$INFO")
click_place action/Back 3
require "no tip on the Back button" tip_beside_pointer "$MAIN" "$INFO" "$ORDER"
geometry "$ORDER"; LEFT=$WX
geometry "$MAIN"
grab "$((WW + 157 + 131))" "$WH" "$LEFT" "$WY" "$SHOTS/action-page-tip.png"
require "the tip on the Back button stays after a click on it" hide_tip

click_place action/Back
require "Back did not resize the main frame for the list" wait_until "$RESPONSE" width_is "$MAIN" 495
require "Back did not hide the order dialog" wait_until "$RESPONSE" window_count_is 2
require "Back did not return to the list" wait_until "$RESPONSE" picture_shows list back-to-list "${MASKS_list[@]}"
pass "Back returns to the action list; the order dialog goes"

click_place particular/Previous
require "Previous did not resize the main frame for the start window" wait_until "$RESPONSE" width_is "$MAIN" 580
require "Previous did not hide the info dialog" wait_until "$RESPONSE" window_count_is 1
click_place main/Select
require "Select did not show the options window" wait_until "$RESPONSE" window_count_is 2
OPTIONS=$(other_window "$MAIN")
geometry "$OPTIONS"
grab "$WW" "$WH" "$WX" "$WY" "$SHOTS/options.png"
[ "$WW" -eq 580 ] && [ "$WH" -eq 276 ] && same_picture "$SHOTS/options.png" "$RES/options.png" "${MASKS_options[@]}" &&
  pass "Select shows the options window" || fail "options window ${WW}x${WH} or its picture differs"
place options/OK
click_at "$((WX + PX + PW / 2))" "$((WY + PY + PH / 2))"
require "OK did not hide the options window" wait_until "$RESPONSE" window_count_is 1
pass "OK hides the options window"

click_place main/Quit
ends_cleanly && pass "Quit ends the program with code 0" || fail "Quit did not end the program cleanly"

# --- 2: a "lang.ini" entry changes the tip; Decline
log "lang.ini"
printf 'ID_LICENSE_ACCEPT=%s\n' "A much longer tip from lang.ini that the tip window has to wrap over several lines because it does not fit in four hundred pixels" >"$WORK/lang.ini"
start_app
find_main_frame
click_place license/Accept 3
require "no tip beside the pointer after a right click with lang.ini" tip_beside_pointer "$MAIN"
[ "${TIP_W}x${TIP_H}" != "$BUILTIN_TIP" ] &&
  pass "the lang.ini entry changes the tip (${BUILTIN_TIP} -> ${TIP_W}x${TIP_H})" ||
  fail "the tip did not change with lang.ini"
require "the tip stays after a click on it" hide_tip
click_place license/Decline
ends_cleanly && pass "Decline ends the program with code 0" || fail "Decline did not end the program cleanly"
rm -f "$WORK/lang.ini"

# --- 3: the hover switch is kept; File > Exit
checkbox_row() {
  geometry "$MAIN"
  grab 300 "$((PANEL_H / 4))" "$WX" "$((WY + TOP + 471 + PANEL_H * 3 / 4))" "$1"
}
log "hover switch"
start_app
find_main_frame
checkbox_row "$TMP/unticked.png"
geometry "$MAIN"
click_at "$((WX + 60))" "$((WY + TOP + 471 + PANEL_H * 7 / 8))"
# The box animates its tick: wait until it has changed and settled.
settled() {
  checkbox_row "$TMP/ticked.png"
  ! same_picture "$TMP/unticked.png" "$TMP/ticked.png" && checkbox_row "$TMP/ticked-again.png" &&
    same_picture "$TMP/ticked.png" "$TMP/ticked-again.png"
}
wait_until "$RESPONSE" settled && grep -rqs "ONMOVE *= *1" "$XDG_CONFIG_HOME" &&
  pass "ticking the hover switch stores ONMOVE=1" || fail "the hover switch was not stored"
geometry "$MAIN"
click_at "$((WX + 20))" "$((WY + TOP / 2))"
require "a click on File did not open its menu" wait_until "$RESPONSE" window_count_is 2
MENU=$(other_window "$MAIN")
geometry "$MENU"
click_at "$((WX + WW / 2))" "$((WY + WH / 2))"
ends_cleanly && pass "File > Exit ends the program with code 0" || fail "File > Exit did not end the program cleanly"

# --- 4: the switch is still ticked; hover tips; close request on the main frame
log "restart"
start_app
find_main_frame
shows_ticked() { checkbox_row "$SHOTS/hover-switch.png"; same_picture "$SHOTS/hover-switch.png" "$TMP/ticked.png"; }
wait_until "$RESPONSE" shows_ticked && pass "the hover switch is still ticked at the next start" ||
  fail "the hover switch is not ticked after a restart"
geometry "$MAIN"
TIP=
# Moving over the button a few steps, as a hand does; the tip follows each.
# The jump onto the button is an entry, not yet a move.
follows_pointer() {
  local dx
  place license/Accept
  move_pointer "$((WX + PX + PW / 4))" "$((WY + TOP + PY + PH / 2))"
  for dx in 5 10 15; do
    move_pointer "$((WX + PX + PW / 4 + dx))" "$((WY + TOP + PY + PH / 2))"
    tip_beside_pointer "$MAIN" || return 1
    geometry "$MAIN"
  done
}
follows_pointer && pass "with the switch on, moving over Accept shows its tip and it follows the pointer" ||
  fail "no hover tip beside the pointer (windows: $(visible_windows | tr '\n' ' '); tip at ${WX},${WY}; $(xdotool getmouselocation))"
[ -n "${TIP:-}" ] && hide_tip
close_request "$MAIN"
ends_cleanly && pass "a close request on the main frame ends the program with code 0" ||
  fail "close request on the main frame did not end the program cleanly"

# --- 5: close request on a side dialog, hover tips off again
log "side dialog"
# The stored setting goes; the toolkit's settings stay.
find "$XDG_CONFIG_HOME" -mindepth 1 -maxdepth 1 ! -name gtk-3.0 -exec rm -rf {} +
start_app
find_main_frame
click_place license/Accept
require "Accept did not reach the start window" wait_until "$RESPONSE" width_is "$MAIN" 580
click_place "main/Particular adjustment mode"
require "no info dialog" wait_until "$RESPONSE" window_count_is 2
close_request "$(other_window "$MAIN")"
ends_cleanly && pass "a close request on the info dialog ends the program with code 0" ||
  fail "close request on the info dialog did not end the program cleanly"

log "screenshots in $SHOTS"
finish_run
