"""Things worn on and around the head: hats, eyewear, masks, hair and back accessories,
animal ears and horns. Part 1 is the main body of each item, part 2 its trim."""

import math

from fwart.style import (INK, LINE, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, capsule_d, circle_d, curve,
                         ellipse_d, fill, heart_d, ink, line, mirror, poly, sharp, sparkle_d, star_d)

from .anatomy import CX, EYE_DX, EYE_Y, MOUTH_Y, NOSE_Y

BRIM_Y = 250.0   # where a hat meets the forehead


def _shaded(svg, d, width=LINE, light=(-1, -1)):
    svg.path(d, fill=WHITE)
    with svg.clipped(d):
        fill(svg, ellipse_d(CX + 260, 300, 200, 360), SHADE)
    svg.path(d, fill="none", stroke=INK, stroke_width=width)


def _flower(x, y, r, petals=5):
    pts = []
    for i in range(petals * 2):
        ang = math.radians(i * 180 / petals - 90)
        rr = r if i % 2 == 0 else r * 0.5
        pts.append((x + rr * math.cos(ang), y + rr * math.sin(ang)))
    return curve(pts, tension=1.3)


def _bow(a, b, x, y, sc, rot=0.0):
    from fwart.style import transform
    for sgn in (1, -1):
        wing = transform([(0, 0), (-sgn * 60, -40), (-sgn * 74, 0), (-sgn * 60, 40)], x, y, scale=sc, rot=rot)
        ink(a, curve(wing, tension=0.7), width=LINE_MID)
        fold = transform([(-sgn * 12, -6), (-sgn * 44, -20)], x, y, scale=sc, rot=rot)
        line(a, poly(fold, closed=False), LINE_FINE, SHADE2)
    ink(b, ellipse_d(x, y, 16 * sc, 20 * sc, rot=rot), width=LINE_MID)


