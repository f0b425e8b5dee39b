"""The head: face shapes, ears, noses, eyes, eyebrows, mouths, facial hair and make-up."""

import math

from fwart.style import (INK, LINE, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, circle_d, curve, ellipse_d,
                         fill, heart_d, ink, line, mirror, poly, sharp, sparkle_d, star_d, symmetric)

from .anatomy import (BROW_Y, CHEEK_DX, CHEEK_Y, CHIN_Y, CX, EAR_LOBE, EAR_TOP, EAR_X, EYE_DX, EYE_Y,
                      HEAD_TOP, MOUTH_Y, NOSE_Y)

# Own colours of the parts no colour target tints.
SCLERA = "#ffffff"
SCLERA_SHADE = "#dfe2ea"
MOUTH_IN = "#6b2b3d"
TONGUE = "#ef8a9a"
TONGUE_SHADE = "#d96c80"
BLUSH = "#f4a0ad"
TEETH_SHADE = "#e3e6ee"

# -- face -------------------------------------------------------------------------------------
SKULL = [(CX, HEAD_TOP), (CX - 82, HEAD_TOP + 10), (CX - 140, 246), (CX - 164, 310), (CX - 168, 380)]
JAWS = [  # cheek, jaw, chin approach, chin (left half below the temples)
    [(CX - 166, 450), (CX - 148, 530), (CX - 92, 592), (CX, CHIN_Y)],                        # soft oval
    [(CX - 164, 440), (CX - 138, 520), (CX - 58, 598), sharp((CX, CHIN_Y + 10))],            # heart
    [(CX - 167, 462), sharp((CX - 160, 548)), (CX - 116, 598), (CX - 40, 612), (CX, CHIN_Y)],  # square
    [(CX - 172, 460), (CX - 158, 548), (CX - 86, 606), (CX, CHIN_Y + 4)],                    # round
    [(CX - 160, 452), (CX - 140, 560), (CX - 74, 622), (CX, CHIN_Y + 24)],                   # long
]


def face_outline(k):
    return curve(symmetric(SKULL + JAWS[k - 1]), tension=0.95)


def face(k, s):
    svg = s["Face"]
    outline = face_outline(k)
    svg.path(outline, fill=WHITE)
    with svg.clipped(outline):
        fill(svg, ellipse_d(CX + 230, 470, 120, 260), SHADE)           # turned-away side
        fill(svg, ellipse_d(CX, HEAD_TOP + 30, 200, 70), SHADE)          # under the hair
    svg.path(outline, fill="none", stroke=INK, stroke_width=LINE)
    if k == 2:    # a dimpled chin
        line(svg, f"M{CX - 10},{CHIN_Y - 6}Q{CX},{CHIN_Y} {CX + 10},{CHIN_Y - 6}", LINE_FINE, SHADE2)
    elif k == 3:  # strong jaw
        for sgn in (1, -1):
            line(svg, f"M{CX - sgn * 128},{585}Q{CX - sgn * 100},{604} {CX - sgn * 70},{606}", LINE_FINE, SHADE2)
    elif k == 4:  # full cheeks
        for sgn in (1, -1):
            line(svg, f"M{CX - sgn * 140},{520}Q{CX - sgn * 130},{540} {CX - sgn * 136},{556}", LINE_FINE, SHADE2)
    elif k == 5:  # high cheekbones
        for sgn in (1, -1):
            line(svg, f"M{CX - sgn * 150},{492}Q{CX - sgn * 130},{520} {CX - sgn * 128},{546}", LINE_FINE, SHADE2)


# -- ears -------------------------------------------------------------------------------------
EARS = [
    [(EAR_X + 4, EAR_TOP), (EAR_X - 26, EAR_TOP - 8), (EAR_X - 40, EAR_TOP + 22), (EAR_X - 36, 450),
     (EAR_X - 18, EAR_LOBE), (EAR_X + 6, EAR_LOBE + 4)],                                          # round
    [(EAR_X + 4, EAR_TOP + 6), sharp((EAR_X - 70, EAR_TOP - 60)), (EAR_X - 46, 430), (EAR_X - 30, 464),
     (EAR_X - 14, EAR_LOBE), (EAR_X + 6, EAR_LOBE + 4)],                                          # elf
    [(EAR_X + 4, EAR_TOP - 10), (EAR_X - 40, EAR_TOP - 26), (EAR_X - 62, EAR_TOP + 20), (EAR_X - 56, 462),
     (EAR_X - 26, EAR_LOBE + 8), (EAR_X + 6, EAR_LOBE + 6)],                                     # big round
    [(EAR_X + 4, EAR_TOP + 12), (EAR_X - 18, EAR_TOP + 8), (EAR_X - 28, 432), (EAR_X - 22, 458),
     (EAR_X - 8, EAR_LOBE - 8), (EAR_X + 6, EAR_LOBE - 6)],                                      # small
    [(EAR_X + 4, EAR_TOP + 4), (EAR_X - 40, EAR_TOP + 10), sharp((EAR_X - 118, EAR_TOP + 36)),
     (EAR_X - 54, 456), (EAR_X - 20, EAR_LOBE), (EAR_X + 6, EAR_LOBE + 4)],                      # long pointed
]


def ears(k, s):
    svg = s["Ears"]
    pts = EARS[k - 1]
    for side in (pts, mirror(pts)):
        shape = curve(side + [(side[0][0] + (16 if side is pts else -16), (side[0][1] + side[-1][1]) / 2)],
                      tension=0.9)
        svg.path(shape, fill=WHITE, stroke=INK, stroke_width=LINE)
        sgn = 1 if side is pts else -1
        ox = EAR_X if sgn == 1 else 2 * CX - EAR_X
        inner = [(ox - sgn * 6, EAR_TOP + 18), (ox - sgn * 22, EAR_TOP + 14), (ox - sgn * 26, 440),
                 (ox - sgn * 10, 462)]
        if k == 2:
            inner = [(ox - sgn * 8, EAR_TOP + 14), (ox - sgn * 44, EAR_TOP - 24), (ox - sgn * 28, 440),
                     (ox - sgn * 10, 462)]
        elif k == 5:
            inner = [(ox - sgn * 8, EAR_TOP + 20), (ox - sgn * 80, EAR_TOP + 38), (ox - sgn * 30, 446),
                     (ox - sgn * 10, 462)]
        elif k == 3:
            inner = [(ox - sgn * 8, EAR_TOP + 6), (ox - sgn * 40, EAR_TOP + 2), (ox - sgn * 42, 450),
                     (ox - sgn * 12, 466)]
        fill(svg, curve(inner), SHADE2)
        line(svg, curve(inner[:3], closed=False), LINE_FINE)


