#!/usr/bin/python3
"""The tip window as a user meets it, under a window manager or on a bare X
server: it stands above the screens without taking the keyboard, has
exactly its text's size and a visible outline, goes at a press anywhere
else, and stays on the display wherever the pointer is."""

import os
import sys

from vyxe2e.helpapp import run_in_mode
from vyxe2e.run import scenario_arguments
from vyxe2e.waiting import Miss

START_WIDTH = 580
# The tip's own colours: a dark outline one pixel wide around a light face.
OUTLINE = (31, 43, 99)
FACE = (240, 240, 250)


def write_oversize_tip(run):
    """The licence text's tip, from lang.ini, wider and taller than half the display."""
    text = "W" * 60 + "".join(f"\\nline {i} of a tip taller than half the display" for i in range(1, 41))
    with open(os.path.join(run.work, "lang.ini"), "w") as f:
        f.write(f"ID_LICENSE_LICENSE={text}\n")


def scenario(run, help, manager):
    x = help.x
    screen_w, screen_h = x.screen_size()
    write_oversize_tip(run)
    help.start()

    def tip_of(place, what):
        help.click_place(place, 3)
        return run.require(f"a tip beside the pointer for {what}", help.tip_beside_pointer(help.main))

    # --- the size: the first tip of the run as large as the same tip later,
    # and a smaller text after a larger one. The tip stands beside the pointer
    # as soon as it is placed; a busy manager may apply its new size a moment
    # later: each size is waited for.
    def size_of(tip):
        g = x.geometry(tip.window)
        return f"{g.width}x{g.height}"

    first = tip_of("license/Accept", "Accept")
    larger = tip_of("license/Decline", "Decline")
    run.check(f"Decline's tip is wider than Accept's {first.size()}",
              lambda: x.geometry(larger.window).width > first.width or Miss(f"Decline's tip is {size_of(larger)}"))
    larger_size = size_of(larger)
    again = tip_of("license/Accept", "Accept after Decline")
    run.check(f"Accept's tip is {first.size()} first and after Decline's {larger_size}",
              lambda: size_of(again) == first.size() or
              Miss(f"Accept's tip is {first.size()} first, {size_of(again)} after Decline's {larger_size}"))

    # --- the outline: one dark (logical) pixel at every edge of the tip's own window.
    # A mapped tip may not be painted yet: look until it is.
    def outlined():
        shot = x.grab(x.geometry(again.window))
        w, h = shot.width, shot.height
        wrong = [f"at {p}: {shot.pixel(*p)}" for p in
                 [(0, 0), (w // 2, 0), (w - 1, h // 2), (w // 2, h - 1), (0, h // 2), (w - 1, h - 1)]
                 if shot.pixel(*p) != OUTLINE]
        inside = shot.pixel(help.px(1), h // 2)
        return (not wrong and inside == FACE) or Miss("; ".join(wrong) + f" inside: {inside}")
    run.check("the tip has a dark outline inside its own size", outlined)
    run.save_screen("accept-tip")

    # --- stacking and focus: the screen the user clicked stays below the tip
    # and keeps the keyboard
    def holder():
        """Who has the keyboard: the main frame (its own window or the
        toolkit's focus window in it), or what the server names."""
        focus = x.input_focus()
        return "the main frame" if x.is_inside(focus, help.main) else f"0x{focus:x}"

    def focus_after_click():
        """Who has the keyboard once the manager has answered a click on the
        main frame: the frame under a manager; on a bare server whoever had it."""
        if manager == "none":
            return holder()
        run.require("the main frame to take the focus after a click on it",
                    lambda: holder() == "the main frame" or Miss(f"focus on {holder()}"))
        return "the main frame"

    help.click_picture(help.px(100), help.px(60))
    run.require("a click on the screen hides the tip", help.tip_gone(again))
    focus = focus_after_click()
    x.watch(again.window)
    decline = tip_of("license/Decline", "Decline after a click on the screen")

    def above():
        return x.stands_above(decline.window, help.main) or Miss("the tip stands behind the screen")
    run.check("after a click on the screen the next tip stands above it", above)

    def focus_kept():
        if "FocusIn" in x.events_of(decline.window):
            return Miss("the tip had the focus for a while")
        return holder() == focus or Miss(f"the focus is on {holder()}, was on {focus}")
    run.check_now("showing the tip leaves the keyboard focus where it was", focus_kept)

    # With tips on hover the tip follows the pointer across Decline.
    hover_switch = lambda: (lambda g: (g.x + help.px(25), g.bottom - help.px(13)))(help.client())
    help.click_at(*hover_switch())
    focus = focus_after_click()

    def move_to(px, py):
        help.move_pointer(*help.picture_point(help.px(px), help.px(py)))

    # The jump onto the button is an entry, not yet a move; then up and left,
    # never onto the tip, which stands below and right of the pointer.
    move_to(530, 452)
    hover = help.hover_tip("a tip on hover over Decline", *help.picture_point(help.px(525), help.px(450)))
    move_to(455, 435)

    def follows():
        tip = help.tip_beside_pointer(help.main)()
        if not tip:
            return tip
        if not x.stands_above(tip.window, help.main):
            return Miss("the tip stands behind the screen")
        if "FocusIn" in x.events_of(hover.window):
            return Miss("the tip had the focus for a while")
        return holder() == focus or Miss(f"the focus is on {holder()}, was on {focus}")
    run.check("on hover the tip follows the pointer on top, leaving the focus", follows)
    run.save_screen("tip-above-screen")
    help.click_at(*hover_switch())
    run.require("a click on the hover switch hides the tip", help.tip_gone(hover))

    check_edges(run, help, screen_w, screen_h)

    # --- a press on the menu bar opens the menu and hides the tip
    tip = tip_of("license/Accept", "Accept before opening the menu")
    g = help.client()
    help.click_at(g.x + help.px(20), g.y + help.top // 2)
    run.check("opening the File menu hides the tip", help.tip_gone(tip))
    x.key("Escape")
    run.require("the File menu closes at Escape", help.window_count_is(1))

    # --- a press on Accept, which switches the page, leaves no tip behind
    tip = tip_of("license/Accept", "Accept before pressing it")
    help.click_place("license/Accept")

    def start_window_alone():
        for condition in (help.width_is(help.main, START_WIDTH), help.tip_gone(tip), help.window_count_is(1)):
            result = condition()
            if not result:
                return result
        return True
    run.check("pressing Accept shows the start window without the tip", start_window_alone)
    run.save_screen("start-window")

    help.close_request(help.main)
    run.check_now("a close request ends the program with code 0", lambda: run.ends_cleanly(help.app))


def check_edges(run, help, screen_w, screen_h):
    """Near every edge and corner of the display the oversize licence tip
    stays on it: the main frame is moved so that the licence text lies under
    the pointer there."""
    x = help.x
    lx, ly, lw, lh = help.place("license/ID_LICENSE_LICENSE")
    licence_text = (lx + lw // 2, ly + lh // 2)
    home = help.client()
    outer = x.outer_rect(help.main)
    offset = [home.x - outer.x, home.y - outer.y]

    def moved_from(before):
        def moved():
            g = help.client()
            return ((g.x, g.y) != before and (g.x, g.y)) or Miss(f"at {g.x},{g.y}")
        return moved

    # Managers differ on which corner of the frame a move asks for (its X
    # border or not): learn the difference from a short move, then go back.
    x.move_window(help.main, home.x + 7 - offset[0], home.y + 5 - offset[1])
    at = run.require("the main frame moves for a short move", moved_from((home.x, home.y)))
    offset = [offset[0] + at[0] - home.x - 7, offset[1] + at[1] - home.y - 5]

    def at_place(target, before=None):
        """At the place asked for, or (once moved from before) where the
        manager put it instead."""
        def placed():
            g = help.client()
            if (g.x, g.y) == target or (before is not None and (g.x, g.y) != before):
                return (g.x, g.y)
            return Miss(f"at {g.x},{g.y}, asked for {target[0]},{target[1]}")
        return placed

    x.move_window(help.main, home.x - offset[0], home.y - offset[1])
    run.require("the main frame comes back from a short move", at_place((home.x, home.y)))
    right, bottom = screen_w - 3, screen_h - 3
    cx, cy = screen_w // 2 + 5, screen_h // 2 + 5
    checked = 0
    for px, py in [(2, 2), (cx, 2), (right, 2), (2, cy), (cx, cy), (right, cy), (2, bottom), (cx, bottom),
                   (right, bottom)]:
        g = help.client()
        target = (px - licence_text[0], py - help.top - licence_text[1])
        x.move_window(help.main, target[0] - offset[0], target[1] - offset[1])
        where = run.require(f"the main frame moves for the pointer at {px},{py}",
                            at_place(target, (g.x, g.y) if (g.x, g.y) != target else None))
        if where != target:
            # Some managers keep every frame on the display: where one does,
            # the licence text cannot reach that point and it is left out.
            run.log(f"pointer at {px},{py}: left out, the window manager keeps the main frame at"
                    f" {where[0]},{where[1]}, asked for {target[0]},{target[1]}")
            continue
        checked += 1
        help.click_at(px, py, 3)

        def oversize():
            tip = help.other_window(help.main)
            if tip is None:
                return Miss("no tip")
            o = x.outer_rect(tip)
            return (o.width > screen_w // 2 and o.height > screen_h // 2 and (tip, o)) or Miss(f"a tip {o}")
        tip, o = run.require(f"pointer at {px},{py}: an oversize tip", oversize)
        run.check_now(f"pointer at {px},{py}: the {o.width}x{o.height} tip is on the display at {o.x},{o.y}",
                      lambda: o.x >= 0 and o.y >= 0 and o.right <= screen_w and o.bottom <= screen_h,
                      f"pointer at {px},{py}: the {o.width}x{o.height} tip at {o.x},{o.y} runs off the display")
        run.save_screen(f"edge-{px}-{py}")
        g = x.geometry(tip)
        help.click_at(*g.centre())
        run.require(f"pointer at {px},{py}: the tip goes after a click on it",
                    lambda: not x.viewable(tip) or Miss("the tip is still shown"))
    run.check_now("some point at the display's edges could be checked", lambda: checked > 0)
    x.move_window(help.main, home.x - offset[0], home.y - offset[1])
    run.require("the main frame comes back", at_place((home.x, home.y)))


def main():
    args = scenario_arguments(__doc__.splitlines()[0], modes=True).parse_args()
    return run_in_mode(args, lambda run, help: scenario(run, help, args.manager))


if __name__ == "__main__":
    sys.exit(main())