# -- hats -------------------------------------------------------------------------------------
def hats(k, s):
    if k == 1:
        return
    a, b = s["Hats1"], s["Hats2"]
    y = BRIM_Y
    if k == 2:    # baseball cap
        crown = curve([sharp((CX - 200, y + 14)), (CX - 196, y - 70), (CX - 110, 140), (CX, 124), (CX + 110, 140),
                       (CX + 196, y - 70), sharp((CX + 200, y + 14)), (CX, y - 6)], tension=0.9)
        _shaded(a, crown)
        bill = curve([(CX - 200, y + 10), (CX, y - 4), (CX + 200, y + 10), (CX + 150, y + 58), (CX, y + 66),
                      (CX - 150, y + 58)], tension=0.9)
        ink(b, bill, width=LINE)
        fill(b, ellipse_d(CX, y + 20, 170, 16), SHADE)
        ink(b, ellipse_d(CX, 128, 16, 8), width=LINE_FINE)
        for dx in (-70, 70):
            line(a, f"M{CX},{130}Q{CX + dx},{160} {CX + dx * 1.5},{y}", LINE_FINE, SHADE2)
    elif k == 3:  # beanie
        dome = curve([(CX - 196, y), (CX - 190, 170), (CX - 100, 106), (CX, 96), (CX + 100, 106), (CX + 190, 170),
                      (CX + 196, y)], tension=0.9)
        _shaded(a, dome)
        band = curve([sharp((CX - 206, y - 36)), (CX, y - 56), sharp((CX + 206, y - 36)), sharp((CX + 204, y + 20)),
                      (CX, y), sharp((CX - 204, y + 20))], tension=0.9)
        ink(b, band, width=LINE)
        for x in range(-180, 181, 30):
            line(b, f"M{CX + x},{y - 44 + abs(x) * 0.04}L{CX + x},{y + 8 + abs(x) * 0.05}", 2.5, SHADE2)
        ink(b, circle_d(CX, 86, 40), width=LINE_MID)
        line(b, f"M{CX - 20},{70}L{CX + 18},{104}M{CX + 20},{70}L{CX - 18},{104}", 2.5, SHADE2)
    elif k == 4:  # top hat
        brim = ellipse_d(CX, y - 4, 200, 30)
        ink(a, brim, width=LINE)
        tube = poly([(CX - 120, y - 6), (CX - 130, 40), (CX + 130, 40), (CX + 120, y - 6)])
        _shaded(a, curve([sharp((CX - 120, y - 6)), sharp((CX - 130, 40)), (CX, 52), sharp((CX + 130, 40)),
                          sharp((CX + 120, y - 6)), (CX, y + 10)], tension=0.8))
        ink(a, ellipse_d(CX, 42, 130, 20), width=LINE_MID)
        ink(b, poly([(CX - 124, y - 60), (CX + 124, y - 60), (CX + 121, y - 20), (CX - 121, y - 20)]), width=LINE_MID)
        del tube
    elif k == 5:  # witch hat
        brim = curve([(CX - 270, y + 20), (CX - 150, y - 20), (CX, y - 30), (CX + 150, y - 20), (CX + 270, y + 20),
                      (CX + 150, y + 34), (CX, y + 36), (CX - 150, y + 34)], tension=0.9)
        ink(a, brim, width=LINE)
        cone = curve([sharp((CX - 130, y - 10)), (CX - 70, 130), sharp((CX + 10, 20)), sharp((CX + 120, -0)),
                      (CX + 50, 70), (CX + 90, 150), sharp((CX + 130, y - 10)), (CX, y + 6)], tension=0.7)
        _shaded(a, cone)
        ink(b, curve([sharp((CX - 126, y - 50)), (CX, y - 60), sharp((CX + 126, y - 50)), sharp((CX + 130, y - 14)),
                      (CX, y - 4), sharp((CX - 130, y - 14))]), width=LINE_MID)
        ink(b, poly([(CX - 24, y - 62), (CX + 24, y - 62), (CX + 24, y - 6), (CX - 24, y - 6)]), width=LINE_FINE)
    elif k == 6:  # beret
        d = curve([(CX - 210, y - 10), (CX - 190, 150), (CX - 60, 110), (CX + 100, 112), (CX + 230, 160),
                   (CX + 240, y - 30), (CX + 120, y + 2), (CX - 60, y + 6)], tension=0.9)
        _shaded(a, d)
        ink(b, curve([(CX - 190, y - 16), (CX, y - 2), (CX + 200, y - 20), (CX + 200, y + 4), (CX, y + 22),
                      (CX - 190, y + 10)]), width=LINE_MID)
        ink(b, capsule_d((CX + 10, 110), (CX + 12, 86), 8), width=LINE_FINE)
    elif k == 7:  # cowboy hat
        brim = curve([(CX - 290, y - 40), (CX - 220, y + 10), (CX, y + 30), (CX + 220, y + 10), (CX + 290, y - 40),
                      (CX + 230, y - 10), (CX, y - 4), (CX - 230, y - 10)], tension=0.9)
        ink(a, brim, width=LINE)
        crown = curve([sharp((CX - 136, y - 2)), (CX - 140, 130), (CX - 70, 90), (CX, 120), (CX + 70, 90),
                       (CX + 140, 130), sharp((CX + 136, y - 2)), (CX, y + 10)], tension=0.9)
        _shaded(a, crown)
        ink(b, curve([sharp((CX - 138, y - 44)), (CX, y - 34), sharp((CX + 138, y - 44)), sharp((CX + 136, y - 12)),
                      (CX, y), sharp((CX - 136, y - 12))]), width=LINE_MID)
        ink(b, star_d(CX, y - 24, 14, 6), width=2)
    elif k == 8:  # crown
        pts = [sharp((CX - 150, y - 6))]
        for i in range(5):
            x0 = CX - 150 + i * 60
            pts += [sharp((x0 + 30, 90 + (20 if i in (0, 4) else 0))), sharp((x0 + 60, 170))]
        pts[-1] = sharp((CX + 150, y - 6))
        d = poly(pts)
        _shaded(a, d)
        for i in range(5):
            x0 = CX - 150 + i * 60 + 30
            ink(b, circle_d(x0, 90 + (20 if i in (0, 4) else 0), 10), width=2.5)
        for i, x in enumerate((-90, 0, 90)):
            ink(b, poly([(CX + x, y - 62), (CX + x + 16, y - 42), (CX + x, y - 22), (CX + x - 16, y - 42)]),
                width=2.5)
    elif k == 9:  # bucket hat
        brim = curve([sharp((CX - 236, y + 40)), (CX - 180, y - 20), (CX + 180, y - 20), sharp((CX + 236, y + 40)),
                      (CX, y + 60)], tension=0.8)
        ink(a, brim, width=LINE)
        fill(a, ellipse_d(CX, y + 26, 190, 18), SHADE)
        dome = curve([sharp((CX - 176, y - 10)), (CX - 160, 130), (CX, 110), (CX + 160, 130), sharp((CX + 176, y - 10)),
                      (CX, y + 4)], tension=0.9)
        _shaded(a, dome)
        ink(b, curve([sharp((CX - 172, y - 44)), (CX, y - 38), sharp((CX + 172, y - 44)), sharp((CX + 176, y - 10)),
                      (CX, y + 4), sharp((CX - 176, y - 10))]), width=LINE_MID)
        for x in (-120, -40, 40, 120):
            line(a, f"M{CX + x - 8},{y + 30}l16,6", 2.5, SHADE2)
    elif k == 10:  # party hat
        cone = poly([(CX - 110, y - 16), (CX + 40, 10), (CX + 100, y - 10)])
        _shaded(a, cone)
        with b.clipped(cone):
            for i in range(4):
                yy = 60 + i * 48
                b.path(poly([(CX - 200, yy + 40), (CX + 200, yy - 30), (CX + 200, yy - 8), (CX - 200, yy + 62)]),
                       fill=WHITE, stroke=INK, stroke_width=2)
        a.path(cone, fill="none", stroke=INK, stroke_width=LINE)
        ink(b, circle_d(CX + 40, 10, 26), width=LINE_MID)
        line(a, f"M{CX - 110},{y - 16}Q{CX - 140},{330} {CX - 160},{400}", 2.5)
    elif k == 11:  # santa hat
        body = curve([sharp((CX - 190, y - 10)), (CX - 150, 140), (CX, 80), (CX + 160, 90), (CX + 280, 200),
                      sharp((CX + 300, 300)), (CX + 220, 210), (CX + 150, 180), sharp((CX + 190, y - 10)), (CX, y)],
                     tension=0.85)
        _shaded(a, body)
        trim = curve([(CX - 206, y - 30), (CX, y - 50), (CX + 206, y - 30), (CX + 210, y + 14), (CX, y - 6),
                      (CX - 210, y + 14)], tension=0.8)
        ink(b, trim, width=LINE)
        ink(b, circle_d(CX + 300, 310, 36), width=LINE)
        for x in range(-170, 171, 40):
            fill(b, circle_d(CX + x, y - 18 + abs(x) * 0.03, 6), SHADE)
    elif k == 12:  # sun hat
        brim = ellipse_d(CX, y + 4, 300, 56)
        ink(a, brim, width=LINE)
        fill(a, ellipse_d(CX + 40, y + 28, 220, 24), SHADE)
        dome = curve([sharp((CX - 150, y + 4)), (CX - 140, 140), (CX, 110), (CX + 140, 140), sharp((CX + 150, y + 4)),
                      (CX, y + 20)], tension=0.9)
        _shaded(a, dome)
        ink(b, curve([sharp((CX - 148, y - 34)), (CX, y - 22), sharp((CX + 148, y - 34)), sharp((CX + 150, y + 4)),
                      (CX, y + 20), sharp((CX - 150, y + 4))]), width=LINE_MID)
        ink(b, _flower(CX + 140, y - 16, 36), width=LINE_MID)
        ink(b, circle_d(CX + 140, y - 16, 10), width=2.5)
    elif k == 13:  # bowler
        brim = curve([(CX - 210, y + 10), (CX - 170, y - 16), (CX, y - 20), (CX + 170, y - 16), (CX + 210, y + 10),
                      (CX, y + 20)], tension=0.9)
        ink(a, brim, width=LINE)
        dome = curve([sharp((CX - 150, y - 10)), (CX - 150, 120), (CX, 84), (CX + 150, 120), sharp((CX + 150, y - 10)),
                      (CX, y)], tension=0.9)
        _shaded(a, dome)
        ink(b, curve([sharp((CX - 150, y - 46)), (CX, y - 40), sharp((CX + 150, y - 46)), sharp((CX + 150, y - 12)),
                      (CX, y - 4), sharp((CX - 150, y - 12))]), width=LINE_MID)
    elif k == 14:  # headphones
        band = curve([(CX - 200, 360), (CX - 190, 200), (CX, 120), (CX + 190, 200), (CX + 200, 360), (CX + 176, 360),
                      (CX + 166, 210), (CX, 144), (CX - 166, 210), (CX - 176, 360)], tension=0.9)
        ink(a, band, width=LINE_MID)
        for sgn in (1, -1):
            x = CX - sgn * 190
            ink(a, ellipse_d(x, 430, 46, 70), width=LINE)
            ink(b, ellipse_d(x + sgn * 16, 430, 26, 54), width=LINE_MID)
            fill(a, ellipse_d(x - sgn * 20, 420, 10, 36), SHADE)
    elif k == 15:  # chef's toque
        puff = ""
        pts = []
        for i in range(9):
            t = math.pi * (1 + i / 8)
            pts.append((CX + 170 * math.cos(t), 150 + 90 * math.sin(t) + (14 if i % 2 else 0)))
        d = curve([sharp((CX - 150, y - 50))] + pts + [sharp((CX + 150, y - 50))], tension=0.9)
        _shaded(a, d)
        for dx in (-80, 0, 80):
            line(a, f"M{CX + dx},{y - 60}Q{CX + dx * 0.8},{130} {CX + dx * 0.6},{90}", LINE_FINE, SHADE2)
        ink(b, curve([sharp((CX - 154, y - 64)), (CX, y - 56), sharp((CX + 154, y - 64)), sharp((CX + 160, y + 6)),
                      (CX, y + 14), sharp((CX - 160, y + 6))]), width=LINE_MID)
        del puff
    elif k == 16:  # mortarboard
        cap = curve([sharp((CX - 160, y + 6)), (CX - 160, 170), (CX, 160), (CX + 160, 170), sharp((CX + 160, y + 6)),
                     (CX, y + 20)], tension=0.9)
        _shaded(a, cap)
        board = poly([(CX, 80), (CX + 250, 140), (CX, 200), (CX - 250, 140)])
        ink(a, board, width=LINE)
        fill(a, poly([(CX, 200), (CX + 250, 140), (CX + 250, 156), (CX, 216), (CX - 250, 156), (CX - 250, 140)]), SHADE2)
        line(b, f"M{CX},{140}L{CX + 180},{170}L{CX + 200},{260}", 5, INK)
        ink(b, poly([(CX + 188, 250), (CX + 212, 250), (CX + 220, 320), (CX + 180, 320)]), width=LINE_FINE)
        ink(b, circle_d(CX, 140, 10), width=2.5)


