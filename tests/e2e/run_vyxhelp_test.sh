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
if find_main_frame; then
  pass "one window, showing the licence picture pixel for pixel (menu bar $TOP px)"
  geometry "$MAIN"
  PANEL_H=$((WH - TOP - 471))
  [ "$WW" -eq 551 ] && [ "$PANEL_H" -gt 0 ] &&
    pass "client area is the licence picture with the hint panel under it ($PANEL_H px)" ||
    fail "main frame is ${WW}x${WH}"
  grab "$WW" "$WH" "$WX" "$WY" "$SHOTS/licence.png"
else
  fail "licence picture not found in the main frame"
  exit 1
fi

click_place license/Accept 3
tip_beside_pointer "$MAIN" && pass "right click on Accept shows the tip beside the pointer" ||
  fail "no tip beside the pointer after a right click"
BUILTIN_TIP="${TIP_W}x${TIP_H}"
grab 551 "$((471 + PANEL_H))" "$(geometry "$MAIN"; echo "$WX")" "$(geometry "$MAIN"; echo $((WY + TOP)))" "$SHOTS/licence-tip.png"
hide_tip || fail "tip stays after a click on it"

click_place license/Accept
wait_until 5 width_is "$MAIN" 580 && wait_until 5 picture_shows main main-page "${MASKS_main[@]}" &&
  pass "Accept shows the start window" || fail "Accept did not reach the start window"

click_place "main/Particular adjustment mode"
if wait_until 5 width_is "$MAIN" 495 && wait_until 5 window_count_is 2 &&
   wait_until 5 picture_shows list particular "${MASKS_list[@]}"; then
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
else
  fail "particular mode did not show the action list page"
fi

