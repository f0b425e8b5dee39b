"""Hair: front hair (fringes), back hair, full hairdos (back and front mass), strands and tails.

Every hairdo is built around the same skull, so any front hair meets any back hair at the
temples and every hat sits on top. Part 1 is the hair mass; part 2 its highlights, tips or
streaks, clipped to the mass so the two colours never leave the silhouette.
"""

import math

from fwart.style import (INK, LINE, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, circle_d, curve, ellipse_d,
                         fill, ink, line, mirror, poly, sharp)

from .anatomy import CX, HAIR_TOP

TEMPLE_Y = 318.0


# -- helpers ----------------------------------------------------------------------------------
def _mass(svg, d, shade=True, under=None):
    """A hair mass: white, soft shadow on the side turned away and under the locks, ink outline."""
    svg.path(d, fill=WHITE)
    if shade:
        with svg.clipped(d):
            fill(svg, ellipse_d(CX + 300, 470, 150, 460), SHADE)
            if under:
                fill(svg, under, SHADE)
    svg.path(d, fill="none", stroke=INK, stroke_width=LINE)


def _strands(svg, lines):
    for pts in lines:
        line(svg, curve(pts, closed=False), LINE_FINE)


PART2_EDGE = SHADE2  # where the second hair colour meets the first: a soft edge, not an outline


def _part2(svg, clip_d, shapes, outline=True):
    """Part-2 shapes inside a mass, with the mass outline drawn again over them."""
    with svg.clipped(clip_d):
        for d in shapes:
            svg.path(d, fill=WHITE, stroke=PART2_EDGE, stroke_width=2.5)
    if outline:
        svg.path(clip_d, fill="none", stroke=INK, stroke_width=LINE)


def _ring(y=214, h=16, spread=1.0):
    """Glints of the glossy band that circles the crown: short lens shapes along an arc."""
    d = ""
    for i in range(3):
        t = (i - 1.4) / 1.6
        x = CX + t * 120 * spread
        yy = y + 30 * t * t
        w = 44 - abs(i - 1) * 8
        d += curve([sharp((x - w, yy + 2)), (x, yy - h * 0.5), sharp((x + w, yy + 2)), (x, yy + h * 0.6)], tension=0.8)
    return d


def _tips_band(points, depth=40):
    """A band along an edge of points (for dyed tips)."""
    up = [(x, y - depth) for x, y, *_ in reversed(points)]
    return curve(list(points) + up, tension=0.6)


def _outer_half(vol=0.0, top=HAIR_TOP, side=296.0, bottom=440.0, spiky=0, curly=False):
    """Left outline of a hair cap, from its bottom at the side up to the top of the axis."""
    pts = [(side - vol * 0.2 + 4, bottom), (side - vol * 0.6, 380), (side - vol * 0.8 + 2, 300),
           (side + 24 - vol * 0.6, 228), (side + 90 - vol * 0.3, 176 - vol * 0.5), (CX, top - vol)]
    if spiky:
        out = [pts[0]]
        for i in range(1, len(pts)):
            a, b = out[-1], pts[i]
            mx_, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            nx, ny = (mx_ - CX), (my - 390)
            ln = math.hypot(nx, ny) or 1
            out.append(sharp((mx_ + nx / ln * spiky, my + ny / ln * spiky)))
            out.append(b)
        pts = out
    if curly:
        out = []
        for i in range(len(pts) - 1):
            a, b = pts[i], pts[i + 1]
            for t in (0.0, 0.5):
                p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                nx, ny = p[0] - CX, p[1] - 390
                ln = math.hypot(nx, ny) or 1
                bump = 14 if t == 0.5 else 0
                out.append((p[0] + nx / ln * bump, p[1] + ny / ln * bump) if bump else sharp(p))
        out.append(pts[-1])
        pts = out
    return pts


def _fringe(style, n=5, y_tip=352, y_notch=300, x0=CX + 150, x1=CX - 150, bias=0.0):
    """Inner edge of the front hair across the forehead, from right temple to left temple."""
    pts = []
    if style in ("tips", "zigzag", "shaggy", "wispy"):
        lengths = {"shaggy": [1.0, 0.7, 1.15, 0.8, 1.05, 0.75, 1.1], "wispy": [1.0, 0.85, 0.95, 0.8]}.get(style, [1.0, 0.9])
        bulge = {"zigzag": 0.0, "wispy": 0.15}.get(style, 0.3)
        pts = _locks(x0, x1, n, y_tip, y_notch, lengths, bulge, bias, soft=style in ("tips", "wispy"))
    elif style == "blunt":
        for i in range(7):
            t = i / 6
            pts.append((x0 + (x1 - x0) * t, y_tip - 10 * math.sin(math.pi * t)))
        pts[0], pts[-1] = sharp(pts[0]), sharp(pts[-1])
    elif style == "wavy":
        for i in range(n * 2 + 1):
            t = i / (n * 2)
            y = y_tip - (0 if i % 2 else 34) - 12 * math.sin(math.pi * t)
            pts.append((x0 + (x1 - x0) * t, y))
    elif style == "curtain":
        pts = [sharp((x0, y_tip + 20)), (CX + 90, y_tip - 20), (CX + 30, y_notch - 30), sharp((CX, y_notch - 50)),
               (CX - 30, y_notch - 30), (CX - 90, y_tip - 20), sharp((x1, y_tip + 20))]
    elif style == "swept":
        # long on one side (bias > 0: the viewer's right), rising to the other
        d = 1 if bias >= 0 else -1
        for i in range(n * 2 + 1):
            t = i / (n * 2)
            x = x0 + (x1 - x0) * t
            s = t if d > 0 else 1 - t
            yl = y_tip + 50 * (1 - s) - 60 * s
            if i % 2:
                pts.append(sharp((x - d * 26, yl)))
            else:
                pts.append((x, yl - 40))
    elif style == "part":
        # long on the side of the bias (right when positive), parted high on the other
        side = [(CX + 150, y_tip + 30), (CX + 100, y_tip + 10), (CX + 20, y_tip - 10), sharp((CX - 40, 268)),
                (CX - 110, 290), sharp((CX - 150, 330))]
        pts = side if bias >= 0 else list(reversed(mirror(side)))
    elif style == "hairline":
        for i in range(7):
            t = i / 6
            pts.append((x0 + (x1 - x0) * t, y_tip - 30 * math.sin(math.pi * t)))
    elif style == "emo":
        pts = [sharp((x0, 330)), (CX + 110, 400), sharp((CX + 80, 480)), (CX + 40, 400), sharp((CX - 10, 470)),
               (CX - 30, 360), (CX - 90, 300), sharp((x1, 330))]
    elif style == "curly":
        for i in range(n * 2 + 1):
            t = i / (n * 2)
            x = x0 + (x1 - x0) * t
            if i % 2:
                pts.append((x, y_tip - 10 * math.sin(math.pi * t)))
            else:
                pts.append(sharp((x, y_tip - 26 - 10 * math.sin(math.pi * t))))
    return pts