# -- eyewear ----------------------------------------------------------------------------------
LENS_DARK = "#4d4b55"


def eyewear(k, s):
    if k == 1:
        return
    a, b = s["Eyewear1"], s["Eyewear2"]
    lens = []
    if k == 2:    # round glasses
        lens = [circle_d(CX - sg * EYE_DX, EYE_Y + 4, 52) for sg in (1, -1)]
        _glasses(a, b, lens, bridge=f"M{CX - 28},{EYE_Y - 6}Q{CX},{EYE_Y - 22} {CX + 28},{EYE_Y - 6}", width=7)
    elif k == 3:  # thick square frames
        lens = [curve([sharp((x - 62, EYE_Y - 40)), sharp((x + 58, EYE_Y - 40)), sharp((x + 54, EYE_Y + 40)),
                       sharp((x - 56, EYE_Y + 42))], tension=0.3) for x in (CX - EYE_DX, CX + EYE_DX)]
        _glasses(a, b, lens, bridge=f"M{CX - 20},{EYE_Y - 20}L{CX + 20},{EYE_Y - 20}", width=12)
    elif k == 4:  # aviators
        lens = []
        for sg in (1, -1):
            x = CX - sg * EYE_DX
            lens.append(curve([(x - sg * 60, EYE_Y - 36), (x + sg * 50, EYE_Y - 36), (x + sg * 46, EYE_Y + 20),
                               (x, EYE_Y + 52), (x - sg * 56, EYE_Y + 20)], tension=0.9))
        _glasses(a, b, lens, bridge=f"M{CX - 28},{EYE_Y - 30}L{CX + 28},{EYE_Y - 30}", width=5, dark=True)
    elif k == 5:  # heart shades
        lens = [heart_d(CX - sg * EYE_DX, EYE_Y + 6, 120, 100) for sg in (1, -1)]
        _glasses(a, b, lens, bridge=f"M{CX - 22},{EYE_Y - 14}Q{CX},{EYE_Y - 26} {CX + 22},{EYE_Y - 14}", width=8,
                 dark=True)
    elif k == 6:  # monocle
        x = CX + EYE_DX
        b.path(circle_d(x, EYE_Y + 2, 48), fill=WHITE, opacity=0.35)
        b.path(ellipse_d(x - 18, EYE_Y - 18, 14, 8, rot=-35), fill=WHITE, opacity=0.9)
        a.path(circle_d(x, EYE_Y + 2, 48), fill="none", stroke=INK, stroke_width=13)
        a.path(circle_d(x, EYE_Y + 2, 48), fill="none", stroke=WHITE, stroke_width=7)
        line(a, curve([(x + 30, EYE_Y + 40), (x + 60, 560), (x + 40, 680), (x + 10, 740)], closed=False), 3)
    elif k == 7:  # goggles
        strap = curve([(CX - 176, EYE_Y - 30), (CX, EYE_Y - 50), (CX + 176, EYE_Y - 30), (CX + 178, EYE_Y + 10),
                       (CX, EYE_Y - 10), (CX - 178, EYE_Y + 10)])
        ink(a, strap, width=LINE_MID)
        for sg in (1, -1):
            x = CX - sg * (EYE_DX + 4)
            ink(a, ellipse_d(x, EYE_Y + 2, 66, 56), width=LINE)
            b.path(ellipse_d(x, EYE_Y + 2, 50, 42), fill=WHITE, stroke=INK, stroke_width=LINE_MID, opacity=0.55)
            b.path(ellipse_d(x - 16, EYE_Y - 14, 16, 8, rot=-30), fill=WHITE)
            for t in range(0, 360, 45):
                fill(a, circle_d(x + 58 * math.cos(math.radians(t)), EYE_Y + 2 + 48 * math.sin(math.radians(t)), 3.5),
                     SHADE2)


def _glasses(a, b, lens, bridge, width, dark=False):
    for d in lens:
        if dark:
            b.path(d, fill=LENS_DARK, opacity=0.92)
        else:
            b.path(d, fill=WHITE, opacity=0.35)
    for d, sg in zip(lens, (1, -1)):
        x = CX - sg * EYE_DX
        b.path(ellipse_d(x - 20, EYE_Y - 16, 16, 8, rot=-35), fill=WHITE, opacity=0.9)
        b.path(ellipse_d(x + 14, EYE_Y + 20, 6, 3, rot=-35), fill=WHITE, opacity=0.7)
    for d in lens:
        a.path(d, fill="none", stroke=INK, stroke_width=width + 6)
        a.path(d, fill="none", stroke=WHITE, stroke_width=width)
    a.path(bridge, fill="none", stroke=INK, stroke_width=width + 6)
    a.path(bridge, fill="none", stroke=WHITE, stroke_width=width)
    for sg in (1, -1):
        arm = f"M{CX - sg * (EYE_DX + 52)},{EYE_Y - 10}L{CX - sg * 168},{EYE_Y - 18}"
        a.path(arm, fill="none", stroke=INK, stroke_width=width + 4)
        a.path(arm, fill="none", stroke=WHITE, stroke_width=max(2, width - 2))


