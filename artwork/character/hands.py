"""Hands raised beside the shoulders, on forearms rising from below the picture.

Each hand is three layers: part 3 (the second colour) at the back — a sleeve's lining or the
thing held, which the fingers close over; part 2 the skin; part 1 the sleeve, glove or band in
front. The right hand is the left one mirrored, so the same variant reads as a pair.
"""

import math

from fwart.style import (INK, LINE, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, capsule_d, circle_d, curve,
                         ellipse_d, heart_d, ink_union, line, poly, sharp, sparkle_d, star_d, star_points,
                         taper_points)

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

# how each grip shapes the hand: "palm" shows the palm with fingers up (1) or folded (0) —
# index, middle, ring, little — and the thumb; "fist" wraps the fingers round something held.
GRIPS = {"open": ("palm", (1, 1, 1, 1), "out"), "peace": ("palm", (1, 1, 0, 0), "across"),
         "point": ("palm", (1, 0, 0, 0), "across"), "rock": ("palm", (1, 0, 0, 1), "across"),
         "thumb": ("fist", (0, 0, 0, 0), "up"), "mug": ("fist", (0, 0, 0, 0), "wrap"),
         "flower": ("fist", (0, 0, 0, 1), "wrap"), "wand": ("fist", (0, 0, 0, 0), "along"),
         "balloon": ("fist", (0, 0, 0, 0), "out"), "icecream": ("fist", (0, 0, 0, 0), "side"),
         "phone": ("fist", (0, 0, 0, 0), "tap"), "sword": ("fist", (0, 0, 0, 0), "over")}
LONG_SLEEVES = ("cuff", "stripe", "knit", "frill", "lace", "puff", "gauntlet")
BARE_FOREARM = ("short", "bangles", "studs", "rolled", "watch")

# palm view: knuckle x, length, lean (degrees), base and tip radius of index, middle, ring, little
FINGERS = [(23, 54, 7, 10.5, 9.0), (6, 62, 1, 10.8, 9.2), (-12, 58, -6, 10.3, 8.8), (-28, 45, -14, 9.2, 7.8)]
PALM = [(-24, 10), (-34, -18), (-40, -50), (-39, -78), (-22, -90), (0, -93), (22, -89), (36, -78), (40, -56),
        (38, -34), (26, -6), (0, 12)]
# fist view: the back of the hand, and each curled finger as a roll across it (y, outer end, tip, radius)
FIST = [(-26, 10), (-38, -20), (-45, -60), (-42, -100), (-22, -117), (8, -119), (34, -108), (46, -84),
        (46, -50), (36, -16), (22, 4), (0, 12)]
ROLLS = [(-97, -40, 20, 12.5), (-73, -43, 22, 12.2), (-49, -41, 18, 11.6), (-27, -35, 8, 10.4)]
# thumb joints (base, knuckle, tip) and radii per thumb pose
THUMBS = {"out": ([(26, -20), (48, -42), (66, -64)], (13, 11.5, 10)),
          "across": ([(36, -20), (24, -48), (-2, -62)], (13, 11.5, 10.5)),
          "up": ([(24, -96), (30, -128), (31, -160)], (14, 13, 12)),
          "wrap": ([(46, -66), (34, -98), (4, -108)], (13, 12, 10.5)),
          "over": ([(46, -70), (30, -104), (-16, -114)], (13, 12, 10.5)),
          "along": ([(44, -78), (26, -110), (10, -140)], (13, 12, 10.5)),
          "out2": ([(34, -96), (54, -124), (70, -146)], (13.5, 12.5, 11)),
          "side": ([(44, -74), (48, -108), (40, -142)], (13, 12, 10.5)),
          "tap": ([(44, -72), (40, -112), (16, -140)], (13, 12, 10.5))}
HIDDEN_THUMBS = ("out", "up")  # drawn behind, as part of the hand's silhouette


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


def _limb(f, joints, radii, n=7):
    """A jointed limb (finger, thumb) as one outline per segment, mapped onto the canvas."""
    return [curve(f.pts(taper_points(joints[i], joints[i + 1], radii[i], radii[i + 1], n)), tension=1.0)
            for i in range(len(joints) - 1)]


def _skin_hand(svg, f, grip):
    view, fingers, pose = GRIPS[grip]
    if grip == "balloon":
        pose = "out2"
    joints, radii = THUMBS[pose]
    thumb = _limb(f, joints, radii)
    if view == "palm":
        _palm_hand(svg, f, grip, fingers, pose, thumb)
    else:
        _fist_hand(svg, f, grip, fingers, pose, thumb, joints)


