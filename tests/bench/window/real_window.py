"""Watches the real game, and a bare window, on the current display."""

import contextlib
import os
import re
import sqlite3
import statistics
import subprocess
import tempfile
import time
from collections import namedtuple
from pathlib import Path

LAUNCHES = 9
WATCH_SECONDS = 2

Launch = namedtuple("Launch", "ms mib")
Activity = namedtuple("Activity", "rate busy")


class Watched:
    """A program that has shown its first frame."""

    def __init__(self, build, *command):
        self.log = tempfile.NamedTemporaryFile("r")
        probe = {"LD_PRELOAD": str(build / "tests/libbrindlemar-frame-probe.so"), "SDL_AUDIODRIVER": "dummy"}
        start = time.monotonic()
        with open(self.log.name, "w") as output:
            self.process = subprocess.Popen(command, stdout=output, stderr=subprocess.DEVNULL, env=os.environ | probe)
        while not self.frames():
            if self.process.poll() is not None:
                raise RuntimeError(f"{command[0]} ended before its first frame")
            time.sleep(0.005)
        shown, *self.size = self.frames()[0]
        peak = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{self.process.pid}/status").read_text())[1]
        self.launch = Launch((float(shown) - start) * 1000, int(peak) / 1024)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()
        self.log.close()

    def frames(self):
        return re.findall(r"frame (\S+) (\d+) (\d+)\n", Path(self.log.name).read_text())

    def watch(self):
        def sample():
            nanoseconds = Path(f"/proc/{self.process.pid}/schedstat").read_text().split()[0]
            return time.monotonic(), len(self.frames()), int(nanoseconds) / 1e9

        before = sample()
        time.sleep(WATCH_SECONDS)
        seconds, frames, busy = (now - then for now, then in zip(sample(), before))
        return Activity(frames / seconds, busy / seconds)


@contextlib.contextmanager
def game_in_menu(build):
    with tempfile.TemporaryDirectory() as folder:
        with contextlib.closing(sqlite3.connect(Path(folder) / "prefs.db")) as save, save:
            save.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
            save.execute("INSERT INTO prefs VALUES ('TutoTrigger', 1), ('TutoDone', 1)")
        yield build / "brindlemar", "--data-dir", folder


def launches(build):
    """The medians of the game and of a bare window of its size, started in turn."""
    games, bares = [], []
    with game_in_menu(build) as command:
        for _ in range(LAUNCHES):
            with Watched(build, *command) as game:
                games.append(game.launch)
            with Watched(build, build / "brindlemar-bare-window", *game.size) as bare:
                bares.append(bare.launch)
    return [Launch(*map(statistics.median, zip(*each))) for each in (games, bares)]


def idling(build):
    """What the menu does when left alone: on show, then hidden."""
    with game_in_menu(build) as command, Watched(build, *command) as game:
        time.sleep(1)
        shown = game.watch()
        subprocess.run(["xdotool", "search", "--name", "Brindlemar", "windowunmap", "--sync"], check=True)
        time.sleep(1)
        return shown, game.watch()
