"""The backdrop behind the avatar (base, two-colour patterns), the effect over it, the watermark."""

import math
import random

from fwart.style import (INK, LINE_FINE, LINE_MID, SHADE, WHITE, circle_d, curve, ellipse_d, fill,
                         heart_d, ink, line, poly, sharp, sparkle_d, star_d, transform)

from .anatomy import CX, H, W

# Patterns are quieter than the figure: a soft grey edge instead of the ink outline.
PATTERN_EDGE = "#bcbcbc"


def base(k, s):
    """Background1: tint-only studio backdrop with a lighter halo behind the bust."""
    svg = s["Background1"]
    svg.rect(0, 0, W, H, fill="#ececec")
    fill(svg, circle_d(CX, 470, 430), "#f6f6f6")
    fill(svg, circle_d(CX, 450, 330), WHITE)


def _motif(svg, d, width=3.0):
    svg.path(d, fill=WHITE, stroke=PATTERN_EDGE, stroke_width=width)


def _grid(step, offset=(0.0, 0.0), stagger=False, margin=1):
    pts = []
    rows = int(H / step) + 2 * margin
    cols = int(W / step) + 2 * margin
    for r in range(-margin, rows):
        for c in range(-margin, cols):
            x = c * step + offset[0] + (step / 2 if stagger and r % 2 else 0)
            y = r * step + offset[1]
            if -step <= x <= W + step and -step <= y <= H + step:
                pts.append((x, y, r, c))
    return pts


def _clamp_rect(svg, x, y, w, h, **kw):
    x0, y0 = max(0.0, x), max(0.0, y)
    x1, y1 = min(float(W), x + w), min(float(H), y + h)
    if x1 > x0 and y1 > y0:
        svg.rect(x0, y0, x1 - x0, y1 - y0, **kw)