def _finger(f, i, lean, stretch=1.0):
    kx, length, ang, rb, rt = FINGERS[i]
    a = math.radians(ang * stretch + lean)
    base, knuckle = (kx, -66), (kx, -84)
    tip = (kx + length * math.sin(a), -84 - length * math.cos(a))
    return _limb(f, [base, knuckle, tip], (rb, rb, rt))


def _palm_hand(svg, f, grip, fingers, pose, thumb):
    palm = curve(f.pts(PALM), tension=0.9)
    up = []
    for i, out in enumerate(fingers):
        if out:
            lean = {"peace": (10, -9, 0, 0), "point": (16, 0, 0, 0), "rock": (6, 0, 0, -12)}.get(grip, (0,) * 4)[i]
            up += _finger(f, i, lean, 2.4 if grip == "open" else 1.0)
    ink_union(svg, up + ([palm] + (thumb if pose in HIDDEN_THUMBS else [])), width=LINE_MID * 0.6 + 2)
    with svg.clipped(palm):
        svg.path(ellipse_d(*f.p(-44, -44), 22, 62), fill=SHADE)
    if grip == "open":
        # the palm's lines
        line(svg, curve(f.pts([(-26, -58), (-4, -52), (22, -62)]), closed=False), LINE_FINE, SHADE2)
        line(svg, curve(f.pts([(20, -20), (8, -40), (12, -64)]), closed=False), LINE_FINE, SHADE2)
    for i in (3, 2, 1, 0):   # the folded fingers lie in front of the palm, the index foremost
        if not fingers[i]:
            kx = FINGERS[i][0]
            d = curve(f.pts(taper_points((kx, -60), (kx, -84), 10.5, 11.5)), tension=1.0)
            svg.path(d, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
            line(svg, curve(f.pts([(kx - 6, -66), (kx, -63), (kx + 6, -66)]), closed=False), LINE_FINE, SHADE2)
    if pose not in HIDDEN_THUMBS:
        ink_union(svg, thumb, width=LINE_MID * 0.5 + 1)


def _fist_hand(svg, f, grip, fingers, pose, thumb, joints):
    mass = curve(f.pts(FIST), tension=0.9)
    extra = []
    if fingers[3]:   # the little finger lifted, daintily
        extra = _limb(f, [(-30, -30), (-44, -52), (-66, -82)], (10, 9.5, 8))
    ink_union(svg, [mass] + extra + (thumb if pose in HIDDEN_THUMBS else []), width=LINE_MID * 0.6 + 2)
    with svg.clipped(mass):
        svg.path(ellipse_d(*f.p(-46, -50), 20, 80), fill=SHADE)
    wide = 12 if grip == "mug" else 0
    for i in (3, 2, 1, 0):
        if i == 3 and fingers[3]:
            continue
        y, xo, xt, r = ROLLS[i]
        d = curve(f.pts(taper_points((xo, y), (xt + wide, y + 3), r, r * 0.9)), tension=1.0)
        svg.path(d, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        with svg.clipped(d):
            svg.path(curve(f.pts(taper_points((xo - 10, y + r), (xt + wide + 10, y + r - 2), r * 0.6, r * 0.6)),
                           tension=1.0), fill=SHADE)
        line(svg, curve(f.pts([(xo + 18, y - r * 0.5), (xo + 20, y + r * 0.5)]), closed=False), LINE_FINE, SHADE2)
    if pose not in HIDDEN_THUMBS:
        ink_union(svg, thumb, width=LINE_MID * 0.5 + 1)
    _nail(svg, f, joints[1], joints[2], THUMBS[pose][1][2])


def _nail(svg, f, knuckle, tip, r):
    """The thumbnail, seen from the back of the hand, just short of the tip."""
    ang = math.atan2(tip[1] - knuckle[1], tip[0] - knuckle[0])
    c = (tip[0] - math.cos(ang) * r * 0.05, tip[1] - math.sin(ang) * r * 0.05)
    a = (c[0] - math.cos(ang) * r * 0.7, c[1] - math.sin(ang) * r * 0.7)
    u = taper_points(a, c, r * 0.5, r * 0.5, 7)[:7]
    line(svg, curve(f.pts([u[0]] + u + [u[-1]]), closed=False), LINE_FINE * 0.8)


def _band(svg, f, t0, t1, half, fill_=WHITE, width=LINE_MID):
    svg.path(poly([_along(f, t0, -half), _along(f, t0, half), _along(f, t1, half + 2), _along(f, t1, -half - 2)]),
             fill=fill_, stroke=INK, stroke_width=width)


def _elbow_sleeve(l1, l3, f, kind):
    """A short sleeve where the forearm enters the picture; its lining (part 2) behind."""
    rot = _arm_angle(f)
    if kind == "puffy":
        c = _along(f, 0.7)
        l3.path(ellipse_d(c[0], c[1], 64, 40, rot=rot), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        for off in (-30, 0, 30):
            a, b = _along(f, 0.6, off), _along(f, 0.8, off * 1.2)
            line(l3, f"M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}", 2.5, SHADE2)
        return
    c = _along(f, 0.62)
    l3.path(ellipse_d(c[0], c[1], 50, 16, rot=rot), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    if kind == "zip":
        a, b = _along(f, 0.64, 30), _along(f, 1.1, 36)
        line(l3, f"M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}", 5, SHADE2)
    sl = poly([_along(f, 0.64, -54), _along(f, 0.64, 54), _along(f, 1.2, 64), _along(f, 1.2, -64)])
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


class _Held:
    """The hand's frame scaled about the grip, so held things can be larger than the hand."""

    def __init__(self, f, k, grip=(0.0, -66.0)):
        self.f, self.k, self.g = f, k, grip

    def p(self, x, y):
        gx, gy = self.g
        return self.f.p(gx + (x - gx) * self.k, gy + (y - gy) * self.k)

    def pts(self, points):
        return [self.p(q[0], q[1]) + ((True,) if len(q) > 2 and q[2] else ()) for q in points]


def _stick(svg, f, a, b, width=12):
    line(svg, poly(f.pts([a, b]), closed=False), width, INK)
    line(svg, poly(f.pts([a, b]), closed=False), width - 6, WHITE)


ITEM_SCALE = {"mug": 1.4, "flower": 1.35, "wand": 1.35, "balloon": 1.2, "icecream": 1.35, "phone": 1.35,
              "sword": 1.1}


def _item(svg, f, item):
    h = _Held(f, ITEM_SCALE[item])
    k = h.k * HAND_SCALE   # canvas units per item unit
    if item == "mug":
        handle = curve(h.pts([(40, -100), (80, -104), (84, -54), (44, -44)]), closed=False)
        svg.path(handle, fill="none", stroke=INK, stroke_width=13 * k)
        svg.path(handle, fill="none", stroke=WHITE, stroke_width=13 * k - 2 * LINE)
        body = curve(h.pts([sharp((-34, -2)), sharp((-38, -124)), sharp((48, -124)), sharp((44, -2))]))
        svg.path(body, fill=WHITE, stroke=INK, stroke_width=LINE)
        with svg.clipped(body):
            svg.path(poly(h.pts([(-40, -2), (-24, -2), (-26, -124), (-40, -124)])), fill=SHADE)
            svg.path(poly(h.pts([(-40, -96), (50, -96), (50, -84), (-40, -84)])), fill=SHADE2)
        svg.path(ellipse_d(*h.p(5, -124), 43 * k, 8 * k), fill=SHADE2, stroke=INK, stroke_width=LINE_MID)
        for dx in (-8, 16):
            line(svg, curve(h.pts([(dx, -140), (dx + 8, -154), (dx, -168), (dx + 6, -180)]), closed=False), 4.5, SHADE2)
    elif item == "flower":
        _stick(svg, h, (-2, 30), (2, -176))
        leaf = curve(h.pts([(0, -128), (26, -154), sharp((50, -156)), (32, -130)]))
        svg.path(leaf, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        line(svg, curve(h.pts([(4, -132), (26, -146), (44, -154)]), closed=False), LINE_FINE, SHADE2)
        c = h.p(2, -200)
        for i in range(6):
            t = math.radians(i * 60 + 15)
            svg.path(ellipse_d(c[0] + 20 * k * math.cos(t), c[1] + 20 * k * math.sin(t), 16 * k, 11 * k,
                               rot=math.degrees(t)), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        svg.path(circle_d(c[0], c[1], 11 * k), fill=SHADE2, stroke=INK, stroke_width=LINE_MID)
    elif item == "wand":
        _stick(svg, h, (-2, 40), (5, -170))
        c = h.p(6, -196)
        svg.path(curve(star_points_round(c, 34 * k, 16 * k), tension=0.5), fill=WHITE, stroke=INK,
                 stroke_width=LINE)
        svg.path(circle_d(c[0] - 8, c[1] - 8, 6), fill=SHADE)
        svg.path(sparkle_d(c[0] + 40 * k, c[1] - 26 * k, 11 * k), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
        svg.path(sparkle_d(c[0] - 36 * k, c[1] - 30 * k, 7 * k), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
    elif item == "balloon":
        line(svg, curve(h.pts([(0, -100), (10, -160), (-6, -220), (4, -262)]), closed=False), 3, INK)
        c = h.p(8, -318)
        body = curve([(c[0], c[1] - 56 * k), (c[0] + 46 * k, c[1] - 22 * k), (c[0] + 30 * k, c[1] + 34 * k),
                      (c[0], c[1] + 52 * k), (c[0] - 30 * k, c[1] + 34 * k), (c[0] - 46 * k, c[1] - 22 * k)])
        svg.path(body, fill=WHITE, stroke=INK, stroke_width=LINE)
        with svg.clipped(body):
            svg.path(ellipse_d(c[0] + 40 * k, c[1] + 10 * k, 26 * k, 56 * k, rot=-20), fill=SHADE)
        svg.path(poly([(c[0] - 7 * k, c[1] + 60 * k), (c[0] + 7 * k, c[1] + 60 * k), (c[0], c[1] + 50 * k)]),
                 fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
        svg.path(ellipse_d(c[0] - 20 * k, c[1] - 22 * k, 7 * k, 14 * k, rot=30), fill=SHADE2)
    elif item == "icecream":
        for (x, y, r) in ((0, -172, 34), (4, -216, 28)):
            scoop = circle_d(*h.p(x, y), r * k)
            svg.path(scoop, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
            with svg.clipped(scoop):
                svg.path(circle_d(*h.p(x + r * 0.55, y + r * 0.2), r * 0.8 * k), fill=SHADE)
        cone = curve(h.pts([sharp((-34, -154)), sharp((36, -154)), sharp((2, -30))]))
        svg.path(cone, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        with svg.clipped(cone):
            for dx in (-60, -36, -12, 12, 36):
                line(svg, poly(h.pts([(dx, -154), (dx + 40, -40)]), closed=False), 2.5, SHADE2)
                line(svg, poly(h.pts([(dx + 40, -154), (dx, -40)]), closed=False), 2.5, SHADE2)
        rim = curve(h.pts([(-40, -160), (40, -160), (38, -146), (22, -140), (8, -146), (-8, -138), (-24, -146),
                           (-38, -144)]), tension=0.8)
        svg.path(rim, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        svg.path(circle_d(*h.p(6, -248), 9 * k), fill=SHADE2, stroke=INK, stroke_width=LINE_FINE)
    elif item == "phone":
        body = curve(h.pts([(-34, -30), (38, -30), (38, -168), (-34, -168)]), tension=0.12)
        svg.path(body, fill=WHITE, stroke=INK, stroke_width=LINE)
        screen = curve(h.pts([(-24, -44), (28, -44), (28, -154), (-24, -154)]), tension=0.1)
        svg.path(screen, fill=SHADE2)
        svg.path(heart_d(*h.p(2, -134), 24 * k), fill=WHITE)
        svg.path(circle_d(*h.p(2, -161), 2.5 * k), fill=SHADE2)
    elif item == "sword":
        blade = curve(h.pts([sharp((-11, -136)), sharp((11, -136)), sharp((11, -340)), sharp((0, -372)),
                             sharp((-11, -340))]))
        svg.path(blade, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        line(svg, poly(h.pts([(0, -146), (0, -336)]), closed=False), 2.5, SHADE2)
        svg.path(capsule_d(h.p(0, -120), h.p(0, 36), 10 * k), fill=SHADE2, stroke=INK, stroke_width=LINE_FINE)
        svg.path(capsule_d(h.p(-46, -130), h.p(48, -130), 8 * k), fill=SHADE2, stroke=INK, stroke_width=LINE_MID)
        svg.path(circle_d(*h.p(0, -130), 7 * k), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)


def star_points_round(c, r_out, r_in):
    """A star with rounded points and sharp inner corners."""
    pts = star_points(c[0], c[1], r_out, r_in)
    return [sharp(p) if i % 2 else p for i, p in enumerate(pts)]
