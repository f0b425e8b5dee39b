"""Small marks on the face: extras, piercings (tinted by their container) and tattoos."""

import math

from fwart.style import (INK, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, capsule_d, circle_d, curve,
                         ellipse_d, fill, heart_d, ink, line, mirror, poly, sharp, sparkle_d, star_d)

from .anatomy import (BROW_Y, CHEEK_DX, CHEEK_Y, CX, EAR_LOBE, EAR_X, EYE_DX, EYE_Y, MOUTH_Y, NOSE_Y,
                      HAIRLINE_Y)

FRECKLE = "#c98a6b"
BANDAGE = "#f7dcc0"
BANDAGE_LINE = "#b58b67"
SCAR = "#c86b6b"
TEAR = "#bfe3ff"
ANGER = "#e0424f"
GLOOM = "#8d87a8"


def extra(i):
    """Extra i: one untinted mark of its own, shown on frame 2."""
    def draw(k, s):
        if k == 1:
            return
        _EXTRAS[i - 1](s[f"Extra{i}"])
    return draw


def _freckles(svg):
    for sgn in (1, -1):
        for dx, dy, r in ((-28, -6, 4), (-8, -14, 3.5), (12, -6, 4), (-18, 10, 3.5), (4, 6, 3), (24, 10, 3.5)):
            svg.path(circle_d(CX - sgn * (CHEEK_DX - 6) + dx, CHEEK_Y - 2 + dy, r), fill=FRECKLE)


def _blush_marks(svg):
    for sgn in (1, -1):
        svg.path(ellipse_d(CX - sgn * CHEEK_DX, CHEEK_Y + 10, 38, 20), fill="#f58ea0", opacity=0.5)
        for j in range(3):
            x = CX - sgn * CHEEK_DX + (j - 1) * 16
            line(svg, f"M{x + 6},{CHEEK_Y + 2}L{x - 4},{CHEEK_Y + 18}", 3, "#e06a80")


def _bandage(svg):
    x, y = CX + CHEEK_DX + 4, CHEEK_Y + 2
    pts = [(-46, -14), (46, -30), (50, -6), (-42, 10)]
    svg.path(poly([(x + a, y + b) for a, b in pts]), fill=BANDAGE, stroke=BANDAGE_LINE, stroke_width=3)
    svg.path(poly([(x + a, y + b) for a, b in [(-14, -18), (16, -24), (20, -2), (-10, 4)]]), fill="#fbe9d6",
             stroke=BANDAGE_LINE, stroke_width=2)
    for a, b in ((-30, -6), (30, -16), (-28, 2), (32, -8)):
        svg.path(circle_d(x + a, y + b, 2), fill=BANDAGE_LINE)


def _scar(svg):
    x = CX - EYE_DX - 10
    line(svg, f"M{x + 20},{BROW_Y - 30}L{x - 16},{EYE_Y + 60}", 5, SCAR)
    for t in (0.2, 0.45, 0.75):
        px, py = x + 20 - 36 * t, BROW_Y - 30 + (EYE_Y + 90 - BROW_Y) * t
        line(svg, f"M{px - 10},{py - 3}L{px + 10},{py + 3}", 3, SCAR)


def _mole(svg):
    svg.path(circle_d(CX + 58, MOUTH_Y - 14, 5.5), fill="#4a3434")


def _tears(svg):
    for sgn in (1, -1):
        x = CX - sgn * (EYE_DX + 10)
        svg.path(curve([(x, EYE_Y + 36), (x + 14, EYE_Y + 100), (x, EYE_Y + 114), (x - 14, EYE_Y + 100)]),
                 fill=TEAR, stroke="#6aa5d8", stroke_width=2.5)
        svg.path(ellipse_d(x - 4, EYE_Y + 98, 3, 6), fill=WHITE)


def _sweat(svg):
    x, y = CX + 150, 300
    svg.path(curve([sharp((x, y)), (x + 20, y + 40), (x, y + 56), (x - 20, y + 40)], tension=0.9), fill=TEAR,
             stroke="#6aa5d8", stroke_width=3)
    svg.path(ellipse_d(x - 6, y + 38, 4, 8), fill=WHITE)


