"""Text as outlines: the glyphs of DejaVu Sans as SVG path data, read from the Debian font files.

A drawing that carries its letters as paths draws without a font: librsvg lays out every <text>
element through Pango and fontconfig, which costs the first frame several times what the same
letters cost as paths. Advances come from the same files, so widths match ui/metrics.py; pairs
are not kerned.
"""

import functools
import struct

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
FILES = {True: "DejaVuSans-Bold.ttf", False: "DejaVuSans.ttf"}

# Flags of a simple glyph's points, and of a composite glyph's components.
_ON_CURVE, _X_SHORT, _Y_SHORT, _REPEAT, _X_SAME, _Y_SAME = 1, 2, 4, 8, 16, 32
_ARGS_ARE_WORDS, _ARGS_ARE_XY, _HAS_SCALE, _MORE, _HAS_XY_SCALE, _HAS_2X2 = 1, 2, 8, 32, 64, 128


class Font:
    def __init__(self, path):
        try:
            with open(path, "rb") as f:
                self.data = f.read()
        except OSError as e:
            raise SystemExit(f"glyphs: cannot read {path} ({e.strerror}); install fonts-dejavu-core")
        count = self._u16(4)
        self.tables = {}
        for i in range(count):
            tag, _, offset, _ = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode()] = offset
        self.units = self._u16(self.tables["head"] + 18)
        self.long_loca = self._u16(self.tables["head"] + 50) == 1
        self.metric_count = self._u16(self.tables["hhea"] + 34)
        self.codes = self._character_map()

    def _u16(self, pos):
        return struct.unpack_from(">H", self.data, pos)[0]

    def _i16(self, pos):
        return struct.unpack_from(">h", self.data, pos)[0]

    def _character_map(self):
        """Unicode BMP code -> glyph index, from the (3, 1) format-4 subtable."""
        cmap = self.tables["cmap"]
        sub = next(cmap + off for plat, enc, off in
                   (struct.unpack_from(">HHI", self.data, cmap + 4 + 8 * i) for i in range(self._u16(cmap + 2)))
                   if (plat, enc) == (3, 1) and self._u16(cmap + off) == 4)
        n = self._u16(sub + 6) // 2
        codes = {}
        for k in range(n):
            end, start = self._u16(sub + 14 + 2 * k), self._u16(sub + 16 + 2 * n + 2 * k)
            delta, at = self._i16(sub + 16 + 4 * n + 2 * k), sub + 16 + 6 * n + 2 * k
            offset = self._u16(at)
            for code in range(start, min(end, 0xFFFE) + 1):
                g = code if offset == 0 else self._u16(at + offset + 2 * (code - start))
                if offset == 0 or g:
                    codes[code] = (g + delta) & 0xFFFF
        return codes

    def advance(self, glyph):
        return self._u16(self.tables["hmtx"] + 4 * min(glyph, self.metric_count - 1))

    def _glyph_range(self, glyph):
        loca = self.tables["loca"]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"] + a, b - a

    def contours(self, glyph):
        """The glyph's closed contours as lists of (x, y, on_curve) in font units, y up."""
        start, length = self._glyph_range(glyph)
        if length == 0:
            return []
        count = self._i16(start)
        return self._simple(start, count) if count >= 0 else self._composite(start + 10)

    def _simple(self, start, count):
        ends = [self._u16(start + 10 + 2 * i) for i in range(count)]
        total = ends[-1] + 1 if ends else 0
        pos = start + 10 + 2 * count
        pos += 2 + self._u16(pos)  # skip the instructions
        flags = []
        while len(flags) < total:
            flag = self.data[pos]
            pos += 1
            repeat = 1
            if flag & _REPEAT:
                repeat += self.data[pos]
                pos += 1
            flags += [flag] * repeat

        def coordinates(short, same):
            nonlocal pos
            values, v = [], 0
            for flag in flags:
                if flag & short:
                    step = self.data[pos]
                    pos += 1
                    v += step if flag & same else -step
                elif not flag & same:
                    v += self._i16(pos)
                    pos += 2
                values.append(v)
            return values

        xs = coordinates(_X_SHORT, _X_SAME)
        ys = coordinates(_Y_SHORT, _Y_SAME)
        points = [(x, y, bool(f & _ON_CURVE)) for x, y, f in zip(xs, ys, flags)]
        first, out = 0, []
        for end in ends:
            out.append(points[first:end + 1])
            first = end + 1
        return out

    def _composite(self, pos):
        out = []
        while True:
            flags, glyph = self._u16(pos), self._u16(pos + 2)
            pos += 4
            if flags & _ARGS_ARE_WORDS:
                dx, dy = self._i16(pos), self._i16(pos + 2)
                pos += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, pos)
                pos += 2
            if not flags & _ARGS_ARE_XY:
                dx = dy = 0  # point-matched placement; not used by the letters we draw
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & _HAS_SCALE:
                a = d = self._i16(pos) / 16384
                pos += 2
            elif flags & _HAS_XY_SCALE:
                a, d = self._i16(pos) / 16384, self._i16(pos + 2) / 16384
                pos += 4
            elif flags & _HAS_2X2:
                a, b, c, d = (self._i16(pos + 2 * i) / 16384 for i in range(4))
                pos += 8
            for contour in self.contours(glyph):
                out.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & _MORE:
                return out


@functools.lru_cache(maxsize=None)
def font(bold):
    return Font(FONT_DIR + FILES[bold])


def _fmt(v):
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return s if s not in ("-0", "") else "0"


def _contour_path(points, place):
    """One closed TrueType contour as M/L/Q commands; off-curve neighbours imply an on-curve
    point half-way between them."""
    n = len(points)
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:  # all off-curve: begin half-way between the first two
        x0, y0 = (points[0][0] + points[1][0]) / 2, (points[0][1] + points[1][1]) / 2
        ring = points + points[:1]
    else:
        x0, y0 = points[start][:2]
        ring = points[start + 1:] + points[:start + 1]
    parts = ["M%s %s" % place(x0, y0)]
    control = None
    for x, y, on in ring:
        if on:
            parts.append(("Q%s %s %s %s" % (place(*control) + place(x, y))) if control else
                         "L%s %s" % place(x, y))
            control = None
        elif control:
            mx, my = (control[0] + x) / 2, (control[1] + y) / 2
            parts.append("Q%s %s %s %s" % (place(*control) + place(mx, my)))
            control = (x, y)
        else:
            control = (x, y)
    if control:
        parts.append("Q%s %s %s %s" % (place(*control) + place(x0, y0)))
    return "".join(parts) + "Z"


def width(content, size, bold=True):
    f = font(bold)
    return size * sum(f.advance(f.codes.get(ord(ch), 0)) for ch in content) / f.units


def text_path(content, x, baseline, size, bold=True, anchor="middle"):
    """Path data of `content` set at `size` on `baseline`, anchored like SVG's text-anchor."""
    f = font(bold)
    scale = size / f.units
    pen = x - {"start": 0, "middle": 0.5, "end": 1}[anchor] * width(content, size, bold)
    parts = []
    for ch in content:
        glyph = f.codes.get(ord(ch), 0)
        origin = pen

        def place(gx, gy, origin=origin):
            return _fmt(origin + gx * scale), _fmt(baseline - gy * scale)

        parts += [_contour_path(c, place) for c in f.contours(glyph) if len(c) > 1]
        pen += f.advance(glyph) * scale
    return "".join(parts)
