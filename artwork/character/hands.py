"""Hands raised beside the shoulders, on forearms rising from below the picture.

Each hand is three layers: part 3 (the second colour) at the back — a sleeve's lining or the
thing held, which the fingers close over; part 2 the skin; part 1 the sleeve, glove or band in
front. The right hand is the left one mirrored, so the same variant reads as a pair.
"""

import math

from fwart.style import (INK, LINE, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, capsule_d, circle_d, curve,
                         ellipse_d, heart_d, ink, line, poly, sharp, sparkle_d, star_d)

from .anatomy import ELBOW_L, WRIST_L, mx

TILT = -12.0      # the hands lean out a little, like a wave
HAND_SCALE = 1.22  # cartoon hands, a little larger than life


class Frame:
    """Maps the hand's own coordinates (wrist at 0,0, fingers up) onto the canvas."""

    def __init__(self, sgn):
        self.sgn = sgn
        c, s = math.cos(math.radians(TILT)), math.sin(math.radians(TILT))
        self.c, self.s = c, s

    def p(self, x, y):
        x, y = x * HAND_SCALE, y * HAND_SCALE
        rx, ry = x * self.c - y * self.s, x * self.s + y * self.c
        wx, wy = WRIST_L
        if self.sgn == 1:
            return (wx + rx, wy + ry)
        return (mx(wx + rx), wy + ry)

    def pts(self, points):
        out = []
        for q in points:
            r = self.p(q[0], q[1])
            out.append(r + ((True,) if len(q) > 2 and q[2] else ()))
        return out

    def canvas(self, x, y):
        """A point given in left-hand canvas coordinates, mirrored for the right hand."""
        return (x, y) if self.sgn == 1 else (mx(x), y)


# (grip, sleeve, item drawn in part 3); every sleeve and every grip is used once or with a
# different forearm, so each layer of a hand differs from variant to variant.
DESIGNS = [
    ("open", "cuff", None), ("peace", "short", None), ("thumb", "stripe", None), ("fist", "boxing", None),
    ("point", "bangles", None), ("mug", "knit", "mug"), ("flower", "frill", "flower"), ("wand", "lace", "wand"),
    ("balloon", "rolled", "balloon"), ("mitten", "mitten", None), ("paw", "paw", None),
    ("icecream", "watch", "icecream"), ("phone", "puff", "phone"), ("rock", "studs", None),
    ("sword", "gauntlet", "sword"),
]

# fingers up (index, middle, ring, little) and where the thumb goes, per grip
GRIPS = {"open": (1, 1, 1, 1, "out"), "peace": (1, 1, 0, 0, "in"), "thumb": (0, 0, 0, 0, "up"),
         "fist": (0, 0, 0, 0, "in"), "point": (1, 0, 0, 0, "in"), "rock": (1, 0, 0, 1, "in"),
         "mug": (0, 0, 0, 0, "wrap"), "flower": (0, 0, 0, 1, "wrap"), "wand": (0, 0, 0, 0, "in"),
         "balloon": (0, 0, 0, 0, "out"), "icecream": (0, 0, 0, 0, "diag"), "phone": (0, 0, 0, 0, "tap"),
         "sword": (0, 0, 0, 0, "over")}
LONG_SLEEVES = ("cuff", "stripe", "knit", "frill", "lace", "puff", "gauntlet")
BARE_FOREARM = ("short", "bangles", "studs", "rolled", "watch")

FINGERS = [  # index (next to the thumb), middle, ring, little: knuckle x, length, lean in degrees
    (26, 60, 10), (8, 68, 3), (-11, 64, -5), (-30, 52, -14)]


def left(k, s):
    if k == 1:
        return
    _hand(DESIGNS[k - 2], Frame(1), s["Lefthand1"], s["Lefthand2"], s["Lefthand3"])


def right(k, s):
    if k == 1:
        return
    _hand(DESIGNS[k - 2], Frame(-1), s["Righthand1"], s["Righthand2"], s["Righthand3"])


