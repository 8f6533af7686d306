#!/bin/bash
# The tip window on a display with a window manager, which maps a window
# again where it stood before it was hidden: every tip must still appear
# beside the pointer.
# Usage: run_tip_under_window_manager_test.sh <vyxhelp> <resources-dir>
set -u

. "$(dirname "$0")/lib.sh"
on_own_display "$0" "$@"
setup_run "$1" "$2" e2e-wm-shots

start_window_manager openbox

start_app
find_main_frame
place license/ID_LICENSE_LICENSE
click_picture "$((PX + PW / 2))" "$((PY + PH / 2))" 3
require "no tip beside the pointer at the first right click" tip_beside_pointer "$MAIN"
pass "a right click on the licence text shows its tip beside the pointer"
require "the tip stays after a click on it" hide_tip
click_picture "$((PX + PW / 4))" "$((PY + PH / 4))" 3
if tip_beside_pointer "$MAIN"; then
  pass "after the tip was hidden, the next tip appears beside the pointer again"
else
  fail "the tip came back at ${WX},${WY}, not beside the pointer ($(xdotool getmouselocation))"
fi
/usr/bin/import -window root "$SHOTS/tip-again.png"
close_request "$MAIN"
ends_cleanly && pass "a close request ends the program with code 0" || fail "the program did not end cleanly"

finish_run