# -- nose -------------------------------------------------------------------------------------
def nose(k, s):
    svg = s["Nose"]
    x, y = CX, NOSE_Y
    if k == 1:    # soft hook
        fill(svg, curve([(x + 2, y - 34), (x + 14, y - 4), (x + 4, y + 10), (x - 4, y - 6)]), SHADE)
        line(svg, curve([(x - 4, y - 30), (x - 12, y - 2), (x - 8, y + 10), (x + 6, y + 10)], closed=False), LINE_MID)
    elif k == 2:  # button
        fill(svg, ellipse_d(x + 4, y + 2, 22, 16), SHADE)
        ink(svg, ellipse_d(x, y, 20, 15), width=LINE_MID)
        fill(svg, ellipse_d(x - 6, y - 5, 6, 4), WHITE)
    elif k == 3:  # pointed
        fill(svg, poly([(x + 2, y - 40), (x + 16, y + 10), (x, y + 12)]), SHADE)
        line(svg, poly([(x - 4, y - 36), (x - 16, y + 10), (x + 12, y + 12)], closed=False), LINE_MID)
    elif k == 4:  # big round
        fill(svg, ellipse_d(x + 10, y + 6, 34, 26), SHADE2)
        ink(svg, ellipse_d(x, y, 32, 26), width=LINE_MID)
        fill(svg, ellipse_d(x + 8, y + 8, 20, 12), SHADE)
        fill(svg, ellipse_d(x - 10, y - 9, 9, 6, rot=-20), WHITE)
    elif k == 5:  # just nostrils
        fill(svg, ellipse_d(x - 10, y + 4, 5, 4, rot=20), INK)
        fill(svg, ellipse_d(x + 10, y + 4, 5, 4, rot=-20), INK)
        fill(svg, ellipse_d(x + 6, y - 12, 10, 16), SHADE)
    elif k == 6:  # angular "L"
        fill(svg, poly([(x + 2, y - 46), (x + 14, y + 6), (x + 2, y + 8)]), SHADE)
        line(svg, poly([(x + 2, y - 46), (x + 2, y + 8), (x - 18, y + 8)], closed=False), LINE_MID)
    elif k == 7:  # upturned snub
        ink(svg, ellipse_d(x, y + 2, 22, 14), width=LINE_MID)
        fill(svg, ellipse_d(x - 8, y + 4, 4, 5), INK)
        fill(svg, ellipse_d(x + 8, y + 4, 4, 5), INK)
        line(svg, curve([(x - 2, y - 30), (x - 6, y - 12)], closed=False), LINE_FINE, SHADE2)
    elif k == 8:  # long and aquiline
        fill(svg, curve([(x + 4, y - 56), (x + 24, y + 6), (x + 4, y + 18)]), SHADE)
        line(svg, curve([(x - 2, y - 56), (x - 6, y - 20), sharp((x - 26, y + 16)), (x - 4, y + 14), (x + 8, y + 8)],
                        closed=False), LINE_MID)
    elif k == 9:  # wide with nostril wings
        fill(svg, ellipse_d(x + 6, y + 2, 30, 14), SHADE)
        line(svg, curve([(x - 28, y - 4), (x - 34, y + 10), (x - 18, y + 14), (x - 8, y + 8)], closed=False), LINE_MID)
        line(svg, curve([(x + 28, y - 4), (x + 34, y + 10), (x + 18, y + 14), (x + 8, y + 8)], closed=False), LINE_MID)
        line(svg, curve([(x - 8, y + 8), (x, y + 12), (x + 8, y + 8)], closed=False), LINE_FINE)
    elif k == 10:  # tiny caret
        line(svg, poly([(x - 9, y + 6), (x, y - 4), (x + 9, y + 6)], closed=False), LINE_MID)
        fill(svg, ellipse_d(x + 4, y + 10, 10, 4), SHADE)


# -- eyes -------------------------------------------------------------------------------------
# w: half width, up/lo: lid heights, tilt: outer corner lift, iris: radius, dy: iris drop,
# lash: lash style, kind: how the eye is drawn.
def _e(kind="open", w=40, up=40, lo=30, tilt=0, iris=27, pupil=0.45, dy=2, lash="flick", shine=2, liner=1.0):
    return dict(kind=kind, w=w, up=up, lo=lo, tilt=tilt, iris=iris, pupil=pupil, dy=dy, lash=lash,
                shine=shine, liner=liner)


EYES = [
    _e(),                                                              # 1 friendly almond
    _e(w=44, up=50, lo=40, iris=33, lash="none", shine=3),             # 2 big round
    _e(w=44, up=26, lo=18, iris=22, tilt=6, lash="none"),              # 3 narrow
    _e(w=42, up=38, lo=26, tilt=-12, iris=26, lash="bottom"),          # 4 droopy
    _e(w=44, up=34, lo=26, tilt=16, iris=25, lash="wing", liner=1.4),  # 5 cat-eye
    _e(kind="sleepy", w=42, up=36, lo=26, iris=27),                    # 6 half-lidded
    _e(kind="happy"),                                                  # 7 closed, smiling
    _e(kind="closed"),                                                 # 8 closed, calm
    _e(kind="wink"),                                                   # 9 wink
    _e(kind="dot", iris=16),                                           # 10 bean eyes
    _e(w=46, up=54, lo=44, iris=36, lash="full", shine=4),             # 11 sparkly
    _e(kind="angry", w=44, up=32, lo=28, tilt=14, iris=24),            # 12 fierce
    _e(w=42, up=44, lo=38, iris=15, pupil=0.5, lash="none", shine=1),  # 13 startled
    _e(kind="heart", w=44, up=46, lo=38, iris=30, lash="full"),        # 14 heart pupils
    _e(kind="star", w=44, up=46, lo=38, iris=30),                      # 15 star pupils
    _e(kind="spiral", w=42, up=44, lo=38),                             # 16 dizzy
    _e(kind="cross"),                                                  # 17 squeezed shut > <
    _e(kind="slit", w=44, up=40, lo=32, tilt=10, iris=30),             # 18 cat pupils
    _e(w=40, up=42, lo=34, iris=29, lash="full", liner=1.6, tilt=4),   # 19 glam lashes
    _e(kind="tearful", w=44, up=46, lo=40, iris=32, shine=4),          # 20 teary
    _e(w=38, up=36, lo=30, iris=24, lash="lower_full", dy=-4),         # 21 doll
    _e(kind="sleepy", w=46, up=30, lo=22, tilt=-6, iris=26, lash="none"),  # 22 bored
    _e(kind="ring", w=44, up=44, lo=36, iris=30),                      # 23 hypnotic rings
    _e(kind="blank", w=40, up=52, lo=44, lash="bottom"),               # 24 blank shock
    _e(w=48, up=34, lo=34, tilt=0, iris=28, lash="none", liner=0.7),   # 25 wide lemon
    _e(kind="side", w=42, up=40, lo=30, iris=26),                      # 26 glancing aside
    _e(kind="up", w=42, up=42, lo=32, iris=24),                        # 27 looking up
    _e(kind="smug", w=44, up=30, lo=24, tilt=-2, iris=26),             # 28 smug
    _e(kind="mono", w=42, up=40, lo=32, iris=28),                      # 29 one eye patch-like scar
    _e(kind="glow", w=42, up=44, lo=36, iris=34, lash="flick"),        # 30 glowing iris
]


