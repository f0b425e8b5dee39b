"""The house style of Facewright's artwork: ink, shading greys, line weights and path helpers.

Tintable regions are white with neutral grey shading, so a colour multiplied in shows exactly
where the art is white and darker where it is shaded; outlines are a near-black ink that stays
dark under any tint. Path helpers work on point lists in canvas units and return SVG path data.
"""

import math

# -- colours ---------------------------------------------------------------------------------
INK = "#2b2630"        # every outline: dark enough to stay an outline under any tint
WHITE = "#ffffff"      # the tint carrier
SHADE = "#e2e2e2"      # soft form shadow (a tint shows it at 89 %)
SHADE2 = "#c8c8c8"     # deep shadow, creases, occlusion (78 %)
LIGHT = "#f4f4f4"      # barely-there tone, e.g. the backdrop
GLOSS = "#ffffff"      # highlights on untinted parts

# -- line weights (canvas units; the avatar is authored on a 1000 x 1000 canvas) ---------------
LINE = 6.0             # silhouettes
LINE_MID = 4.5         # inner shapes (folds, seams, fingers)
LINE_FINE = 3.0        # small detail (lashes, stitches, hair strands)


# -- point helpers ---------------------------------------------------------------------------
def pt(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def sharp(p):
    """Marks a point as a corner for curve()."""
    return (p[0], p[1], True)


def is_sharp(p):
    return len(p) > 2 and p[2]


def transform(points, dx=0.0, dy=0.0, scale=1.0, rot=0.0, sx=None, sy=None, origin=(0.0, 0.0)):
    """Scales (sx/sy or scale) and rotates (degrees) about origin, then moves by (dx, dy)."""
    kx = scale if sx is None else sx
    ky = scale if sy is None else sy
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    ox, oy = origin
    out = []
    for p in points:
        x, y = (p[0] - ox) * kx, (p[1] - oy) * ky
        q = (ox + x * c - y * s + dx, oy + x * s + y * c + dy)
        out.append(q + ((True,) if is_sharp(p) else ()))
    return out


def mirror(points, axis=500.0):
    return [((2 * axis - p[0], p[1]) + ((True,) if is_sharp(p) else ())) for p in points]


def symmetric(half, axis=500.0):
    """A closed outline from its left half, listed from the top of the axis to its bottom."""
    right = list(reversed(mirror(half, axis)))
    # the two axis points are shared by both halves
    return half + right[1:-1]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


# -- path data -------------------------------------------------------------------------------
def curve(points, closed=True, tension=1.0):
    """A smooth path through the points (Catmull-Rom as cubic Béziers); sharp() points are corners."""
    n = len(points)
    if n < 2:
        return ""
    d = [f"M{pt(points[0])}"]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i % n]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        k = tension / 6.0
        c1 = p1 if is_sharp(p1) else (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = p2 if is_sharp(p2) else (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append(f"C{pt(c1)} {pt(c2)} {pt(p2)}")
    if closed:
        d.append("Z")
    return "".join(d)


def poly(points, closed=True):
    d = "M" + " L".join(pt(p) for p in points)
    return d + ("Z" if closed else "")


def ellipse_d(cx, cy, rx, ry, rot=0.0):
    """An ellipse as path data (four Béziers), so it can join other sub-paths."""
    k = 0.5523
    base = [(rx, 0), (rx, ry * k), (rx * k, ry), (0, ry), (-rx * k, ry), (-rx, ry * k), (-rx, 0),
            (-rx, -ry * k), (-rx * k, -ry), (0, -ry), (rx * k, -ry), (rx, -ry * k), (rx, 0)]
    p = transform(base, cx, cy, rot=rot)
    d = f"M{pt(p[0])}"
    for i in range(1, 13, 3):
        d += f"C{pt(p[i])} {pt(p[i + 1])} {pt(p[i + 2])}"
    return d + "Z"


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_d(cx, cy, r_out, r_in=None, n=5, rot=-90.0, round_=False):
    pts = star_points(cx, cy, r_out, r_out * 0.45 if r_in is None else r_in, n, rot)
    if round_:
        return curve([p if i % 2 == 0 else p for i, p in enumerate(pts)], tension=0.35)
    return poly(pts)


def sparkle_d(cx, cy, r, thin=0.22):
    """A four-pointed twinkle with concave sides."""
    pts = []
    for i in range(4):
        a = math.radians(i * 90 - 90)
        b = math.radians(i * 90 - 45)
        pts.append(sharp((cx + r * math.cos(a), cy + r * math.sin(a))))
        pts.append((cx + r * thin * math.cos(b), cy + r * thin * math.sin(b)))
    return curve(pts, tension=0.6)


def heart_d(cx, cy, w, h=None):
    h = w * 0.9 if h is None else h
    x, y = cx, cy - h * 0.5
    return (f"M{x:.1f},{y + h * 0.28:.1f}"
            f"C{x - w * 0.05:.1f},{y - h * 0.05:.1f} {x - w * 0.5:.1f},{y - h * 0.05:.1f} {x - w * 0.5:.1f},{y + h * 0.3:.1f}"
            f"C{x - w * 0.5:.1f},{y + h * 0.6:.1f} {x - w * 0.15:.1f},{y + h * 0.78:.1f} {x:.1f},{y + h:.1f}"
            f"C{x + w * 0.15:.1f},{y + h * 0.78:.1f} {x + w * 0.5:.1f},{y + h * 0.6:.1f} {x + w * 0.5:.1f},{y + h * 0.3:.1f}"
            f"C{x + w * 0.5:.1f},{y - h * 0.05:.1f} {x + w * 0.05:.1f},{y - h * 0.05:.1f} {x:.1f},{y + h * 0.28:.1f}Z")


def capsule_d(a, b, r):
    """A stadium from point a to point b with radius r (fingers, straps, stems)."""
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    nx, ny = -math.sin(ang) * r, math.cos(ang) * r
    return (f"M{a[0] + nx:.1f},{a[1] + ny:.1f}L{b[0] + nx:.1f},{b[1] + ny:.1f}"
            f"A{r:.1f},{r:.1f} 0 0 0 {b[0] - nx:.1f},{b[1] - ny:.1f}"
            f"L{a[0] - nx:.1f},{a[1] - ny:.1f}A{r:.1f},{r:.1f} 0 0 0 {a[0] + nx:.1f},{a[1] + ny:.1f}Z")


def wave_points(x0, x1, y, amp, n, phase=0.0):
    """Points of a horizontal sine line, n samples per period-ish (for hems, edges, water)."""
    pts = []
    steps = max(2, n)
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        pts.append((x, y + amp * math.sin(phase + t * math.pi * 2 * (n / 4.0))))
    return pts


# -- drawing with the house style ------------------------------------------------------------
def ink(svg, d, fill=WHITE, width=LINE, opacity=None, **extra):
    """A filled shape with the house outline (width 0 for no outline)."""
    svg.path(d, fill=fill, stroke=INK if width else None, stroke_width=width, opacity=opacity, **extra)


def line(svg, d, width=LINE_MID, color=INK, opacity=None):
    """An open stroke in ink."""
    svg.path(d, fill=None, stroke=color, stroke_width=width, opacity=opacity)


def fill(svg, d, color=SHADE, opacity=None, **extra):
    """A flat fill without outline (shading, highlights, colour spots)."""
    svg.path(d, fill=color, opacity=opacity, **extra)


def taper_points(a, b, ra, rb, n=7):
    """Outline points of a stadium from a (radius ra) to b (radius rb): fingers, locks, tails.

    Listed round the b end first, so curve() through them gives a smooth rounded limb.
    """
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    pts = []
    for end, r, start in ((b, rb, ang + math.pi / 2), (a, ra, ang - math.pi / 2)):
        for i in range(n):
            t = start - math.pi * i / (n - 1)
            pts.append((end[0] + r * math.cos(t), end[1] + r * math.sin(t)))
    return pts


def ink_union(svg, shapes, width=LINE, fill=WHITE):
    """Several shapes inked as one silhouette: all outlines first, then all fills over them, so
    the shapes merge without lines where they overlap and stay apart, with ink, where they
    only touch. `width` is the visible weight of the silhouette."""
    for d in shapes:
        svg.path(d, fill=fill, stroke=INK, stroke_width=width * 2)
    for d in shapes:
        svg.path(d, fill=fill)