def pattern(k, s):
    """Background2 draws the main motif, Background3 the second one (two colours over the base)."""
    if k == 1:
        return
    a, b = s["Background2"], s["Background3"]
    rnd = random.Random(k * 7919)
    if k == 2:  # polka dots, small dots between
        _motif(a, "".join(circle_d(x, y, 34) for x, y, *_ in _grid(150, (40, 40), True)))
        _motif(b, "".join(circle_d(x, y, 12) for x, y, *_ in _grid(150, (115, 115), True)))
    elif k == 3:  # wide stripes with pinstripes
        for i in range(0, 11):
            _clamp_rect(a, 0, i * 100 - 10, W, 48, fill=WHITE, stroke=PATTERN_EDGE, stroke_width=3)
            _clamp_rect(b, 0, i * 100 + 62, W, 10, fill=WHITE)
    elif k == 4:  # checkerboard with diamonds
        d, e = "", ""
        for x, y, r, c in _grid(125):
            if (r + c) % 2 == 0:
                d += poly([(x, y), (x + 125, y), (x + 125, y + 125), (x, y + 125)])
            else:
                e += poly([(x + 62.5, y + 30), (x + 95, y + 62.5), (x + 62.5, y + 95), (x + 30, y + 62.5)])
        _motif(a, d)
        _motif(b, e, 2.5)
    elif k == 5:  # stars and twinkles
        _motif(a, "".join(star_d(x + rnd.uniform(-20, 20), y + rnd.uniform(-20, 20), 44, 20,
                                 rot=rnd.uniform(-110, -70)) for x, y, *_ in _grid(190, (60, 70), True)))
        _motif(b, "".join(sparkle_d(x, y, 22) for x, y, *_ in _grid(190, (155, 165), True)), 2.5)
    elif k == 6:  # hearts and dots
        _motif(a, "".join(heart_d(x, y, 70) for x, y, *_ in _grid(170, (50, 60), True)))
        _motif(b, "".join(circle_d(x, y, 9) for x, y, *_ in _grid(85, (8, 8))), 2)
    elif k == 7:  # diagonal bands and hairlines
        d, e = "", ""
        for i in range(-10, 12):
            x = i * 140
            d += poly([(x, 0), (x + 60, 0), (x + 60 + H, H), (x + H, H)])
            e += poly([(x + 90, 0), (x + 102, 0), (x + 102 + H, H), (x + 90 + H, H)])
        _motif(a, d)
        _motif(b, e, 0)
    elif k == 8:  # waves with foam
        for i in range(0, 8):
            y = i * 140 - 30
            top = [(x, y + 22 * math.sin(x / 62.0 + i)) for x in range(-20, W + 41, 40)]
            band = top + [(x, y + 70 + 22 * math.sin(x / 62.0 + i)) for x in range(W + 20, -41, -40)]
            _motif(a, curve(band))
            _motif(b, "".join(circle_d(x, y + 105 + 20 * math.sin(x / 62.0 + i), 7)
                              for x in range(30, W, 95)), 2)
    elif k == 9:  # sunburst with a glowing centre
        d = ""
        for i in range(24):
            a0, a1 = math.radians(i * 15), math.radians(i * 15 + 7.5)
            d += poly([(CX, 430), (CX + 1400 * math.cos(a0), 430 + 1400 * math.sin(a0)),
                       (CX + 1400 * math.cos(a1), 430 + 1400 * math.sin(a1))])
        _motif(a, d, 0)
        _motif(b, circle_d(CX, 430, 300) + circle_d(CX, 430, 210), 3)
    elif k == 10:  # clouds under a sun
        for cx, cy, sc in ((170, 180, 1.0), (820, 300, 1.2), (130, 640, 0.9), (860, 760, 1.0), (520, 930, 1.3)):
            _motif(a, _cloud(cx, cy, sc))
        _motif(b, circle_d(830, 110, 70) + "".join(
            poly([(830 + 95 * math.cos(math.radians(t)), 110 + 95 * math.sin(math.radians(t))),
                  (830 + 130 * math.cos(math.radians(t + 8)), 110 + 130 * math.sin(math.radians(t + 8))),
                  (830 + 95 * math.cos(math.radians(t + 16)), 110 + 95 * math.sin(math.radians(t + 16)))])
            for t in range(0, 360, 30)))
    elif k == 11:  # bubbles with shines
        d, e = "", ""
        for _ in range(26):
            x, y, r = rnd.uniform(20, 980), rnd.uniform(20, 980), rnd.uniform(22, 70)
            d += circle_d(x, y, r)
            e += ellipse_d(x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.16, rot=-35)
        _motif(a, d, 4)
        _motif(b, e, 0)
    elif k == 12:  # chevrons
        d, e = "", ""
        for i in range(-1, 9):
            y = i * 130
            zig = [(x, y + (40 if (x // 100) % 2 else 0)) for x in range(-100, W + 201, 100)]
            zag = [(p[0], p[1] + 44) for p in reversed(zig)]
            d += poly(zig + zag)
            e += poly([(p[0], p[1] + 70) for p in zig] + [(p[0], p[1] + 82) for p in reversed(zig)])
        _motif(a, d)
        _motif(b, e, 0)
    elif k == 13:  # tartan
        for i in range(0, 6):
            _clamp_rect(a, i * 200 + 40, 0, 90, H, fill=WHITE, opacity=0.75)
            _clamp_rect(a, 0, i * 200 + 40, W, 90, fill=WHITE, opacity=0.75)
            _clamp_rect(b, i * 200 + 150, 0, 12, H, fill=WHITE)
            _clamp_rect(b, 0, i * 200 + 150, W, 12, fill=WHITE)
        a.path(poly([(0, 0), (W, 0), (W, H), (0, H)]), fill="none", stroke=PATTERN_EDGE, stroke_width=2)
    elif k == 14:  # confetti
        d, e = "", ""
        for _ in range(60):
            x, y = rnd.uniform(10, 990), rnd.uniform(10, 990)
            ang = rnd.uniform(0, 180)
            if rnd.random() < 0.5:
                d += _rot_rect(x, y, 34, 14, ang)
            else:
                e += poly([(x + 18 * math.cos(math.radians(ang + t)), y + 18 * math.sin(math.radians(ang + t)))
                           for t in (0, 120, 240)])
        _motif(a, d, 2.5)
        _motif(b, e, 2.5)
    elif k == 15:  # argyle
        d, e = "", ""
        for x, y, r, c in _grid(160, (0, 0), True):
            d += poly([(x, y - 80), (x + 55, y), (x, y + 80), (x - 55, y)])
        for i in range(-8, 9):
            e += poly([(i * 160 - 2, 0), (i * 160 + 2, 0), (i * 160 + 2 + 1100, 1600), (i * 160 - 2 + 1100, 1600)])
            e += poly([(i * 160 - 2 + 1000, 0), (i * 160 + 2 + 1000, 0), (i * 160 + 2 - 100, 1600), (i * 160 - 2 - 100, 1600)])
        _motif(a, d)
        _motif(b, e, 0)
    elif k == 16:  # fish scales: overlapping rows, each drawn over the one below, show the lower halves
        rows = [(i, i * 55.0) for i in range(-1, 21)]
        for i, y in reversed(rows):
            xs = [c * 110.0 + (55 if i % 2 else 0) for c in range(-1, 11)]
            _motif(a, "".join(circle_d(x, y, 55) for x in xs), 3)
        _motif(b, "".join(circle_d(c * 110.0 + (55 if i % 2 else 0), y + 28, 8) for i, y in rows for c in range(-1, 11)), 0)
    elif k == 17:  # flowers
        d, e = "", ""
        for x, y, r, c in _grid(200, (70, 80), True):
            x += rnd.uniform(-25, 25)
            y += rnd.uniform(-25, 25)
            for p in range(5):
                t = math.radians(p * 72 + r * 20)
                d += ellipse_d(x + 30 * math.cos(t), y + 30 * math.sin(t), 26, 17, rot=math.degrees(t))
            e += circle_d(x, y, 15)
        _motif(a, d)
        _motif(b, e, 3)


def _rot_rect(x, y, w, h, ang):
    c, s = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    pts = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
    return poly([(x + px * c - py * s, y + px * s + py * c) for px, py in pts])


def _cloud(cx, cy, sc):
    bumps = [(-70, 10, 42), (-30, -25, 50), (25, -35, 56), (72, -5, 44), (50, 28, 36), (-20, 30, 40)]
    pts = []
    for i in range(36):
        t = 2 * math.pi * i / 36
        best = 0.0
        for bx, by, br in bumps:
            # farthest extent of the union of bumps in direction t
            dx, dy = math.cos(t), math.sin(t)
            proj = bx * dx + by * dy
            disc = proj * proj - (bx * bx + by * by - br * br)
            if disc >= 0:
                best = max(best, proj + math.sqrt(disc))
        pts.append((cx + best * math.cos(t) * sc, cy + best * math.sin(t) * sc * 0.8))
    return curve(pts, tension=0.7)


# -- effect -----------------------------------------------------------------------------------
def effect(k, s):
    """Effect: a tintable layer over the whole avatar, kept off the face."""
    if k == 1:
        return
    svg = s["Effect"]
    spots = [(110, 150), (880, 130), (70, 430), (935, 420), (160, 860), (850, 880), (300, 90), (700, 70)]
    if k == 2:  # sparkles
        for i, (x, y) in enumerate(spots):
            ink(svg, sparkle_d(x, y, 44 if i % 2 else 30), width=LINE_MID)
        for x, y in ((230, 260), (780, 250), (60, 650), (945, 640)):
            ink(svg, circle_d(x, y, 8), width=3)
    elif k == 3:  # floating hearts
        for i, (x, y) in enumerate(spots):
            w = 64 if i % 3 == 0 else 42
            ink(svg, heart_d(x, y, w), width=LINE_MID)
            fill(svg, ellipse_d(x - w * 0.2, y - w * 0.15, w * 0.1, w * 0.06, rot=-30), SHADE)
    elif k == 4:  # bubbles
        for i, (x, y) in enumerate(spots + [(240, 300), (770, 330)]):
            r = 26 + (i * 13) % 34
            svg.path(circle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=LINE_FINE, opacity=0.85)
            fill(svg, ellipse_d(x - r * 0.35, y - r * 0.38, r * 0.25, r * 0.14, rot=-35), WHITE)
            svg.path(f"M{x + r * 0.55:.1f},{y + r * 0.1:.1f}A{r * 0.6:.1f},{r * 0.6:.1f} 0 0 1 {x + r * 0.05:.1f},{y + r * 0.6:.1f}",
                     fill="none", stroke=SHADE, stroke_width=3)
    elif k == 5:  # music notes
        for i, (x, y) in enumerate(spots[:6]):
            _note(svg, x, y, 1.0 if i % 2 else 0.8, double=i % 3 == 1)
    elif k == 6:  # petals drifting
        rnd = random.Random(31)
        for x, y in spots + [(240, 330), (770, 350), (40, 760), (960, 250)]:
            petal = [(0, -26), (14, -6), (10, 14), sharp((0, 26)), (-10, 14), (-14, -6)]
            ang = rnd.uniform(0, 360)
            ink(svg, curve(transform(petal, x, y, rot=ang)), width=LINE_FINE)
            line(svg, poly(transform([(0, -12), (0, 12)], x, y, rot=ang), closed=False), width=2.5, color=SHADE)
    elif k == 7:  # ring of stars around the head
        for i in range(9):
            t = math.radians(-180 + i * 22.5)
            x, y = CX + 330 * math.cos(t), 330 + 210 * math.sin(t)
            ink(svg, star_d(x, y, 34 if i % 2 == 0 else 22, rot=-90 + i * 9), width=LINE_MID)
        svg.path(f"M{CX - 330:.1f},330A330,210 0 0 1 {CX + 330:.1f},330", fill="none", stroke=WHITE,
                 stroke_width=10, opacity=0.7)


def _note(svg, x, y, sc, double=False):
    r = 20 * sc
    stem = 80 * sc
    head = ellipse_d(x, y, r * 1.25, r * 0.9, rot=-20)
    if double:
        x2 = x + 60 * sc
        ink(svg, poly([(x + r * 1.05, y - 4), (x + r * 1.05, y - stem), (x2 + r * 1.05, y - stem - 14),
                       (x2 + r * 1.05, y - 18), (x2 + r * 1.05 - 9, y - 18), (x2 + r * 1.05 - 9, y - stem + 4),
                       (x + r * 1.05 - 9, y - stem + 16), (x + r * 1.05 - 9, y - 4)]), width=LINE_FINE)
        ink(svg, ellipse_d(x2, y - 14, r * 1.25, r * 0.9, rot=-20), width=LINE_FINE)
    else:
        ink(svg, poly([(x + r * 1.05, y - 4), (x + r * 1.05, y - stem), (x + r * 1.05 + 34 * sc, y - stem + 30 * sc),
                       (x + r * 1.05 + 30 * sc, y - stem + 40 * sc), (x + r * 1.05 - 8, y - stem + 16),
                       (x + r * 1.05 - 8, y - 4)]), width=LINE_FINE)
    ink(svg, head, width=LINE_FINE)


def watermark(svg):
    """The app's name, small, in the bottom-right corner of the avatar's picture."""
    svg.text(W - 24, H - 24, "Facewright", 34, fill=WHITE, anchor="end", stroke=INK, stroke_width=5)
