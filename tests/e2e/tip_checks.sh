# Checks of the tip window against the side windows, read from the X server
# under whatever window manager runs (or none): the tip is a tip to the
# manager, stays on top after the user clicks another window of the program,
# and goes at a press on the list box's scroll bar.

# True when window $1 stands above window $2 in the stacking order.
stands_above() {
  local top bottom
  top=$(outer_window "$1") bottom=$(outer_window "$2")
  # xwininfo lists the children of the root from the top of the stack down.
  xwininfo -root -children | awk -v t="$top" -v b="$bottom" '
    $1 == t && !seen { print "top"; seen = 1 } $1 == b && !seen { print "bottom"; seen = 1 }' | grep -qx top
}

# The tip $1 is a tooltip to the manager: unframed, not active, not urgent.
# Sets WHY to what is wrong.
is_a_tip() {
  local tip=$1 state
  WHY=
  xprop -id "$tip" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || WHY+=" type: $(xprop -id "$tip" _NET_WM_WINDOW_TYPE)"
  state=$(xprop -id "$tip" _NET_WM_STATE)
  case "$state" in *DEMANDS_ATTENTION*) WHY+=" urgent: $state" ;; esac
  case "$state" in *SKIP_TASKBAR*) ;; *) WHY+=" in the taskbar: $state" ;; esac
  xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -qi "$(printf '0x%x' "$tip")\b" && WHY+=" active"
  geometry "$tip"; local wx=$WX wy=$WY ww=$WW wh=$WH
  outer_rect "$tip"
  [ "$OX $OY $OW $OH" = "$wx $wy $ww $wh" ] || WHY+=" framed: ${OW}x${OH}+$OX+$OY around ${ww}x${wh}+$wx+$wy"
  [ -z "$WHY" ]
}

# Right-clicks list row point x y (picture coordinates) and waits for the
# tip; sets TIP.
list_tip() {
  click_picture "$1" "$2" 3
  tip_beside_pointer "$MAIN" "$INFO"
}

# On the list page, with the info dialog $INFO beside the main frame $MAIN.
check_tip_against_side_windows() {
  local row_x row_y
  place particular/list
  row_x=$((PX + 50)) row_y=$((PY + 10))
  if list_tip "$row_x" "$row_y"; then
    is_a_tip "$TIP" && pass "the tip of a list row is a tip to the window manager" || fail "the tip of a list row:$WHY"
  else
    fail "no tip for a list row"
  fi

  # A click on the info dialog raises it (and may show a tip of its own);
  # the next tip stands above it.
  geometry "$INFO"
  click_at "$((WX + WW / 2))" "$((WY + WH / 2))"
  if list_tip "$row_x" "$((row_y + 20))"; then
    stands_above "$TIP" "$INFO" && stands_above "$TIP" "$MAIN" && is_a_tip "$TIP" &&
      pass "after a click on the info dialog the next tip stands above it, unframed, inactive, not urgent" ||
      fail "after a click on the info dialog the tip is not on top or not a tip:$WHY"
  else
    fail "no tip for a list row after a click on the info dialog"
  fi

  # A hide and a show at once keep the tip on top.
  click_here 3
  tip_beside_pointer "$MAIN" "$INFO" && stands_above "$TIP" "$INFO" &&
    xprop -id "$TIP" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE &&
    pass "a quick hide and show keep the tip above" || fail "after a quick hide and show the tip is not above"

  # The toolkit handles a press on the scroll bar itself.
  click_picture "$((PX + PW - 4))" "$((PY + PH - 10))"
  wait_until "$RESPONSE" tip_gone && pass "a press on the list's scroll bar hides the tip" ||
    fail "the tip stays after a press on the list's scroll bar"
}