def _forearm(f, w_elbow=44, w_wrist=32, top=0.0):
    """Forearm outline from the elbow (below the picture) to `top` above the wrist."""
    ex, ey = ELBOW_L
    wx, wy = WRIST_L
    dx, dy = wx - ex, wy - ey
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    ux, uy = dx / ln, dy / ln
    tx, ty = wx + ux * top, wy + uy * top
    pts = [(ex + nx * w_elbow, ey + ny * w_elbow), (tx + nx * w_wrist, ty + ny * w_wrist),
           (tx - nx * w_wrist, ty - ny * w_wrist), (ex - nx * w_elbow, ey - ny * w_elbow)]
    return [f.canvas(*p) for p in pts]


def _along(f, t, offset=0.0):
    """A point t of the way from the wrist (0) to the elbow (1), moved sideways by offset."""
    ex, ey = ELBOW_L
    wx, wy = WRIST_L
    x, y = wx + (ex - wx) * t, wy + (ey - wy) * t
    ln = math.hypot(ex - wx, ey - wy)
    nx, ny = -(ey - wy) / ln, (ex - wx) / ln
    return f.canvas(x + nx * offset, y + ny * offset)


def _hand(design, f, l1, l2, l3):
    grip, sleeve, item = design
    if sleeve in LONG_SLEEVES:
        _lining(l3, f, sleeve)
    if item:
        _item(l3, f, item)
    # skin: forearm and hand
    if sleeve in BARE_FOREARM:
        arm = _forearm(f, 40, 30, top=-10)
        l2.path(curve(arm, tension=0.3), fill=WHITE, stroke=INK, stroke_width=LINE)
        with l2.clipped(curve(arm, tension=0.3)):
            l2.path(poly([_along(f, 0, 10), _along(f, 0, 40), _along(f, 1.1, 50), _along(f, 1.1, 14)]), fill=SHADE)
    if grip not in ("mitten", "paw", "fist"):
        _skin_hand(l2, f, grip)
    _sleeve(l1, l3, f, sleeve)