# The height of a row: select the first row and find the band of the
# selection colour.
list_shot() {
  geometry "$MAIN"
  place particular/list
  grab "$PW" "$PH" "$((WX + PX))" "$((WY + TOP + PY))" "$1"
}
selected_band() {
  list_shot "$TMP/list.png"
  "$CONVERT" "$TMP/list.png" -alpha off -fuzz 10% -fill black +opaque "srgb(53,132,228)" -format '%@' info:
}
place particular/list
click_picture "$((PX + 50))" "$((PY + 4))"
read -r ROW_H ROW_Y < <(
  for _ in $(seq 50); do
    box=$(selected_band)
    # A band seen twice in a row is the finished redraw, not a frame of it.
    if [[ "$box" =~ ^[0-9]+x([0-9]+)\+[0-9]+\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -gt 5 ] &&
       [ "$box" = "${last_box:-}" ]; then
      echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
      break
    fi
    last_box=$box
    sleep 0.1
  done)
if [ -n "${ROW_H:-}" ]; then
  log "list rows are ${ROW_H} px high, the first at y ${ROW_Y}"
  place particular/list
  click_picture "$((PX + 50))" "$((PY + ROW_Y + ROW_H + ROW_H / 2))" double
  if wait_until 5 width_is "$MAIN" 546 && wait_until 5 window_count_is 3 &&
     wait_until 5 picture_shows action_eeprom_datacopy action-page "${MASKS_action_eeprom_datacopy[@]}"; then
    pass "a double click on an action row opens its page with both side dialogs"
  else
    geometry "$MAIN"
    fail "double click on the second row did not open its action page (rows ${ROW_H} px from y ${ROW_Y}; frame ${WW}x${WH}, $(visible_windows | wc -l) windows)"
  fi
else
  fail "selecting the first row changed nothing in the list"
fi

ORDER=$(other_window "$MAIN" "$INFO")
click_place action/Back 3
if [ -n "$ORDER" ] && tip_beside_pointer "$MAIN" "$INFO" "$ORDER"; then
  geometry "$ORDER"; LEFT=$WX
  geometry "$MAIN"
  grab "$((WW + 157 + 131))" "$WH" "$LEFT" "$WY" "$SHOTS/action-page-tip.png"
  hide_tip
else
  fail "no tip on the Back button"
fi

click_place action/Back
wait_until 5 width_is "$MAIN" 495 && wait_until 5 window_count_is 2 &&
  wait_until 5 picture_shows list back-to-list "${MASKS_list[@]}" &&
  pass "Back returns to the action list; the order dialog goes" || fail "Back did not return to the list"

click_place particular/Previous
wait_until 5 width_is "$MAIN" 580 && wait_until 5 window_count_is 1 || fail "Previous did not return to the start window"
click_place main/Select
if wait_until 5 window_count_is 2; then
  OPTIONS=$(other_window "$MAIN")
  geometry "$OPTIONS"
  grab "$WW" "$WH" "$WX" "$WY" "$SHOTS/options.png"
  [ "$WW" -eq 580 ] && [ "$WH" -eq 276 ] && same_picture "$SHOTS/options.png" "$RES/options.png" "${MASKS_options[@]}" &&
    pass "Select shows the options window" || fail "options window ${WW}x${WH} or its picture differs"
  place options/OK
  xdotool mousemove --sync "$((WX + PX + PW / 2))" "$((WY + PY + PH / 2))" click 1
  wait_until 5 window_count_is 1 && pass "OK hides the options window" || fail "options window stays"
else
  fail "Select did not show the options window"
fi

click_place main/Quit
ends_cleanly && pass "Quit ends the program with code 0" || fail "Quit did not end the program cleanly"

# --- 2: a "lang.ini" entry changes the tip; Decline
log "lang.ini"
printf 'ID_LICENSE_ACCEPT=%s\n' "A much longer tip from lang.ini that the tip window has to wrap over several lines because it does not fit in four hundred pixels" >"$WORK/lang.ini"
start_app
if find_main_frame; then
  click_place license/Accept 3
  if tip_beside_pointer "$MAIN" && [ "${TIP_W}x${TIP_H}" != "$BUILTIN_TIP" ]; then
    pass "the lang.ini entry changes the tip (${BUILTIN_TIP} -> ${TIP_W}x${TIP_H})"
  else
    fail "the tip did not change with lang.ini"
  fi
  hide_tip
  click_place license/Decline
  ends_cleanly && pass "Decline ends the program with code 0" || fail "Decline did not end the program cleanly"
fi
rm -f "$WORK/lang.ini"

# --- 3: the hover switch is kept; File > Exit
checkbox_row() {
  geometry "$MAIN"
  grab 300 "$((PANEL_H / 4))" "$WX" "$((WY + TOP + 471 + PANEL_H * 3 / 4))" "$1"
}
log "hover switch"
start_app
if find_main_frame; then
  checkbox_row "$TMP/unticked.png"
  geometry "$MAIN"
  xdotool mousemove --sync "$((WX + 60))" "$((WY + TOP + 471 + PANEL_H * 7 / 8))" click 1
  # The box animates its tick: wait until it has changed and settled.
  settled() {
    checkbox_row "$TMP/ticked.png"
    ! same_picture "$TMP/unticked.png" "$TMP/ticked.png" && checkbox_row "$TMP/ticked-again.png" &&
      same_picture "$TMP/ticked.png" "$TMP/ticked-again.png"
  }
  wait_until 5 settled && grep -rqs "ONMOVE *= *1" "$XDG_CONFIG_HOME" &&
    pass "ticking the hover switch stores ONMOVE=1" || fail "the hover switch was not stored"
  geometry "$MAIN"
  xdotool mousemove --sync "$((WX + 20))" "$((WY + TOP / 2))" click 1
  if wait_until 5 window_count_is 2; then
    MENU=$(other_window "$MAIN")
    geometry "$MENU"
    xdotool mousemove --sync "$((WX + WW / 2))" "$((WY + WH / 2))" click 1
  else
    xdotool key Down Return
  fi
  ends_cleanly && pass "File > Exit ends the program with code 0" || fail "File > Exit did not end the program cleanly"
fi

# --- 4: the switch is still ticked; hover tips; close request on the main frame
log "restart"
start_app
if find_main_frame; then
  shows_ticked() { checkbox_row "$SHOTS/hover-switch.png"; same_picture "$SHOTS/hover-switch.png" "$TMP/ticked.png"; }
  wait_until 5 shows_ticked && pass "the hover switch is still ticked at the next start" ||
    fail "the hover switch is not ticked after a restart"
  geometry "$MAIN"
  TIP=
  # Moving over the button a few steps, as a hand does; the tip follows each.
  # The jump onto the button is an entry, not yet a move.
  follows_pointer() {
    local dx
    place license/Accept
    xdotool mousemove --sync "$((WX + PX + PW / 4))" "$((WY + TOP + PY + PH / 2))"
    for dx in 5 10 15; do
      xdotool mousemove --sync "$((WX + PX + PW / 4 + dx))" "$((WY + TOP + PY + PH / 2))"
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
fi

# --- 5: close request on a side dialog, hover tips off again
log "side dialog"
rm -rf "${XDG_CONFIG_HOME:?}"/*
start_app
if find_main_frame; then
  click_place license/Accept
  wait_until 5 width_is "$MAIN" 580
  click_place "main/Particular adjustment mode"
  if wait_until 5 window_count_is 2; then
    close_request "$(other_window "$MAIN")"
    ends_cleanly && pass "a close request on the info dialog ends the program with code 0" ||
      fail "close request on the info dialog did not end the program cleanly"
  else
    fail "no info dialog"
  fi
fi

log "screenshots in $SHOTS"
finish_run