def _anger(svg):
    x, y = CX - 120, 270
    for a in range(4):
        t = math.radians(a * 90 + 45)
        px, py = x + 16 * math.cos(t), y + 16 * math.sin(t)
        svg.path(f"M{px + 18 * math.cos(t + 1.2):.1f},{py + 18 * math.sin(t + 1.2):.1f}"
                 f"Q{px:.1f},{py:.1f} {px + 18 * math.cos(t - 1.2):.1f},{py + 18 * math.sin(t - 1.2):.1f}",
                 fill="none", stroke=ANGER, stroke_width=6, stroke_linecap="round")


_EXTRAS = [_freckles, _blush_marks, _bandage, _scar, _mole, _tears, _sweat, _anger]


# -- piercings --------------------------------------------------------------------------------
METAL_SHADE = "#c4c4c4"


def _stud(svg, x, y, r=6):
    svg.path(circle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=2.5)
    svg.path(circle_d(x - r * 0.3, y - r * 0.3, r * 0.3), fill=WHITE)


def _ring(svg, x, y, r, start=200, end=520, width=5):
    a0, a1 = math.radians(start), math.radians(end)
    pts = [(x + r * math.cos(a0 + (a1 - a0) * i / 16), y + r * math.sin(a0 + (a1 - a0) * i / 16)) for i in range(17)]
    d = curve(pts, closed=False)
    svg.path(d, fill="none", stroke=INK, stroke_width=width + 4)
    svg.path(d, fill="none", stroke=WHITE, stroke_width=width)


def piercing(i):
    def draw(k, s):
        if k == 1:
            return
        svg = s[f"Piercing{i}"]
        if i == 1:      # earrings: hoops in both lobes
            for sgn in (1, -1):
                x = EAR_X - 12 if sgn == 1 else 2 * CX - EAR_X + 12
                _ring(svg, x, EAR_LOBE + 18, 16, -70, 250)
                _stud(svg, x, EAR_LOBE - 2, 5)
        elif i == 3:    # eyebrow bar
            x = CX + EYE_DX + 40
            line(svg, f"M{x - 6},{BROW_Y - 14}L{x + 4},{BROW_Y + 24}", 7, INK)
            line(svg, f"M{x - 6},{BROW_Y - 14}L{x + 4},{BROW_Y + 24}", 3, METAL_SHADE)
            _stud(svg, x - 6, BROW_Y - 14, 6)
            _stud(svg, x + 4, BROW_Y + 24, 6)
        elif i == 4:    # ear cuffs and helix studs
            for sgn in (1, -1):
                x = EAR_X - 30 if sgn == 1 else 2 * CX - EAR_X + 30
                for dy in (0, 18, 36):
                    _stud(svg, x + sgn * dy * 0.2, 400 + dy, 4.5)
        else:           # slot 2: one of six facial piercings
            if k == 2:      # nose stud
                _stud(svg, CX - 18, NOSE_Y + 4, 6)
            elif k == 3:    # nose ring
                _ring(svg, CX - 16, NOSE_Y + 16, 12, 150, 420)
            elif k == 4:    # septum
                _ring(svg, CX, NOSE_Y + 18, 13, -20, 200)
                _stud(svg, CX - 12, NOSE_Y + 22, 4)
                _stud(svg, CX + 12, NOSE_Y + 22, 4)
            elif k == 5:    # lip ring
                _ring(svg, CX + 22, MOUTH_Y + 18, 12, 260, 540)
            elif k == 6:    # snake bites
                _stud(svg, CX - 26, MOUTH_Y + 24, 5)
                _stud(svg, CX + 26, MOUTH_Y + 24, 5)
            elif k == 7:    # bridge bar and labret
                line(svg, f"M{CX - 22},{EYE_Y}L{CX + 22},{EYE_Y}", 7, INK)
                line(svg, f"M{CX - 22},{EYE_Y}L{CX + 22},{EYE_Y}", 3, METAL_SHADE)
                _stud(svg, CX - 22, EYE_Y, 6)
                _stud(svg, CX + 22, EYE_Y, 6)
                _stud(svg, CX, MOUTH_Y + 36, 5)
    return draw


# -- tattoos ----------------------------------------------------------------------------------
TATTOO_INK = "#33406b"
TATTOO_RED = "#d2475a"
TATTOO_GOLD = "#e0a43a"
TATTOO_GREEN = "#3e8e6b"