def _eye_geo(p, cx, cy, sgn):
    """Opening of one eye: sgn = 1 for the left eye (outer corner to the left)."""
    w, up, lo, tilt = p["w"], p["up"], p["lo"], p["tilt"]
    outer, inner = (cx - sgn * w, cy - tilt), (cx + sgn * w * 0.92, cy + 2)
    upper = [outer, (cx - sgn * w * 0.55, cy - up * 0.9 - tilt * 0.4), (cx + sgn * w * 0.05, cy - up),
             (cx + sgn * w * 0.6, cy - up * 0.78), inner]
    lower = [inner, (cx + sgn * w * 0.45, cy + lo * 0.8), (cx - sgn * w * 0.15, cy + lo),
             (cx - sgn * w * 0.7, cy + lo * 0.55 - tilt * 0.5), outer]
    return upper, lower


def _opening(upper, lower):
    pts = [sharp(upper[0])] + upper[1:-1] + [sharp(upper[-1])] + lower[1:-1]
    return curve(pts, tension=0.95)


def eyes(k, s):
    e1, e2, e3 = s["Eye1"], s["Eye2"], s["Eye3"]
    p = EYES[k - 1]
    for sgn in (1, -1):
        cx = CX - sgn * EYE_DX
        kind = p["kind"]
        if kind == "wink" and sgn == -1:
            kind = "happy"
        elif kind == "wink":
            kind = "open"
        if kind == "mono" and sgn == -1:
            kind = "patch"
        elif kind == "mono":
            kind = "open"
        _one_eye(e1, e2, e3, p, kind, cx, EYE_Y, sgn)


def _lid_line(svg, upper, p, sgn, heavy=True):
    line(svg, curve(upper, closed=False, tension=0.95), LINE * p["liner"] * (1.25 if heavy else 0.9))


def _one_eye(e1, e2, e3, p, kind, cx, cy, sgn):
    if kind in ("happy", "closed", "cross", "patch"):
        if kind == "happy":
            line(e1, curve([(cx - 40, cy + 8), (cx, cy - 22), (cx + 40, cy + 8)], closed=False), LINE * 1.1)
            line(e1, curve([(cx - sgn * 40, cy + 8), (cx - sgn * 50, cy)], closed=False), LINE_FINE)
        elif kind == "closed":
            line(e1, curve([(cx - 40, cy - 4), (cx, cy + 16), (cx + 40, cy - 4)], closed=False), LINE * 1.1)
            for t in (0.2, 0.45, 0.7):
                x = cx - sgn * (40 - 80 * t) * -1
                x = cx + (t - 0.5) * 80 * -sgn
                line(e1, f"M{x:.1f},{cy + 12 - 6 * abs(t - 0.5):.1f}L{x - sgn * 4:.1f},{cy + 24:.1f}", LINE_FINE)
        elif kind == "cross":
            line(e1, poly([(cx - sgn * 34, cy - 22), (cx + sgn * 30, cy), (cx - sgn * 34, cy + 22)], closed=False),
                 LINE * 1.1)
        else:  # a stitched patch over one eye
            ink(e1, curve([(cx - 44, cy - 36), (cx + 44, cy - 32), (cx + 40, cy + 36), (cx - 40, cy + 34)]),
                width=LINE_MID, fill="#3b3542")
            line(e1, f"M{cx - 120},{cy - 80}L{cx - 40},{cy - 30}", LINE_FINE)
            line(e1, f"M{cx + 40},{cy - 34}L{cx + 120},{cy - 96}", LINE_FINE)
        return
    upper, lower = _eye_geo(p, cx, cy, sgn)
    if kind == "sleepy":
        # the upper lid comes down over the iris
        upper = [upper[0], (cx - sgn * p["w"] * 0.5, cy - p["up"] * 0.35), (cx, cy - p["up"] * 0.4),
                 (cx + sgn * p["w"] * 0.55, cy - p["up"] * 0.35), upper[-1]]
    elif kind == "angry":
        upper = [upper[0], (cx - sgn * p["w"] * 0.5, cy - p["up"] * 0.95), (cx, cy - p["up"] * 0.8),
                 (cx + sgn * p["w"] * 0.55, cy - p["up"] * 0.4), upper[-1]]
    elif kind == "smug":
        upper = [upper[0], (cx - sgn * p["w"] * 0.5, cy - p["up"] * 0.6), (cx, cy - p["up"] * 0.55),
                 (cx + sgn * p["w"] * 0.55, cy - p["up"] * 0.4), upper[-1]]
    opening = _opening(upper, lower)
    ir = p["iris"]
    ix, iy = cx, cy + p["dy"]
    if kind == "side":
        ix -= 16
    elif kind == "up":
        iy -= 12
    elif kind == "sleepy":
        iy += 4
    elif kind == "dot":
        ir = 0
    iris_d = circle_d(ix, iy, ir) if ir else ""

    # Eye2: the iris, white under the upper lid's shadow, with the pupil
    if kind not in ("blank", "spiral", "dot"):
        with e2.clipped(opening):
            e2.path(iris_d, fill=SHADE)
            fill(e2, ellipse_d(ix, iy - ir * 0.95, ir * 1.2, ir * 0.75), SHADE2)
            _pupil(e2, p, kind, ix, iy, ir)
            e2.path(iris_d, fill="none", stroke=INK, stroke_width=LINE_FINE + 1.5)
        # Eye3: a lighter lower ring in the second eye colour
        with e3.clipped(opening):
            ring = _iris_ring(kind, ix, iy, ir)
            if ring:
                e3.path(ring, fill=WHITE, fill_rule="evenodd")
    # Eye1: the white around the iris, lids, lashes and highlights
    with e1.clipped(opening):
        e1.path(opening + iris_d, fill=SCLERA, fill_rule="evenodd")
        fill(e1, curve(upper + [(cx, cy - p["up"] * 0.35)], tension=0.9), SCLERA_SHADE)
        if kind == "dot":
            e1.path(ellipse_d(cx, cy + 2, 16, 20), fill=INK)
        if kind == "spiral":
            _spiral(e1, cx, cy + 2, 26)
    e1.path(opening, fill="none", stroke=INK, stroke_width=LINE_FINE)
    _lid_line(e1, upper, p, sgn)
    line(e1, curve(lower[1:-1] + [lower[-1]], closed=False), LINE_FINE * 1.2)
    _lashes(e1, p, upper, lower, sgn)
    if kind not in ("blank", "spiral", "ring"):
        for i in range(p["shine"] if kind != "dot" else 1):
            r = [0.32, 0.16, 0.12, 0.1][i] * max(ir, 20)
            ox, oy = [(-0.38, -0.42), (0.4, 0.35), (0.45, -0.2), (-0.1, 0.55)][i]
            if kind == "dot":
                e1.path(circle_d(cx - 5, cy - 6, 5), fill=WHITE)
                continue
            e1.path(circle_d(ix + ox * ir * sgn, iy + oy * ir, r), fill=WHITE)
    if kind == "tearful":
        e1.path(curve([(cx - 30, cy + p["lo"] - 4), (cx, cy + p["lo"] + 4), (cx + 30, cy + p["lo"] - 4),
                       (cx, cy + p["lo"] - 6)]), fill="#cfe8ff", stroke=INK, stroke_width=2)
    if kind == "glow":
        e1.path(circle_d(ix, iy, ir * 0.22), fill=WHITE)
    if kind == "star":
        e1.path(sparkle_d(cx - sgn * (p["w"] + 14), cy - p["up"] - 6, 12), fill=WHITE, stroke=INK, stroke_width=2)


