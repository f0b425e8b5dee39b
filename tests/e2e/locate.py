#!/usr/bin/env python3
"""Prints the centre, in stage pixels, of a named object of the root clip as authored.

Usage: locate.py LIBRARY_JSON FRAME PATH   e.g.  locate.py library.json 1 GDPR_Menu/optIn_Btn

The root's frames are authored where the layouts put them in the default 1600 x 1000 window, so
for a window of that size the authored placements are the positions on screen. The centre is
that of the object's hit area (a button's hit state, else its up state; a clip's frame 1).
"""
import json
import sys


def bounds(symbols, name):
    sym = symbols[name]
    kind = sym["kind"]
    if kind == "drawing":
        x, y, w, h = sym["bounds"]
        return (x, y, x + w, y + h)
    if kind == "button":
        return bounds(symbols, sym.get("hit") or sym["up"])
    if kind == "clip":
        box = None
        for p in sym["placements"]:
            if p["frames"][0] != 1:
                continue
            child = bounds(symbols, p["symbol"])
            if child is None:
                continue
            placed = transform(p, child)
            box = placed if box is None else (min(box[0], placed[0]), min(box[1], placed[1]),
                                              max(box[2], placed[2]), max(box[3], placed[3]))
        return box
    return None


def transform(p, box):
    sx, sy = p.get("scaleX", 1), p.get("scaleY", 1)
    x, y = p.get("x", 0), p.get("y", 0)
    xs = sorted((x + box[0] * sx, x + box[2] * sx))
    ys = sorted((y + box[1] * sy, y + box[3] * sy))
    return (xs[0], ys[0], xs[1], ys[1])


def main():
    library, frame, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    symbols = json.load(open(library))["symbols"]
    chain = []  # placements from the root down
    current = "AppRoot"
    for depth, name in enumerate(path.split("/")):
        wanted_frame = frame if depth == 0 else 1
        matches = [p for p in symbols[current]["placements"]
                   if p.get("name") == name and p["frames"][0] <= wanted_frame <= p["frames"][1]]
        if not matches:
            sys.exit(f"locate.py: no {name} in {current} on frame {wanted_frame}")
        chain.append(matches[0])
        current = matches[0]["symbol"]
    box = bounds(symbols, current)
    if box is None:
        sys.exit(f"locate.py: {path} draws nothing")
    for p in reversed(chain):
        box = transform(p, box)
    print(round((box[0] + box[2]) / 2), round((box[1] + box[3]) / 2))


if __name__ == "__main__":
    main()
