#!/usr/bin/env python3
"""Plays the game in a real window on a virtual display, and resizes it as a player would.

After each change of size, from the city, a window, the world map and a fight, the game must still run, and the window
must show the picture that the game drew, whole and at the new size: the game reads each picture back as it draws it
when asked (IRONSHOAL_PICTURE_FILE and SIGUSR1, see src/engine/Screen.cpp), and stops until it is looked at, so the two
can be compared pixel for pixel. Usage: resize.py GAME [ROAD], where ROAD is what IRONSHOAL_PRESENT forces.
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

DESIGN = (640, 1136)
SIZES = [(540, 960), (720, 1240), (640, 1000), (600, 1136), (700, 1136), (640, 1200), (640, 1136)]
WAIT = 60  # seconds, for the game to start or to answer, which a build with the sanitizers takes long to do


class Failure(Exception):
    pass


def xdotool(*arguments, display):
    return subprocess.run(["xdotool", *map(str, arguments)], env=display, check=True, capture_output=True,
                          text=True).stdout.split()


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    # The header's four fields end with a single byte of white space: the pixels may begin with what looks like more.
    fields, start = [], 0
    while len(fields) < 4:
        end = start
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[start:end])
        start = end + 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("the game's picture is not a picture")
    return int(fields[1]), int(fields[2]), data[start:]


def read_window(window, display):
    """The window's pixels as the display holds them, as rows of red, green and blue."""
    data = subprocess.run(["xwd", "-silent", "-id", str(window)], env=display, check=True,
                          capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header, width, height, order, bits, stride, colours = (fields[0], fields[4], fields[5], fields[7], fields[11],
                                                          fields[12], fields[19])
    if bits != 32 or order != 0:
        raise Failure(f"the display's pixels are of {bits} bits in order {order}, which this test does not read")
    start = header + colours * 12
    rows = []
    for row in range(height):
        line = data[start + row * stride:start + row * stride + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return width, height, b"".join(rows)


def differences(size, drawn, shown):
    """How many pixels differ, and the rows between which they lie."""
    width = size[0]
    count, rows = 0, []
    for row in range(size[1]):
        a = drawn[row * width * 3:(row + 1) * width * 3]
        b = shown[row * width * 3:(row + 1) * width * 3]
        if a != b:
            count += sum(a[i:i + 3] != b[i:i + 3] for i in range(0, len(a), 3))
            rows.append(row)
    return count, (rows[0], rows[-1]) if rows else None


class Game:
    def __init__(self, binary, road, folder, display):
        self.display = display
        self.picture = os.path.join(folder, "picture.ppm")
        environment = dict(display, IRONSHOAL_PICTURE_FILE=self.picture, ASAN_OPTIONS="detect_leaks=0")
        if road != "parts":
            environment["IRONSHOAL_PRESENT"] = road
        self.log = open(os.path.join(folder, "game.log"), "w+")
        self.process = subprocess.Popen([binary, "--sample", "--size", "x".join(map(str, DESIGN)), "--edition", "en",
                                         "--data-dir", os.path.join(folder, "data")], env=environment,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = None
        deadline = time.monotonic() + WAIT
        while not self.window:
            self.alive("while starting")
            if time.monotonic() > deadline:
                raise Failure("no window opened")
            found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), "--name", "Ironshoal"],
                                   env=display, capture_output=True, text=True).stdout.split()
            self.window = found[0] if found else None
            time.sleep(0.5)
        self.size = DESIGN

    def alive(self, when):
        if self.process.poll() is not None:
            self.log.seek(0)
            raise Failure(f"the game ended {when}, with {self.process.returncode}:\n{self.log.read()}")

    def tap(self, x, y, settle=2.0):
        """At a point of the design space, which the window shows at its own size."""
        self.alive("before a tap")
        xdotool("mousemove", "--window", self.window, round(x * self.size[0] / DESIGN[0]),
                round(y * self.size[1] / DESIGN[1]), "click", 1, display=self.display)
        time.sleep(settle)

    def resize(self, size):
        xdotool("windowsize", self.window, *size, display=self.display)
        self.size = size

    def check(self, where):
        """Asks for a picture, and compares it with what the window shows while the game waits."""
        for _ in range(WAIT):
            time.sleep(0.5)
            self.alive(f"at {self.size[0]}x{self.size[1]} {where}")
            if os.path.exists(self.picture):
                os.remove(self.picture)
            self.process.send_signal(signal.SIGUSR1)
            if not self.stopped():
                continue
            try:
                width, height, drawn = read_ppm(self.picture)
                shown = read_window(self.window, self.display)
            finally:
                self.process.send_signal(signal.SIGCONT)
            if (width, height) != self.size or shown[:2] != self.size:
                continue  # the game has not heard of the new size yet
            count, rows = differences(self.size, drawn, shown[2])
            if count:
                os.rename(self.picture, self.picture.replace(".ppm", "-drawn.ppm"))
                with open(self.picture.replace(".ppm", "-shown.ppm"), "wb") as file:
                    file.write(b"P6\n%d %d\n255\n" % self.size + shown[2])
                raise Failure(f"at {width}x{height} {where}, {count} pixels of the window differ from the picture, "
                              f"in rows {rows[0]} to {rows[1]}")
            return drawn
        raise Failure(f"no picture of {self.size[0]}x{self.size[1]} was drawn {where}")

    def stopped(self):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            self.alive("while drawing a picture")
            with open(f"/proc/{self.process.pid}/stat") as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "T":
                    return True
            time.sleep(0.05)
        return False

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()


def go(game, x, y, what, least=0.3, tries=3, settle=3.0):
    """Taps until most of the picture changes, since a screen takes its taps only once it has loaded."""
    before = game.check(f"before {what}")
    for _ in range(tries):
        game.tap(x, y, settle)
        after = game.check(f"on the way to {what}")
        if differences(game.size, before, after)[0] >= least * game.size[0] * game.size[1]:
            return
    raise Failure(f"{what} did not show")


def resized_everywhere(game):
    """From each screen in turn, through every size and back to the first."""
    def through_sizes(where):
        game.check(where)
        for size in SIZES:
            game.resize(size)
            game.check(where)

    go(game, 320, 986, "the city", least=0.5, tries=10, settle=5)
    time.sleep(4)  # for the news of what opened
    through_sizes("in the city")
    go(game, 596, 408, "the city without the news", least=0.1)
    go(game, 355, 1085, "the equipment window")
    through_sizes("in the equipment window")
    go(game, 600, 40, "the city again")
    go(game, 60, 1080, "the production island")
    go(game, 60, 1080, "the world map")
    through_sizes("on the world map")
    go(game, 162, 1085, "the campaign")
    go(game, 280, 900, "its fifth chapter")
    go(game, 250, 770, "its tenth stage")
    go(game, 170, 1086, "the strongest army", least=0.02)
    go(game, 475, 1086, "a fight", settle=8)
    through_sizes("in a fight")


def main():
    binary = sys.argv[1]
    road = sys.argv[2] if len(sys.argv) > 2 else "parts"
    folder = tempfile.mkdtemp(prefix="ironshoal-window-")
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1400x1400x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    game = None
    try:
        display = dict(os.environ, DISPLAY=":" + server.stdout.readline().strip())
        game = Game(binary, road, folder, display)
        resized_everywhere(game)
        game.alive("at the end")
    except Failure as failure:
        print(f"FAILED on the road of {road}: {failure}\nThe pictures and the game's log are kept in {folder}")
        folder = None
        return 1
    finally:
        if game:
            game.close()
        server.terminate()
        server.wait()
        if folder:
            shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