def _locks(x0, x1, n, y_tip, y_notch, lengths, bulge, bias=0.0, soft=False):
    """A row of locks between partings, leaning away from the middle; soft locks end in rounded
    tips that curl outwards, the others in points."""
    pts = []
    w = (x1 - x0) / n
    for i in range(n):
        a, b = x0 + w * i, x0 + w * (i + 1)
        mid = (a + b) / 2
        t = (i + 0.5) / n
        arch = 22 * (2 * abs(t - 0.5)) ** 2
        length = lengths[i % len(lengths)]
        ny_a = y_notch - 22 * (2 * abs(i / n - 0.5)) ** 2
        ny_b = y_notch - 22 * (2 * abs((i + 1) / n - 0.5)) ** 2
        ty = y_notch + (y_tip - y_notch) * length - arch + bias * (t - 0.5) * 90
        tx = mid + (mid - CX) * 0.22 + bias * 14
        if i == 0:
            pts.append(sharp((a, ny_a)))
        depth = 0.5
        s1 = (a + (tx - a) * (0.35 - bulge * 0.5), ny_a + (ty - ny_a) * depth)
        s2 = (b + (tx - b) * (0.35 - bulge * 0.5), ny_b + (ty - ny_b) * depth)
        if soft:
            # a rounded tip nudged outwards between two clean partings
            w, lean = b - a, math.copysign(abs(b - a) * 0.08, mid - CX)
            ya, yb = ny_a + (ty - ny_a) * 0.5, ny_b + (ty - ny_b) * 0.42
            pts += [(a + w * 0.14, ya), (a + w * 0.4 + lean, ty - 2), (a + w * 0.62 + lean, ty - (ty - ny_b) * 0.14),
                    (a + w * 0.86, yb), sharp((b, ny_b))]
        elif bulge:
            pts += [s1, sharp((tx, ty)), s2, sharp((b, ny_b))]
        else:
            pts += [sharp((tx, ty)), sharp((b, ny_b))]
    return pts


def _front_shape(outer_half, fringe, lock, outer_right=None):
    """Closed outline: left lock tip, over the top, right lock tip, then the fringe back."""
    lx_in, ly_tip, lw = lock
    left_out = outer_half
    right_out = list(reversed(mirror(outer_half))) if outer_right is None else outer_right
    left_tip = sharp((lx_in - lw * 0.45, ly_tip))
    right_tip = sharp((2 * CX - lx_in + lw * 0.45, ly_tip))
    left_in = [(lx_in, ly_tip - 40), (lx_in + 6, (ly_tip + TEMPLE_Y) / 2), (lx_in + 14, TEMPLE_Y)]
    right_in = mirror(left_in)
    pts = [left_tip] + left_out + right_out[1:] + [right_tip] + right_in + fringe + left_in[::-1]
    return curve(pts, tension=0.85)