def _pupil(svg, p, kind, ix, iy, ir):
    pr = ir * p["pupil"]
    if kind == "heart":
        svg.path(heart_d(ix, iy + 2, ir * 1.0), fill=INK)
    elif kind == "star":
        svg.path(star_d(ix, iy, ir * 0.7, ir * 0.3), fill=INK)
    elif kind == "slit":
        svg.path(curve([sharp((ix, iy - ir * 0.95)), (ix + ir * 0.22, iy), sharp((ix, iy + ir * 0.95)),
                        (ix - ir * 0.22, iy)]), fill=INK)
    elif kind == "ring":
        svg.path(circle_d(ix, iy, ir * 0.72) + circle_d(ix, iy, ir * 0.55), fill=INK, fill_rule="evenodd")
        svg.path(circle_d(ix, iy, ir * 0.3), fill=INK)
    elif kind == "glow":
        svg.path(circle_d(ix, iy, ir * 0.3), fill=INK)
    else:
        svg.path(circle_d(ix, iy, pr), fill=INK)


def _iris_ring(kind, ix, iy, ir):
    if kind in ("ring", "heart"):
        return ellipse_d(ix, iy + ir * 0.55, ir * 0.6, ir * 0.28)
    if kind == "star":
        return circle_d(ix, iy, ir * 0.9) + circle_d(ix, iy, ir * 0.75)
    if kind == "glow":
        return circle_d(ix, iy, ir * 0.85) + circle_d(ix, iy, ir * 0.45)
    # a crescent of light in the lower half of the iris
    return (f"M{ix - ir * 0.82:.1f},{iy + ir * 0.2:.1f}"
            f"A{ir * 0.85:.1f},{ir * 0.85:.1f} 0 0 0 {ix + ir * 0.82:.1f},{iy + ir * 0.2:.1f}"
            f"A{ir * 0.95:.1f},{ir * 0.7:.1f} 0 0 1 {ix - ir * 0.82:.1f},{iy + ir * 0.2:.1f}Z")


def _spiral(svg, cx, cy, r):
    pts = []
    for i in range(40):
        t = i / 39.0 * 4 * math.pi
        rr = r * (0.1 + 0.9 * i / 39.0)
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    line(svg, curve(pts, closed=False), LINE_FINE)


def _lashes(svg, p, upper, lower, sgn):
    lash = p["lash"]
    o = upper[0]
    if lash in ("flick", "wing", "full"):
        length = {"flick": 18, "wing": 28, "full": 16}[lash]
        ink(svg, poly([o, (o[0] - sgn * length, o[1] - length * 0.7), (o[0] + sgn * 8, o[1] - 8)]), width=2,
            fill=INK)
    if lash == "full":
        for t in (0.15, 0.32, 0.5):
            q = upper[1] if t < 0.3 else upper[2]
            x, y = (o[0] + (q[0] - o[0]) * (t * 2), o[1] + (q[1] - o[1]) * (t * 2))
            line(svg, f"M{x:.1f},{y:.1f}L{x - sgn * 12:.1f},{y - 16:.1f}", LINE_FINE)
    if lash in ("bottom", "lower_full"):
        n = 3 if lash == "bottom" else 5
        for i in range(n):
            q = lower[1 + min(i, 2)] if lash == "lower_full" else lower[2 + (i % 2)]
            x, y = q[0] - sgn * i * 4, q[1]
            line(svg, f"M{x:.1f},{y + 2:.1f}L{x - sgn * 5:.1f},{y + 12:.1f}", 2.5)


# -- eyebrows ---------------------------------------------------------------------------------
# (length, thickness at inner end, thickness at outer end, arch, inner end drop, style)
BROWS = [
    (52, 12, 7, 14, 0, "arch"), (56, 20, 14, 6, 0, "arch"), (54, 16, 14, 0, 0, "flat"),
    (52, 16, 8, -2, 16, "angry"), (50, 12, 8, 6, -16, "worried"), (20, 18, 18, 0, 0, "maro"),
    (56, 24, 16, 10, 0, "bushy"), (54, 14, 4, 18, -2, "arch"), (0, 14, 14, 8, 0, "uni"),
    (54, 16, 10, 8, 0, "split"), (60, 10, 6, 26, -6, "arch"), (44, 8, 8, 2, 0, "flat"),
    (52, 14, 6, 12, 4, "wavy"), (26, 10, 10, 2, 0, "dash"), (58, 22, 6, 4, 10, "angry"),
    (48, 18, 18, 14, 0, "cloud"), (60, 6, 4, 10, 0, "arch"), (50, 20, 20, 0, 4, "block"),
    (56, 18, 8, 18, 8, "boomerang"), (52, 14, 9, 12, 0, "raised"),
]


