"""Collects the symbols of the artwork library and writes library.json with the files beside it.

The format is described in docs/ARTWORK-FORMAT.md.
"""

import json
import math
import os


class Placement:
    def __init__(self, symbol, frames=(1, 1), name=None, x=0.0, y=0.0, scale_x=1.0, scale_y=1.0, visible=True):
        self.symbol = symbol
        self.visible = visible
        self.frames = (int(frames[0]), int(frames[1]))
        self.name = name
        self.x, self.y = x, y
        self.scale_x, self.scale_y = scale_x, scale_y

    def to_json(self):
        out = {"symbol": self.symbol, "frames": list(self.frames)}
        if self.name:
            out["name"] = self.name
        for key, value, default in (("x", self.x, 0), ("y", self.y, 0),
                                    ("scaleX", self.scale_x, 1), ("scaleY", self.scale_y, 1)):
            if value != default:
                out[key] = round(float(value), 4)
        if not self.visible:
            out["visible"] = False
        return out


def place(symbol, frame_or_span=(1, 1), name=None, x=0.0, y=0.0, scale=None, scale_x=1.0, scale_y=1.0,
          visible=True):
    """A placement; a single frame number means a span of that one frame."""
    span = (frame_or_span, frame_or_span) if isinstance(frame_or_span, int) else frame_or_span
    if scale is not None:
        scale_x = scale_y = scale
    return Placement(symbol, span, name, x, y, scale_x, scale_y, visible)


class Library:
    def __init__(self, out_dir, frame_rate=24):
        self.out_dir = out_dir
        self.frame_rate = frame_rate
        self.symbols = {}

    def _add(self, name, entry):
        if name in self.symbols:
            raise ValueError(f"symbol {name!r} defined twice")
        self.symbols[name] = entry
        return name

    def drawing(self, name, rel_file, svg):
        """Writes an fwart.svg.Svg to rel_file and registers it with its drawn bounds."""
        return self.drawing_text(name, rel_file, svg.to_string(), svg.bounds())

    def drawing_text(self, name, rel_file, text, bounds):
        """Writes SVG text to rel_file and registers it with bounds (x, y, width, height)."""
        path = os.path.join(self.out_dir, rel_file)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        _write_if_changed(path, text)
        return self._add(name, {"kind": "drawing", "file": rel_file, "bounds": [round(v, 2) for v in bounds]})

    def view(self, name, drawing, box):
        """Another drawing of `drawing`'s file whose bounds are `box` (x0, y0, x1, y1): the
        renderer crops a drawing to its bounds, so only the part of it inside the box shows."""
        entry = self.symbols[drawing]
        x0, y0 = math.ceil(box[0] * 100) / 100, math.ceil(box[1] * 100) / 100
        x1, y1 = math.floor(box[2] * 100) / 100, math.floor(box[3] * 100) / 100
        return self._add(name, {"kind": "drawing", "file": entry["file"],
                                "bounds": [x0, y0, round(max(0.0, x1 - x0), 2), round(max(0.0, y1 - y0), 2)]})

    def clip(self, name, frames, placements, frame_rate=None):
        for p in placements:
            if not 1 <= p.frames[0] <= p.frames[1] <= frames:
                raise ValueError(f"clip {name!r}: span {p.frames} of {p.symbol!r} outside 1..{frames}")
        entry = {"kind": "clip", "frames": int(frames), "placements": [p.to_json() for p in placements]}
        if frame_rate is not None:
            entry["frameRate"] = frame_rate
        return self._add(name, entry)

    def button(self, name, up, over=None, down=None, hit=None):
        entry = {"kind": "button", "up": up}
        for key, value in (("over", over), ("down", down), ("hit", hit)):
            if value is not None:
                entry[key] = value
        return self._add(name, entry)

    def sound(self, name, rel_file, data):
        """Writes WAV bytes to rel_file and registers the sound."""
        path = os.path.join(self.out_dir, rel_file)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        _write_if_changed(path, data)
        return self._add(name, {"kind": "sound", "file": rel_file})

    def write(self):
        for name, entry in self.symbols.items():
            for ref in _references(entry):
                if ref not in self.symbols:
                    raise ValueError(f"symbol {name!r} refers to unknown symbol {ref!r}")
        manifest = {"format": 1, "frameRate": self.frame_rate, "symbols": self.symbols}
        _write_if_changed(os.path.join(self.out_dir, "library.json"),
                          json.dumps(manifest, indent=1, sort_keys=True) + "\n")


def _references(entry):
    if entry["kind"] == "clip":
        return [p["symbol"] for p in entry["placements"]]
    if entry["kind"] == "button":
        return [entry[k] for k in ("up", "over", "down", "hit") if k in entry]
    return []


def _write_if_changed(path, content):
    # Leaves unchanged files alone so that incremental builds and caches stay warm.
    mode = "wb" if isinstance(content, bytes) else "w"
    try:
        with open(path, "rb" if mode == "wb" else "r", encoding=None if mode == "wb" else "utf-8") as f:
            if f.read() == content:
                return
    except FileNotFoundError:
        pass
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
        f.write(content)
