"""A small SVG writer that keeps track of the drawn bounds of what it writes.

Bounds are conservative: a curve counts with its control points, a stroke with half its width,
and what is drawn inside a clip path at most the clip path's own extent, so the renderer can crop
each drawing to them without cutting anything off.
"""

import re
from xml.sax.saxutils import escape, quoteattr

_NUM = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_CMD = re.compile(r"[MmLlHhVvCcSsQqTtAaZz]")
_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def path_points(d):
    """Every end and control point of a path (arcs as their end points padded by their radii)."""
    tokens = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", d)
    pts, cx, cy, sx, sy, cmd, i = [], 0.0, 0.0, 0.0, 0.0, None, 0
    while i < len(tokens):
        if _CMD.fullmatch(tokens[i]):
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                cx, cy = sx, sy
                continue
        if cmd is None:
            raise ValueError(f"path data starts without a command: {d!r}")
        up = cmd.upper()
        n = _ARITY[up]
        args = [float(t) for t in tokens[i:i + n]]
        if len(args) < n:
            raise ValueError(f"path data ends inside a {cmd} command: {d!r}")
        i += n
        rel = cmd.islower()
        if up == "H":
            cx = cx + args[0] if rel else args[0]
            pts.append((cx, cy))
        elif up == "V":
            cy = cy + args[0] if rel else args[0]
            pts.append((cx, cy))
        elif up == "A":
            rx, ry = abs(args[0]), abs(args[1])
            ex, ey = (cx + args[5], cy + args[6]) if rel else (args[5], args[6])
            for px, py in ((cx, cy), (ex, ey)):
                pts += [(px - 2 * rx, py - 2 * ry), (px + 2 * rx, py + 2 * ry)]
            cx, cy = ex, ey
        else:
            for k in range(0, n, 2):
                px, py = args[k], args[k + 1]
                if rel:
                    px, py = cx + px, cy + py
                pts.append((px, py))
            cx, cy = pts[-1]
            if up == "M":
                sx, sy = cx, cy
                cmd = "l" if rel else "L"  # further pairs after a move are lines
    return pts