def eyebrow(k, s):
    svg = s["Eyebrow"]
    length, t_in, t_out, arch, drop, style = BROWS[k - 1]
    if style == "uni":
        pts_top = [(CX - 130, BROW_Y + 10), (CX - 70, BROW_Y - 10), (CX, BROW_Y + 2), (CX + 70, BROW_Y - 10),
                   (CX + 130, BROW_Y + 10)]
        pts_bot = [(CX + 128, BROW_Y + 20), (CX + 70, BROW_Y + 6), (CX, BROW_Y + 18), (CX - 70, BROW_Y + 6),
                   (CX - 128, BROW_Y + 20)]
        _brow_shape(svg, curve(pts_top + pts_bot, tension=0.8))
        return
    for sgn in (1, -1):
        cx = CX - sgn * EYE_DX
        if style == "raised" and sgn == -1:
            arch, drop = arch + 10, drop - 10
        inner = (cx + sgn * length * 0.8, BROW_Y + drop + 6)
        outer = (cx - sgn * length, BROW_Y + 12 - (4 if style != "worried" else -6))
        mid = (cx - sgn * length * 0.15, BROW_Y - arch)
        if style == "maro":
            _brow_shape(svg, ellipse_d(cx + sgn * 10, BROW_Y + 2, 22, 12, rot=-sgn * 8))
            continue
        if style == "dash":
            _brow_shape(svg, capsule_brow(cx - sgn * 6, length, t_in / 2, sgn))
            continue
        if style == "cloud":
            d = ""
            for i, t in enumerate((0.0, 0.33, 0.66, 1.0)):
                x = inner[0] + (outer[0] - inner[0]) * t
                y = BROW_Y - arch * math.sin(math.pi * t) * 0.6 + 6
                d += circle_d(x, y, 13 - i * 1.5)
            _brow_shape(svg, d)
            continue
        top = [inner, mid, outer]
        below = [(outer[0] + sgn * 4, outer[1] + t_out), (mid[0], mid[1] + (t_in + t_out) / 2),
                 (inner[0], inner[1] + t_in)]
        if style == "block":
            d = poly([inner, (mid[0], mid[1] - 2), outer, below[0], below[1], below[2]])
        elif style == "bushy":
            jag = []
            for i in range(7):
                t = i / 6.0
                x = inner[0] + (outer[0] - inner[0]) * t
                y = inner[1] + (outer[1] - inner[1]) * t - arch * math.sin(math.pi * t) - (6 if i % 2 else 0)
                jag.append(sharp((x, y)) if i % 2 else (x, y))
            d = curve(jag + below, tension=0.7)
        elif style == "wavy":
            d = curve([inner, (inner[0] - sgn * length * 0.5, BROW_Y - arch), (cx - sgn * length * 0.2, BROW_Y + 4),
                       sharp(outer)] + below, tension=0.8)
        elif style == "boomerang":
            d = curve([sharp(inner), (cx, BROW_Y - arch - 4), sharp(outer), (cx, BROW_Y - arch + t_in)], tension=0.8)
        elif style == "split":
            d = curve([inner, mid, sharp(outer)] + below, tension=0.85)
        else:
            d = curve([inner, mid, sharp(outer)] + below, tension=0.85)
        if style == "split":
            # a shaved slit: the brow is drawn in two pieces
            gap = cx - sgn * 12
            keep = (poly([(gap - sgn * 6, BROW_Y - 60), (gap - sgn * 200, BROW_Y - 60), (gap - sgn * 200, BROW_Y + 60),
                          (gap - sgn * 12, BROW_Y + 60)]) +
                    poly([(gap + sgn * 6, BROW_Y - 60), (gap + sgn * 200, BROW_Y - 60), (gap + sgn * 200, BROW_Y + 60),
                          (gap, BROW_Y + 60)]))
            with svg.clipped(keep):
                _brow_shape(svg, d)
            continue
        _brow_shape(svg, d)


def capsule_brow(cx, length, r, sgn):
    return ellipse_d(cx, BROW_Y + 4, length / 2, r)


def _brow_shape(svg, d):
    # White reads near-black under the start tint; the grey underside adds depth once coloured.
    svg.path(d, fill=WHITE, stroke="#9a9a9a", stroke_width=2.5)