# -- masks ------------------------------------------------------------------------------------
def masks(k, s):
    if k == 1:
        return
    a, b = s["Masks1"], s["Masks2"]
    eyes = "".join(ellipse_d(CX - sg * EYE_DX, EYE_Y, 40, 30) for sg in (1, -1))
    if k == 2:    # surgical mask
        d = curve([(CX - 150, 470), (CX, 456), (CX + 150, 470), (CX + 140, 590), (CX, 636), (CX - 140, 590)])
        _shaded(a, d)
        for y in (510, 545, 580):
            line(b, f"M{CX - 130},{y}Q{CX},{y + 14} {CX + 130},{y}", LINE_FINE, INK)
        for sg in (1, -1):
            line(b, f"M{CX - sg * 146},{480}L{CX - sg * 166},{440}M{CX - sg * 140},{580}L{CX - sg * 166},{480}", 4)
    elif k == 3:  # domino
        d = curve([(CX - 150, EYE_Y - 40), (CX - 60, EYE_Y - 56), (CX, EYE_Y - 30), (CX + 60, EYE_Y - 56),
                   (CX + 150, EYE_Y - 40), (CX + 140, EYE_Y + 30), (CX + 60, EYE_Y + 50), (CX, EYE_Y + 20),
                   (CX - 60, EYE_Y + 50), (CX - 140, EYE_Y + 30)], tension=0.9)
        a.path(d + eyes, fill=WHITE, stroke=INK, stroke_width=LINE_MID, fill_rule="evenodd")
        b.path(eyes, fill="none", stroke=INK, stroke_width=12)
        b.path(eyes, fill="none", stroke=WHITE, stroke_width=6)
    elif k == 4:  # fox half mask
        d = curve([sharp((CX - 170, 200)), (CX - 150, 300), (CX - 160, EYE_Y + 30), (CX - 60, NOSE_Y + 10),
                   sharp((CX, NOSE_Y + 40)), (CX + 60, NOSE_Y + 10), (CX + 160, EYE_Y + 30), (CX + 150, 300),
                   sharp((CX + 170, 200)), (CX + 90, 270), (CX, 260), (CX - 90, 270)], tension=0.85)
        a.path(d + eyes, fill=WHITE, stroke=INK, stroke_width=LINE_MID, fill_rule="evenodd")
        for sg in (1, -1):
            b.path(curve([(CX - sg * 120, EYE_Y - 60), (CX - sg * 60, EYE_Y - 70), (CX - sg * 40, EYE_Y - 50),
                          (CX - sg * 110, EYE_Y - 40)]), fill=WHITE, stroke=INK, stroke_width=2.5)
            b.path(curve([(CX - sg * 130, EYE_Y + 40), (CX - sg * 80, EYE_Y + 60), (CX - sg * 120, EYE_Y + 70)]),
                   fill=WHITE, stroke=INK, stroke_width=2.5)
        b.path(ellipse_d(CX, NOSE_Y + 26, 16, 10), fill=WHITE, stroke=INK, stroke_width=2.5)
    elif k == 5:  # ninja scarf over the nose
        d = curve([(CX - 176, 450), (CX, 440), (CX + 176, 450), (CX + 170, 560), (CX + 100, 650), (CX, 676),
                   (CX - 100, 650), (CX - 170, 560)], tension=0.9)
        _shaded(a, d)
        line(a, f"M{CX - 150},{520}Q{CX},{500} {CX + 150},{520}", LINE_FINE, SHADE2)
        for sg in (1, -1):
            b.path(curve([(CX + 160, 470), (CX + 250, 470 + sg * 30), (CX + 290, 520 + sg * 40), (CX + 170, 510)]),
                   fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        b.path(circle_d(CX + 170, 490, 20), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
    elif k == 6:  # masquerade
        d = curve([sharp((CX - 170, EYE_Y - 70)), (CX - 80, EYE_Y - 50), (CX, EYE_Y - 30), (CX + 80, EYE_Y - 50),
                   sharp((CX + 170, EYE_Y - 70)), (CX + 140, EYE_Y + 30), (CX + 60, EYE_Y + 50), (CX, EYE_Y + 26),
                   (CX - 60, EYE_Y + 50), (CX - 140, EYE_Y + 30)], tension=0.85)
        a.path(d + eyes, fill=WHITE, stroke=INK, stroke_width=LINE_MID, fill_rule="evenodd")
        feather = curve([(CX + 150, EYE_Y - 60), (CX + 200, 250), sharp((CX + 260, 130)), (CX + 210, 280),
                         (CX + 170, EYE_Y - 40)], tension=0.8)
        ink(b, feather, width=LINE_MID)
        line(b, curve([(CX + 160, EYE_Y - 50), (CX + 210, 260), (CX + 255, 140)], closed=False), 2.5, SHADE2)
        for x in (-110, 0, 110):
            ink(b, poly([(CX + x, EYE_Y - 50), (CX + x + 10, EYE_Y - 38), (CX + x, EYE_Y - 26), (CX + x - 10, EYE_Y - 38)]),
                width=2)
    elif k == 7:  # bandit bandana
        d = poly([(CX - 176, NOSE_Y - 20), (CX + 176, NOSE_Y - 20), (CX, 700)])
        _shaded(a, curve([sharp(p) for p in [(CX - 176, NOSE_Y - 20), (CX + 176, NOSE_Y - 20), (CX, 700)]]))
        with b.clipped(d):
            for x, y in ((-100, 500), (-40, 530), (30, 510), (100, 500), (-60, 580), (20, 590), (60, 560), (-10, 640)):
                b.path(curve([(CX + x, y), (CX + x + 14, y - 6), (CX + x + 12, y + 10), (CX + x - 4, y + 16)]),
                       fill=WHITE, stroke=INK, stroke_width=2)
        a.path(d, fill="none", stroke=INK, stroke_width=LINE)
    elif k == 8:  # respirator
        d = curve([(CX - 80, NOSE_Y - 20), (CX, NOSE_Y - 40), (CX + 80, NOSE_Y - 20), (CX + 100, MOUTH_Y + 30),
                   (CX, MOUTH_Y + 70), (CX - 100, MOUTH_Y + 30)], tension=0.9)
        _shaded(a, d)
        for sg in (1, -1):
            line(a, f"M{CX - sg * 90},{NOSE_Y}L{CX - sg * 170},{440}", 8)
            ink(b, circle_d(CX - sg * 96, MOUTH_Y + 10, 34), width=LINE_MID)
            for r in (22, 12):
                line(b, circle_d(CX - sg * 96, MOUTH_Y + 10, r), 2.5, SHADE2)
        ink(b, poly([(CX - 20, MOUTH_Y + 10), (CX + 20, MOUTH_Y + 10), (CX + 20, MOUTH_Y + 40), (CX - 20, MOUTH_Y + 40)]),
            width=LINE_FINE)
    elif k == 9:  # hockey mask
        d = curve([(CX - 150, 260), (CX, 230), (CX + 150, 260), (CX + 160, 420), (CX + 120, 560), (CX, 620),
                   (CX - 120, 560), (CX - 160, 420)], tension=0.9)
        holes = eyes
        for x, y in ((-40, 520), (0, 540), (40, 520), (-60, 480), (60, 480), (0, 580), (-90, 300), (90, 300)):
            holes += circle_d(CX + x, y, 7)
        a.path(d + holes, fill=WHITE, stroke=INK, stroke_width=LINE_MID, fill_rule="evenodd")
        for sg in (1, -1):
            b.path(poly([(CX - sg * 30, 260), (CX - sg * 70, 262), (CX - sg * 50, 330)]), fill=WHITE, stroke=INK,
                   stroke_width=2.5)
            b.path(poly([(CX - sg * 130, 470), (CX - sg * 100, 500), (CX - sg * 126, 530)]), fill=WHITE, stroke=INK,
                   stroke_width=2.5)
    elif k == 10:  # oni half mask with fangs
        d = curve([(CX - 160, NOSE_Y - 10), (CX, NOSE_Y - 26), (CX + 160, NOSE_Y - 10), (CX + 150, 580), (CX, 640),
                   (CX - 150, 580)], tension=0.9)
        _shaded(a, d)
        line(a, f"M{CX - 90},{MOUTH_Y}Q{CX},{MOUTH_Y + 40} {CX + 90},{MOUTH_Y}", LINE_MID)
        for sg in (1, -1):
            b.path(poly([(CX - sg * 70, MOUTH_Y + 12), (CX - sg * 44, MOUTH_Y + 22), (CX - sg * 60, MOUTH_Y - 30)]),
                   fill=WHITE, stroke=INK, stroke_width=2.5)
            b.path(poly([(CX - sg * 30, MOUTH_Y + 26), (CX - sg * 10, MOUTH_Y + 28), (CX - sg * 20, MOUTH_Y + 60)]),
                   fill=WHITE, stroke=INK, stroke_width=2.5)
    elif k == 11:  # visor
        d = curve([sharp((CX - 186, EYE_Y - 36)), (CX, EYE_Y - 50), sharp((CX + 186, EYE_Y - 36)),
                   sharp((CX + 176, EYE_Y + 40)), (CX, EYE_Y + 54), sharp((CX - 176, EYE_Y + 40))], tension=0.9)
        _shaded(a, d)
        b.path(curve([(CX - 150, EYE_Y - 4), (CX, EYE_Y - 12), (CX + 150, EYE_Y - 4), (CX + 150, EYE_Y + 14),
                      (CX, EYE_Y + 8), (CX - 150, EYE_Y + 14)]), fill=WHITE, stroke=INK, stroke_width=2.5)
        b.path(sparkle_d(CX + 110, EYE_Y - 20, 14), fill=WHITE)
    elif k == 12:  # butterfly mask
        wings = ""
        for sg in (1, -1):
            wings += curve([(CX, EYE_Y - 10), (CX - sg * 60, EYE_Y - 90), (CX - sg * 190, EYE_Y - 80),
                            (CX - sg * 150, EYE_Y + 10), (CX - sg * 170, EYE_Y + 70), (CX - sg * 60, EYE_Y + 60)],
                           tension=0.9)
        a.path(wings + eyes, fill=WHITE, stroke=INK, stroke_width=LINE_MID, fill_rule="evenodd")
        for sg in (1, -1):
            b.path(circle_d(CX - sg * 150, EYE_Y - 50, 14), fill=WHITE, stroke=INK, stroke_width=2.5)
            b.path(circle_d(CX - sg * 140, EYE_Y + 44, 10), fill=WHITE, stroke=INK, stroke_width=2.5)
        b.path(capsule_d((CX, EYE_Y - 40), (CX, EYE_Y + 30), 10), fill=WHITE, stroke=INK, stroke_width=2.5)


# -- hair accessories -------------------------------------------------------------------------
def hairaccs(k, s):
    if k == 1:
        return
    a, b = s["Hairaccs1"], s["Hairaccs2"]
    sx, sy = CX + 130, 190   # a spot on the right of the crown
    if k == 2:    # big bow on top
        _bow(a, b, CX + 60, 150, 1.3, rot=12)
    elif k == 3:  # flower clip
        ink(a, _flower(sx + 30, sy + 40, 52), width=LINE_MID)
        ink(b, circle_d(sx + 30, sy + 40, 16), width=LINE_FINE)
    elif k == 4:  # headband with a small bow
        band = curve([(CX - 180, 330), (CX - 170, 220), (CX, 150), (CX + 170, 220), (CX + 180, 330), (CX + 156, 330),
                      (CX + 148, 232), (CX, 176), (CX - 148, 232), (CX - 156, 330)], tension=0.9)
        ink(a, band, width=LINE_MID)
        _bow(b, b, CX + 110, 190, 0.55, rot=30)
    elif k == 5:  # tiara
        pts = [(CX - 130, 230), (CX - 90, 196), sharp((CX - 60, 170)), (CX - 30, 184), sharp((CX, 120)),
               (CX + 30, 184), sharp((CX + 60, 170)), (CX + 90, 196), (CX + 130, 230), (CX, 206)]
        ink(a, curve(pts, tension=0.6), width=LINE_MID)
        for x, y, r in ((CX, 170, 14), (CX - 60, 196, 9), (CX + 60, 196, 9)):
            ink(b, poly([(x, y - r), (x + r * 0.8, y), (x, y + r), (x - r * 0.8, y)]), width=2.5)
    elif k == 6:  # barrettes
        for i, (x, y, r) in enumerate(((CX + 120, 230, 20), (CX + 150, 280, 24))):
            ink(a, capsule_d((x - 40, y), (x + 40, y - 14), 12), width=LINE_MID)
            ink(b, star_d(x, y - 7, 14, 6), width=2)
    elif k == 7:  # ribbon band with a side bow
        band = curve([(CX - 186, 290), (CX, 190), (CX + 186, 290), (CX + 186, 320), (CX, 220), (CX - 186, 320)])
        ink(a, band, width=LINE_MID)
        _bow(a, b, CX - 160, 270, 0.9, rot=-30)
    elif k == 8:  # star clips
        for x, y, r in ((CX + 120, 220, 28), (CX + 160, 280, 20), (CX + 90, 180, 16)):
            ink(a, star_d(x, y, r, r * 0.45), width=LINE_FINE)
            b.path(sparkle_d(x + r, y - r, 9), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 9:  # headscarf band with a knot
        band = curve([(CX - 190, 320), (CX, 250), (CX + 190, 320), (CX + 190, 360), (CX, 290), (CX - 190, 360)])
        ink(a, band, width=LINE_MID)
        with b.clipped(band):
            for x in range(-180, 181, 36):
                b.path(circle_d(CX + x, 300 + abs(x) * 0.3, 6), fill=WHITE, stroke=INK, stroke_width=2)
        for sg in (1, -1):
            ink(a, curve([(CX + 190, 320), (CX + 250, 320 + sg * 24), (CX + 270, 360 + sg * 30), (CX + 196, 350)]),
                width=LINE_MID)
    elif k == 10:  # hairpin sticks with a charm
        for dx in (0, 30):
            line(a, f"M{CX + 60 + dx},{260}L{CX + 200 + dx},{110}", 12, INK)
            line(a, f"M{CX + 60 + dx},{260}L{CX + 200 + dx},{110}", 6, WHITE)
        line(b, f"M{CX + 200},{114}L{CX + 210},{180}", 3)
        ink(b, _flower(CX + 212, 196, 18), width=2.5)
    elif k == 11:  # flower crown
        for i in range(9):
            t = math.pi * (1.05 + 0.9 * i / 8)
            x, y = CX + 190 * math.cos(t), 300 + 130 * math.sin(t)
            if i % 2:
                ink(b, curve([(x - 20, y), (x, y - 16), (x + 20, y), (x, y + 12)]), width=2.5)
            ink(a, _flower(x, y, 24 if i % 2 == 0 else 18), width=LINE_FINE)
            ink(b, circle_d(x, y, 6), width=2)
    elif k == 12:  # butterfly clip
        for sg in (1, -1):
            ink(a, curve([(sx, sy), (sx - sg * 40, sy - 50), (sx - sg * 70, sy - 20), (sx - sg * 40, sy + 10),
                          (sx - sg * 50, sy + 40), (sx - sg * 10, sy + 30)]), width=LINE_MID)
            ink(b, circle_d(sx - sg * 44, sy - 20, 9), width=2)
        ink(b, capsule_d((sx, sy - 20), (sx, sy + 30), 7), width=2.5)
    elif k == 13:  # cherry bobbles on both sides
        for sg in (1, -1):
            x = CX - sg * 170
            for dx in (-18, 18):
                ink(a, circle_d(x + dx, 330, 18), width=LINE_FINE)
                fill(a, circle_d(x + dx - 6, 324, 4), WHITE)
            line(b, f"M{x - 18},{314}Q{x},{270} {x + 18},{314}", 4)
            ink(b, curve([(x, 282), (x + 24, 270), (x + 12, 290)]), width=2)
    elif k == 14:  # feather
        d = curve([(CX + 120, 240), (CX + 150, 150), sharp((CX + 230, 40)), (CX + 200, 150), (CX + 140, 240)],
                  tension=0.8)
        ink(a, d, width=LINE_MID)
        line(b, curve([(CX + 126, 250), (CX + 170, 140), (CX + 225, 50)], closed=False), 4)
        with b.clipped(d):
            b.path(poly([(CX + 150, 100), (CX + 260, 60), (CX + 260, 110), (CX + 140, 150)]), fill=WHITE, stroke=INK,
                   stroke_width=2)
    elif k == 15:  # pearl pins
        for i in range(5):
            x, y = CX + 100 + i * 20, 200 + i * 26
            ink(a, circle_d(x, y, 11), width=2.5)
            fill(a, circle_d(x - 3, y - 3, 3), WHITE)
        b.path(sparkle_d(CX + 90, 170, 14), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 16:  # heart clip
        ink(a, heart_d(sx + 20, sy + 20, 70), width=LINE_MID)
        b.path(heart_d(sx + 20, sy + 16, 36), fill=WHITE, stroke=INK, stroke_width=2.5)
    elif k == 17:  # tiny top hat fascinator
        ink(a, ellipse_d(CX + 120, 180, 64, 14, rot=20), width=LINE_MID)
        ink(a, curve([sharp((CX + 80, 166)), sharp((CX + 100, 90)), (CX + 140, 100), sharp((CX + 160, 106)),
                      sharp((CX + 150, 190))], tension=0.5), width=LINE_MID)
        ink(b, poly([(CX + 90, 150), (CX + 156, 172), (CX + 160, 156), (CX + 94, 134)]), width=2.5)


# -- back accessories -------------------------------------------------------------------------
def _wing(sgn, kind):
    """Outline of one wing behind the left (sgn 1) or right shoulder."""
    x0, y0 = CX - sgn * 160, 720
    if kind == "angel":
        pts = [(x0, y0), (x0 - sgn * 120, 540), (x0 - sgn * 260, 420), (x0 - sgn * 340, 460)]
        for i in range(5):
            pts.append(sharp((x0 - sgn * (330 - i * 40), 560 + i * 70)))
            pts.append((x0 - sgn * (300 - i * 40), 560 + i * 70 - 20))
        pts.append((x0 - sgn * 60, 880))
        return curve(pts, tension=0.8)
    if kind == "bat":
        pts = [(x0, y0), (x0 - sgn * 100, 560), sharp((x0 - sgn * 320, 420)), (x0 - sgn * 300, 560),
               sharp((x0 - sgn * 330, 660)), (x0 - sgn * 250, 660), sharp((x0 - sgn * 250, 780)),
               (x0 - sgn * 170, 740), sharp((x0 - sgn * 120, 860))]
        return curve(pts, tension=0.7)
    if kind == "fairy":
        up = curve([(x0, y0 - 20), (x0 - sgn * 120, 460), (x0 - sgn * 290, 430), (x0 - sgn * 250, 620)], tension=0.9)
        low = curve([(x0, y0 + 10), (x0 - sgn * 230, 700), (x0 - sgn * 250, 860), (x0 - sgn * 120, 840)], tension=0.9)
        return up + low
    if kind == "butterfly":
        up = curve([(x0, y0 - 20), (x0 - sgn * 80, 420), (x0 - sgn * 310, 380), (x0 - sgn * 290, 600)], tension=0.9)
        low = curve([(x0, y0 + 10), (x0 - sgn * 280, 680), (x0 - sgn * 300, 880), (x0 - sgn * 140, 860)], tension=0.9)
        return up + low
    # dragon
    pts = [(x0, y0), (x0 - sgn * 80, 500), sharp((x0 - sgn * 200, 330)), (x0 - sgn * 220, 470),
           sharp((x0 - sgn * 340, 520)), (x0 - sgn * 290, 600), sharp((x0 - sgn * 350, 700)),
           (x0 - sgn * 260, 730), sharp((x0 - sgn * 280, 860)), (x0 - sgn * 150, 800)]
    return curve(pts, tension=0.6)


def backaccs(k, s):
    if k == 1:
        return
    a, b = s["Backaccs1"], s["Backaccs2"]
    wings = {2: "angel", 3: "bat", 4: "fairy", 9: "butterfly", 11: "dragon"}
    if k in wings:
        kind = wings[k]
        for sgn in (1, -1):
            d = _wing(sgn, kind)
            if kind in ("fairy", "butterfly"):
                a.path(d, fill=WHITE, stroke=INK, stroke_width=LINE_MID, opacity=0.92)
            else:
                _shaded(a, d, LINE_MID)
            x0 = CX - sgn * 160
            if kind == "angel":
                for i in range(3):
                    b.path(curve([(x0 - sgn * 20, 700), (x0 - sgn * (120 + i * 50), 560 + i * 40),
                                  sharp((x0 - sgn * (200 + i * 40), 620 + i * 60)), (x0 - sgn * 60, 760)]),
                           fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
            elif kind == "bat":
                for ang in (0, 1, 2):
                    line(b, f"M{x0},{720}L{x0 - sgn * (320 - ang * 60)},{480 + ang * 130}", 4)
            elif kind == "dragon":
                for tip in ((200, 340), (330, 530), (340, 700), (270, 850)):
                    line(b, f"M{x0 - sgn * 80},{500}L{x0 - sgn * tip[0]},{tip[1]}", 5)
            elif kind == "fairy":
                for cx_, cy_, r in ((x0 - sgn * 200, 500, 30), (x0 - sgn * 180, 780, 22)):
                    b.path(circle_d(cx_, cy_, r), fill=WHITE, stroke=INK, stroke_width=2.5)
            else:
                for cx_, cy_, r in ((x0 - sgn * 220, 470, 36), (x0 - sgn * 200, 800, 28), (x0 - sgn * 120, 560, 16)):
                    b.path(circle_d(cx_, cy_, r), fill=WHITE, stroke=INK, stroke_width=2.5)
    elif k == 5:  # parasol over the shoulder
        canopy = curve([sharp((CX - 420, 330)), (CX - 380, 150), (CX - 220, 50), (CX - 60, 80), sharp((CX + 20, 200)),
                        (CX - 40, 190), (CX - 70, 215), (CX - 130, 205), (CX - 170, 240), (CX - 240, 240),
                        (CX - 290, 290), (CX - 350, 290)], tension=0.8)
        line(a, f"M{CX - 200},{150}L{CX - 60},{760}", 12, INK)
        line(a, f"M{CX - 200},{150}L{CX - 60},{760}", 6, WHITE)
        _shaded(a, canopy, LINE_MID)
        for x, y in ((CX - 290, 290), (CX - 170, 240), (CX - 70, 215)):
            line(a, f"M{CX - 210},{70}Q{(x + CX - 210) / 2 - 20},{(y + 70) / 2} {x},{y}", LINE_FINE, SHADE2)
        with b.clipped(canopy):
            b.path(curve([(CX - 420, 330), (CX - 380, 260), (CX - 60, 160), (CX + 20, 200), (CX - 100, 260)]),
                   fill=WHITE, stroke=SHADE2, stroke_width=2.5)
        b.path(canopy, fill="none", stroke=INK, stroke_width=LINE_MID)
        b.path(circle_d(CX - 210, 60, 12), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
    elif k == 6:  # cape
        d = curve([(CX - 110, 660), (CX - 270, 760), (CX - 330, 1010), (CX + 330, 1010), (CX + 270, 760),
                   (CX + 110, 660)], tension=0.8)
        _shaded(a, d)
        collar = curve([(CX - 100, 690), (CX - 200, 600), (CX - 150, 560), (CX, 620), (CX + 150, 560),
                        (CX + 200, 600), (CX + 100, 690)], tension=0.8)
        ink(b, collar, width=LINE_MID)
        with b.clipped(d):
            b.path(poly([(CX - 330, 1010), (CX - 300, 820), (CX - 250, 1010)]), fill=WHITE, stroke=INK,
                   stroke_width=LINE_FINE)
            b.path(poly([(CX + 330, 1010), (CX + 300, 820), (CX + 250, 1010)]), fill=WHITE, stroke=INK,
                   stroke_width=LINE_FINE)
    elif k == 7:  # sword on the back, hilt over the right shoulder
        blade = poly([(CX + 250, 560), (CX + 270, 576), (CX - 60, 1010), (CX - 100, 1010)])
        ink(a, blade, width=LINE_MID)
        line(a, f"M{CX + 255},{575}L{CX - 76},{1010}", 2.5, SHADE2)
        ink(b, poly([(CX + 214, 544), (CX + 314, 596), (CX + 300, 614), (CX + 200, 562)]), width=LINE_FINE)
        ink(b, capsule_d((CX + 270, 560), (CX + 320, 470), 13), width=LINE_FINE)
        ink(b, circle_d(CX + 326, 458, 17), width=LINE_FINE)
        fill(b, circle_d(CX + 322, 454, 5), SHADE2)
    elif k == 8:  # halo
        ring = ellipse_d(CX, 110, 150, 36) + ellipse_d(CX, 110, 120, 22)
        a.path(ring, fill=WHITE, stroke=INK, stroke_width=LINE_FINE, fill_rule="evenodd")
        for x, y in ((CX - 180, 80), (CX + 190, 140), (CX + 160, 60)):
            b.path(sparkle_d(x, y, 18), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 10:  # quiver over the left shoulder
        body = poly([(CX - 300, 520), (CX - 230, 500), (CX + 40, 1010), (CX - 60, 1010)])
        for dx, dy in ((0, 0), (26, -6), (52, -14)):
            x0, y0 = CX - 290 + dx, 520 + dy
            line(a, f"M{x0},{y0}L{x0 - 40},{y0 - 150}", 5)
            for side in (-1, 1):
                b.path(poly([(x0 - 40, y0 - 150), (x0 - 40 + side * 16, y0 - 186), (x0 - 30, y0 - 120)]), fill=WHITE,
                       stroke=INK, stroke_width=2.5)
        _shaded(a, body)
        ink(b, poly([(CX - 306, 516), (CX - 226, 494), (CX - 212, 524), (CX - 292, 546)]), width=LINE_FINE)
    elif k == 12:  # giant bow on the back
        for sgn in (1, -1):
            wing = [(CX - sgn * 100, 700), (CX - sgn * 300, 520), (CX - sgn * 360, 640), (CX - sgn * 300, 800)]
            _shaded(a, curve(wing, tension=0.8), LINE_MID)
            tail = [(CX - sgn * 140, 740), (CX - sgn * 260, 940), (CX - sgn * 210, 980), (CX - sgn * 110, 760)]
            ink(b, curve(tail, tension=0.6), width=LINE_MID)


# -- animal ears ------------------------------------------------------------------------------
def animalears(k, s):
    if k == 1:
        return
    a, b = s["Animalears1"], s["Animalears2"]
    for sgn in (1, -1):
        x = CX - sgn * 120
        if k == 2:    # cat
            outer = [(x - sgn * 70, 210), sharp((x - sgn * 40, 70)), (x + sgn * 60, 170)]
            inner = [(x - sgn * 50, 196), sharp((x - sgn * 36, 104)), (x + sgn * 34, 172)]
        elif k == 3:  # bunny
            outer = [(x - sgn * 40, 200), (x - sgn * 70, 60), sharp((x - sgn * 40, -40)), (x + sgn * 10, 60),
                     (x + sgn * 40, 190)]
            inner = [(x - sgn * 26, 170), (x - sgn * 48, 70), sharp((x - sgn * 36, 0)), (x - sgn * 6, 70),
                     (x + sgn * 16, 170)]
        elif k == 4:  # floppy dog
            x = CX - sgn * 170
            outer = [(x + sgn * 40, 200), (x - sgn * 40, 210), (x - sgn * 80, 330), (x - sgn * 60, 440),
                     (x - sgn * 10, 430), (x + sgn * 20, 300)]
            inner = [(x + sgn * 14, 240), (x - sgn * 30, 250), (x - sgn * 56, 340), (x - sgn * 40, 410),
                     (x - sgn * 10, 390)]
        elif k == 5:  # fox
            outer = [(x - sgn * 90, 220), sharp((x - sgn * 60, 30)), (x + sgn * 70, 180)]
            inner = [(x - sgn * 66, 200), sharp((x - sgn * 54, 80)), (x + sgn * 40, 180)]
        elif k == 6:  # bear
            outer = [(x - sgn * 40, 200), (x - sgn * 70, 130), (x - sgn * 10, 96), (x + sgn * 40, 150)]
            inner = [(x - sgn * 30, 180), (x - sgn * 48, 140), (x - sgn * 10, 120), (x + sgn * 20, 156)]
        else:         # mouse
            outer = [(x - sgn * 50, 220), (x - sgn * 120, 120), (x - sgn * 40, 50), (x + sgn * 50, 130)]
            inner = [(x - sgn * 40, 200), (x - sgn * 90, 126), (x - sgn * 40, 80), (x + sgn * 24, 136)]
        d = curve(outer, tension=0.9)
        _shaded(a, d)
        if k == 5:
            # tips dyed in the second colour
            with b.clipped(d):
                b.path(ellipse_d(x - sgn * 60, 40, 60, 50), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
            b.path(d, fill="none", stroke=INK, stroke_width=LINE)
        b.path(curve(inner, tension=0.9), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)


# -- horns ------------------------------------------------------------------------------------
def _horn(svg, base, tip, width, bend, rings=None, ring_svg=None):
    (bx, by), (tx, ty) = base, tip
    mxp, myp = (bx + tx) / 2 + bend[0], (by + ty) / 2 + bend[1]
    d = curve([(bx - width, by), (mxp - width * 0.5, myp), sharp((tx, ty)), (mxp + width * 0.5, myp),
               (bx + width, by)], tension=0.9)
    _shaded(svg, d, LINE_MID)
    if rings and ring_svg is not None:
        with ring_svg.clipped(d):
            for t in rings:
                cx_ = bx + (mxp - bx) * t * 2 if t < 0.5 else mxp + (tx - mxp) * (t - 0.5) * 2
                cy_ = by + (myp - by) * t * 2 if t < 0.5 else myp + (ty - myp) * (t - 0.5) * 2
                ring_svg.path(ellipse_d(cx_, cy_, width * 1.4, 7, rot=0), fill=WHITE, stroke=INK, stroke_width=2)
        ring_svg.path(d, fill="none", stroke=INK, stroke_width=LINE_MID)
    return d


def horns(k, s):
    if k == 1:
        return
    a, b = s["Horns1"], s["Horns2"]
    if k == 4:    # unicorn
        d = _horn(a, (CX, 200), (CX + 10, 20), 26, (0, 0))
        with b.clipped(d):
            for y in range(40, 200, 30):
                b.path(poly([(CX - 40, y + 20), (CX + 40, y), (CX + 40, y + 10), (CX - 40, y + 30)]), fill=WHITE,
                       stroke=INK, stroke_width=2)
        b.path(d, fill="none", stroke=INK, stroke_width=LINE_MID)
        return
    for sgn in (1, -1):
        x = CX - sgn * 100
        if k == 2:    # devil
            d = _horn(a, (x, 200), (x - sgn * 40, 90), 22, (sgn * 20, 0))
            with b.clipped(d):
                b.path(circle_d(x - sgn * 40, 90, 34), fill=WHITE, stroke=INK, stroke_width=2)
            b.path(d, fill="none", stroke=INK, stroke_width=LINE_MID)
        elif k == 3:  # ram
            cx_, cy_ = CX - sgn * 180, 280
            pts = []
            for i in range(22):
                t = i / 21 * 1.7 * math.pi
                r = 70 - i * 2.4
                pts.append((cx_ - sgn * r * math.cos(t + 0.6), cy_ - r * math.sin(t + 0.6)))
            band = curve(pts, closed=False)
            a.path(band, fill="none", stroke=INK, stroke_width=42)
            a.path(band, fill="none", stroke=WHITE, stroke_width=32)
            a.path(band, fill="none", stroke=SHADE, stroke_width=10)
            for i in range(2, 20, 3):
                px, py = pts[i]
                b.path(circle_d(px, py, 6), fill=WHITE, stroke=INK, stroke_width=2)
        elif k == 5:  # antlers
            trunk = [(x, 210), (x - sgn * 30, 120), (x - sgn * 60, 40)]
            line(a, curve(trunk, closed=False), 20, INK)
            line(a, curve(trunk, closed=False), 12, WHITE)
            for p, q in (((x - sgn * 20, 150), (x - sgn * 80, 120)), ((x - sgn * 40, 90), (x + sgn * 10, 50)),
                         ((x - sgn * 50, 70), (x - sgn * 110, 60))):
                line(a, poly([p, q], closed=False), 16, INK)
                line(a, poly([p, q], closed=False), 8, WHITE)
                b.path(circle_d(q[0], q[1], 7), fill=WHITE, stroke=INK, stroke_width=2)
        elif k == 6:  # oni
            _horn(a, (x + sgn * 10, 210), (x - sgn * 10, 80), 26, (0, 0), rings=(0.2, 0.4), ring_svg=b)
        elif k == 7:  # dragon, swept back
            _horn(a, (x - sgn * 30, 230), (x - sgn * 170, 110), 24, (sgn * 20, 30), rings=(0.25, 0.5), ring_svg=b)
        elif k == 8:  # antennae
            stalk = [(CX - sgn * 40, 190), (CX - sgn * 70, 100), (CX - sgn * 120, 40)]
            line(a, curve(stalk, closed=False), 10, INK)
            line(a, curve(stalk, closed=False), 4, WHITE)
            b.path(circle_d(CX - sgn * 124, 36, 20), fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        elif k == 9:  # goat
            _horn(a, (x - sgn * 10, 210), (x - sgn * 150, 30), 24, (-sgn * 50, 20), rings=(0.3, 0.5, 0.7),
                  ring_svg=b)
        elif k == 10:  # nubs
            d = ellipse_d(x, 190, 24, 30)
            _shaded(a, d, LINE_MID)
            b.path(ellipse_d(x, 176, 12, 10), fill=WHITE, stroke=INK, stroke_width=2)
        elif k == 11:  # crescent horns
            d = curve([(x - sgn * 10, 230), (x - sgn * 120, 190), sharp((x - sgn * 120, 30)), (x - sgn * 80, 150),
                       (x + sgn * 20, 200)], tension=0.9)
            _shaded(a, d, LINE_MID)
            with b.clipped(d):
                b.path(circle_d(x - sgn * 120, 40, 40), fill=WHITE, stroke=INK, stroke_width=2)
            b.path(d, fill="none", stroke=INK, stroke_width=LINE_MID)
