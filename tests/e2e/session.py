#!/usr/bin/python3
"""What a user does in a session besides clicking through pages, one step
a run: drags the main frame, replaces the window manager, goes through
the screens with the keyboard alone, closes the tip as a session tool
does, moves the pointer off an element with tips on hover, and switches
the page by keyboard with a tip shown."""

import sys
import time

from vyxe2e.helpapp import run_in_mode
from vyxe2e.run import scenario_arguments
from vyxe2e.waiting import Miss

START_WIDTH = 580
LIST_WIDTH = 495
ACTION_WIDTH = 546
# The side dialogs used to follow the main frame only this long after a
# page switch; a drag later than this shows whether they follow at any time.
FOLLOW_WINDOW_SECONDS = 3.5


def to_list(run, help):
    help.click_place("license/Accept")
    run.require("Accept reaches the start window", help.width_is(help.main, START_WIDTH))
    help.click_place("main/Particular adjustment mode")
    run.require("particular mode shows the info dialog", help.window_count_is(2))
    run.require("particular mode shows the list", help.width_is(help.main, LIST_WIDTH))
    return help.other_window(help.main)


def to_action_page(run, help, info):
    """From the list to the second row's page, with both side dialogs."""
    help.measure_rows()
    help.click_row(1)
    run.require("a click on the second row selects it", help.row_selected(1))
    help.click_place("particular/OK")
    run.require("OK shows the order dialog", help.window_count_is(3))
    run.require("OK opens the action page", help.width_is(help.main, ACTION_WIDTH))
    return help.other_window(help.main, info)


def both_flush(help, sides):
    """A condition: every (window, side, picture) of sides flush beside the main frame."""
    def flush():
        for window, side, picture in sides:
            result = help.flush_beside(window, side, picture)()
            if not result:
                return result
        return True
    return flush


