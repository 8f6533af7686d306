"""A private X server: Xvfb picks a free display itself (-displayfd), and
counts as started only once it answers a connection."""

import os
import select
import subprocess
import time

from Xlib import display as xdisplay
from Xlib.error import DisplayError


class XServer:
    """Xvfb with one screen of the given size. -noreset keeps it listening
    when its last client leaves: a server trying a display number removes
    that display's socket before it finds the number taken, and a server
    that then resets stops answering on it."""

    def __init__(self, width=1280, height=1024, log_path=os.devnull, timeout=30):
        read_end, write_end = os.pipe()
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write_end)
        try:
            self.name = ":" + self._display_number(read_end, timeout)
        finally:
            os.close(read_end)
        self._wait_answer(timeout)

    def _display_number(self, fd, timeout):
        deadline = time.monotonic() + timeout
        number = b""
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise RuntimeError(f"the X server gave no display number within {timeout} s")
            chunk = os.read(fd, 16)
            if not chunk:
                raise RuntimeError(f"the X server ended with code {self.process.wait()} before it gave a display")
            number += chunk
        return number.decode().strip()

    def _wait_answer(self, timeout):
        deadline = time.monotonic() + timeout
        while True:
            try:
                xdisplay.Display(self.name).close()
                return
            except (DisplayError, ConnectionError, OSError) as error:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError(f"the X server on {self.name} does not answer: {error}")
                time.sleep(0.05)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
