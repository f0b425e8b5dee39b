#!/usr/bin/env python3
"""Resident memory of the real program after 2,000 random-items + random-colours pairs, in a
virtual X server at the default 1600 x 1000 window.

Usage: program_rss.py [FACEWRIGHT_PROGRAM [ARTWORK_LIBRARY_FOLDER]]

Both toolbar buttons are told once not to ask again, then pressed in turns, with a short pause
after each press so that frames get drawn. The program presents through the window surface, so no
GL driver counts here. Writes its figures to $FW_BENCH_FIGURES/program_rss.json when that is set.
Skips (status 0, no figures) when Xvfb or xdotool is missing. FW_RSS_PAIRS changes the number of
pairs.
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
GOAL_MB = 150
BATCH = 100  # pairs per xdotool call


def resident_mb(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def wait_for(what, check, app, seconds=60):
    deadline = time.monotonic() + seconds
    while not check():
        if app is not None and app.poll() is not None:
            sys.exit(f"program_rss: the program ended while waiting for {what}")
        if time.monotonic() > deadline:
            sys.exit(f"program_rss: timed out waiting for {what}")
        time.sleep(0.1)


def measure(program, library, pairs):
    """Megabytes resident with the editor open and after the pairs."""

    def locate(frame, path):
        out = subprocess.run([sys.executable, str(ROOT / "tests/e2e/locate.py"), str(library / "library.json"),
                              str(frame), path], check=True, capture_output=True, text=True).stdout
        return out.split()

    with tempfile.TemporaryDirectory(prefix="facewright-rss.") as work:
        work = pathlib.Path(work)
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                                pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        app = None
        try:
            display = os.read(read_fd, 64).decode().strip()
            home = work / "home"
            home.mkdir()
            env = dict(os.environ, DISPLAY=f":{display}", HOME=str(home), XDG_DATA_HOME=str(home / ".local/share"),
                       XDG_CONFIG_HOME=str(home / ".config"), SDL_AUDIODRIVER="dummy", FACEWRIGHT_ARTWORK=str(library))
            log = work / "app.log"
            with open(log, "w") as err:
                app = subprocess.Popen([str(program)], env=env, stdout=subprocess.DEVNULL, stderr=err)
            window = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--name", "^Facewright$"], env=env,
                                    check=True, capture_output=True, text=True).stdout.split()[0]
            logged = lambda text: lambda: text in log.read_text()

            def click(frame, path):
                x, y = locate(frame, path)
                subprocess.run(["xdotool", "mousemove", "--window", window, x, y, "click", "1"], env=env, check=True)

            wait_for("the consent question", logged("ad: consent required"), app)
            time.sleep(0.5)
            click(1, "GDPR_Menu/optIn_Btn")
            wait_for("the opt-in", logged("ad: opt-in recorded"), app)
            click(1, "Firstassets/Firstbutton")
            wait_for("the editor", logged("ad: interstitial stand-in shown"), app)
            time.sleep(1)
            opened = resident_mb(app.pid)

            # The first press of each asks; "don't ask again" runs the action and stops the asking.
            for button in ("Randomitembuttonlandscape", "Randomcolorbuttonlandscape"):
                click(2, f"Panels3landscape/{button}")
                time.sleep(0.3)
                click(2, "Settingboxes/areyousurebox/dontshowagain")
                time.sleep(0.3)
            items = locate(2, "Panels3landscape/Randomitembuttonlandscape")
            colours = locate(2, "Panels3landscape/Randomcolorbuttonlandscape")
            pair = ["mousemove", "--window", window, *items, "click", "1", "sleep", "0.005",
                    "mousemove", "--window", window, *colours, "click", "1", "sleep", "0.005"]
            left = pairs - 1
            while left > 0:
                n = min(BATCH, left)
                subprocess.run(["xdotool", *(pair * n)], env=env, check=True)
                left -= n
                if app.poll() is not None:
                    sys.exit("program_rss: the program ended during the pairs:\n" + log.read_text())
            time.sleep(1)
            after = resident_mb(app.pid)
        finally:
            if app is not None and app.poll() is None:
                app.kill()
                app.wait()
            xvfb.kill()
            xvfb.wait()
            os.close(read_fd)
    return opened, after


def main():
    program = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/default/src/desktop/facewright")
    library = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ROOT / "build/default/artwork/library")
    pairs = int(os.environ.get("FW_RSS_PAIRS", "2000"))
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"program_rss: skipped, {tool} is not installed")
            return 0
    opened, after = measure(program, library, pairs)
    print(f"program_rss: {opened:.1f} MB with the editor open, {after:.1f} MB after {pairs} pairs")
    rows = [{"name": f"RSS of the real program after {pairs} random items + colours pairs",
             "mb": after, "goal": f"<= {GOAL_MB} MB", "met": after <= GOAL_MB}]
    folder = os.environ.get("FW_BENCH_FIGURES")
    if folder:
        pathlib.Path(folder).mkdir(parents=True, exist_ok=True)
        (pathlib.Path(folder) / "program_rss.json").write_text(json.dumps({"figures": rows}, indent=2) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