# -- mouths -----------------------------------------------------------------------------------
def mouth(k, s):
    m1, m2, m3 = s["Mouth1"], s["Mouth2"], s["Mouth3"]
    x, y = CX, MOUTH_Y
    blush = lambda op=0.55: [m3.path(ellipse_d(CX + sg * CHEEK_DX, CHEEK_Y + 8, 34, 18), fill=BLUSH, opacity=op)
                             for sg in (-1, 1)]
    if k == 1:    # gentle smile
        lip = curve([(x - 34, y - 4), (x, y + 10), (x + 34, y - 4)], closed=False)
        line(m1, lip, LINE_MID)
        _lips_along(m2, lip)
        blush()
    elif k == 2:  # open smile
        shape = curve([sharp((x - 40, y - 8)), (x, y - 2), sharp((x + 40, y - 8)), (x + 20, y + 30), (x, y + 36),
                       (x - 20, y + 30)], tension=0.9)
        _lip_ring(m2, shape, 8)
        _open(m1, shape, teeth_top=True)
        m3.path(curve([(x - 20, y + 30), (x - 10, y + 16), (x + 12, y + 16), (x + 22, y + 30), (x, y + 36)]),
                fill=TONGUE, stroke=INK, stroke_width=2)
    elif k == 3:  # toothy grin
        shape = curve([sharp((x - 56, y - 10)), (x, y - 2), sharp((x + 56, y - 10)), (x + 30, y + 24), (x, y + 28),
                       (x - 30, y + 24)], tension=0.9)
        _lip_ring(m2, shape, 7)
        m1.path(shape, fill=WHITE)
        with m1.clipped(shape):
            line(m1, f"M{x - 60},{y + 10}Q{x},{y + 18} {x + 60},{y + 10}", 3, INK)
            for dx in (-30, -10, 10, 30):
                line(m1, f"M{x + dx},{y - 6}L{x + dx},{y + 30}", 2.5, TEETH_SHADE)
        m1.path(shape, fill="none", stroke=INK, stroke_width=LINE_MID)
        m3.path(sparkle_d(x + 44, y - 20, 14), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 4:  # little "o"
        shape = ellipse_d(x, y + 8, 15, 19)
        _lip_ring(m2, shape, 7)
        _open(m1, shape)
        m3.path(ellipse_d(x, y + 20, 10, 7), fill=TONGUE)
    elif k == 5:  # cat mouth
        lip = curve([(x - 36, y - 2), (x - 18, y + 12), (x, y), (x + 18, y + 12), (x + 36, y - 2)], closed=False)
        line(m1, lip, LINE_MID)
        _lips_along(m2, lip)
        m3.path(poly([(x + 10, y + 6), (x + 20, y + 8), (x + 15, y + 22)]), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 6:  # smirk
        lip = curve([(x - 30, y + 6), (x + 4, y + 8), (x + 30, y - 8)], closed=False)
        line(m1, lip, LINE_MID)
        _lips_along(m2, lip)
        line(m1, f"M{x + 30},{y - 8}L{x + 36},{y - 2}", LINE_FINE)
        m3.path(ellipse_d(CX + CHEEK_DX, CHEEK_Y + 4, 34, 18), fill=BLUSH, opacity=0.55)
    elif k == 7:  # frown
        lip = curve([(x - 30, y + 14), (x, y + 2), (x + 30, y + 14)], closed=False)
        line(m1, lip, LINE_MID)
        _lips_along(m2, lip)
        for sg in (-1, 1):
            for i in range(3):
                bx = CX + sg * CHEEK_DX + (i - 1) * 14
                line(m3, f"M{bx + 6},{CHEEK_Y - 4}L{bx - 6},{CHEEK_Y + 16}", 3.5, "#e0707f")
    elif k == 8:  # tongue out
        lip = curve([(x - 30, y - 6), (x - 10, y + 8), (x + 14, y + 10), (x + 30, y), (x + 34, y - 8)], closed=False)
        line(m1, lip, LINE_MID)
        m2.path(ellipse_d(x + 4, y + 12, 26, 9, rot=8), fill=SHADE)
        m3.path(curve([(x - 4, y + 6), (x + 24, y + 6), (x + 26, y + 30), (x + 10, y + 36), (x - 4, y + 26)]),
                fill=TONGUE, stroke=INK, stroke_width=LINE_FINE)
        line(m3, f"M{x + 11},{y + 12}L{x + 12},{y + 24}", 2, TONGUE_SHADE)
    elif k == 9:  # laughing
        shape = curve([sharp((x - 54, y - 14)), (x, y - 10), sharp((x + 54, y - 14)), (x + 34, y + 34), (x, y + 46),
                       (x - 34, y + 34)], tension=0.9)
        _lip_ring(m2, shape, 8)
        _open(m1, shape, teeth_top=True)
        m3.path(curve([(x - 30, y + 36), (x - 14, y + 18), (x + 14, y + 18), (x + 30, y + 36), (x, y + 46)]),
                fill=TONGUE, stroke=INK, stroke_width=2)
    elif k == 10:  # neutral
        lip = f"M{x - 30},{y + 2}L{x + 30},{y + 2}"
        m2.path(curve([sharp((x - 30, y + 2)), (x - 12, y - 8), (x, y - 5), (x + 12, y - 8), sharp((x + 30, y + 2))]),
                fill=SHADE)
        m2.path(curve([sharp((x - 30, y + 2)), (x, y + 18), sharp((x + 30, y + 2))]), fill=SHADE)
        line(m1, lip, LINE_MID)
        for sg in (-1, 1):
            for dy in (-6, 6):
                line(m3, f"M{CX + sg * CHEEK_DX - 22},{CHEEK_Y + 8 + dy}L{CX + sg * CHEEK_DX + 22},{CHEEK_Y + 8 + dy}",
                     4, "#ec8c9c")
    elif k == 11:  # kissy pout
        shape = curve([(x - 4, y - 12), (x + 14, y - 4), (x + 6, y + 4), (x + 16, y + 14), (x - 2, y + 22),
                       (x - 8, y + 6)], tension=0.8)
        m2.path(ellipse_d(x + 4, y + 4, 22, 24), fill=SHADE, stroke=SHADE2, stroke_width=2)
        m2.path(ellipse_d(x + 2, y + 10, 10, 6), fill=WHITE)
        line(m1, curve([(x - 4, y - 10), (x + 12, y - 2), (x + 2, y + 5), (x + 14, y + 13), (x - 2, y + 20)],
                       closed=False), LINE_MID)
        m3.path(heart_d(x + 50, y - 26, 26), fill="#f26d86", stroke=INK, stroke_width=2)
        del shape
    elif k == 12:  # fangs
        lip = curve([(x - 50, y - 8), (x - 20, y + 10), (x, y + 14), (x + 20, y + 10), (x + 50, y - 8)], closed=False)
        line(m1, lip, LINE_MID)
        _lips_along(m2, lip)
        for sg in (-1, 1):
            m3.path(poly([(x + sg * 16, y + 7), (x + sg * 30, y + 4), (x + sg * 24, y + 26)]), fill=WHITE,
                    stroke=INK, stroke_width=2.5)
    elif k == 13:  # wobbly nervous
        pts = [(x - 40 + i * 10, y + 4 + (6 if i % 2 else -4)) for i in range(9)]
        lip = curve(pts, closed=False)
        line(m1, lip, LINE_MID)
        _lips_along(m2, lip)
        m3.path(curve([(x + 150, y - 120), (x + 160, y - 94), (x + 150, y - 84), (x + 140, y - 94)]),
                fill="#bfe3ff", stroke=INK, stroke_width=2.5)
    elif k == 14:  # shouting
        shape = curve([(x - 30, y - 10), (x, y - 16), (x + 30, y - 10), (x + 34, y + 24), (x, y + 44), (x - 34, y + 24)],
                      tension=0.9)
        _lip_ring(m2, shape, 8)
        _open(m1, shape)
        m3.path(curve([(x - 24, y + 30), (x, y + 18), (x + 24, y + 30), (x, y + 42)]), fill=TONGUE, stroke=INK,
                stroke_width=2)
    elif k == 15:  # full lips, closed
        _full_lips(m2, x, y, closed=True)
        line(m1, curve([(x - 40, y + 2), (x - 14, y + 6), (x, y + 4), (x + 14, y + 6), (x + 40, y + 2)], closed=False),
             LINE_MID)
        m3.path(ellipse_d(x - 12, y + 18, 10, 4, rot=-6), fill=WHITE, opacity=0.85)
        m3.path(ellipse_d(x + 14, y - 6, 6, 3), fill=WHITE, opacity=0.85)
    elif k == 16:  # full lips, open smile
        _full_lips(m2, x, y, closed=False)
        shape = curve([sharp((x - 36, y)), (x, y - 2), sharp((x + 36, y)), (x, y + 16)], tension=0.9)
        m1.path(shape, fill=WHITE)
        with m1.clipped(shape):
            fill(m1, ellipse_d(x, y + 18, 40, 8), MOUTH_IN)
        m1.path(shape, fill="none", stroke=INK, stroke_width=LINE_FINE + 0.5)
        m3.path(ellipse_d(x - 14, y + 24, 10, 4, rot=-6), fill=WHITE, opacity=0.85)
        m3.path(sparkle_d(x + 46, y - 14, 12), fill=WHITE, stroke=INK, stroke_width=2)


def _lips_along(svg, mouth_line):
    """Lips of a closed mouth: a band just under its line that takes the lips' tint, edged below by
    a faint contour, so the untinted face shows a soft lower lip rather than a grey smear."""
    with svg.group(translate=(0, 8)):
        svg.path(mouth_line, fill="none", stroke=SHADE2, stroke_width=15)
    with svg.group(translate=(0, 4)):
        svg.path(mouth_line, fill="none", stroke=WHITE, stroke_width=10)


def _lip_ring(svg, shape, width):
    svg.path(shape, fill=WHITE, stroke=SHADE, stroke_width=width * 2)
    svg.path(shape, fill="none", stroke=SHADE2, stroke_width=2)


def _open(svg, shape, teeth_top=False):
    svg.path(shape, fill=MOUTH_IN)
    if teeth_top:
        with svg.clipped(shape):
            svg.path(f"M{CX - 70},{MOUTH_Y - 30}L{CX + 70},{MOUTH_Y - 30}L{CX + 70},{MOUTH_Y + 6}"
                     f"Q{CX},{MOUTH_Y + 14} {CX - 70},{MOUTH_Y + 6}Z", fill=WHITE)
    svg.path(shape, fill="none", stroke=INK, stroke_width=LINE_MID)


def _full_lips(svg, x, y, closed):
    if not closed:
        y -= 4  # parted: the upper lip lifts, the lower drops below the teeth
    upper = curve([sharp((x - 44, y + 2)), (x - 24, y - 14), (x - 8, y - 16), sharp((x, y - 10)), (x + 8, y - 16),
                   (x + 24, y - 14), sharp((x + 44, y + 2)), (x, y + 4)], tension=0.9)
    drop = 0 if closed else 14
    lower = curve([sharp((x - 44, y + 2)), (x, y + 4 + drop), sharp((x + 44, y + 2)), (x + 26, y + 24 + drop),
                   (x, y + 30 + drop), (x - 26, y + 24 + drop)], tension=0.9)
    for d in (lower, upper):
        svg.path(d, fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
    fill(svg, ellipse_d(x, y + 22, 22, 5), SHADE)


# -- facial hair -----------------------------------------------------------------------------
def facialhair(k, s):
    if k == 1:
        return
    svg = s["Facialhair"]
    x, y = CX, MOUTH_Y
    if k == 2:    # moustache
        d = curve([(x, y - 22), (x - 26, y - 28), (x - 52, y - 16), sharp((x - 64, y + 2)), (x - 34, y - 6),
                   sharp((x, y - 4)), (x + 34, y - 6), sharp((x + 64, y + 2)), (x + 52, y - 16), (x + 26, y - 28)],
                  tension=0.85)
        _hair_fill(svg, d)
    elif k == 3:  # full beard
        outer = [(x - 164, 440), (x - 160, 520), (x - 130, 600), (x - 70, 662), (x, 684), (x + 70, 662),
                 (x + 130, 600), (x + 160, 520), (x + 164, 440), (x + 150, 440), (x + 128, 520), (x + 70, y - 10),
                 (x, y - 26), (x - 70, y - 10), (x - 128, 520), (x - 150, 440)]
        hole = ellipse_d(x, y + 10, 44, 24)
        svg.path(curve(outer, tension=0.8) + hole, fill=WHITE, stroke=INK, stroke_width=LINE_MID,
                 fill_rule="evenodd")
        with svg.clipped(curve(outer, tension=0.8)):
            fill(svg, ellipse_d(x + 120, 620, 90, 90), SHADE)
        for dx in (-80, -40, 40, 80):
            line(svg, f"M{x + dx},{610}q{dx * 0.1},20 0,36", LINE_FINE, SHADE2)
    elif k == 4:  # goatee with moustache
        _hair_fill(svg, curve([(x, y - 20), (x - 40, y - 22), sharp((x - 50, y + 6)), (x - 30, y - 4), (x, y - 6),
                               (x + 30, y - 4), sharp((x + 50, y + 6)), (x + 40, y - 22)], tension=0.85))
        _hair_fill(svg, curve([(x - 24, y + 30), (x + 24, y + 30), (x + 22, y + 70), sharp((x, y + 100)),
                               (x - 22, y + 70)], tension=0.85))
    elif k == 5:  # stubble
        d = ""
        for row in range(9):
            for col in range(-9, 10):
                px = x + col * 16 + (8 if row % 2 else 0)
                py = 500 + row * 14
                if abs(px - x) < 40 and abs(py - (y + 8)) < 22:
                    continue
                inside = ((px - x) / 158.0) ** 2 + ((py - 470) / 150.0) ** 2 < 1.0 and py > 500 - abs(px - x) * 0.1
                if inside:
                    d += circle_d(px, py, 2.6)
        svg.path(d, fill="#b4b4b4")
    elif k == 6:  # handlebar
        d = curve([(x, y - 22), (x - 40, y - 24), (x - 68, y - 6), (x - 84, y - 24), (x - 76, y - 40),
                   (x - 86, y - 34), (x - 94, y - 10), (x - 70, y + 6), (x - 36, y - 4), sharp((x, y - 6)),
                   (x + 36, y - 4), (x + 70, y + 6), (x + 94, y - 10), (x + 86, y - 34), (x + 76, y - 40),
                   (x + 84, y - 24), (x + 68, y - 6), (x + 40, y - 24)], tension=0.8)
        _hair_fill(svg, d)
    elif k == 7:  # chin strap
        outer = [(x - 166, 430), (x - 160, 530), (x - 120, 606), (x - 60, 640), (x, 650), (x + 60, 640),
                 (x + 120, 606), (x + 160, 530), (x + 166, 430), (x + 152, 430), (x + 140, 530), (x + 100, 590),
                 (x + 50, 614), (x, 620), (x - 50, 614), (x - 100, 590), (x - 140, 530), (x - 152, 430)]
        _hair_fill(svg, curve(outer, tension=0.8))
    elif k == 8:  # long braided beard
        _hair_fill(svg, curve([(x, y - 20), (x - 40, y - 22), sharp((x - 54, y + 4)), (x - 30, y - 4), (x, y - 6),
                               (x + 30, y - 4), sharp((x + 54, y + 4)), (x + 40, y - 22)], tension=0.85))
        for i in range(4):
            cy = y + 50 + i * 36
            _hair_fill(svg, ellipse_d(x, cy, 30 - i * 4, 22))
        _hair_fill(svg, poly([(x - 10, y + 176), (x + 10, y + 176), (x, y + 206)]))
        ink(svg, poly([(x - 16, y + 166), (x + 16, y + 166), (x + 16, y + 180), (x - 16, y + 180)]), width=LINE_FINE,
            fill=SHADE)


def _hair_fill(svg, d):
    svg.path(d, fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    with svg.clipped(d):
        fill(svg, ellipse_d(CX + 40, MOUTH_Y + 60, 200, 40), SHADE)


# -- make-up ----------------------------------------------------------------------------------
def makeup(k, s):
    if k == 1:
        return
    a, b = s["Makeup1"], s["Makeup2"]
    for sgn in (1, -1):
        cx = CX - sgn * EYE_DX
        cheek = CX - sgn * CHEEK_DX
        if k == 2:    # eyeshadow and blush
            a.path(curve([(cx - sgn * 50, EYE_Y - 6), (cx - sgn * 30, EYE_Y - 58), (cx + sgn * 20, EYE_Y - 62),
                          (cx + sgn * 46, EYE_Y - 20), (cx, EYE_Y - 36)]), fill=WHITE, opacity=0.75)
            b.path(ellipse_d(cheek, CHEEK_Y + 8, 40, 22), fill=WHITE, opacity=0.6)
        elif k == 3:  # winged liner and lower lash line
            a.path(poly([(cx - sgn * 40, EYE_Y - 4), (cx - sgn * 76, EYE_Y - 34), (cx - sgn * 36, EYE_Y - 18),
                         (cx + sgn * 10, EYE_Y - 40)]), fill=WHITE)
            b.path(curve([(cx - sgn * 42, EYE_Y + 20), (cx, EYE_Y + 40), (cx + sgn * 36, EYE_Y + 28),
                          (cx, EYE_Y + 32)]), fill=WHITE, opacity=0.8)
        elif k == 4:  # cheek hearts and freckles
            a.path(heart_d(cheek, CHEEK_Y + 8, 34), fill=WHITE)
            for dx, dy in ((-20, -24), (0, -30), (20, -22), (10, -14)):
                b.path(circle_d(cheek + dx * sgn + sgn * 10, CHEEK_Y + dy + 10, 4), fill=WHITE)
        elif k == 5:  # warrior stripes
            for i in range(3):
                a.path(poly([(cx - sgn * (30 - i * 20), EYE_Y + 40), (cx - sgn * (18 - i * 20), EYE_Y + 40),
                             (cx - sgn * (26 - i * 20), EYE_Y + 96), (cx - sgn * (34 - i * 20), EYE_Y + 96)]),
                       fill=WHITE)
            if sgn == 1:
                b.path(poly([(CX - 10, 300), (CX + 10, 300), (CX + 8, 400), (CX - 8, 400)]), fill=WHITE)
        elif k == 6:  # a star and glitter
            if sgn == 1:
                a.path(star_d(cx - 40, EYE_Y + 56, 22, 10), fill=WHITE)
            for dx, dy in ((-34, -40), (-50, -20), (-56, 4), (-44, 28)):
                b.path(sparkle_d(cx + sgn * dx, EYE_Y + dy, 7), fill=WHITE)
        elif k == 7:  # harlequin diamonds
            a.path(poly([(cx, EYE_Y - 96), (cx + 16, EYE_Y - 50), (cx, EYE_Y - 40), (cx - 16, EYE_Y - 50)]), fill=WHITE)
            a.path(poly([(cx, EYE_Y + 40), (cx + 16, EYE_Y + 56), (cx, EYE_Y + 110), (cx - 16, EYE_Y + 56)]),
                   fill=WHITE)
            b.path(circle_d(cheek - sgn * 14, CHEEK_Y + 34, 20), fill=WHITE, opacity=0.8)
        elif k == 8:  # whiskers and soft lids
            for dy, ang in ((-8, -8), (6, 0), (20, 8)):
                x0 = CX - sgn * 70
                a.path(capsule_path(x0, CHEEK_Y + 20 + dy, x0 - sgn * 70, CHEEK_Y + 20 + dy + ang, 3), fill=WHITE)
            b.path(curve([(cx - sgn * 46, EYE_Y - 8), (cx, EYE_Y - 50), (cx + sgn * 44, EYE_Y - 16), (cx, EYE_Y - 30)]),
                   fill=WHITE, opacity=0.55)
        elif k == 9:  # smoky eyes with inner glow
            a.path(ellipse_d(cx, EYE_Y - 8, 60, 52), fill=WHITE, opacity=0.55)
            b.path(circle_d(cx + sgn * 44, EYE_Y - 2, 10), fill=WHITE, opacity=0.9)
        elif k == 10:  # dotted brows and a chin stripe
            for i in range(5):
                a.path(circle_d(cx - sgn * 50 + sgn * i * 22, BROW_Y - 24 - 8 * math.sin(i / 4 * math.pi), 5),
                       fill=WHITE)
            if sgn == 1:
                b.path(poly([(CX - 8, 580), (CX + 8, 580), (CX + 8, 612), (CX - 8, 612)]), fill=WHITE)
        elif k == 11:  # big rosy cheeks and nose blush
            a.path(ellipse_d(cheek, CHEEK_Y + 12, 50, 32), fill=WHITE, opacity=0.5)
            if sgn == 1:
                b.path(ellipse_d(CX, NOSE_Y - 10, 60, 12), fill=WHITE, opacity=0.55)
        elif k == 12:  # butterfly wings around the eyes
            a.path(curve([(CX - sgn * 10, EYE_Y - 20), (cx, EYE_Y - 90), (cx - sgn * 70, EYE_Y - 60),
                          (cx - sgn * 60, EYE_Y + 10), (cx - sgn * 70, EYE_Y + 70), (cx, EYE_Y + 60),
                          (CX - sgn * 14, EYE_Y + 10)], tension=0.9), fill=WHITE, opacity=0.65)
            if sgn == 1:
                b.path(capsule_path(CX, EYE_Y - 40, CX, EYE_Y + 70, 9), fill=WHITE)
                b.path(curve([(CX - 4, EYE_Y - 40), (CX - 30, EYE_Y - 100), (CX - 24, EYE_Y - 104)], closed=False),
                       fill="none", stroke=WHITE, stroke_width=5)
                b.path(curve([(CX + 4, EYE_Y - 40), (CX + 30, EYE_Y - 100), (CX + 24, EYE_Y - 104)], closed=False),
                       fill="none", stroke=WHITE, stroke_width=5)
        elif k == 13:  # tear lines and lid colour
            a.path(poly([(cx - 6, EYE_Y + 36), (cx + 6, EYE_Y + 36), (cx + 4, EYE_Y + 110), (cx - 4, EYE_Y + 110)]),
                   fill=WHITE)
            a.path(circle_d(cx, EYE_Y + 118, 7), fill=WHITE)
            b.path(curve([(cx - sgn * 46, EYE_Y - 10), (cx, EYE_Y - 46), (cx + sgn * 42, EYE_Y - 18),
                          (cx, EYE_Y - 30)]), fill=WHITE, opacity=0.7)


def capsule_path(x0, y0, x1, y1, r):
    from fwart.style import capsule_d
    return capsule_d((x0, y0), (x1, y1), r)