def drag(run, help):
    """A drag of the main frame by its title bar, later than the side
    dialogs used to follow it: they follow."""
    x = help.x
    help.start()
    info = to_list(run, help)
    sides = [(info, "right", "info_right")]
    run.require("the info dialog flush beside the list page", both_flush(help, sides), 5)
    switched = x.last_click
    outer, client = x.outer_rect(help.main), help.client()
    if client.y - outer.y < help.px(8):
        run.fail(f"the main frame has no title bar to drag: {outer} around {client}")
        return
    grip = (outer.x + outer.width // 3, (outer.y + client.y) // 2)
    wait = switched + FOLLOW_WINDOW_SECONDS - time.monotonic()
    if wait > 0:
        time.sleep(wait)
    help.move_pointer(*grip)
    x.press(1)
    dx, dy = -help.px(150), -help.px(100)
    for step in range(1, 11):
        help.move_pointer(grip[0] + dx * step // 10, grip[1] + dy * step // 10)

    def moved():
        now = x.outer_rect(help.main)
        return (now.x, now.y) == (outer.x + dx, outer.y + dy) or Miss(f"main frame at {now}, was {outer}")

    def moved_while_held():
        # A manager that took up the drag only after the first movements
        # follows the next one: move on the spot until the frame is there.
        there = moved()
        if not there:
            target = (grip[0] + dx, grip[1] + dy)
            x.move_pointer_now(target[0] + 1, target[1])
            x.move_pointer_now(*target)
        return there
    run.require(f"the main frame dragged by its title bar by {dx},{dy}", moved_while_held)
    x.release(1)
    run.require("the main frame stays where the drag left it", moved)
    run.check("after a drag of the main frame later than 3 s after a page switch, the info dialog follows it",
              both_flush(help, sides), 5)
    run.save_screen("after-drag")


def replace_manager(run, help):
    """A window manager replaced during the run: the side dialogs flush again."""
    new_manager(run, help, "replaced by a new instance", run.wm.replace)


def restart_manager(run, help):
    """A window manager killed and started again: the side dialogs flush again."""
    new_manager(run, help, "killed and started again", run.wm.restart)


def new_manager(run, help, how, change):
    help.start()
    info = to_list(run, help)
    order = to_action_page(run, help, info)
    sides = [(order, "left", "info_left"), (info, "right", "info_right")]
    run.require("both side dialogs flush beside the action page", both_flush(help, sides), 5)
    change()
    run.log(f"{run.wm.mode} {how}")
    x = help.x

    def framed():
        bare = [f"0x{w:x}" for w in (help.main, order, info) if x.outer_window(w) == w]
        return not bare or Miss(f"not framed yet: {' '.join(bare)}")
    run.require("the new manager frames the main frame and both side dialogs", framed)
    run.check(f"after the window manager was {how}, both side dialogs stand flush again",
              both_flush(help, sides), 5)
    run.save_screen("after-replace")


def changed_places(help, before, after, pages):
    """The catalogue places of pages whose pixels differ between two grabs
    of the main frame."""
    changed = set()
    for name, (px, py, pw, ph) in help.run.catalogue["places"].items():
        if name.split("/")[0] not in pages:
            continue
        rect = [v * help.scale for v in (px, py, pw, ph)]
        a = before.crop(rect[0], help.top + rect[1], rect[2], rect[3])
        b = after.crop(rect[0], help.top + rect[1], rect[2], rect[3])
        if a.rgb != b.rgb:
            changed.add(name)
    return changed


def key_changes_screen(run, help, key, what, held=()):
    """Presses key and waits until the main frame's pixels change; gives
    the grab before and after."""
    x = help.x
    before = x.grab(help.client())
    x.key(key, held)

    def changed():
        after = x.grab(help.client())
        return (after.size() == before.size() and after.rgb != before.rgb and after) or \
            Miss(f"the main frame looks as before {key}; active window"
                 f" {'the main frame' if x.active_window() == help.main else x.active_window()}")
    return before, run.require(what, changed, 5)


def tab_to(run, help, target, pages):
    """Tabs until the focus is on place target: a Tab changes the look of
    the widget the focus leaves and of the one it reaches, so the focus was
    on target after a Tab when both that Tab and the next changed it; one
    Shift+Tab then goes back to it."""
    history = []
    for _ in range(16):
        before, after = key_changes_screen(run, help, "Tab", f"Tab to move the focus (towards {target})")
        history.append(changed_places(help, before, after, pages))
        if len(history) >= 2 and target in history[-2] and target in history[-1]:
            key_changes_screen(run, help, "Tab", f"Shift+Tab to move the focus back to {target}", ("Shift_L",))
            return
    run.fail(f"Tab never brought the focus to {target}: places changed {history}")
    raise RuntimeError("no focus on " + target)


def main_frame_active(help):
    x = help.x
    return lambda: x.active_window() == help.main or Miss(f"the active window is {x.active_window()}")


def keyboard(run, help):
    """Keyboard alone through the licence, the list, an action page and back;
    the main frame stays the active window when a page switch shows a side
    dialog."""
    x = help.x
    help.start()
    x.move_pointer_now(0, 0)
    run.require("the main frame active after start-up", main_frame_active(help))

    tab_to(run, help, "license/Accept", ("license",))
    x.key("Return")
    run.require("Enter on Accept reaches the start window", help.width_is(help.main, START_WIDTH))

    tab_to(run, help, "main/Particular adjustment mode", ("main",))
    x.key("Return")
    run.require("Enter on the particular mode shows the info dialog", help.window_count_is(2))
    run.require("Enter on the particular mode shows the list", help.width_is(help.main, LIST_WIDTH))
    info = help.other_window(help.main)
    run.require("the info dialog flush beside the list", both_flush(help, [(info, "right", "info_right")]), 5)
    run.check("the main frame stays active after a page switch shows the info dialog", main_frame_active(help))

    tab_to(run, help, "particular/list", ("particular",))
    x.key("Home")
    key_changes_screen(run, help, "Down", "Down moves the list's selection")
    x.key("Return")
    run.require("Enter on a list row shows the order dialog", help.window_count_is(3))
    run.require("Enter on a list row opens its action page", help.width_is(help.main, ACTION_WIDTH))
    order = help.other_window(help.main, info)
    run.require("both side dialogs flush beside the action page",
                both_flush(help, [(order, "left", "info_left"), (info, "right", "info_right")]), 5)
    run.check("the main frame stays active after a page switch shows the order dialog", main_frame_active(help))

    tab_to(run, help, "action/Back", ("action", "action_eeprom_datacopy"))
    x.key("Return")
    run.require("Enter on Back hides the order dialog", help.window_count_is(2))
    run.require("Enter on Back returns to the list", help.width_is(help.main, LIST_WIDTH))
    run.check("the main frame stays active after Back", main_frame_active(help))
    run.ok("the keyboard alone goes through the licence, the list, an action page and back")


def tip_close_request(run, help):
    """A session tool's close request to the tip window: the tip hides and
    the next right click shows a tip again."""
    help.start()
    x, y, w, h = help.place("license/ID_LICENSE_LICENSE")
    help.click_picture(x + w // 2, y + h // 2, 3)
    tip = run.require("a tip beside the pointer for the licence text", help.tip_beside_pointer(help.main))
    help.close_request(tip.window)
    run.check("a close request to the tip window hides it", help.tip_gone(tip))
    help.click_place("license/Accept", 3)
    run.check("after a close request to the tip window, the next right click shows a tip",
              help.tip_beside_pointer(help.main))
    run.check_now("the program still runs", lambda: help.app.poll() is None or Miss(f"code {help.app.returncode}"))


def hover_leave(run, help):
    """With tips on hover, the tip goes when the pointer leaves the
    element's window, straight off the main frame."""
    help.start()
    g = help.client()
    panel = g.height - help.top - help.reference("license").height
    help.click_at(g.x + help.px(25), g.bottom - panel // 8)
    x, y, w, h = help.place("license/Accept")
    help.move_pointer(*help.picture_point(x + w // 2, y + h // 2))
    tip = help.hover_tip("a tip on hover over Accept", *help.picture_point(x + w // 2 - help.px(4), y + h // 2))
    outer = help.x.outer_rect(help.main)
    help.move_pointer(max(outer.x - help.px(30), 0), outer.y + outer.height // 2)
    run.check("with tips on hover, the tip goes when the pointer leaves the main frame", help.tip_gone(tip))


def keyboard_hides_tip(run, help):
    """A page switch by keyboard (Enter on a list row) hides a shown tip."""
    help.start()
    to_list(run, help)
    help.measure_rows()
    help.click_row(1)
    run.require("a click on the second row selects it", help.row_selected(1))
    help.click_row(1, button=3)
    tip = run.require("a tip beside the pointer for the second row",
                      help.tip_beside_pointer(*help.windows()))
    help.x.key("Return")
    run.require("Enter on the row opens its action page", help.width_is(help.main, ACTION_WIDTH))
    run.check("a page switch by keyboard hides the shown tip", help.tip_gone(tip))
    run.save_screen("after-enter")


STEPS = {
    "drag": drag,
    "replace": replace_manager,
    "restart": restart_manager,
    "keyboard": keyboard,
    "tip_close": tip_close_request,
    "hover_leave": hover_leave,
    "keyboard_hides_tip": keyboard_hides_tip,
}


def main():
    parser = scenario_arguments(__doc__.splitlines()[0], modes=True)
    parser.add_argument("--step", choices=sorted(STEPS), required=True)
    args = parser.parse_args()
    return run_in_mode(args, lambda run, help: STEPS[args.step](run, help))


if __name__ == "__main__":
    sys.exit(main())
