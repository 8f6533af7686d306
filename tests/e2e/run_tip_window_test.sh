#!/bin/bash
# The tip window as a user meets it, under a window manager (openbox) or on a
# bare X server: it stands above the screens without taking the keyboard, has
# exactly its text's size and a visible outline, goes at a press anywhere else,
# and stays on the display wherever the pointer is.
# Usage: run_tip_window_test.sh <vyxhelp> <resources-dir> openbox|metacity|xfwm4|kwin_x11|fluxbox|none
set -u

. "$(dirname "$0")/lib.sh"
on_own_display "$0" "$@"
MODE=$3
setup_run "$1" "$2" "e2e-tip-$MODE-shots"

start_window_manager "$MODE"

read -r SCREEN_W SCREEN_H < <(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { print w, $2 }')

# The licence text's tip, from lang.ini, wider and taller than half the display.
{
  printf 'ID_LICENSE_LICENSE=%s' "$(printf 'W%.0s' $(seq 60))"
  for i in $(seq 40); do printf '\\nline %d of a tip taller than half the display' "$i"; done
  printf '\n'
} >"$WORK/lang.ini"

place license/ID_LICENSE_LICENSE
LICENCE_TEXT=("$((PX + PW / 2))" "$((PY + PH / 2))") # the middle of the licence text's hot area
place license/Accept
ACCEPT=("$PX" "$PY" "$PW" "$PH")
place license/Decline
DECLINE=("$PX" "$PY" "$PW" "$PH")

# Right-clicks a button and waits for the tip; sets TIP, TIP_W, TIP_H.
tip_of() {
  click_button "$@" 3
  tip_beside_pointer "$MAIN"
}

# The window that has the keyboard focus, as the X server has it.
input_focus() {
  /usr/bin/python3 -c 'from Xlib import display; f = display.Display().get_input_focus().focus; print(f if isinstance(f, int) else f.id)'
}

start_app
find_main_frame

# --- the size: the first tip of the run as large as the same tip later, and
# a smaller text after a larger one
require "no tip for Accept" tip_of "${ACCEPT[@]}"
FIRST="${TIP_W}x${TIP_H}"
require "no tip for Decline" tip_of "${DECLINE[@]}"
LARGER="${TIP_W}x${TIP_H}"
require "no tip for Accept after Decline" tip_of "${ACCEPT[@]}"
AGAIN="${TIP_W}x${TIP_H}"
[ "$FIRST" = "$AGAIN" ] && [ "${LARGER%x*}" -gt "${AGAIN%x*}" ] &&
  pass "Accept's tip is $AGAIN first and after Decline's $LARGER" ||
  fail "Accept's tip is $FIRST first, $AGAIN after Decline's $LARGER"

# --- the outline: one dark pixel at every edge of the tip's own window
# A mapped tip may not be painted yet: look again until it is.
outlined() {
  local p colour inside wrong=
  geometry "$TIP"
  grab "$WW" "$WH" "$WX" "$WY" "$TMP/tip.png" || return 1
  for p in "0,0" "$((WW / 2)),0" "$((WW - 1)),$((WH / 2))" "$((WW / 2)),$((WH - 1))" "0,$((WH / 2))" "$((WW - 1)),$((WH - 1))"; do
    colour=$("$CONVERT" "$TMP/tip.png" -format "%[pixel:p{$p}]" info:)
    [ "$colour" = "srgb(31,43,99)" ] || wrong+=" at $p: $colour;"
  done
  inside=$("$CONVERT" "$TMP/tip.png" -format "%[pixel:p{1,$((WH / 2))}]" info:)
  SEEN="${wrong}inside: $inside"
  [ -z "$wrong" ] && [ "$inside" = "srgb(240,240,250)" ]
}
wait_until "$RESPONSE" outlined && pass "the tip has a dark outline inside its own size" ||
  fail "no outline around the tip ($SEEN)"
/usr/bin/import -window root "$SHOTS/accept-tip.png"

# --- stacking and focus: the screen the user clicked stays below the tip and
# keeps the keyboard
click_picture 100 60
require "a click on the screen left the tip" wait_until "$RESPONSE" tip_gone
FOCUS=$(input_focus)
require "no tip for Decline after a click on the screen" tip_of "${DECLINE[@]}"
above() {
  local tip main
  tip=$(outer_window "$TIP") main=$(outer_window "$MAIN")
  # xwininfo lists the children of the root from the top of the stack down.
  xwininfo -root -children | awk -v t="$tip" -v m="$main" '
    $1 == t && !seen { print "tip"; seen = 1 } $1 == m && !seen { print "main"; seen = 1 }' | grep -qx tip
}
above && pass "after a click on the screen the next tip stands above it" ||
  fail "the tip stands behind the screen"
[ "$(input_focus)" = "$FOCUS" ] && pass "showing the tip leaves the keyboard focus where it was" ||
  fail "the tip took the focus ($(input_focus), was $FOCUS)"
# With tips on hover the tip follows the pointer across Decline.
geometry "$MAIN"
click_at "$((WX + 25))" "$((WY + WH - 13))"
FOCUS=$(input_focus)
move_to() { geometry "$MAIN"; move_pointer "$((WX + $1))" "$((WY + TOP + $2))"; }
# The jump onto the button is an entry, not yet a move; then up and left,
# never onto the tip, which stands below and right of the pointer.
move_to 530 452
move_to 525 450
require "no tip on hover over Decline" tip_beside_pointer "$MAIN"
move_to 455 435
tip_beside_pointer "$MAIN" && above && [ "$(input_focus)" = "$FOCUS" ] &&
  pass "on hover the tip follows the pointer on top, leaving the focus" ||
  fail "on hover the tip does not follow on top, or took the focus"
/usr/bin/import -window root "$SHOTS/tip-above-screen.png"
geometry "$MAIN"
click_at "$((WX + 25))" "$((WY + WH - 13))"
require "a click on the hover switch left the tip" wait_until "$RESPONSE" tip_gone

# --- near every edge and corner of the display the oversize licence tip
# stays on it: the main frame is moved so that the licence text lies under
# the pointer there
geometry "$MAIN"
HOME_X=$WX HOME_Y=$WY
OFFSET_X=$((HOME_X - $(outer_rect "$MAIN"; echo "$OX")))
OFFSET_Y=$((HOME_Y - $(outer_rect "$MAIN"; echo "$OY")))
# Managers differ on which corner of the frame a move asks for (its X border
# or not): learn the difference from a short move, then go back.
xdotool windowmove "$MAIN" "$((HOME_X + 7 - OFFSET_X))" "$((HOME_Y + 5 - OFFSET_Y))"
moved_and_still() {
  geometry "$MAIN"
  SEEN="at $WX,$WY"
  [ "$WX $WY" != "$HOME_X $HOME_Y" ] && [ "$WX $WY" = "${last_at:-}" ] && return 0
  last_at="$WX $WY"
  return 1
}
last_at= && require "the main frame did not move for a short move" wait_until "$RESPONSE" moved_and_still
OFFSET_X=$((OFFSET_X + WX - HOME_X - 7)) OFFSET_Y=$((OFFSET_Y + WY - HOME_Y - 5))
xdotool windowmove "$MAIN" "$((HOME_X - OFFSET_X))" "$((HOME_Y - OFFSET_Y))"
at_home() { geometry "$MAIN"; SEEN="at $WX,$WY"; [ "$WX $WY" = "$HOME_X $HOME_Y" ]; }
require "the main frame did not come back from a short move" wait_until "$RESPONSE" at_home
R=$((SCREEN_W - 3)) B=$((SCREEN_H - 3)) CX=$((SCREEN_W / 2 + 5)) CY=$((SCREEN_H / 2 + 5))
# Some window managers keep every frame on the display: where one does, the
# licence text cannot reach that point and the point is left out.
checked_points=0
for point in "2 2" "$CX 2" "$R 2" "2 $CY" "$CX $CY" "$R $CY" "2 $B" "$CX $B" "$R $B"; do
  read -r px py <<<"$point"
  geometry "$MAIN"
  before="$WX $WY" target="$((px - LICENCE_TEXT[0])) $((py - TOP - LICENCE_TEXT[1]))" last_at=
  xdotool windowmove "$MAIN" "$((px - LICENCE_TEXT[0] - OFFSET_X))" "$((py - TOP - LICENCE_TEXT[1] - OFFSET_Y))"
  # At the place asked for, or moved elsewhere and at rest there.
  came_to_rest() {
    geometry "$MAIN"
    local at="$WX $WY"
    SEEN="at ${at/ /,}, asked for ${target/ /,}"
    [ "$at" = "$target" ] || { [ "$at" != "$before" ] && [ "$at" = "$last_at" ]; } && return 0
    last_at=$at
    return 1
  }
  require "the main frame did not move for the pointer at $px,$py" wait_until "$RESPONSE" came_to_rest
  if [ "$WX $WY" != "$target" ]; then
    log "pointer at $px,$py: left out, the window manager keeps the main frame $SEEN"
    continue
  fi
  checked_points=$((checked_points + 1))
  click_at "$px" "$py" 3
  shown() { TIP=$(other_window "$MAIN") && outer_rect "$TIP" && [ "$OW" -gt $((SCREEN_W / 2)) ] && [ "$OH" -gt $((SCREEN_H / 2)) ]; }
  require "pointer at $px,$py: no oversize tip" wait_until "$RESPONSE" shown
  [ "$OX" -ge 0 ] && [ "$OY" -ge 0 ] && [ $((OX + OW)) -le "$SCREEN_W" ] && [ $((OY + OH)) -le "$SCREEN_H" ] &&
    pass "pointer at $px,$py: the ${OW}x${OH} tip is on the display at $OX,$OY" ||
    fail "pointer at $px,$py: the ${OW}x${OH} tip at $OX,$OY runs off the display"
  /usr/bin/import -window root "$SHOTS/edge-$px-$py.png"
  require "pointer at $px,$py: the tip stays after a click on it" hide_tip
done
[ "$checked_points" -gt 0 ] || fail "no point at the display's edges could be checked"
xdotool windowmove "$MAIN" "$((HOME_X - OFFSET_X))" "$((HOME_Y - OFFSET_Y))"
back() { geometry "$MAIN"; [ "$WX" -eq "$HOME_X" ] && [ "$WY" -eq "$HOME_Y" ]; }
require "the main frame did not come back" wait_until "$RESPONSE" back

# --- a press on the menu bar opens the menu and hides the tip
require "no tip for Accept before opening the menu" tip_of "${ACCEPT[@]}"
geometry "$MAIN"
click_at "$((WX + 20))" "$((WY + TOP / 2))"
wait_until "$RESPONSE" tip_gone && pass "opening the File menu hides the tip" || fail "the tip stays over the open menu"
xdotool key Escape
require "the File menu did not close" wait_until "$RESPONSE" one_window

# --- a press on Accept, which switches the page, leaves no tip behind
require "no tip for Accept before pressing it" tip_of "${ACCEPT[@]}"
click_button "${ACCEPT[@]}"
if wait_until "$RESPONSE" width_is "$MAIN" 580 && wait_until "$RESPONSE" tip_gone && one_window; then
  pass "pressing Accept shows the start window without the tip"
else
  fail "after pressing Accept: $(visible_windows | wc -l) windows, tip $(tip_gone && echo gone || echo shown)"
fi
/usr/bin/import -window root "$SHOTS/start-window.png"

close_request "$MAIN"
ends_cleanly && pass "a close request ends the program with code 0" || fail "the program did not end cleanly"

finish_run