# where each slot sits on the face, so tattoos of different slots can be worn together
SLOT_AT = {1: (CX - CHEEK_DX - 6, CHEEK_Y + 16), 2: (CX + CHEEK_DX + 6, CHEEK_Y + 16),
           3: (CX, HAIRLINE_Y + 44), 4: (CX + EYE_DX + 52, EYE_Y + 36), 5: (CX, MOUTH_Y + 46)}


def tattoo(i):
    def draw(k, s):
        if k == 1:
            return
        svg = s[f"Tattoo{i}"]
        x, y = SLOT_AT[i]
        motif = (k - 2 + (i - 1) * 2) % 6 if i < 5 else (k - 2) + 6
        _TATTOOS[motif](svg, x, y, 0.8 if i in (4, 5) else 1.0)
    return draw


def _t_star(svg, x, y, sc):
    svg.path(star_d(x, y, 18 * sc, 8 * sc), fill=TATTOO_GOLD, stroke=TATTOO_INK, stroke_width=2.5)


def _t_heart(svg, x, y, sc):
    svg.path(heart_d(x, y, 30 * sc), fill=TATTOO_RED, stroke=TATTOO_INK, stroke_width=2.5)


def _t_moon(svg, x, y, sc):
    # A crescent: the outer arc round the left from one horn to the other, back along a flatter
    # arc that bites into the disc. An arc whose radius is shorter than half its chord is widened
    # by SVG until it spans it, so the inner radius comes from the bite's depth, never below that.
    r = 17 * sc
    half = r * math.sin(math.radians(60))
    tip = x + r * 0.5
    bite = 0.8 * r
    inner = (half * half + bite * bite) / (2 * bite)
    svg.path(f"M{tip:.1f},{y - half:.1f}A{r:.1f},{r:.1f} 0 1 0 {tip:.1f},{y + half:.1f}"
             f"A{inner:.1f},{inner:.1f} 0 0 1 {tip:.1f},{y - half:.1f}Z", fill=TATTOO_INK)


def _t_tear(svg, x, y, sc):
    svg.path(curve([sharp((x, y - 18 * sc)), (x + 10 * sc, y + 4 * sc), (x, y + 14 * sc), (x - 10 * sc, y + 4 * sc)]),
             fill="none", stroke=TATTOO_INK, stroke_width=3.5)


def _t_cross(svg, x, y, sc):
    line(svg, f"M{x},{y - 18 * sc}L{x},{y + 18 * sc}", 5, TATTOO_INK)
    line(svg, f"M{x - 11 * sc},{y - 6 * sc}L{x + 11 * sc},{y - 6 * sc}", 5, TATTOO_INK)


def _t_leaf(svg, x, y, sc):
    svg.path(curve([sharp((x - 18 * sc, y + 14 * sc)), (x - 8 * sc, y - 12 * sc), sharp((x + 18 * sc, y - 16 * sc)),
                    (x + 6 * sc, y + 10 * sc)]), fill=TATTOO_GREEN, stroke=TATTOO_INK, stroke_width=2.5)
    line(svg, f"M{x - 16 * sc},{y + 12 * sc}L{x + 12 * sc},{y - 12 * sc}", 2, TATTOO_INK)


def _t_dots(svg, x, y, sc):
    for j in range(3):
        svg.path(circle_d(x + (j - 1) * 14 * sc, y, 4.5 * sc), fill=TATTOO_INK)


def _t_bolt(svg, x, y, sc):
    svg.path(poly([(x + 4 * sc, y - 22 * sc), (x - 12 * sc, y + 2 * sc), (x, y + 2 * sc), (x - 6 * sc, y + 22 * sc),
                   (x + 12 * sc, y - 4 * sc), (x, y - 4 * sc)]), fill=TATTOO_GOLD, stroke=TATTOO_INK, stroke_width=2.5)


def _t_chevron(svg, x, y, sc):
    svg.path(poly([(x - 20 * sc, y - 8 * sc), (x, y + 8 * sc), (x + 20 * sc, y - 8 * sc)], closed=False), fill="none",
             stroke=TATTOO_INK, stroke_width=4)
    svg.path(poly([(x - 20 * sc, y + 4 * sc), (x, y + 20 * sc), (x + 20 * sc, y + 4 * sc)], closed=False), fill="none",
             stroke=TATTOO_INK, stroke_width=4)


_TATTOOS = [_t_star, _t_heart, _t_moon, _t_tear, _t_cross, _t_leaf, _t_dots, _t_bolt, _t_chevron]