class Svg:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.parts = []
        self.defs = []
        self._box = None
        self._stack = [(1.0, 1.0, 0.0, 0.0)]  # scale x, scale y, translate x, translate y

    # -- bounds --------------------------------------------------------------------------
    def _grow(self, points, pad=0.0):
        sx, sy, tx, ty = self._stack[-1]
        for x, y in points:
            for px, py in ((x - pad, y - pad), (x + pad, y + pad)):
                gx, gy = px * sx + tx, py * sy + ty
                if self._box is None:
                    self._box = [gx, gy, gx, gy]
                else:
                    b = self._box
                    b[0], b[1], b[2], b[3] = min(b[0], gx), min(b[1], gy), max(b[2], gx), max(b[3], gy)

    def bounds(self):
        """[x, y, width, height] of everything drawn, padded by a pixel and kept on the canvas."""
        if self._box is None:
            return [0, 0, 0, 0]
        x0, y0 = max(0.0, self._box[0] - 1), max(0.0, self._box[1] - 1)
        x1, y1 = min(float(self.width), self._box[2] + 1), min(float(self.height), self._box[3] + 1)
        return [x0, y0, max(0.0, x1 - x0), max(0.0, y1 - y0)]

    def empty(self):
        return self._box is None

    # -- elements ------------------------------------------------------------------------
    @staticmethod
    def _style(fill, stroke, stroke_width, opacity, extra):
        attrs = {"fill": fill or "none"}
        if stroke:
            attrs.update({"stroke": stroke, "stroke-width": _fmt(stroke_width),
                          "stroke-linejoin": "round", "stroke-linecap": "round"})
        if opacity is not None and opacity != 1:
            attrs["opacity"] = _fmt(opacity)
        attrs.update(extra or {})
        return "".join(f" {k}={quoteattr(str(v))}" for k, v in attrs.items())

    def path(self, d, fill=None, stroke=None, stroke_width=0, opacity=None, **extra):
        self._grow(path_points(d), stroke_width / 2 if stroke else 0)
        self.parts.append(f"<path d={quoteattr(d)}{self._style(fill, stroke, stroke_width, opacity, _attrs(extra))}/>")

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, stroke_width=0, opacity=None, **extra):
        self._grow([(cx - rx, cy - ry), (cx + rx, cy + ry)], stroke_width / 2 if stroke else 0)
        self.parts.append(f"<ellipse cx='{_fmt(cx)}' cy='{_fmt(cy)}' rx='{_fmt(rx)}' ry='{_fmt(ry)}'"
                          f"{self._style(fill, stroke, stroke_width, opacity, _attrs(extra))}/>")

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r, **kw)

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, stroke_width=0, opacity=None, **extra):
        self._grow([(x, y), (x + w, y + h)], stroke_width / 2 if stroke else 0)
        corner = f" rx='{_fmt(rx)}'" if rx else ""
        self.parts.append(f"<rect x='{_fmt(x)}' y='{_fmt(y)}' width='{_fmt(w)}' height='{_fmt(h)}'{corner}"
                          f"{self._style(fill, stroke, stroke_width, opacity, _attrs(extra))}/>")

    def text(self, x, y, content, size, fill="#000", anchor="middle", weight="bold",
             family="DejaVu Sans", stroke=None, stroke_width=0):
        # A generous estimate of the extent of the text; the renderer only crops to it.
        w = 0.62 * size * len(content)
        x0 = {"start": x, "middle": x - w / 2, "end": x - w}[anchor]
        self._grow([(x0, y - size), (x0 + w, y + 0.3 * size)], stroke_width)
        stroke_attrs = {"stroke": stroke, "stroke-width": _fmt(stroke_width), "paint-order": "stroke",
                        "stroke-linejoin": "round"} if stroke else {}
        attrs = {"x": _fmt(x), "y": _fmt(y), "font-family": family, "font-size": _fmt(size),
                 "font-weight": weight, "text-anchor": anchor, "fill": fill, **stroke_attrs}
        self.parts.append("<text" + "".join(f" {k}={quoteattr(str(v))}" for k, v in attrs.items())
                          + f">{escape(content)}</text>")

    def raw(self, markup, points, pad=0.0):
        """Markup the writer does not model; `points` give its extent."""
        self._grow(points, pad)
        self.parts.append(markup)

    def gradient(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient in objectBoundingBox units; stops are (offset, colour, opacity)."""
        s = "".join(f"<stop offset='{_fmt(o)}' stop-color='{c}' stop-opacity='{_fmt(a)}'/>" for o, c, a in stops)
        self.defs.append(f"<linearGradient id='{gid}' x1='{_fmt(x1)}' y1='{_fmt(y1)}' x2='{_fmt(x2)}' "
                         f"y2='{_fmt(y2)}'>{s}</linearGradient>")
        return f"url(#{gid})"

    def group(self, translate=(0.0, 0.0), scale=(1.0, 1.0), opacity=None):
        return _Group(self, translate, scale, opacity)

    def clipped(self, d):
        """A group whose content shows only inside path d (shading kept within a silhouette)."""
        cid = f"clip{len(self.defs)}"
        self.defs.append(f"<clipPath id='{cid}'><path d={quoteattr(d)}/></clipPath>")
        return _Clip(self, cid, d)

    def to_string(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{self.width}' height='{self.height}' "
                f"viewBox='0 0 {self.width} {self.height}'>{defs}{''.join(self.parts)}</svg>\n")


class _Group:
    def __init__(self, svg, translate, scale, opacity):
        self.svg, self.translate, self.scale, self.opacity = svg, translate, scale, opacity

    def __enter__(self):
        sx, sy, tx, ty = self.svg._stack[-1]
        (gx, gy), (ks, kt) = self.translate, self.scale
        self.svg._stack.append((sx * ks, sy * kt, tx + gx * sx, ty + gy * sy))
        op = f" opacity='{_fmt(self.opacity)}'" if self.opacity is not None else ""
        self.svg.parts.append(f"<g transform='translate({_fmt(gx)} {_fmt(gy)}) scale({_fmt(ks)} {_fmt(kt)})'{op}>")
        return self.svg

    def __exit__(self, *exc):
        self.svg._stack.pop()
        self.svg.parts.append("</g>")


class _Clip:
    def __init__(self, svg, cid, d):
        self.svg, self.cid, self.d = svg, cid, d

    def __enter__(self):
        # The content's bounds are gathered apart and cut to the clip path's when the group ends.
        self.outer = self.svg._box
        self.svg._box = None
        self.svg.parts.append(f"<g clip-path='url(#{self.cid})'>")
        return self.svg

    def __exit__(self, *exc):
        self.svg.parts.append("</g>")
        inner = self.svg._box
        self.svg._box = None
        self.svg._grow(path_points(self.d))
        window = self.svg._box
        self.svg._box = self.outer
        if inner is None:
            return
        cut = [max(inner[0], window[0]), max(inner[1], window[1]), min(inner[2], window[2]),
               min(inner[3], window[3])]
        if cut[0] < cut[2] and cut[1] < cut[3]:
            # _grow maps through the current transform; the cut is already in the file's space.
            self.svg._stack.append((1.0, 1.0, 0.0, 0.0))
            self.svg._grow([(cut[0], cut[1]), (cut[2], cut[3])])
            self.svg._stack.pop()


def _attrs(extra):
    return {k.replace("_", "-"): v for k, v in extra.items()}


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)
