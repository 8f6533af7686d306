#!/usr/bin/python3
"""The tip window on a display with a window manager, which maps a window
again where it stood before it was hidden: every tip must still appear
beside the pointer."""

import sys

from vyxe2e.helpapp import Help
from vyxe2e.run import Run, scenario_arguments


def scenario(run, help):
    help.start()
    x, y, w, h = help.place("license/ID_LICENSE_LICENSE")
    help.click_picture(x + w // 2, y + h // 2, 3)
    tip = run.require("a tip beside the pointer at the first right click", help.tip_beside_pointer(help.main))
    run.ok("a right click on the licence text shows its tip beside the pointer")
    help.hide_tip(tip)
    help.click_picture(x + w // 4, y + h // 4, 3)
    run.check("after the tip was hidden, the next tip appears beside the pointer again",
              help.tip_beside_pointer(help.main))
    run.save_screen("tip-again")
    help.close_request(help.main)
    run.check_now("a close request ends the program with code 0", lambda: run.ends_cleanly(help.app))


def main():
    parser = scenario_arguments(__doc__.splitlines()[0], modes=True)
    parser.set_defaults(manager="openbox")
    args = parser.parse_args()
    with Run(args.program, args.resources, args.shots, args.manager, args.screen) as run:
        help = Help(run)

        def body(run):
            run.wm.start()
            scenario(run, help)
        return run.execute(body)


if __name__ == "__main__":
    sys.exit(main())
