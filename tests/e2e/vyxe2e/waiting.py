"""Waits on a condition with a deadline: a timeout says what never happened
and what was seen last."""

import time

from Xlib import error as xerror

# A window that goes between two reads (a manager's frame replaced, a tip
# hidden) is a read to repeat, not the end of the wait.
GONE = (xerror.BadWindow, xerror.BadDrawable, xerror.BadMatch)


class Miss:
    """A condition's "not yet", with what it saw instead; false in a test."""

    def __init__(self, seen):
        self.seen = seen

    def __bool__(self):
        return False

    def __str__(self):
        return self.seen


class Timeout(Exception):
    pass


def seen_of(result):
    return str(result) if isinstance(result, Miss) else ""


def wait_for(what, condition, timeout, x=None):
    """Asks condition() until it gives a true value, which it returns; at
    the deadline raises Timeout naming what and the last Miss. Between two
    asks it waits for the next X event (or a twentieth of a second), so an
    answer of the server is seen as soon as it comes."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except GONE as error:
            result = Miss(f"a window went while it was read: {type(error).__name__}")
        if result:
            return result
        left = deadline - time.monotonic()
        if left <= 0:
            seen = seen_of(result)
            raise Timeout(f"{what}: not within {timeout:g} s" + (f" ({seen})" if seen else ""))
        if x is not None:
            x.pump(min(left, 0.05))
        else:
            time.sleep(min(left, 0.05))


def holds(condition):
    """One reading of a condition: (true or false, what it saw)."""
    try:
        result = condition()
    except GONE as error:
        result = Miss(f"a window went while it was read: {type(error).__name__}")
    return bool(result), seen_of(result)
