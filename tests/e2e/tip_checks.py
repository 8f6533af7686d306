"""Checks of the tip window against the side windows, read from the X
server under whatever window manager runs (or none): the tip is a tip to
the manager, stays on top after the user clicks another window of the
help, comes back on top after a quick hide and show, and goes at a press
on the list box's scroll bar."""

from vyxe2e.waiting import Miss


def is_a_tip(help, tip, active_allowed=False):
    """A condition: the tip is a tooltip to the manager, unframed, not
    urgent, not in the taskbar and (unless the manager marks every mapped
    window active) not active."""
    x = help.x

    def tip_like():
        why = []
        types = x.atom_names(tip.window, "_NET_WM_WINDOW_TYPE")
        if "_NET_WM_WINDOW_TYPE_TOOLTIP" not in types:
            why.append(f"type {types}")
        state = x.atom_names(tip.window, "_NET_WM_STATE")
        if "_NET_WM_STATE_DEMANDS_ATTENTION" in state:
            why.append(f"urgent: {state}")
        if "_NET_WM_STATE_SKIP_TASKBAR" not in state:
            why.append(f"in the taskbar: {state}")
        if not active_allowed and x.active_window() == tip.window:
            why.append("active")
        inside, outer = x.geometry(tip.window), x.outer_rect(tip.window)
        if outer.tuple() != inside.tuple():
            why.append(f"framed: {outer} around {inside}")
        return not why or Miss("; ".join(why))
    return tip_like


def check_tip_against_side_windows(run, help, info, active_allowed=False):
    """On the list page, with the info dialog info beside the main frame."""
    x = help.x
    px, py, pw, ph = help.place("particular/list")
    row_x, row_y = px + help.px(50), py + help.px(10)

    def list_tip(y):
        help.click_picture(row_x, y, 3)
        return run.require("a tip beside the pointer for a list row", help.tip_beside_pointer(help.main, info))

    tip = list_tip(row_y)
    run.check("the tip of a list row is a tip to the window manager", is_a_tip(help, tip, active_allowed))

    # A click on the info dialog raises it (and may show a tip of its own);
    # the next tip stands above it.
    help.click_window(info)
    tip = list_tip(row_y + help.px(20))

    def on_top(tip):
        def above():
            if not x.stands_above(tip.window, info):
                return Miss("the tip stands below the info dialog")
            if not x.stands_above(tip.window, help.main):
                return Miss("the tip stands below the main frame")
            return is_a_tip(help, tip, active_allowed)()
        return above
    run.check("after a click on the info dialog the next tip stands above it, unframed, inactive, not urgent",
              on_top(tip))

    # A hide and a show at once keep the tip on top: judged on the tip that
    # the second right click maps, not the one before it.
    x.watch(tip.window)
    maps_before = x.events_of(tip.window).count("MapNotify")
    x.click(3)

    def shown_again_above():
        maps = x.events_of(tip.window).count("MapNotify")
        if maps <= maps_before:
            return Miss("the tip was not mapped again")
        again = help.tip_beside_pointer(help.main, info)()
        if not again:
            return again
        if "_NET_WM_STATE_ABOVE" not in x.atom_names(again.window, "_NET_WM_STATE"):
            return Miss("the tip's state lacks _NET_WM_STATE_ABOVE")
        return on_top(again)()
    run.check("a quick hide and show keep the tip above", shown_again_above)

    # The toolkit handles a press on the scroll bar itself.
    help.click_picture(px + pw - help.px(4), py + ph - help.px(10))
    run.check("a press on the list's scroll bar hides the tip", help.tip_gone(tip))