# -- front hair -------------------------------------------------------------------------------
# (fringe style, fringe kwargs, lock (inner x, tip y, width), outer kwargs, part-2 style)
FRONTS = [
    ("tips", dict(n=5, y_tip=350, y_notch=298), (346, 530, 50), dict(vol=6), "ring"),       # 2 soft bangs
    ("blunt", dict(y_tip=340), (346, 570, 50), dict(vol=8), "tips"),                       # 3 hime
    ("swept", dict(n=4, bias=1), (344, 470, 44), dict(vol=6), "streak"),                   # 4 swept right
    ("curtain", dict(y_tip=350, y_notch=300), (344, 540, 48), dict(vol=4), "ring"),        # 5 curtains
    ("hairline", dict(y_tip=262), (336, 400, 28), dict(vol=-8), "roots"),                   # 6 crop
    ("hairline", dict(y_tip=270), (340, 420, 34), dict(vol=40, top=110), "ring"),          # 7 quiff
    ("tips", dict(n=4, y_tip=360, y_notch=290), (344, 480, 50), dict(spiky=34), "tips"),   # 8 spiky
    ("curly", dict(n=6, y_tip=330), (340, 470, 52), dict(vol=24, curly=True), "streak"),   # 9 curly
    ("emo", dict(), (344, 500, 44), dict(vol=6), "streak2"),                               # 10 emo swoop
    ("part", dict(bias=1, y_tip=330), (344, 450, 44), dict(vol=10), "ring"),               # 11 side part
    ("blunt", dict(y_tip=292), (342, 450, 40), dict(), "roots"),                           # 12 micro bangs
    ("blunt", dict(y_tip=346), (332, 436, 60), dict(vol=20), "ring"),                      # 13 bowl
    ("tips", dict(n=7, y_tip=326, y_notch=290), (348, 590, 46), dict(), "tips"),           # 14 wispy long locks
    ("wavy", dict(n=4, y_tip=338), (344, 520, 50), dict(vol=14), "ring"),                  # 15 wavy
    ("swept", dict(n=4, bias=-1), (344, 520, 46), dict(vol=8), "tips"),                    # 16 swept left
    ("blunt", dict(y_tip=330), (344, 660, 44), dict(vol=4), "streak"),                     # 17 long side locks
    ("tips", dict(n=3, y_tip=366, y_notch=286), (344, 500, 54), dict(vol=10), "ring"),     # 18 chunky
    ("curtain", dict(y_tip=380, y_notch=260), (340, 600, 40), dict(vol=0), "tips"),        # 19 wide curtains
    ("hairline", dict(y_tip=258), (338, 410, 30), dict(spiky=56, vol=10), "roots"),        # 20 spiked up
    ("wispy", dict(n=9, y_tip=344, y_notch=304), (346, 500, 42), dict(vol=4), "ring"),     # 21 wispy
    ("zigzag", dict(n=6, y_tip=334, y_notch=300), (346, 470, 46), dict(vol=6), "tips"),    # 22 zigzag
    ("part", dict(bias=-1, y_tip=350), (344, 540, 44), dict(vol=12), "streak"),            # 23 side part left
    ("shaggy", dict(n=5, y_tip=330, y_notch=290), (342, 530, 60), dict(vol=18, spiky=16), "tips"),  # 24 shaggy
    ("tips", dict(n=2, y_tip=372, y_notch=270), (344, 470, 50), dict(vol=16), "streak2"),  # 25 parted flicks
]


def _front_geometry(k):
    style, fk, lock, ok, p2 = FRONTS[k - 2]
    outer = _outer_half(bottom=lock[1] - 30, **ok)
    fr = _fringe(style, **fk)
    return _front_shape(outer, fr, lock), fr, lock, p2, style


def front(k, s):
    if k == 1:
        return
    a, b = s["Hairfront1"], s["Hairfront2"]
    shape, fr, lock, p2, style = _front_geometry(k)
    _mass(a, shape, under=_under_fringe(fr))
    _front_strands(a, fr, lock)
    _front_part2(b, shape, fr, p2, lock)


def _under_fringe(fr):
    """The shadow the fringe casts on its own roots: a band just above the lock tips."""
    pts = [(x, y - 10) for x, y, *_ in fr]
    back = [(x, y - 40) for x, y, *_ in reversed(fr)]
    return curve(pts + back, tension=0.5)


def _front_strands(svg, fr, lock):
    # partings run up from the notches between locks
    notches = [p for p in fr[1:-1] if len(p) > 2]
    for p in notches[1::2][:5]:
        lean = (p[0] - CX) * 0.25
        _strands(svg, [[(p[0], p[1] - 4), (p[0] + lean * 0.4, p[1] - 22), (p[0] + lean * 0.8, p[1] - 40)]])
    for sgn in (1, -1):
        x = lock[0] - 16 if sgn == 1 else 2 * CX - lock[0] + 16
        _strands(svg, [[(x + sgn * 4, (lock[1] + 340) / 2 - 40), (x, (lock[1] + 340) / 2 + 20),
                        (x - sgn * 6, lock[1] - 36)]])


def _front_part2(svg, shape, fr, style, lock):
    if style == "ring":
        _part2(svg, shape, [_ring()])
    elif style == "tips":
        band = _tips_band([(x, y) for x, y, *_ in fr], 46)
        lt = [(lock[0] - 60, lock[1] - 60), (lock[0] + 30, lock[1] - 70), (lock[0] + 30, lock[1] + 10),
              (lock[0] - 60, lock[1] + 10)]
        _part2(svg, shape, [band, poly(lt), poly(mirror(lt))])
    elif style == "streak":
        _part2(svg, shape, [curve([(CX + 40, 140), (CX + 80, 150), (CX + 104, 260), (CX + 96, 400), (CX + 60, 300),
                                   (CX + 40, 200)])])
    elif style == "streak2":
        _part2(svg, shape, [curve([(CX - 110, 160), (CX - 80, 160), (CX - 70, 280), (CX - 50, 420), (CX - 104, 300)]),
                            curve([(CX + 20, 140), (CX + 50, 140), (CX + 64, 260), (CX + 60, 380), (CX + 24, 260)])])
    elif style == "roots":
        _part2(svg, shape, [ellipse_d(CX, 150, 230, 80)])


