#!/usr/bin/env python3
"""Writes Facewright's artwork library: library.json plus the SVG drawings and WAV sounds.

Run by the build (artwork/CMakeLists.txt); by hand: python3 artwork/generate.py --out DIR
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fwart.library import Library  # noqa: E402
import character  # noqa: E402
import colors  # noqa: E402
import items  # noqa: E402
import sounds  # noqa: E402
import ui  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="folder to write the library into")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    lib = Library(args.out, frame_rate=24)
    character.build(lib)
    colors.build(lib)
    items.build(lib)
    ui.build(lib)
    sounds.build(lib)
    lib.write()


if __name__ == "__main__":
    main()