def _lining(l3, f, sleeve):
    """The inside of the sleeve, seen in its opening behind the wrist (part 2)."""
    o = _along(f, 0.02)
    rot = _arm_angle(f)
    l3.path(ellipse_d(o[0], o[1] - 4, 46, 18, rot=rot), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    pattern = {"stripe": 1, "knit": 2, "lace": 3, "puff": 4, "gauntlet": 5, "frill": 6}.get(sleeve, 0)
    if pattern == 1:
        l3.path(ellipse_d(o[0], o[1] - 8, 30, 8, rot=rot), fill=SHADE2)
    elif pattern == 2:
        for off in (-24, -8, 8, 24):
            c = _along(f, 0.0, off)
            line(l3, f"M{c[0]:.1f},{c[1] - 16:.1f}l0,10", 2.5, SHADE2)
    elif pattern == 3:
        for off in (-30, -10, 10, 30):
            c = _along(f, 0.0, off)
            l3.path(circle_d(c[0], c[1] - 12, 5), fill=SHADE2)
    elif pattern == 4:
        l3.path(star_d(o[0], o[1] - 8, 10, 4), fill=SHADE2)
    elif pattern == 5:
        line(l3, f"M{o[0] - 30:.1f},{o[1] - 8:.1f}L{o[0] + 30:.1f},{o[1] - 8:.1f}", 4, SHADE2)
    elif pattern == 6:
        l3.path(heart_d(o[0], o[1] - 8, 16), fill=SHADE2)


def _skin_hand(svg, f, grip):
    ext = GRIPS[grip]
    fingers = []
    for (kx, length, ang), up in zip(FINGERS, ext[:4]):
        base = (kx, -74)
        if grip == "peace" and up:
            ang += 12 if kx > 20 else -8
        if grip == "point" and up:
            ang += 18   # pointing up and in, at the head
        if grip == "open":
            ang *= 1.6
        if grip == "flower" and up:
            ang += 24
            length *= 0.8
        if up:
            tip = (kx + length * math.sin(math.radians(ang)), -74 - length * math.cos(math.radians(ang)))
            fingers.append(capsule_d(f.p(*base), f.p(*tip), 12))
        else:
            fingers.append(capsule_d(f.p(kx, -70), f.p(kx + 2, -88), 12.5))
    th = ext[4]
    thumb = {"out": ((30, -32), (66, -70)), "up": ((40, -56), (56, -116)), "wrap": ((28, -36), (8, -58)),
             "in": ((30, -34), (-6, -56)), "diag": ((28, -50), (58, -100)), "tap": ((26, -44), (-10, -90)),
             "over": ((30, -70), (-16, -84))}[th]
    thumb = capsule_d(f.p(*thumb[0]), f.p(*thumb[1]), 13)
    palm = curve(f.pts([(-40, -8), (-46, -50), (-38, -84), (0, -92), (38, -84), (42, -46), (26, -4), (0, 4)]),
                 tension=0.9)
    for d in fingers:
        svg.path(d, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    front_thumb = th in ("wrap", "in", "tap", "over")
    if not front_thumb:
        svg.path(thumb, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    svg.path(palm, fill=WHITE, stroke=INK, stroke_width=LINE)
    with svg.clipped(palm):
        svg.path(ellipse_d(*f.p(-40, -40), 26, 60), fill=SHADE)
    if front_thumb:
        svg.path(thumb, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    if grip != "open":
        # knuckle creases of the curled fingers
        for kx in (-20, 0, 18):
            line(svg, curve(f.pts([(kx - 6, -70), (kx, -64), (kx + 6, -70)]), closed=False), LINE_FINE, SHADE2)
    else:
        line(svg, curve(f.pts([(-20, -40), (0, -30), (20, -44)]), closed=False), LINE_FINE, SHADE2)


def _band(svg, f, t0, t1, half, fill_=WHITE, width=LINE_MID):
    svg.path(poly([_along(f, t0, -half), _along(f, t0, half), _along(f, t1, half + 2), _along(f, t1, -half - 2)]),
             fill=fill_, stroke=INK, stroke_width=width)


def _elbow_sleeve(l1, l3, f, kind):
    """A short sleeve where the forearm enters the picture; its lining (part 2) behind."""
    rot = _arm_angle(f)
    if kind == "puffy":
        c = _along(f, 0.86)
        l3.path(ellipse_d(c[0], c[1], 64, 40, rot=rot), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        for off in (-30, 0, 30):
            a, b = _along(f, 0.76, off), _along(f, 0.96, off * 1.2)
            line(l3, f"M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}", 2.5, SHADE2)
        return
    c = _along(f, 0.78)
    l3.path(ellipse_d(c[0], c[1], 50, 16, rot=rot), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    if kind == "zip":
        a, b = _along(f, 0.8, 30), _along(f, 1.1, 36)
        line(l3, f"M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}", 5, SHADE2)
    sl = poly([_along(f, 0.8, -56), _along(f, 0.8, 56), _along(f, 1.2, 64), _along(f, 1.2, -64)])
    l1.path(sl, fill=WHITE, stroke=INK, stroke_width=LINE)


def _sleeve(l1, l3, f, sleeve):
    rot = _arm_angle(f)
    if sleeve in LONG_SLEEVES:
        arm = _forearm(f, 54 if sleeve == "puff" else 52, 42, top=16)
        l1.path(curve(arm, tension=0.3), fill=WHITE, stroke=INK, stroke_width=LINE)
        with l1.clipped(curve(arm, tension=0.3)):
            l1.path(poly([_along(f, 0, 14), _along(f, 0, 60), _along(f, 1.2, 70), _along(f, 1.2, 20)]), fill=SHADE)
        if sleeve == "cuff":
            _band(l1, f, 0.02, 0.16, 46)
        elif sleeve == "stripe":
            for t in (0.1, 0.2):
                _band(l1, f, t, t + 0.04, 47, SHADE2, 2)
        elif sleeve == "knit":
            _band(l1, f, 0.02, 0.2, 46)
            for off in range(-36, 40, 12):
                a, b = _along(f, 0.04, off), _along(f, 0.18, off)
                line(l1, f"M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}", 2, SHADE2)
        elif sleeve in ("frill", "lace"):
            pts = []
            n = 9 if sleeve == "frill" else 13
            for i in range(n):
                t = i / (n - 1)
                a, b = _along(f, 0.02, -60 + 120 * t), _along(f, -0.06, -60 + 120 * t)
                pts.append(sharp(a) if i % 2 == 0 else b)
            pts += [_along(f, 0.1, 56), _along(f, 0.1, -56)]
            l1.path(curve(pts, tension=0.6 if sleeve == "frill" else 1.0), fill=WHITE, stroke=INK,
                    stroke_width=LINE_MID)
            if sleeve == "lace":
                for off in (-36, -12, 12, 36):
                    c = _along(f, 0.0, off)
                    l1.path(circle_d(c[0], c[1], 4), fill=SHADE2)
        elif sleeve == "puff":
            for t in (0.3, 0.55):
                a, b = _along(f, t, -50), _along(f, t + 0.12, 50)
                line(l1, f"M{a[0]:.1f},{a[1]:.1f}Q{(a[0] + b[0]) / 2 + 10:.1f},{(a[1] + b[1]) / 2:.1f} "
                         f"{b[0]:.1f},{b[1]:.1f}", LINE_FINE, SHADE2)
            _band(l1, f, 0.02, 0.1, 44)
        elif sleeve == "gauntlet":
            for t in (0.02, 0.12, 0.22):
                _band(l1, f, t, t + 0.08, 50)
            l1.path(curve(f.pts([(-42, -40), (0, -70), (42, -40), (40, -10), (-40, -10)]), tension=0.8), fill=WHITE,
                    stroke=INK, stroke_width=LINE_MID)
    elif sleeve == "short":
        _elbow_sleeve(l1, l3, f, "plain")
        _band(l1, f, 0.04, 0.1, 33, width=LINE_FINE)
    elif sleeve == "watch":
        _elbow_sleeve(l1, l3, f, "plain")
        _band(l1, f, 0.05, 0.13, 32, SHADE2, LINE_FINE)
        c = _along(f, 0.09)
        l1.path(circle_d(c[0], c[1], 20), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        line(l1, f"M{c[0]:.1f},{c[1]:.1f}l0,-12M{c[0]:.1f},{c[1]:.1f}l8,4", 2.5)
    elif sleeve == "rolled":
        arm = poly([_along(f, 0.42, -44), _along(f, 0.42, 44), _along(f, 1.2, 64), _along(f, 1.2, -64)])
        c = _along(f, 0.42)
        l3.path(ellipse_d(c[0], c[1], 48, 16, rot=rot), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        l1.path(arm, fill=WHITE, stroke=INK, stroke_width=LINE)
        _band(l1, f, 0.42, 0.5, 48)
    elif sleeve == "bangles":
        _elbow_sleeve(l1, l3, f, "puffy")
        for t in (0.04, 0.1, 0.16):
            c = _along(f, t)
            l1.path(ellipse_d(c[0], c[1], 38, 12, rot=rot), fill="none", stroke=INK, stroke_width=10)
            l1.path(ellipse_d(c[0], c[1], 38, 12, rot=rot), fill="none", stroke=WHITE, stroke_width=5)
    elif sleeve == "studs":
        _elbow_sleeve(l1, l3, f, "zip")
        _band(l1, f, 0.02, 0.16, 36)
        for off in (-20, 0, 20):
            c = _along(f, 0.09, off)
            l1.path(poly([(c[0], c[1] - 8), (c[0] + 7, c[1] + 5), (c[0] - 7, c[1] + 5)]), fill=SHADE2, stroke=INK,
                    stroke_width=2)
    elif sleeve in ("boxing", "mitten", "paw"):
        # part 2: the sleeve under the glove, each with its own finish
        arm = _forearm(f, 50, 40, top=10)
        l3.path(curve(arm, tension=0.3), fill=WHITE, stroke=INK, stroke_width=LINE)
        if sleeve == "boxing":
            _band(l3, f, 0.4, 0.48, 52, SHADE2, 2)
        elif sleeve == "mitten":
            for off in range(-30, 40, 15):
                a, b = _along(f, 0.2, off), _along(f, 1.1, off * 1.3)
                line(l3, f"M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}", 2.5, SHADE2)
        else:
            for t, off in ((0.3, -16), (0.5, 20), (0.7, -10), (0.9, 24)):
                c = _along(f, t, off)
                l3.path(ellipse_d(c[0], c[1], 12, 9), fill=SHADE2)
        _glove(l1, f, sleeve)


def _glove(l1, f, sleeve):
    if sleeve == "boxing":
        glove = curve(f.pts([(-44, 0), (-54, -60), (-40, -120), (0, -132), (44, -116), (54, -70), (66, -60),
                             (64, -30), (44, -20), (40, 0)]), tension=0.9)
        l1.path(glove, fill=WHITE, stroke=INK, stroke_width=LINE)
        with l1.clipped(glove):
            l1.path(ellipse_d(*f.p(-44, -60), 30, 80), fill=SHADE)
        line(l1, curve(f.pts([(44, -24), (30, -60), (46, -84)]), closed=False), LINE_MID)
        l1.path(poly(f.pts([(-44, -4), (40, -4), (40, 26), (-44, 26)])), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    elif sleeve == "mitten":
        m = curve(f.pts([(-42, 6), (-48, -60), (-30, -116), (10, -124), (40, -96), (44, -60), (62, -70),
                         (76, -56), (60, -26), (40, 6)]), tension=0.85)
        l1.path(m, fill=WHITE, stroke=INK, stroke_width=LINE)
        with l1.clipped(m):
            l1.path(ellipse_d(*f.p(-44, -60), 30, 80), fill=SHADE)
        l1.path(poly(f.pts([(-46, -6), (44, -6), (46, 26), (-48, 26)])), fill=WHITE, stroke=INK,
                stroke_width=LINE_MID)
        for x in range(-36, 40, 14):
            line(l1, curve(f.pts([(x, -4), (x, 24)]), closed=False), 2, SHADE2)
        l1.path(heart_d(*f.p(-4, -66), 30), fill=SHADE, stroke=INK, stroke_width=2)
    else:
        paw = curve(f.pts([(-44, 6), (-56, -50), (-40, -100), (0, -112), (40, -100), (56, -50), (44, 6)]),
                    tension=0.9)
        l1.path(paw, fill=WHITE, stroke=INK, stroke_width=LINE)
        for x, y, r in ((-30, -92, 12), (-10, -104, 12), (12, -104, 12), (32, -92, 12)):
            l1.path(ellipse_d(*f.p(x, y), r, r * 1.1), fill=SHADE2, stroke=INK, stroke_width=2)
        l1.path(heart_d(*f.p(0, -50), 50, 42), fill=SHADE2, stroke=INK, stroke_width=2.5)
        fur = []
        for i in range(11):
            t = i / 10
            fur.append(sharp(_along(f, 0.0, -56 + 112 * t)) if i % 2 else _along(f, -0.04, -56 + 112 * t))
        fur += [_along(f, 0.12, 56), _along(f, 0.12, -56)]
        l1.path(curve(fur, tension=0.6), fill=WHITE, stroke=INK, stroke_width=LINE_MID)


def _arm_angle(f):
    ex, ey = ELBOW_L
    wx, wy = WRIST_L
    a = math.degrees(math.atan2(ey - wy, ex - wx)) - 90
    return a if f.sgn == 1 else -a


def _item(svg, f, item):
    if item == "mug":
        body = poly(f.pts([(-30, -40), (46, -40), (42, -130), (-26, -130)]))
        svg.path(curve(f.pts([(40, -110), (78, -112), (80, -70), (44, -62)]), closed=False), fill="none", stroke=INK,
                 stroke_width=16)
        svg.path(curve(f.pts([(40, -110), (78, -112), (80, -70), (44, -62)]), closed=False), fill="none",
                 stroke=WHITE, stroke_width=8)
        svg.path(body, fill=WHITE, stroke=INK, stroke_width=LINE)
        svg.path(ellipse_d(*f.p(8, -130), 34, 9), fill=SHADE2, stroke=INK, stroke_width=LINE_FINE)
        for dx in (-4, 14):
            line(svg, curve(f.pts([(dx, -150), (dx + 8, -166), (dx, -184)]), closed=False), 4, SHADE2)
    elif item == "flower":
        line(svg, poly(f.pts([(-4, 30), (2, -170)]), closed=False), 12, INK)
        line(svg, poly(f.pts([(-4, 30), (2, -170)]), closed=False), 6, WHITE)
        leaf = curve(f.pts([(0, -120), (34, -150), sharp((50, -150)), (30, -126)]))
        svg.path(leaf, fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
        c = f.p(2, -196)
        for i in range(6):
            t = math.radians(i * 60)
            svg.path(ellipse_d(c[0] + 24 * math.cos(t), c[1] + 24 * math.sin(t), 20, 14, rot=math.degrees(t)),
                     fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
        svg.path(circle_d(c[0], c[1], 14), fill=SHADE2, stroke=INK, stroke_width=LINE_FINE)
    elif item == "wand":
        line(svg, poly(f.pts([(-2, 40), (6, -170)]), closed=False), 12, INK)
        line(svg, poly(f.pts([(-2, 40), (6, -170)]), closed=False), 6, WHITE)
        c = f.p(8, -200)
        svg.path(star_d(c[0], c[1], 40, 18), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        svg.path(sparkle_d(c[0] + 46, c[1] - 30, 14), fill=WHITE, stroke=INK, stroke_width=2)
    elif item == "balloon":
        line(svg, curve(f.pts([(0, -60), (10, -140), (-6, -220), (4, -270)]), closed=False), 3, INK)
        c = f.p(8, -330)
        svg.path(ellipse_d(c[0], c[1], 52, 62), fill=WHITE, stroke=INK, stroke_width=LINE)
        svg.path(poly([(c[0] - 8, c[1] + 66), (c[0] + 8, c[1] + 66), (c[0], c[1] + 56)]), fill=WHITE, stroke=INK,
                 stroke_width=3)
        svg.path(ellipse_d(c[0] - 20, c[1] - 24, 10, 18, rot=20), fill=SHADE)
    elif item == "icecream":
        cone = poly(f.pts([(-28, -90), (34, -90), (2, 20)]))
        svg.path(cone, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        for dx in (-10, 10):
            line(svg, poly(f.pts([(dx - 10, -80), (dx + 12, -30)]), closed=False), 2.5, SHADE2)
        svg.path(circle_d(*f.p(2, -118), 36), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        svg.path(circle_d(*f.p(6, -160), 26), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        svg.path(circle_d(*f.p(2, -190), 9), fill=SHADE2, stroke=INK, stroke_width=2.5)
    elif item == "phone":
        body = poly(f.pts([(-30, -40), (34, -40), (34, -160), (-30, -160)]))
        svg.path(body, fill=WHITE, stroke=INK, stroke_width=LINE)
        svg.path(poly(f.pts([(-22, -56), (26, -56), (26, -146), (-22, -146)])), fill=SHADE2)
        svg.path(heart_d(*f.p(2, -100), 26), fill=WHITE)
    elif item == "sword":
        blade = poly(f.pts([(-10, -60), (10, -60), (10, -300), (0, -330), (-10, -300)]))
        svg.path(blade, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        line(svg, poly(f.pts([(0, -70), (0, -300)]), closed=False), 2.5, SHADE2)
        svg.path(poly(f.pts([(-44, -58), (48, -58), (48, -42), (-44, -42)])), fill=SHADE2, stroke=INK,
                 stroke_width=LINE_MID)
        svg.path(capsule_d(f.p(0, -40), f.p(0, 30), 10), fill=SHADE2, stroke=INK, stroke_width=LINE_FINE)