# -- back hair --------------------------------------------------------------------------------
def _back_shape(hem, width, edge="tips", flare=0.0, wave=0.0, n=6, spiky=0, top=HAIR_TOP + 6):
    """Symmetric back mass: over the skull, down beside face and neck, ending in locks at y=hem."""
    hem = min(hem, 870.0)   # the longest locks still end, rounded, inside the picture
    side = 288 - width * 0.12
    half = [(CX, top), (CX - 96, top + 8), (CX - 166, 206), (side + 4, 282), (side, 380)]
    outer = []
    for i in range(1, 4):
        t = i / 4
        y = 380 + (hem - 380) * t
        x = side - width * t ** 1.2 - flare * max(0.0, (y - 620) / 200.0) * 30 + wave * math.sin(t * math.pi * 3)
        outer.append((x, y))
    x_out = side - width - flare * max(0.0, (hem - 620) / 200.0) * 30
    x_in = CX - 40   # the innermost lock ends behind the neck
    half += outer
    locks = max(1, n // 2 + 1)
    hem_pts = []
    for i in range(locks):
        t = i / max(1, locks - 1) if locks > 1 else 0.0
        x = x_out + (x_in - x_out) * t
        # inner locks hang longer, behind the shoulders
        y = hem - (i % 2) * 26 + 60 * t
        if edge == "tips" and not spiky:
            # rounded lock ends between clean partings
            step = (x_in - x_out) / max(1, locks - 1)
            hem_pts += [(x - 10 + (4 if i else -6), y - 8), (x + 6, y + 2), (x + 16, y - 6)]
            if i < locks - 1:
                hem_pts.append(sharp((x + step * 0.5, y - 34)))
        elif edge == "tips":
            hem_pts.append(sharp((x + (6 if i else -4), y)))
            if i < locks - 1:
                nx_ = x + (x_in - x_out) / max(1, locks - 1) * 0.5
                hem_pts.append((nx_ - 6, y - 30))
        elif edge == "curl":
            r = 22
            hem_pts += [(x - r * 0.6, y - r), (x, y + 6), (x + r, y - r * 0.5)]
            if i < locks - 1:
                hem_pts.append(sharp((x + (x_in - x_out) / max(1, locks - 1) * 0.5, y - 44)))
        elif edge == "flip":
            if i == 0:
                hem_pts += [(x - 10, hem - 70), sharp((x - 46, hem - 46)), (x - 10, hem - 6)]
            else:
                hem_pts.append((x, hem - 8 - 16 * t))
        else:  # blunt cut
            if i == 0:
                hem_pts.append(sharp((x, hem)))
            hem_pts.append((x + 6 * math.sin(i * 2.1), hem + 2 * (i % 2)))
    half += hem_pts + [sharp((CX, hem_pts[-1][1]))]
    if spiky:
        spk = []
        for i, p in enumerate(half):
            spk.append(p)
            if 3 <= i < 7 and i + 1 < len(half):
                q = half[i + 1]
                spk.append(sharp(((p[0] + q[0]) / 2 - spiky, (p[1] + q[1]) / 2 + 12)))
        half = spk
    full = half + list(reversed(mirror(half)))[1:-1]
    return curve(full, tension=0.85), half


# (hem y, width, hem edge, extra kwargs, part-2 style)
BACKS = [
    (716, 50, "tips", dict(n=4), "ombre"),             # 2 shoulder length
    (1000, 80, "tips", dict(n=5), "streaks"),          # 3 long straight
    (610, 20, "straight", dict(n=3), "ombre"),         # 4 bob
    (980, 90, "curl", dict(wave=22, n=5), "streaks"),  # 5 long waves
    (820, 170, "curl", dict(wave=30, n=6), "under"),   # 6 cloud of curls
    (500, 10, "tips", dict(n=3), "ombre"),             # 7 short nape
    (780, 70, "tips", dict(n=7, spiky=26), "streaks"), # 8 shaggy layers
    (900, 40, "straight", dict(n=2), "under"),         # 9 hime
    (690, 60, "flip", dict(n=3), "ombre"),             # 10 flipped ends
    (760, 110, "tips", dict(n=5, spiky=44), "under"),  # 11 spiky mane
    (960, 70, "curl", dict(n=4), "ombre"),             # 12 ringlet ends
    (650, 60, "straight", dict(n=3, flare=2), "streaks"),  # 13 A-line
    (900, 150, "tips", dict(n=8, spiky=30, wave=14), "streaks"),  # 14 wild
    (860, 30, "tips", dict(n=2), "under"),             # 15 sleek pointed
    (1000, 120, "straight", dict(wave=40, n=2), "ombre"),  # 16 flowing
    (700, 210, "curl", dict(n=5), "streaks"),          # 17 seventies poof
]


def back(k, s):
    if k == 1:
        return
    a, b = s["Hairback1"], s["Hairback2"]
    hem, width, edge, kw, p2 = BACKS[k - 2]
    shape, half = _back_shape(hem, width, edge, **kw)
    _mass(a, shape, under=ellipse_d(CX, 610, 150, 170))
    xs = half[5][0]
    strand = [(CX - 150, 250), (xs + 34, 430), (xs + 30, min(hem - 60, 640))]
    _strands(a, [strand, mirror(strand)])
    _back_part2(b, shape, half, p2, hem)


def _back_part2(svg, shape, half, style, hem):
    if style == "ombre":
        edge = [(x, hem - 120 + 16 * math.sin(x / 37.0)) for x in range(0, 1001, 25)]
        _part2(svg, shape, [poly(edge + [(1000, 1030), (0, 1030)])])
    elif style == "streaks":
        xs = half[5][0]
        st = curve([(CX - 140, 220), (CX - 120, 230), (xs + 50, 500), (xs + 40, hem - 40), (xs + 20, 500)])
        _part2(svg, shape, [st, curve(mirror([(CX - 140, 220), (CX - 120, 230), (xs + 50, 500), (xs + 40, hem - 40),
                                              (xs + 20, 500)]))])
    elif style == "under":
        _part2(svg, shape, [ellipse_d(CX, 700, 190, max(140, hem - 520))])


# -- full hair --------------------------------------------------------------------------------
def full(k, s):
    if k == 1:
        return
    b1, b2, f1, f2 = s["Hairfull1"], s["Hairfull2"], s["Hairfull3"], s["Hairfull4"]
    _FULLS[k - 2](b1, b2, f1, f2)


def _std_front(f1, f2, style, fk, lock, ok, p2):
    outer = _outer_half(bottom=lock[1] - 30, **ok)
    fr = _fringe(style, **fk)
    shape = _front_shape(outer, fr, lock)
    _mass(f1, shape, under=_under_fringe(fr))
    _front_strands(f1, fr, lock)
    _front_part2(f2, shape, fr, p2, lock)
    return shape


def _std_back(b1, b2, hem, width, edge, kw, p2):
    shape, half = _back_shape(hem, width, edge, **kw)
    _mass(b1, shape, under=ellipse_d(CX, 610, 150, 170))
    _back_part2(b2, shape, half, p2, hem)
    return shape


def _afro(b1, b2, f1, f2):
    pts = []
    for i in range(28):
        t = 2 * math.pi * i / 28
        r = 262 + (14 if i % 2 else 0)
        pts.append((CX + r * math.cos(t), 350 + r * 0.95 * math.sin(t)))
    d = curve(pts, tension=0.9)
    _mass(b1, d, under=ellipse_d(CX, 560, 170, 120))
    _part2(b2, d, [ellipse_d(CX - 90, 180, 120, 60, rot=-20)])
    _std_front(f1, f2, "curly", dict(n=7, y_tip=300), (340, 420, 40), dict(vol=30, curly=True), "roots")


def _flowing(b1, b2, f1, f2):
    _std_back(b1, b2, 1000, 110, "curl", dict(wave=34, n=3), "ombre")
    _std_front(f1, f2, "curtain", dict(y_tip=360, y_notch=250), (342, 620, 46), dict(vol=6), "ring")


def _mohawk(b1, b2, f1, f2):
    crest = curve([sharp((CX - 40, 330)), sharp((CX - 70, 150)), sharp((CX - 40, 80)), sharp((CX - 10, 40)),
                   sharp((CX + 30, 60)), sharp((CX + 70, 110)), sharp((CX + 56, 200)), sharp((CX + 40, 330)),
                   (CX, 300)], tension=0.5)
    nape = curve([(CX - 60, 300), (CX - 130, 340), (CX - 150, 520), (CX, 560), (CX + 150, 520), (CX + 130, 340),
                  (CX + 60, 300)])
    _mass(b1, nape)
    _part2(b2, nape, [ellipse_d(CX, 560, 140, 50)])
    buzz = curve([(CX - 170, 330), (CX - 160, 250), (CX - 100, 205), (CX, 194), (CX + 100, 205), (CX + 160, 250),
                  (CX + 170, 330), (CX + 150, 300), (CX, 250), (CX - 150, 300)], tension=0.8)
    f1.path(buzz, fill=SHADE2, stroke=INK, stroke_width=LINE_FINE)
    _mass(f1, crest)
    _part2(f2, crest, [poly([(CX - 80, 30), (CX + 80, 30), (CX + 80, 120), (CX - 80, 150)])])


def _pompadour(b1, b2, f1, f2):
    _std_back(b1, b2, 480, 0, "straight", dict(n=2), "under")
    q = curve([sharp((330, 400)), (300, 300), (320, 200), (390, 120), (500, 70), (620, 80), (700, 150),
               (706, 250), (690, 330), sharp((676, 400)), (660, 300), (600, 240), (540, 236), (520, 180),
               (470, 190), (420, 250), (360, 280), (346, 330)], tension=0.85)
    _mass(f1, q)
    _strands(f1, [[(400, 160), (480, 110), (600, 110)], [(380, 230), (460, 160), (600, 150), (660, 200)]])
    _part2(f2, q, [curve([(420, 120), (520, 84), (640, 110), (540, 120)])])


def _pixie(b1, b2, f1, f2):
    _std_back(b1, b2, 470, 0, "tips", dict(n=2), "ombre")
    _std_front(f1, f2, "shaggy", dict(n=4, y_tip=320, y_notch=270), (338, 430, 36), dict(spiky=14, vol=-4), "tips")


def _bowl(b1, b2, f1, f2):
    _std_back(b1, b2, 470, 0, "straight", dict(n=2), "under")
    _std_front(f1, f2, "blunt", dict(y_tip=356), (330, 470, 70), dict(vol=26), "roots")


def _hime(b1, b2, f1, f2):
    _std_back(b1, b2, 1000, 50, "straight", dict(n=2), "streaks")
    _std_front(f1, f2, "blunt", dict(y_tip=344), (346, 640, 50), dict(vol=4), "ring")


def _drills(b1, b2, f1, f2):
    _std_back(b1, b2, 520, 10, "tips", dict(n=3), "under")
    shape = _std_front(f1, f2, "tips", dict(n=4, y_tip=340), (346, 480, 46), dict(vol=10), "ring")
    del shape
    for sgn in (1, -1):
        for i in range(4):
            x = CX - sgn * (196 + i * 6)
            y = 500 + i * 70
            d = ellipse_d(x, y, 46 - i * 5, 40, rot=sgn * 10)
            _mass(b1, d, shade=False)
            line(b1, f"M{x - 30},{y - 10}Q{x},{y + 20} {x + 30},{y - 10}", LINE_FINE)
            _part2(b2, d, [ellipse_d(x, y + 26, 50, 16)], outline=True)


def _dreads(b1, b2, f1, f2):
    from fwart.style import capsule_d
    for i in range(10):
        t = i / 9.0
        x = 270 + t * 460
        top = 220 + 90 * (2 * abs(t - 0.5)) ** 2
        y2 = 700 + 70 * math.sin(i * 1.7)
        d = capsule_d((x, top), (x + (x - CX) * 0.35, y2), 27)
        _mass(b1, d, shade=False)
        b2.path(capsule_d((x + (x - CX) * 0.33, y2 - 40), (x + (x - CX) * 0.34, y2 - 16), 31), fill=WHITE,
                stroke=INK, stroke_width=LINE_FINE)
    _std_front(f1, f2, "tips", dict(n=4, y_tip=330, y_notch=280), (340, 470, 48), dict(vol=18), "roots")


def _hero_spikes(b1, b2, f1, f2):
    _std_back(b1, b2, 560, 60, "tips", dict(n=3, spiky=60), "under")
    _std_front(f1, f2, "tips", dict(n=4, y_tip=370, y_notch=280), (340, 470, 52), dict(spiky=60, vol=20), "tips")


def _undercut(b1, b2, f1, f2):
    _std_back(b1, b2, 480, -10, "straight", dict(n=2), "under")
    sweep = curve([sharp((CX - 120, 300)), (CX - 140, 220), (CX - 60, 150), (CX + 80, 140), (CX + 190, 200),
                   (CX + 210, 330), sharp((CX + 190, 520)), (CX + 140, 420), (CX + 60, 340), sharp((CX - 40, 300)),
                   (CX - 80, 320)], tension=0.85)
    f1.path(curve([(CX - 172, 380), (CX - 168, 270), (CX - 120, 230), (CX - 90, 330)]), fill=SHADE2, stroke=INK,
            stroke_width=LINE_FINE)
    _mass(f1, sweep)
    _strands(f1, [[(CX - 60, 180), (CX + 80, 200), (CX + 170, 330)], [(CX, 160), (CX + 120, 190), (CX + 180, 280)]])
    _part2(f2, sweep, [curve([(CX + 120, 160), (CX + 200, 220), (CX + 210, 330), (CX + 160, 240)])])


def _curly_bob(b1, b2, f1, f2):
    _std_back(b1, b2, 640, 70, "curl", dict(n=4, wave=14), "ombre")
    _std_front(f1, f2, "curly", dict(n=5, y_tip=336), (336, 500, 56), dict(vol=30, curly=True), "streak")


def _slick(b1, b2, f1, f2):
    _std_back(b1, b2, 500, 0, "straight", dict(n=2), "under")
    d = curve([sharp((CX - 164, 340)), (CX - 166, 240), (CX - 110, 168), (CX, 150), (CX + 110, 168), (CX + 166, 240),
               sharp((CX + 164, 340)), (CX + 120, 262), (CX, 240), (CX - 120, 262)], tension=0.85)
    _mass(f1, d)
    for dx in (-90, -45, 0, 45, 90):
        line(f1, f"M{CX + dx * 1.2},{250}Q{CX + dx},{190} {CX + dx * 0.7},{160}", LINE_FINE)
    _part2(f2, d, [ellipse_d(CX - 30, 180, 70, 18, rot=-8)])


def _mullet(b1, b2, f1, f2):
    _std_back(b1, b2, 820, 50, "tips", dict(n=4, spiky=14), "streaks")
    _std_front(f1, f2, "hairline", dict(y_tip=270), (338, 420, 30), dict(vol=18, spiky=20), "roots")


def _crown_braid(b1, b2, f1, f2):
    _std_back(b1, b2, 540, 16, "tips", dict(n=3), "ombre")
    shape = _std_front(f1, f2, "hairline", dict(y_tip=266), (340, 430, 30), dict(vol=0), "ring")
    del shape
    for i in range(9):
        t = math.pi * (1.05 + 0.9 * i / 8)
        x, y = CX + 176 * math.cos(t), 300 + 150 * math.sin(t)
        d = ellipse_d(x, y, 34, 24, rot=math.degrees(t) + 90 + (20 if i % 2 else -20))
        _mass(f1, d, shade=False)
        f2.path(ellipse_d(x, y, 14, 8, rot=math.degrees(t) + 90), fill=WHITE, stroke=INK, stroke_width=2)


def _big80s(b1, b2, f1, f2):
    _std_back(b1, b2, 880, 190, "curl", dict(n=6, wave=36, spiky=20), "streaks")
    _std_front(f1, f2, "wavy", dict(n=3, y_tip=330), (332, 520, 62), dict(vol=50, top=120, curly=True), "ring")


_FULLS = [_afro, _flowing, _mohawk, _pompadour, _pixie, _bowl, _hime, _drills, _dreads, _hero_spikes, _undercut,
          _curly_bob, _slick, _mullet, _crown_braid, _big80s]


# -- strands ----------------------------------------------------------------------------------
def strand(k, s):
    if k == 1:
        return
    a, b = s["Hairstrand1"], s["Hairstrand2"]
    _STRANDS[k - 2](a, b)


def _lock(svg, pts, width_pts=None):
    d = curve(pts, tension=0.85)
    _mass(svg, d, shade=False)
    return d


def _s_ahoge(a, b):
    d = _lock(a, [sharp((CX - 10, 160)), (CX - 20, 110), (CX + 10, 60), sharp((CX + 60, 50)), (CX + 20, 80),
                  (CX + 6, 120), sharp((CX + 14, 162))])
    _part2(b, d, [ellipse_d(CX + 50, 50, 26, 20)])


def _sidelock_pair(a, b, length, width, band=None, wavy=0.0):
    for sgn in (1, -1):
        x = CX - sgn * 168
        pts = [(x + sgn * 18, 300), (x - sgn * 16, 320)]
        for i in range(1, 5):
            t = i / 4
            pts.append((x - sgn * (width / 2) + wavy * math.sin(t * 6) , 320 + (length - 320) * t))
        pts.append(sharp((x + sgn * 4, length + 30)))
        for i in range(4, 0, -1):
            t = i / 4
            pts.append((x + sgn * (width / 2) + wavy * math.sin(t * 6), 320 + (length - 320) * t))
        d = curve(pts, tension=0.8)
        _mass(a, d, shade=False)
        line(a, curve([(x, 340), (x + wavy * 0.5, (length + 340) / 2), (x, length)], closed=False), LINE_FINE)
        if band:
            y = band
            _part2(b, d, [poly([(x - 50, y), (x + 50, y), (x + 50, y + 26), (x - 50, y + 26)])])
        else:
            _part2(b, d, [poly([(x - 60, length - 40), (x + 60, length - 40), (x + 60, length + 40),
                                (x - 60, length + 40)])])


def _s_long_sidelocks(a, b):
    _sidelock_pair(a, b, 760, 44)


def _s_banded(a, b):
    _sidelock_pair(a, b, 640, 40, band=560)


def _s_wavy_locks(a, b):
    _sidelock_pair(a, b, 700, 38, wavy=14)


def _s_curl(a, b):
    d = _lock(a, [sharp((CX + 20, 230)), (CX + 60, 270), (CX + 50, 330), (CX + 10, 340), (CX, 310), (CX + 26, 296),
                  (CX + 30, 316), (CX + 40, 300), (CX + 30, 262)])
    _part2(b, d, [ellipse_d(CX + 40, 340, 30, 14)])


def _s_over_eye(a, b):
    d = _lock(a, [sharp((CX + 10, 250)), (CX + 90, 300), (CX + 110, 400), sharp((CX + 86, 480)), (CX + 70, 380),
                  (CX + 20, 300)])
    _part2(b, d, [poly([(CX + 40, 420), (CX + 140, 420), (CX + 140, 500), (CX + 40, 500)])])


def _s_bolt(a, b):
    d = _lock(a, [sharp((CX - 10, 170)), sharp((CX + 40, 110)), sharp((CX + 20, 90)), sharp((CX + 70, 30)),
                  sharp((CX + 40, 96)), sharp((CX + 60, 110)), sharp((CX + 20, 170))])
    _part2(b, d, [poly([(CX, 20), (CX + 100, 20), (CX + 100, 80), (CX, 100)])])


def _s_heart(a, b):
    d = _lock(a, [sharp((CX - 6, 164)), (CX - 10, 130), (CX - 40, 100), (CX - 40, 70), (CX - 16, 62),
                  sharp((CX, 80)), (CX + 16, 62), (CX + 40, 70), (CX + 40, 100), (CX + 10, 130), sharp((CX + 6, 164))],
              )
    _part2(b, d, [ellipse_d(CX - 20, 76, 14, 10)])


def _s_double(a, b):
    for dx, h in ((-30, 90), (34, 70)):
        d = _lock(a, [sharp((CX + dx - 10, 164)), (CX + dx - 20, 120), sharp((CX + dx + 20, 164 - h - 20)),
                      (CX + dx + 4, 120), sharp((CX + dx + 10, 166))])
        _part2(b, d, [circle_d(CX + dx + 14, 164 - h - 10, 22)])


def _s_braid(a, b):
    x = CX + 166
    for i in range(6):
        y = 420 + i * 46
        d = ellipse_d(x + i * 2, y, 26 - i * 1.5, 28, rot=(18 if i % 2 else -18))
        _mass(a, d, shade=False)
    _mass(a, curve([(x - 20, 690), (x + 20, 690), (x + 26, 740), sharp((x + 12, 770)), (x - 10, 740)]), shade=False)
    b.path(poly([(x - 24, 676), (x + 28, 676), (x + 28, 696), (x - 24, 696)]), fill=WHITE, stroke=INK,
           stroke_width=LINE_FINE)


def _s_ringlets(a, b):
    for sgn in (1, -1):
        x = CX - sgn * 172
        for i in range(4):
            d = ellipse_d(x - sgn * i * 3, 420 + i * 44, 24, 26)
            _mass(a, d, shade=False)
            line(a, f"M{x - 16},{420 + i * 44}q16,12 32,0", LINE_FINE)
        b.path(ellipse_d(x, 600, 20, 12), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)


def _s_swoop(a, b):
    d = _lock(a, [sharp((CX - 160, 300)), (CX - 120, 240), (CX, 230), (CX + 80, 290), sharp((CX + 60, 380)),
                  (CX + 20, 300), (CX - 80, 280)])
    _part2(b, d, [ellipse_d(CX - 40, 250, 90, 14, rot=8)])


def _s_sideburns(a, b):
    for sgn in (1, -1):
        x = CX - sgn * 160
        d = _lock(a, [(x - sgn * 10, 340), (x + sgn * 16, 340), (x + sgn * 14, 500), sharp((x - sgn * 6, 540))])
        _part2(b, d, [poly([(x - 30, 480), (x + 30, 480), (x + 30, 560), (x - 30, 560)])])


def _s_tuft(a, b):
    d = _lock(a, [sharp((CX - 60, 170)), sharp((CX - 70, 120)), (CX - 40, 140), sharp((CX - 20, 90)), (CX, 130),
                  sharp((CX + 30, 96)), (CX + 40, 140), sharp((CX + 74, 126)), sharp((CX + 60, 172)), (CX, 160)])
    _part2(b, d, [poly([(CX - 80, 80), (CX + 80, 80), (CX + 80, 120), (CX - 80, 124)])])


def _s_spit_curl(a, b):
    for sgn in (1, -1):
        x = CX - sgn * 150
        d = _lock(a, [sharp((x + sgn * 10, 300)), (x - sgn * 20, 350), (x - sgn * 14, 400), (x + sgn * 8, 404),
                      (x + sgn * 12, 384), (x, 380), (x - sgn * 4, 350)])
        _part2(b, d, [circle_d(x, 396, 14)])


def _s_long_single(a, b):
    x = CX + 150
    d = _lock(a, [sharp((x - 30, 300)), (x + 20, 360), (x + 40, 520), (x + 70, 700), sharp((x + 60, 860)),
                  (x + 30, 700), (x - 4, 520), (x - 30, 380)])
    _part2(b, d, [poly([(x, 780), (x + 110, 780), (x + 110, 880), (x, 880)])])


_STRANDS = [_s_ahoge, _s_long_sidelocks, _s_curl, _s_over_eye, _s_banded, _s_bolt, _s_heart, _s_double, _s_braid,
            _s_ringlets, _s_swoop, _s_wavy_locks, _s_sideburns, _s_tuft, _s_spit_curl]


# -- tails ------------------------------------------------------------------------------------
def tail(k, s):
    if k == 1:
        return
    a, b = s["Hairtail1"], s["Hairtail2"]
    _TAILS[k - 2](a, b)


def _tie(svg, x, y, r=16, rot=0):
    svg.path(ellipse_d(x, y, r * 1.3, r * 0.8, rot=rot), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    line(svg, f"M{x - r * 0.6:.1f},{y:.1f}L{x + r * 0.6:.1f},{y:.1f}", 2.5, SHADE2)


def _tail_shape(svg, root, tip, width, curl=0.0, side=1):
    (rx, ry), (tx, ty) = root, tip
    mx_, my = (rx + tx) / 2 + side * curl, (ry + ty) / 2
    pts = [(rx - width * 0.35, ry), (mx_ - width * 0.5, my), sharp((tx, ty)), (mx_ + width * 0.5, my),
           (rx + width * 0.35, ry)]
    d = curve(pts, tension=0.9)
    _mass(svg, d)
    line(svg, curve([(rx, ry + 10), (mx_, my), (tx - (tx - mx_) * 0.3, ty - (ty - my) * 0.3)], closed=False), LINE_FINE)
    return d


def _t_high_pony(a, b):
    _tail_shape(a, (CX + 120, 190), (CX + 300, 640), 120, curl=60)
    _tie(b, CX + 126, 196, 20, rot=40)


def _t_twintails(a, b):
    for sgn in (1, -1):
        _tail_shape(a, (CX - sgn * 170, 250), (CX - sgn * 290, 760), 110, curl=-sgn * 50, side=1)
        _tie(b, CX - sgn * 176, 256, 18, rot=-sgn * 30)


def _t_buns(a, b):
    for sgn in (1, -1):
        d = circle_d(CX - sgn * 130, 176, 56)
        _mass(a, d)
        line(a, f"M{CX - sgn * 130 - 30},{176}q30,-30 60,0", LINE_FINE)
        b.path(curve([(CX - sgn * 100, 222), (CX - sgn * 170, 210), (CX - sgn * 176, 232), (CX - sgn * 100, 244)]),
               fill=WHITE, stroke=INK, stroke_width=LINE_MID)


def _t_top_bun(a, b):
    _mass(a, ellipse_d(CX, 126, 70, 56))
    line(a, f"M{CX - 40},{120}q40,-34 80,0", LINE_FINE)
    b.path(poly([(CX - 66, 166), (CX + 66, 166), (CX + 60, 190), (CX - 60, 190)]), fill=WHITE, stroke=INK,
           stroke_width=LINE_MID)


def _t_side_pony(a, b):
    _tail_shape(a, (CX + 170, 470), (CX + 200, 930), 100, curl=-30)
    _tie(b, CX + 170, 480, 18, rot=80)


def _t_braid(a, b):
    x0, y0 = CX - 172, 450
    for i in range(8):
        x, y = x0 - i * 6, y0 + i * 52
        _mass(a, ellipse_d(x, y, 32 - i, 32, rot=(20 if i % 2 else -20)), shade=i % 2 == 0)
    _mass(a, curve([(x0 - 60, 860), (x0 - 20, 860), (x0 - 10, 920), sharp((x0 - 40, 960)), (x0 - 70, 920)]))
    _tie(b, x0 - 42, 864, 18)


def _t_twin_braids(a, b):
    for sgn in (1, -1):
        x0 = CX - sgn * 176
        for i in range(7):
            _mass(a, ellipse_d(x0 - sgn * i * 4, 460 + i * 46, 26, 28, rot=sgn * (20 if i % 2 else -20)),
                  shade=False)
        _tie(b, x0 - sgn * 28, 790, 16)
        _mass(a, curve([(x0 - sgn * 44, 800), (x0 - sgn * 14, 800), (x0 - sgn * 20, 860), sharp((x0 - sgn * 36, 880))]),
              shade=False)


def _t_drill_pigtails(a, b):
    for sgn in (1, -1):
        x = CX - sgn * 200
        for i in range(5):
            d = curve([(x - 40 + i * 4, 300 + i * 70), (x + 40 - i * 4, 300 + i * 70), (x + 30 - i * 4, 360 + i * 70),
                       (x - 30 + i * 4, 370 + i * 70)], tension=0.9)
            _mass(a, d, shade=False)
        _tie(b, x, 290, 18)


def _t_long_pony(a, b):
    _tail_shape(a, (CX - 110, 180), (CX - 330, 900), 130, curl=-90)
    _tie(b, CX - 116, 190, 20, rot=-40)


def _t_bunches(a, b):
    for sgn in (1, -1):
        d = curve([(CX - sgn * 160, 440), (CX - sgn * 230, 430), sharp((CX - sgn * 270, 520)),
                   (CX - sgn * 230, 500), sharp((CX - sgn * 250, 560)), (CX - sgn * 190, 520)], tension=0.8)
        _mass(a, d)
        b.path(circle_d(CX - sgn * 168, 450, 18), fill=WHITE, stroke=INK, stroke_width=LINE_MID)


_TAILS = [_t_high_pony, _t_twintails, _t_buns, _t_top_bun, _t_side_pony, _t_braid, _t_twin_braids,
          _t_drill_pigtails, _t_long_pony, _t_bunches]
