# The catalogue's places for the scripts: PLACE["page/name"] and the
# MASKS_<picture> arrays, from catalogue_places.sh, which the build writes
# beside the program from src/app/CataloguePlaces.h. Scripts click and mask
# these, never numbers of their own.

# Loads the places that go with the program $1.
load_places() {
  local file
  file="$(dirname "$1")/catalogue_places.sh"
  [ -r "$file" ] || { echo "e2e: no $file: build the target catalogue_places" >&2; exit 1; }
  . "$file"
}

# Sets PX, PY, PW, PH to place $1, e.g. "license/Accept" or "particular/list".
place() {
  [ -n "${PLACE[$1]:-}" ] || { fail "the catalogue has no place $1"; return 1; }
  read -r PX PY PW PH <<<"${PLACE[$1]}"
}

# Clicks the middle of place $1 of the main frame (button $2 as click_picture
# takes it).
click_place() { place "$1" && click_button "$PX" "$PY" "$PW" "$PH" "${2:-1}"; }
