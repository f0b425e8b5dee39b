"""The body: skin of neck and shoulders, torso garments, coats, buttons and badges, neckwear."""

import math

from fwart.style import (INK, LINE, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, capsule_d, circle_d, curve,
                         ellipse_d, fill, heart_d, ink, line, mirror, poly, sharp, star_d, symmetric,
                         transform)

from .anatomy import ARM_BOTTOM_X, COLLAR_Y, CX, NECK_HALF, SHOULDER_X, SHOULDER_Y, mx

BOTTOM = 1006.0
ARMPIT_X = 306.0      # where the upper arm meets the chest (left)


# -- skin -------------------------------------------------------------------------------------
def skin_outline():
    half = [(CX, 556), (CX - NECK_HALF - 2, 560), (CX - NECK_HALF, 640), (CX - NECK_HALF - 4, 694),
            (CX - 100, 722), (CX - 180, 736), (SHOULDER_X + 8, SHOULDER_Y + 4), (SHOULDER_X - 16, 800),
            (ARM_BOTTOM_X + 2, 880), sharp((ARM_BOTTOM_X, BOTTOM)), sharp((CX, BOTTOM))]
    return curve(symmetric(half), tension=0.9)


def skin(k, s):
    """Skincolor: neck, shoulders and upper chest, tinted with the face."""
    svg = s["Skincolor"]
    outline = skin_outline()
    svg.path(outline, fill=WHITE)
    with svg.clipped(outline):
        fill(svg, ellipse_d(CX, 622, 80, 62), SHADE2)                       # under the chin
        fill(svg, curve([(CX + 20, 600), (CX + 52, 600), (CX + 52, 700), (CX + 30, 705)]), SHADE)
        crease = [(ARMPIT_X - 8, 800), (ARMPIT_X + 14, 820), (ARMPIT_X + 22, 1010), (ARMPIT_X - 6, 1010)]
        for pts in (crease, mirror(crease)):
            fill(svg, curve(pts), SHADE)
    svg.path(outline, fill="none", stroke=INK, stroke_width=LINE)
    for pts in ([(ARMPIT_X - 2, 812), (ARMPIT_X + 4, 900), (ARMPIT_X + 4, 1004)],):
        line(svg, curve(pts, closed=False), LINE_MID)
        line(svg, curve(mirror(pts), closed=False), LINE_MID)
    # collarbones
    line(svg, curve([(CX - 26, 752), (CX - 70, 742), (CX - 118, 748)], closed=False), LINE_FINE, SHADE2)
    line(svg, curve([(CX + 26, 752), (CX + 70, 742), (CX + 118, 748)], closed=False), LINE_FINE, SHADE2)


# -- torso ------------------------------------------------------------------------------------
# (neckline, sleeves, decoration drawn by Torso2); variant k is row k.
TORSOS = [
    ("crew", "short", "ringer"), ("crew", "long", "stripes"), ("v", "short", "pocket"),
    ("scoop", "none", "band"), ("turtle", "long", "ribs"), ("collar", "long", "placket"),
    ("boat", "long", "sailor"), ("hood", "long", "hoodie"), ("off", "long", "frill"),
    ("tank", "none", "heart"), ("mandarin", "long", "frogs"), ("v", "long", "obi"),
    ("crew", "puff", "star"), ("cowl", "long", "diamonds"), ("scoop", "short", "dots"),
    ("boat", "none", "overalls"), ("collar", "short", "polo"), ("mandarin", "short", "raglan"),
    ("v", "none", "lacing"), ("turtle", "none", "chevron"), ("halter", "none", "sash"),
    ("boat", "short", "vstripes"), ("hood", "short", "emblem"), ("turtle", "short", "zigzag"),
    ("square", "long", "suspenders"), ("scoop", "long", "scallop"), ("oneshoulder", "none", "bands"),
    ("square", "short", "embroidery"), ("sweetheart", "puff", "bodice"), ("crew", "none", "sport"),
]

NECK_TOP = {"crew": 742, "v": 820, "scoop": 792, "boat": 728, "turtle": 628, "mandarin": 668, "collar": 770,
            "hood": 786, "off": 808, "tank": 790, "square": 790, "henley": 742, "cowl": 800, "halter": 780,
            "sweetheart": 800, "oneshoulder": 770}


def torso_half(neck, sleeve):
    """Left half of a garment's silhouette, from the neckline on the axis to the bottom."""
    sh = [(SHOULDER_X + 4, SHOULDER_Y - 2), (SHOULDER_X - 22, 800)]
    if neck in ("crew", "henley"):
        top = [(CX, 742), (CX - 40, 736), (CX - 58, 716), sharp((CX - 62, 702))]
    elif neck == "cowl":
        top = [(CX, 800), (CX - 70, 784), (CX - 104, 744), sharp((CX - 112, 714))]
    elif neck == "halter":
        top = [(CX, 780), (CX - 30, 750), sharp((CX - 54, 700)), sharp((CX - 74, 704)), (CX - 110, 780)]
    elif neck == "sweetheart":
        top = [sharp((CX, 796)), (CX - 46, 766), (CX - 104, 776), sharp((CX - 170, 806))]
    elif neck == "strapless":
        top = [(CX, 770), (CX - 100, 790), sharp((CX - 170, 806))]
    elif neck == "oneshoulder":
        top = [(CX, 770), (CX - 60, 740), sharp((CX - 110, 712)), sharp((CX - 170, 724))]
    elif neck == "v":
        top = [sharp((CX, 820)), (CX - 36, 762), sharp((CX - 62, 700))]
    elif neck == "scoop":
        top = [(CX, 792), (CX - 62, 774), (CX - 90, 738), sharp((CX - 100, 714))]
    elif neck == "boat":
        top = [(CX, 728), (CX - 80, 724), sharp((CX - 150, 722))]
    elif neck == "square":
        top = [sharp((CX, 790)), sharp((CX - 80, 790)), sharp((CX - 82, 712))]
    elif neck in ("turtle", "mandarin"):
        y = 628 if neck == "turtle" else 668
        top = [(CX, y), sharp((CX - NECK_HALF - 6, y + 2)), (CX - NECK_HALF - 8, 690), (CX - 90, 716)]
    elif neck == "collar":
        top = [sharp((CX, 770)), (CX - 40, 728), sharp((CX - 58, 690))]
    elif neck == "hood":
        top = [sharp((CX, 786)), (CX - 44, 740), sharp((CX - 60, 702))]
    elif neck == "off":
        top = [(CX, 808), (CX - 120, 800), sharp((CX - 230, 790))]
        sh = [(SHOULDER_X - 10, 804)]
    elif neck == "tank":
        top = [(CX, 790), (CX - 58, 772), sharp((CX - 80, 716)), sharp((CX - 118, 716))]
    else:
        raise ValueError(neck)
    if sleeve in ("none", "puff"):
        armhole = [(ARMPIT_X + 34, 770), (ARMPIT_X + 4, 830), (ARMPIT_X, 880)]
        if neck in ("tank", "halter"):
            armhole = [(CX - 150, 790), (ARMPIT_X + 10, 850), (ARMPIT_X, 900)]
        elif neck in ("sweetheart", "strapless"):
            armhole = [(ARMPIT_X + 6, 836), (ARMPIT_X, 890)]
        body = top + armhole + [sharp((ARMPIT_X + 2, BOTTOM)), sharp((CX, BOTTOM))]
    elif sleeve == "short":
        body = top + sh + [(ARM_BOTTOM_X - 4, 870), sharp((ARM_BOTTOM_X - 6, 912)), sharp((ARMPIT_X + 2, 924)),
                           sharp((ARMPIT_X + 2, BOTTOM)), sharp((CX, BOTTOM))]
    else:
        body = top + sh + [(ARM_BOTTOM_X - 4, 880), sharp((ARM_BOTTOM_X - 6, BOTTOM)), sharp((CX, BOTTOM))]
    return body


def garment(neck, sleeve):
    if neck == "oneshoulder":
        # strap over the left shoulder, bare on the right
        left_half = torso_half("oneshoulder", sleeve)
        right_half = torso_half("strapless", sleeve)
        return curve(left_half + list(reversed(mirror(right_half)))[1:-1], tension=0.9)
    return curve(symmetric(torso_half(neck, sleeve)), tension=0.9)


def _puffs(svg):
    for sgn in (1, -1):
        pts = [(SHOULDER_X + 40, 760), (SHOULDER_X - 10, 742), (SHOULDER_X - 34, 800), (SHOULDER_X - 20, 860),
               (ARMPIT_X + 10, 866), (ARMPIT_X + 20, 800)]
        d = curve(pts if sgn == 1 else mirror(pts))
        svg.path(d, fill=WHITE, stroke=INK, stroke_width=LINE)
        for dx in (0, 26):
            q = [(SHOULDER_X - 6 + dx, 770), (SHOULDER_X - 10 + dx, 850)]
            line(svg, curve(q if sgn == 1 else mirror(q), closed=False), LINE_FINE, SHADE2)
        band = [(SHOULDER_X - 26, 852), (ARMPIT_X + 12, 860), (ARMPIT_X + 10, 874), (SHOULDER_X - 24, 868)]
        svg.path(poly(band if sgn == 1 else mirror(band)), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)


def _stripes_h(svg, y0, y1, step, width):
    for y in range_f(y0, y1, step):
        svg.rect(150, y, 700, width, fill=WHITE, stroke=INK, stroke_width=2)


def range_f(a, b, step):
    out, v = [], a
    while v < b:
        out.append(v)
        v += step
    return out


def _sleeve_paths(sleeve):
    """The sleeve regions of a garment (left and right), for raglan colouring and hems."""
    if sleeve == "long":
        half = [(SHOULDER_X + 40, 742), (SHOULDER_X - 30, 760), (ARM_BOTTOM_X - 20, 1010), (ARMPIT_X + 4, 1010),
                (ARMPIT_X + 6, 820)]
    else:
        half = [(SHOULDER_X + 40, 742), (SHOULDER_X - 30, 760), (ARM_BOTTOM_X - 20, 930), (ARMPIT_X + 4, 930),
                (ARMPIT_X + 6, 820)]
    return [curve(half), curve(mirror(half))]


def torso(k, s):
    a, b = s["Torso1"], s["Torso2"]
    neck, sleeve, deco = TORSOS[k - 1]
    shape = garment(neck, sleeve)
    a.path(shape, fill=WHITE)
    with a.clipped(shape):
        fill(a, ellipse_d(860, 930, 250, 330), SHADE)                    # form shadow on the right
        fill(a, ellipse_d(CX, 1060, 230, 90), SHADE)                     # under the chest
        if neck in ("crew", "v", "scoop", "collar", "hood", "square", "tank", "henley", "cowl"):
            fill(a, ellipse_d(CX, 700, 120, 40), SHADE)                  # inside of the neckline
    a.path(shape, fill="none", stroke=INK, stroke_width=LINE)
    if sleeve == "puff":
        _puffs(a)
    elif sleeve != "none":
        for pts in ([(ARMPIT_X + 2, 826), (ARMPIT_X + 4, 930 if sleeve == "short" else 1004)],):
            line(a, curve(pts, closed=False), LINE_MID)
            line(a, curve(mirror(pts), closed=False), LINE_MID)
        # fold at the shoulder
        line(a, curve([(SHOULDER_X + 30, 770), (SHOULDER_X + 48, 800)], closed=False), LINE_FINE)
        line(a, curve(mirror([(SHOULDER_X + 30, 770), (SHOULDER_X + 48, 800)]), closed=False), LINE_FINE)
    _neck_detail(a, neck)
    _torso_deco(b, deco, neck, sleeve, shape)


def _neck_detail(a, neck):
    if neck == "henley":
        line(a, f"M{CX},{742}L{CX},{820}", LINE_FINE)
        for y in (760, 790, 815):
            ink(a, circle_d(CX + 10, y, 5), width=2)
    elif neck == "cowl":
        for i, dy in enumerate((24, 52, 80)):
            line(a, curve([(CX - 100 + i * 14, 740 + dy * 0.6), (CX, 800 + dy), (CX + 100 - i * 14, 740 + dy * 0.6)],
                          closed=False), LINE_FINE, SHADE2 if i else INK)
    elif neck == "halter":
        line(a, curve([(CX - 56, 700), (CX, 690), (CX + 56, 700)], closed=False), LINE_MID)
    elif neck == "sweetheart":
        for sgn in (1, -1):
            q = [(CX - 20, 800), (CX - 60, 900)]
            line(a, poly(q if sgn == 1 else mirror(q), closed=False), LINE_FINE, SHADE2)
    elif neck == "turtle":
        for x in (-30, -10, 10, 30):
            line(a, f"M{CX + x:.1f},640L{CX + x * 1.1:.1f},700", LINE_FINE, SHADE2)
        line(a, curve([(CX - 56, 700), (CX, 712), (CX + 56, 700)], closed=False), LINE_MID)
    elif neck == "mandarin":
        line(a, curve([(CX - 60, 706), (CX, 716), (CX + 60, 706)], closed=False), LINE_MID)
    elif neck == "collar":
        for sgn in (1, -1):
            pts = [sharp((CX, 770)), sharp((CX - 58, 690)), (CX - 70, 712), sharp((CX - 92, 770)), (CX - 40, 765)]
            ink(a, curve(pts if sgn == 1 else mirror(pts), tension=0.5), width=LINE_MID)
    elif neck == "hood":
        for sgn in (1, -1):
            pts = [(CX - 60, 702), (CX - 110, 712), (CX - 150, 740), (CX - 90, 780), sharp((CX - 2, 790)),
                   (CX - 40, 744)]
            ink(a, curve(pts if sgn == 1 else mirror(pts)), width=LINE_MID)


def _restroke(svg, shape):
    svg.path(shape, fill="none", stroke=INK, stroke_width=LINE)


def _torso_deco(b, deco, neck, sleeve, shape):
    if deco == "ringer":
        b.path(curve([(CX - 64, 700), (CX - 58, 718), (CX - 40, 736), (CX, 742), (CX + 40, 736), (CX + 58, 718),
                      (CX + 64, 700), (CX + 44, 698), (CX + 38, 716), (CX, 722), (CX - 38, 716), (CX - 44, 698)]),
               fill=WHITE, stroke=INK, stroke_width=LINE_MID)
        for sgn in (1, -1):
            pts = [sharp((ARM_BOTTOM_X - 6, 912)), sharp((ARMPIT_X + 2, 924)), sharp((ARMPIT_X + 2, 898)),
                   sharp((ARM_BOTTOM_X - 3, 888))]
            ink(b, poly(pts if sgn == 1 else mirror(pts)), width=LINE_MID)
    elif deco == "stripes":
        with b.clipped(shape):
            _stripes_h(b, 770, 1010, 52, 24)
        _restroke(b, shape)
    elif deco == "pocket":
        ink(b, poly([(580, 860), (650, 860), (650, 920), (615, 932), (580, 920)]), width=LINE_MID)
        line(b, "M580,875L650,875", LINE_FINE)
    elif deco == "band":
        with b.clipped(shape):
            b.rect(150, 850, 700, 60, fill=WHITE)
            fill(b, poly([(150, 895), (850, 895), (850, 910), (150, 910)]), SHADE)
        line(b, "M300,850L700,850", LINE_MID)
        line(b, "M300,910L700,910", LINE_MID)
    elif deco == "ribs":
        ink(b, curve([(CX - 58, 628), (CX - 59, 690), (CX, 712), (CX + 59, 690), (CX + 58, 628), (CX, 640)]),
            width=LINE_MID)
        for x in (-36, -12, 12, 36):
            line(b, f"M{CX + x:.1f},645L{CX + x:.1f},700", LINE_FINE, SHADE2)
    elif deco == "placket":
        ink(b, poly([(CX - 14, 770), (CX + 14, 770), (CX + 14, 1010), (CX - 14, 1010)]), width=LINE_FINE)
        for y in (800, 860, 920, 980):
            ink(b, circle_d(CX, y, 7), width=2.5)
    elif deco == "sailor":
        for sgn in (1, -1):
            pts = [sharp((CX - 150, 722)), sharp((CX - 150, 800)), sharp((CX - 30, 840)), sharp((CX, 860)),
                   (CX - 40, 790), sharp((CX - 100, 726))]
            ink(b, poly(pts if sgn == 1 else mirror(pts)), width=LINE_MID)
            line(b, poly([(CX - 140, 735), (CX - 140, 792), (CX - 36, 828)] if sgn == 1 else
                         mirror([(CX - 140, 735), (CX - 140, 792), (CX - 36, 828)]), closed=False), LINE_FINE)
        _bow(b, CX, 862, 1.0)
    elif deco == "hoodie":
        ink(b, curve([(400, 1010), (410, 920), (CX, 905), (590, 920), (600, 1010)], tension=0.6), width=LINE_MID)
        for sgn in (-1, 1):
            line(b, f"M{CX + sgn * 22:.1f},790L{CX + sgn * 26:.1f},880", LINE_MID)
            ink(b, circle_d(CX + sgn * 26, 886, 7), width=2.5)
    elif deco == "frill":
        pts = []
        for i in range(15):
            x = 230 + i * 540 / 14
            pts += [(x, 800 + 6 * math.sin(i)), (x + 18, 842)]
        pts = [sharp(p) if i % 2 else p for i, p in enumerate(pts)]
        ink(b, curve([(230, 786)] + pts + [(770, 786), (CX, 800)], tension=0.6), width=LINE_MID)
    elif deco == "heart":
        ink(b, heart_d(CX, 905, 90), width=LINE_MID)
        fill(b, ellipse_d(CX - 22, 880, 10, 6, rot=-30), SHADE)
    elif deco == "frogs":
        line(b, curve([(CX - 8, 668), (CX - 6, 720), (CX + 60, 740), (CX + 110, 760)], closed=False), LINE_MID)
        for y in (760, 830, 900):
            ink(b, capsule_d((CX - 26, y), (CX + 26, y), 7), width=2.5)
            ink(b, circle_d(CX - 30, y, 8), width=2.5)
            ink(b, circle_d(CX + 30, y, 8), width=2.5)
    elif deco == "obi":
        ink(b, poly([(300, 900), (700, 900), (700, 980), (300, 980)]), width=LINE_MID)
        ink(b, poly([(300, 930), (700, 930), (700, 948), (300, 948)]), width=LINE_FINE)
        for sgn in (1, -1):
            pts = [sharp((CX, 820)), (CX - 40, 760), sharp((CX - 62, 700)), sharp((CX - 40, 700)), (CX - 20, 760),
                   sharp((CX + 20, 830))]
            ink(b, poly(pts if sgn == 1 else mirror(pts)), width=LINE_FINE)
    elif deco == "star":
        ink(b, star_d(CX, 880, 62, 28), width=LINE_MID)
        ink(b, star_d(CX, 880, 28, 13), width=LINE_FINE)
    elif deco == "diamonds":
        with b.clipped(shape):
            for row in range(4):
                for col in range(-1, 6):
                    x, y = 180 + col * 140 + (70 if row % 2 else 0), 840 + row * 70
                    b.path(poly([(x, y - 34), (x + 34, y), (x, y + 34), (x - 34, y)]), fill=WHITE,
                           stroke=INK, stroke_width=LINE_FINE)
        _restroke(b, shape)
    elif deco == "dots":
        with b.clipped(shape):
            for row in range(6):
                for col in range(10):
                    b.path(circle_d(200 + col * 66 + (33 if row % 2 else 0), 800 + row * 46, 10), fill=WHITE,
                           stroke=INK, stroke_width=2.5)
        _restroke(b, shape)
    elif deco == "overalls":
        bib = [sharp((CX - 96, 1010)), sharp((CX - 96, 860)), sharp((CX + 96, 860)), sharp((CX + 96, 1010))]
        ink(b, poly(bib), width=LINE_MID)
        ink(b, poly([(CX - 50, 890), (CX + 50, 890), (CX + 50, 940), (CX - 50, 940)]), width=LINE_FINE)
        for sgn in (1, -1):
            strap = [(CX - 96, 860), (CX - 150, 745), (CX - 120, 738), (CX - 68, 860)]
            ink(b, poly(strap if sgn == 1 else mirror(strap)), width=LINE_MID)
            ink(b, circle_d(CX - sgn * 80, 874, 9), width=2.5)
    elif deco == "polo":
        for sgn in (1, -1):
            pts = [sharp((CX, 770)), sharp((CX - 58, 690)), (CX - 70, 712), sharp((CX - 92, 770)), (CX - 40, 765)]
            ink(b, curve(pts if sgn == 1 else mirror(pts), tension=0.5), width=LINE_MID)
        ink(b, poly([(CX - 12, 770), (CX + 12, 770), (CX + 12, 850), (CX - 12, 850)]), width=LINE_FINE)
        for y in (790, 825):
            ink(b, circle_d(CX, y, 6), width=2)
    elif deco == "raglan":
        for d in _sleeve_paths("long"):
            with b.clipped(shape):
                ink(b, d, width=LINE_MID)
        _restroke(b, shape)
    elif deco == "lacing":
        for i, y in enumerate(range(840, 1000, 34)):
            line(b, f"M{CX - 22:.1f},{y:.1f}L{CX + 22:.1f},{y + 28:.1f}", 5, INK)
            line(b, f"M{CX - 22:.1f},{y:.1f}L{CX + 22:.1f},{y + 28:.1f}", 2.5, WHITE)
            line(b, f"M{CX + 22:.1f},{y:.1f}L{CX - 22:.1f},{y + 28:.1f}", 5, INK)
            line(b, f"M{CX + 22:.1f},{y:.1f}L{CX - 22:.1f},{y + 28:.1f}", 2.5, WHITE)
        _bow(b, CX, 832, 0.6)
    elif deco == "chevron":
        with b.clipped(shape):
            for y in (860, 930):
                pts = [(x, y + (24 if (x // 60) % 2 else 0)) for x in range(150, 871, 60)]
                b.path(poly(pts + [(p[0], p[1] + 26) for p in reversed(pts)]), fill=WHITE, stroke=INK,
                       stroke_width=LINE_FINE)
        _restroke(b, shape)
    elif deco == "sash":
        with b.clipped(shape):
            ink(b, poly([(300, 760), (380, 760), (720, 1010), (640, 1010)]), width=LINE_MID)
        _restroke(b, shape)
    elif deco == "vstripes":
        with b.clipped(shape):
            for x in range(180, 830, 56):
                b.rect(x, 690, 18, 330, fill=WHITE, stroke=INK, stroke_width=2)
        _restroke(b, shape)
    elif deco == "emblem":
        ink(b, circle_d(CX, 900, 54), width=LINE_MID)
        ink(b, circle_d(CX, 900, 38), width=LINE_FINE)
        ink(b, star_d(CX, 900, 24, 10), width=2.5)
    elif deco == "zigzag":
        with b.clipped(shape):
            pts = [(x, 880 + (30 if (x // 40) % 2 else 0)) for x in range(140, 881, 40)]
            b.path(poly(pts + [(p[0], p[1] + 40) for p in reversed(pts)]), fill=WHITE, stroke=INK,
                   stroke_width=LINE_FINE)
            for x in range(180, 840, 80):
                b.path(star_d(x, 820, 16, 7), fill=WHITE, stroke=INK, stroke_width=2)
        _restroke(b, shape)
    elif deco == "suspenders":
        for sgn in (1, -1):
            st = [(CX - 120, 1010), (CX - 128, 740), (CX - 100, 734), (CX - 92, 1010)]
            ink(b, poly(st if sgn == 1 else mirror(st)), width=LINE_MID)
            ink(b, poly([(CX - sgn * 124, 960), (CX - sgn * 96, 960), (CX - sgn * 96, 985), (CX - sgn * 124, 985)]),
                width=2.5)
        _bow(b, CX, 776, 0.55)
    elif deco == "scallop":
        pts = []
        for i in range(9):
            t = i / 8.0
            ang = math.pi * (1 - t)
            pts.append((CX + 100 * math.cos(ang), 714 + 78 * math.sin(ang) - 0))
        for i in range(len(pts) - 1):
            p, q = pts[i], pts[i + 1]
            ink(b, circle_d((p[0] + q[0]) / 2, (p[1] + q[1]) / 2 + 10, 14), width=2.5)
    elif deco == "bands":
        ink(b, poly([(250, 790), (750, 790), (752, 828), (248, 828)]), width=LINE_MID)
        for sgn in (1, -1):
            pts = [(ARM_BOTTOM_X - 6, 950), (ARMPIT_X + 2, 955), (ARMPIT_X + 2, 985), (ARM_BOTTOM_X - 6, 980)]
            ink(b, poly(pts if sgn == 1 else mirror(pts)), width=LINE_FINE)
    elif deco == "embroidery":
        ink(b, poly([(CX - 80, 790), (CX + 80, 790), (CX + 80, 812), (CX - 80, 812)]), width=LINE_FINE)
        for x in range(-60, 61, 30):
            ink(b, star_d(CX + x, 840, 12, 5, n=4, rot=-90), width=2)
        for sgn in (1, -1):
            pts = [(ARM_BOTTOM_X - 6, 888), (ARMPIT_X + 2, 900), (ARMPIT_X + 2, 924), (ARM_BOTTOM_X - 6, 912)]
            ink(b, poly(pts if sgn == 1 else mirror(pts)), width=LINE_FINE)
    elif deco == "bodice":
        panel = [sharp((CX - 70, 784)), (CX - 50, 880), sharp((CX - 64, 1010)), sharp((CX + 64, 1010)), (CX + 50, 880),
                 sharp((CX + 70, 784)), (CX, 800)]
        ink(b, curve(panel, tension=0.8), width=LINE_MID)
        for sgn in (1, -1):
            line(b, curve([(CX - sgn * 30, 800), (CX - sgn * 22, 900), (CX - sgn * 30, 1008)], closed=False), 2.5, SHADE2)
        _bow(b, CX, 800, 0.55)
    elif deco == "vest":
        for sgn in (1, -1):
            pts = [sharp((CX - 2, 860)), (CX - 40, 790), sharp((CX - 66, 735)), (CX - 130, 745),
                   sharp((ARMPIT_X + 30, 790)), (ARMPIT_X + 6, 860), sharp((ARMPIT_X + 6, 1010)), sharp((CX - 2, 1010))]
            ink(b, curve(pts if sgn == 1 else mirror(pts), tension=0.7), width=LINE_MID)
        for y in (900, 950):
            ink(b, circle_d(CX + 16, y, 7), width=2.5)
    elif deco == "sport":
        with b.clipped(shape):
            for sgn in (1, -1):
                pts = [(ARMPIT_X - 10, 880), (ARMPIT_X + 40, 880), (ARMPIT_X + 40, 1010), (ARMPIT_X - 10, 1010)]
                b.path(poly(pts if sgn == 1 else mirror(pts)), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
            b.path(poly([(CX - 60, 760), (CX + 60, 760), (CX + 60, 778), (CX - 60, 778)]), fill=WHITE)
        _restroke(b, shape)
        b.path(f"M{CX - 60},790L{CX + 60},790", fill=None, stroke=INK, stroke_width=2)


def _bow(svg, x, y, sc):
    for sgn in (1, -1):
        wing = [(x, y), (x - sgn * 40 * sc, y - 24 * sc), (x - sgn * 46 * sc, y + 22 * sc)]
        ink(svg, curve(wing, tension=0.6), width=LINE_FINE)
        tail = [(x - sgn * 6 * sc, y + 6 * sc), (x - sgn * 24 * sc, y + 52 * sc), (x - sgn * 10 * sc, y + 56 * sc),
                (x + sgn * 2 * sc, y + 10 * sc)]
        ink(svg, poly(tail), width=LINE_FINE)
    ink(svg, ellipse_d(x, y, 10 * sc, 12 * sc), width=LINE_FINE)


# -- coat -------------------------------------------------------------------------------------
# (body, collar, trim drawn by Coat2); variant k is row k - 1 (frame 1 is no coat).
COATS = [
    ("blazer", "notch", "lapels"), ("jacket", "stand", "zip"), ("cardigan", "none", "ribbing"),
    ("hoodie", "hood", "hoodlining"), ("trench", "big", "belt"), ("vest", "none", "piping"),
    ("cape", "clasp", "lining"), ("bolero", "none", "edging"), ("kimono", "wrap", "pattern"),
    ("puffer", "stand", "quilt"), ("biker", "notch", "asymzip"), ("labcoat", "notch", "pockets"),
    ("varsity", "stand", "sleeves"), ("military", "stand", "epaulettes"), ("tux", "shawl", "satin"),
    ("fur", "fur", "furcollar"), ("denim", "big", "seams"), ("track", "stand", "stripes"),
    ("robe", "wrap", "sash"), ("poncho", "none", "fringe"), ("jacket", "big", "elbowless"),
    ("cloak", "hood", "clasp"), ("blazer", "peak", "crest"), ("raincoat", "hood", "toggles"),
    ("vest", "shawl", "pinstripe"), ("bolero", "stand", "lace"), ("cardigan", "shawl", "hearts"),
    ("parka", "fur", "fur_hood"),
]


# silhouette of each coat body: widening over the shoulders, depth of the front opening's V,
# x of the opening at the bottom edge, bottom edge
COAT_CUT = {
    "blazer": (8, 880, 428, BOTTOM), "jacket": (10, 830, 440, BOTTOM), "cardigan": (4, 910, 452, BOTTOM),
    "hoodie": (12, 790, 444, BOTTOM), "trench": (16, 860, 420, BOTTOM), "bolero": (6, 820, 400, 900),
    "kimono": (12, 900, 510, BOTTOM), "puffer": (24, 800, 446, BOTTOM), "biker": (12, 850, 470, BOTTOM),
    "labcoat": (10, 890, 434, BOTTOM), "varsity": (14, 810, 448, BOTTOM), "military": (12, 760, 472, BOTTOM),
    "tux": (8, 920, 436, BOTTOM), "fur": (20, 840, 430, BOTTOM), "denim": (12, 820, 442, BOTTOM),
    "track": (10, 790, 456, BOTTOM), "robe": (14, 930, 520, BOTTOM), "raincoat": (16, 800, 438, BOTTOM),
    "parka": (22, 800, 440, BOTTOM),
}


def coat_half(body):
    """Left panel of an open coat, as a closed outline."""
    if body in ("cape", "poncho", "cloak"):
        drop = {"cape": 150, "poncho": 110, "cloak": 200}[body]
        flare = {"cape": 44, "poncho": 70, "cloak": 30}[body]
        return [sharp((CX - 58, 690)), (CX - 150, 716), (SHOULDER_X - 10, SHOULDER_Y + 6), (ARM_BOTTOM_X - 30, 880),
                sharp((ARM_BOTTOM_X - flare, BOTTOM)), sharp((CX - drop, BOTTOM)), (CX - drop + 20, 880), (CX - 60, 760)]
    if body == "vest":
        return [sharp((CX - 58, 700)), (CX - 110, 722), sharp((ARMPIT_X + 40, 750)), (ARMPIT_X + 6, 820),
                sharp((ARMPIT_X - 2, BOTTOM)), sharp((CX - 60, BOTTOM)), sharp((CX - 8, 900))]
    widen, v_y, inner_bottom, bottom = COAT_CUT[body]
    sx = SHOULDER_X - widen
    return [sharp((CX - 60, 690)), (CX - 140, 714), (sx + 8, SHOULDER_Y - 6), (sx - 24, 806),
            (ARM_BOTTOM_X - widen - 6, 900), sharp((ARM_BOTTOM_X - widen - 8, bottom)),
            sharp((inner_bottom, bottom)), (inner_bottom + 6, v_y + 40), sharp((CX - 30, v_y)), (CX - 50, 760)]


def _coat_details(a, body):
    """Seams and pockets of the garment itself (part 1)."""
    both = lambda pts, w=LINE_FINE, c=INK: [line(a, poly(q, closed=False), w, c) for q in (pts, mirror(pts))]
    if body == "blazer":
        both([(350, 930), (420, 926)])
        line(a, "M590,830L650,826", LINE_FINE)
    elif body == "jacket":
        both([(270, 800), (330, 790), (420, 800)], LINE_FINE, SHADE2)
    elif body == "cardigan":
        both([(330, 850), (340, 960)], LINE_FINE, SHADE2)
    elif body == "hoodie":
        both([(360, 900), (420, 890), (430, 1006)])
    elif body == "trench":
        a.path(poly([(CX - 150, 720), (CX - 80, 740), (CX - 60, 820), (CX - 150, 800)]), fill=WHITE, stroke=INK,
               stroke_width=LINE_FINE)
    elif body == "bolero":
        both([(300, 860), (330, 880)], LINE_FINE, SHADE2)
    elif body == "kimono":
        both([(240, 960), (310, 940), (300, 1006)])
    elif body == "biker":
        both([(260, 960), (400, 960)])
    elif body == "labcoat":
        a.path(poly([(590, 830), (650, 830), (650, 880), (590, 880)]), fill=WHITE, stroke=INK, stroke_width=LINE_FINE)
    elif body == "varsity":
        both([(240, 975), (300, 975)], 8, SHADE2)
    elif body == "military":
        both([(290, 940), (460, 940)], LINE_MID)
    elif body == "tux":
        a.path(poly([(610, 840), (660, 836), (662, 850), (612, 854)]), fill=SHADE2, stroke=INK, stroke_width=2)
    elif body == "fur":
        for x, y in ((270, 860), (300, 950), (700, 870), (720, 960), (380, 980), (620, 980)):
            line(a, f"M{x},{y}q8,-10 16,0q8,-10 16,0", LINE_FINE, SHADE2)
    elif body == "denim":
        both([(330, 790), (340, 1006)], LINE_FINE, SHADE2)
        both([(350, 800), (420, 800), (420, 850), (350, 850)], LINE_FINE)
    elif body == "track":
        both([(CX - 100, 712), (SHOULDER_X + 10, 840)], LINE_FINE, SHADE2)
    elif body == "robe":
        both([(300, 880), (320, 1000)], LINE_FINE, SHADE2)
        both([(380, 900), (400, 1000)], LINE_FINE, SHADE2)
    elif body == "raincoat":
        for y in (840, 900, 960):
            a.path(circle_d(CX - 82, y, 7), fill=SHADE2, stroke=INK, stroke_width=2)
    elif body == "parka":
        both([(350, 860), (420, 850)], LINE_MID)
        both([(340, 930), (420, 930), (420, 990), (340, 990)], LINE_FINE)
    elif body == "vest":
        both([(360, 900), (420, 896)])
    elif body == "cape":
        both([(330, 800), (300, 1000)], LINE_FINE, SHADE2)
    elif body == "poncho":
        both([(260, 900), (420, 900)], LINE_FINE, SHADE2)
    elif body == "cloak":
        both([(360, 760), (320, 1000)], LINE_FINE, SHADE2)


def coat(k, s):
    if k == 1:
        return
    a, b = s["Coat1"], s["Coat2"]
    body, collar, trim = COATS[k - 2]
    halves = [coat_half(body), mirror(coat_half(body))]
    shapes = [curve(h, tension=0.85) for h in halves]
    if body in ("cape", "poncho", "cloak"):
        # one piece over both shoulders, open below the clasp
        shapes = [curve(halves[0], tension=0.85), curve(halves[1], tension=0.85)]
    for shp in shapes:
        a.path(shp, fill=WHITE)
        with a.clipped(shp):
            fill(a, ellipse_d(880, 940, 230, 320), SHADE)
            fill(a, ellipse_d(120, 1040, 200, 120), SHADE)
            if body == "puffer" or trim == "quilt":
                for y in range(780, 1010, 48):
                    line(a, f"M150,{y}Q500,{y + 18} 850,{y}", LINE_MID, INK)
        a.path(shp, fill="none", stroke=INK, stroke_width=LINE)
    if body not in ("cape", "poncho", "cloak", "vest"):
        for sgn in (1, -1):
            seam = [(ARMPIT_X - 2, 826), (ARMPIT_X + 2, 930), (ARMPIT_X + 2, 1004)]
            if body == "bolero":
                seam = [(ARMPIT_X - 2, 826), (ARMPIT_X, 896)]
            line(a, curve(seam if sgn == 1 else mirror(seam), closed=False), LINE_MID)
    _coat_details(a, body)
    _collar(a, b, collar, body)
    _coat_trim(b, trim, body, shapes)


def _collar(a, b, collar, body):
    tgt = a
    if collar == "notch" or collar == "peak":
        for sgn in (1, -1):
            if collar == "notch":
                pts = [sharp((CX - 60, 690)), sharp((CX - 96, 740)), sharp((CX - 86, 760)), sharp((CX - 104, 772)),
                       sharp((CX - 30, 878)), (CX - 46, 790)]
            else:
                pts = [sharp((CX - 60, 690)), sharp((CX - 96, 740)), sharp((CX - 78, 752)), sharp((CX - 124, 752)),
                       sharp((CX - 30, 878)), (CX - 46, 790)]
            ink(tgt, poly(pts if sgn == 1 else mirror(pts)), width=LINE_MID)
            fill(tgt, poly([(CX - 96, 762), (CX - 40, 860), (CX - 36, 850), (CX - 88, 764)] if sgn == 1 else
                           mirror([(CX - 96, 762), (CX - 40, 860), (CX - 36, 850), (CX - 88, 764)])), SHADE)
    elif collar == "shawl":
        for sgn in (1, -1):
            pts = [(CX - 60, 690), (CX - 100, 730), (CX - 96, 800), sharp((CX - 30, 896)), (CX - 50, 790)]
            ink(tgt, curve(pts if sgn == 1 else mirror(pts)), width=LINE_MID)
    elif collar == "stand":
        ink(tgt, curve([(CX - 64, 690), (CX - 70, 650), (CX, 662), (CX + 70, 650), (CX + 64, 690), (CX, 706)],
                       tension=0.8), width=LINE_MID)
    elif collar == "big":
        for sgn in (1, -1):
            pts = [sharp((CX - 56, 672)), (CX - 120, 700), sharp((CX - 170, 736)), sharp((CX - 60, 820)),
                   (CX - 40, 740)]
            ink(tgt, curve(pts if sgn == 1 else mirror(pts), tension=0.6), width=LINE_MID)
    elif collar == "wrap":
        for sgn in (1, -1):
            pts = [sharp((CX - 58, 680)), sharp((CX - 86, 690)), sharp((CX + 40, 930)), sharp((CX + 64, 924))]
            ink(tgt, poly(pts if sgn == 1 else mirror(pts)), width=LINE_MID)
    elif collar in ("hood", "fur"):
        pass  # drawn by the trim in part 2
    elif collar == "clasp":
        ink(tgt, curve([(CX - 66, 692), (CX - 72, 662), (CX, 676), (CX + 72, 662), (CX + 66, 692), (CX, 704)]),
            width=LINE_MID)


def _coat_trim(b, trim, body, shapes):
    if trim == "lapels":
        for sgn in (1, -1):
            pts = [sharp((CX - 60, 690)), sharp((CX - 96, 740)), sharp((CX - 86, 760)), sharp((CX - 104, 772)),
                   sharp((CX - 30, 878)), (CX - 46, 790)]
            ink(b, poly(pts if sgn == 1 else mirror(pts)), width=LINE_MID)
        ink(b, poly([(340, 890), (400, 890), (400, 900), (340, 900)]), width=LINE_FINE)
        ink(b, poly([(600, 890), (660, 890), (660, 900), (600, 900)]), width=LINE_FINE)
    elif trim == "zip":
        for sgn in (1, -1):
            x = CX - 66 if sgn == 1 else CX + 66
            ink(b, poly([(x - 7, 700), (x + 7, 700), (x + 7, 1010), (x - 7, 1010)]), width=2.5)
            for y in range(712, 1000, 16):
                line(b, f"M{x - 5},{y}L{x + 5},{y}", 2, SHADE2)
        ink(b, poly([(CX - 62, 742), (CX - 50, 742), (CX - 50, 780), (CX - 62, 780)]), width=2.5)
    elif trim in ("ribbing", "edging", "piping", "lace", "hearts"):
        for half in (coat_half(body), mirror(coat_half(body))):
            # a band along the front opening
            front = [p for p in half[-4:]] + [half[0]]
            b.path(curve(front, closed=False, tension=0.85), fill="none", stroke=INK, stroke_width=22)
            b.path(curve(front, closed=False, tension=0.85), fill="none", stroke=WHITE, stroke_width=13)
        if trim == "ribbing":
            for sgn in (1, -1):
                for y in range(880, 1000, 40):
                    ink(b, circle_d(CX - sgn * 74, y, 8), width=2.5)
        elif trim == "lace":
            for i in range(12):
                ink(b, circle_d(270 + i * 40, 904, 10), width=2)
        elif trim == "hearts":
            # knitted-in hearts, shaded so the pattern reads at a glance next to a plain cardigan
            for x, y in ((360, 860), (640, 860), (390, 960), (610, 960), (290, 800), (710, 800), (280, 920),
                         (720, 920)):
                ink(b, heart_d(x, y, 46), fill=SHADE2, width=LINE_FINE)
    elif trim == "hoodlining":
        ink(b, curve([(CX - 64, 694), (CX - 170, 700), (CX - 200, 740), (CX - 150, 790), (CX - 60, 780),
                      (CX, 770), (CX + 60, 780), (CX + 150, 790), (CX + 200, 740), (CX + 170, 700), (CX + 64, 694),
                      (CX, 712)], tension=0.8), width=LINE_MID)
        fill(b, curve([(CX - 150, 740), (CX, 752), (CX + 150, 740), (CX, 768)]), SHADE)
        for sgn in (-1, 1):
            line(b, f"M{CX + sgn * 40},{770}L{CX + sgn * 46},{870}", LINE_MID)
    elif trim == "belt":
        for sgn in (1, -1):
            ink(b, poly([(ARM_BOTTOM_X - 20, 950), (CX - 70, 950), (CX - 70, 984), (ARM_BOTTOM_X - 20, 984)] if sgn == 1
                        else mirror([(ARM_BOTTOM_X - 20, 950), (CX - 70, 950), (CX - 70, 984), (ARM_BOTTOM_X - 20, 984)])),
                width=LINE_FINE)
        for x, y in ((380, 800), (620, 800), (380, 870), (620, 870)):
            ink(b, circle_d(x, y, 10), width=2.5)
    elif trim == "lining":
        ink(b, curve([(CX - 66, 692), (CX - 72, 662), (CX, 676), (CX + 72, 662), (CX + 66, 692), (CX, 704)]),
            width=LINE_MID)
        for sgn in (1, -1):
            pts = [(CX - 60, 760), (CX - 130, 880), sharp((CX - 150, 1010)), sharp((CX - 118, 1010)), (CX - 104, 880)]
            ink(b, curve(pts if sgn == 1 else mirror(pts)), width=LINE_FINE)
    elif trim == "pattern":
        for x, y in ((300, 820), (360, 930), (280, 990), (700, 820), (640, 930), (720, 990), (330, 770), (670, 770)):
            ink(b, _flower(x, y, 20), width=2.5)
            ink(b, circle_d(x, y, 6), width=2)
    elif trim == "quilt":
        ink(b, curve([(CX - 64, 690), (CX - 70, 650), (CX, 662), (CX + 70, 650), (CX + 64, 690), (CX, 706)],
                     tension=0.8), width=LINE_MID)
        for sgn in (-1, 1):
            ink(b, poly([(CX + sgn * 60 - 6, 700), (CX + sgn * 60 + 6, 700), (CX + sgn * 66 + 6, 1010),
                         (CX + sgn * 66 - 6, 1010)]), width=2.5)
    elif trim == "asymzip":
        line(b, "M440,700L600,1010", 9, INK)
        line(b, "M440,700L600,1010", 4, WHITE)
        ink(b, poly([(300, 840), (370, 820), (372, 832), (302, 852)]), width=2.5)
        ink(b, poly([(630, 870), (700, 850), (702, 862), (632, 882)]), width=2.5)
    elif trim == "pockets":
        for sgn in (1, -1):
            p = [(360, 900), (430, 900), (430, 980), (360, 980)]
            ink(b, poly(p if sgn == 1 else mirror(p)), width=LINE_FINE)
        ink(b, capsule_d((372, 840), (372, 880), 5), width=2)
        ink(b, capsule_d((388, 846), (388, 884), 5), width=2)
    elif trim == "sleeves":
        for d in _sleeve_paths("long"):
            ink(b, d, width=LINE_MID)
        for sgn in (1, -1):
            p = [(ARM_BOTTOM_X - 14, 960), (ARMPIT_X + 4, 960), (ARMPIT_X + 4, 978), (ARM_BOTTOM_X - 14, 978)]
            fill(b, poly(p if sgn == 1 else mirror(p)), SHADE2)
        ink(b, poly([(360, 820), (408, 820), (420, 870), (372, 870)]), width=LINE_FINE)
    elif trim == "epaulettes":
        for sgn in (1, -1):
            p = [(SHOULDER_X - 10, 770), (SHOULDER_X + 70, 742), (SHOULDER_X + 78, 760), (SHOULDER_X - 4, 790)]
            ink(b, poly(p if sgn == 1 else mirror(p)), width=LINE_FINE)
            for y in (800, 860, 920, 980):
                ink(b, circle_d(CX - sgn * 100, y, 9), width=2.5)
    elif trim == "satin":
        for sgn in (1, -1):
            pts = [(CX - 60, 690), (CX - 100, 730), (CX - 96, 800), sharp((CX - 30, 896)), (CX - 50, 790)]
            ink(b, curve(pts if sgn == 1 else mirror(pts)), width=LINE_MID)
        _bow(b, CX, 720, 0.7)
    elif trim in ("furcollar", "fur_hood"):
        pts = []
        for i in range(29):
            t = math.pi * (1.05 + 0.9 * i / 28)
            r = 150 + (12 if i % 2 else 0)
            pts.append((CX + r * math.cos(t) * 1.15, 720 + r * math.sin(t) * -0.3 + 10))
        back = [(CX + 120, 780), (CX + 40, 760), (CX, 800), (CX - 40, 760), (CX - 120, 780)]
        ink(b, curve(pts + back, tension=0.8), width=LINE_MID)
        if trim == "fur_hood":
            for sgn in (1, -1):
                line(b, f"M{CX + sgn * 52},790L{CX + sgn * 58},880", LINE_MID)
    elif trim == "seams":
        for sgn in (1, -1):
            p = [(350, 800), (420, 800), (420, 850), (385, 860), (350, 850)]
            ink(b, poly(p if sgn == 1 else mirror(p)), width=LINE_FINE)
            line(b, poly([(340, 880), (430, 880)] if sgn == 1 else mirror([(340, 880), (430, 880)]), closed=False),
                 LINE_FINE)
    elif trim == "stripes":
        for sgn in (1, -1):
            for dx in (0, 18):
                p = [(SHOULDER_X - 12 + dx, 770), (ARM_BOTTOM_X - 14 + dx, 1010)]
                line(b, poly(p if sgn == 1 else mirror(p), closed=False), 10, INK)
                line(b, poly(p if sgn == 1 else mirror(p), closed=False), 5, WHITE)
    elif trim == "sash":
        ink(b, poly([(280, 930), (720, 930), (720, 990), (280, 990)]), width=LINE_MID)
        ink(b, curve([(CX + 40, 950), (CX + 100, 1010), (CX + 70, 1010), (CX + 30, 960)]), width=LINE_FINE)
    elif trim == "fringe":
        for half in (coat_half(body), mirror(coat_half(body))):
            pass
        for i in range(30):
            x = 220 + i * 20 if i < 15 else 780 - (i - 15) * 20
            if 350 < x < 650:
                continue
            ink(b, poly([(x - 4, 970), (x + 4, 970), (x + 4, 1010), (x - 4, 1010)]), width=1.5)
        line(b, "M210,968L350,968", LINE_MID)
        line(b, "M650,968L790,968", LINE_MID)
    elif trim == "elbowless":
        for sgn in (1, -1):
            p = [(300, 800), (330, 800), (330, 1010), (300, 1010)]
            with b.clipped(shapes[0 if sgn == 1 else 1]):
                ink(b, poly(p if sgn == 1 else mirror(p)), width=LINE_FINE)
        ink(b, curve([(CX - 56, 672), (CX - 120, 700), sharp((CX - 170, 736)), sharp((CX - 60, 820)), (CX - 40, 740)]),
            width=LINE_FINE)
    elif trim == "clasp":
        ink(b, curve([(CX - 64, 694), (CX - 200, 690), (CX - 240, 740), (CX - 180, 770), (CX, 770),
                      (CX + 180, 770), (CX + 240, 740), (CX + 200, 690), (CX + 64, 694), (CX, 712)], tension=0.8),
            width=LINE_MID)
        for sgn in (-1, 1):
            ink(b, circle_d(CX + sgn * 64, 780, 16), width=LINE_FINE)
        line(b, f"M{CX - 50},780L{CX + 50},780", LINE_FINE)
    elif trim == "crest":
        # a club blazer: the piped front edges set it apart from the plain blazer
        for half in (coat_half(body), mirror(coat_half(body))):
            edge = half[-5:-1]
            for w, c in ((16, INK), (8, SHADE2)):
                b.path(curve(edge, closed=False, tension=0.85), fill="none", stroke=c, stroke_width=w)
        ink(b, curve([sharp((612, 822)), sharp((688, 822)), (688, 884), sharp((650, 914)), (612, 884)]), fill=SHADE2,
            width=LINE_FINE)
        ink(b, star_d(650, 862, 20, 9), width=2)
        for y in (900, 950):
            ink(b, circle_d(CX - 40, y, 9), width=2.5)
    elif trim == "toggles":
        ink(b, curve([(CX - 64, 694), (CX - 170, 700), (CX - 200, 740), (CX - 150, 790), (CX - 60, 780),
                      (CX, 770), (CX + 60, 780), (CX + 150, 790), (CX + 200, 740), (CX + 170, 700), (CX + 64, 694),
                      (CX, 712)], tension=0.8), width=LINE_MID)
        for y in (830, 900, 970):
            ink(b, capsule_d((CX - 90, y), (CX - 60, y), 8), width=2.5)
            ink(b, capsule_d((CX + 60, y), (CX + 90, y), 8), width=2.5)
    elif trim == "pinstripe":
        for shp in shapes:
            with b.clipped(shp):
                for x in range(150, 860, 34):
                    line(b, f"M{x},690L{x},1010", 3, SHADE2)
            b.path(shp, fill="none", stroke=INK, stroke_width=LINE)
        for sgn in (1, -1):
            pts = [(CX - 60, 690), (CX - 100, 730), (CX - 96, 800), sharp((CX - 30, 896)), (CX - 50, 790)]
            ink(b, curve(pts if sgn == 1 else mirror(pts)), width=LINE_MID)


def _flower(x, y, r):
    pts = []
    for i in range(10):
        ang = math.radians(i * 36 - 90)
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((x + rr * math.cos(ang), y + rr * math.sin(ang)))
    return curve(pts, tension=1.2)


# -- buttons and badges -----------------------------------------------------------------------
def buttons(k, s):
    if k == 1:
        return
    a, b = s["Buttons1"], s["Buttons2"]
    if k == 2:  # a row of round buttons with thread holes
        for y in (800, 860, 920, 980):
            ink(a, circle_d(CX, y, 15), width=LINE_FINE)
            ink(b, circle_d(CX, y, 8), width=2)
            fill(b, circle_d(CX - 3, y, 2), INK)
            fill(b, circle_d(CX + 3, y, 2), INK)
    elif k == 3:  # double-breasted
        for y in (820, 890, 960):
            for x in (CX - 45, CX + 45):
                ink(a, circle_d(x, y, 13), width=LINE_FINE)
                ink(b, circle_d(x, y, 6), width=2)
    elif k == 4:  # star badge on the chest
        ink(a, circle_d(630, 840, 40), width=LINE_MID)
        ink(b, star_d(630, 840, 30, 13), width=LINE_FINE)
    elif k == 5:  # heart pins
        for x, y, w in ((610, 820, 44), (660, 870, 30)):
            ink(a, heart_d(x, y, w), width=LINE_FINE)
            fill(b, ellipse_d(x - w * 0.2, y - w * 0.12, w * 0.12, w * 0.08, rot=-30), WHITE)
            b.path(heart_d(x, y, w * 0.55), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 6:  # name tag
        ink(a, poly([(560, 810), (690, 810), (690, 880), (560, 880)]), width=LINE_MID)
        ink(b, poly([(560, 810), (690, 810), (690, 834), (560, 834)]), width=LINE_FINE)
        for y in (852, 866):
            line(a, f"M578,{y}L{672 if y == 852 else 640},{y}", 3, SHADE2)
    elif k == 7:  # medal on a ribbon
        ink(b, poly([(600, 770), (650, 770), (640, 840), (610, 840)]), width=LINE_FINE)
        line(b, "M625,770L625,840", 3, SHADE2)
        ink(a, circle_d(625, 870, 34), width=LINE_MID)
        ink(a, star_d(625, 870, 20, 9), width=2.5)
    elif k == 8:  # toggles on loops
        for y in (790, 860, 930):
            ink(b, capsule_d((CX - 40, y), (CX + 40, y), 6), width=2.5)
            ink(a, capsule_d((CX - 18, y - 2), (CX + 18, y + 2), 10), width=LINE_FINE)
    elif k == 9:  # flower brooch with pearls
        ink(a, _flower(625, 845, 40), width=LINE_MID)
        ink(b, circle_d(625, 845, 13), width=LINE_FINE)
        for ang in range(0, 360, 60):
            t = math.radians(ang + 30)
            ink(b, circle_d(625 + 50 * math.cos(t), 845 + 50 * math.sin(t), 6), width=2)


# -- neckwear ---------------------------------------------------------------------------------
def neckwear(k, s):
    if k == 1:
        return
    a, b = s["Neckwear1"], s["Neckwear2"]
    if k == 2:  # necktie with stripes
        tie = [sharp((CX - 16, 722)), sharp((CX + 16, 722)), sharp((CX + 32, 960)), sharp((CX, 995)),
               sharp((CX - 32, 960))]
        knot = [sharp((CX - 24, 694)), sharp((CX + 24, 694)), sharp((CX + 16, 726)), sharp((CX - 16, 726))]
        ink(a, poly(tie), width=LINE_MID)
        with a.clipped(poly(tie)):
            fill(a, poly([(CX + 6, 720), (CX + 40, 720), (CX + 40, 1000), (CX + 6, 1000)]), SHADE)
        ink(a, poly(knot), width=LINE_MID)
        with b.clipped(poly(tie)):
            for y in range(740, 1000, 44):
                b.path(poly([(CX - 40, y), (CX + 40, y + 26), (CX + 40, y + 40), (CX - 40, y + 14)]), fill=WHITE,
                       stroke=INK, stroke_width=2)
    elif k == 3:  # bow tie
        for sgn in (1, -1):
            wing = [(CX, 712), sharp((CX - sgn * 60, 684)), (CX - sgn * 66, 712), sharp((CX - sgn * 60, 742))]
            ink(a, curve(wing, tension=0.5), width=LINE_MID)
            line(a, f"M{CX - sgn * 18},{706}L{CX - sgn * 46},{698}", 2.5, SHADE2)
        ink(b, ellipse_d(CX, 712, 14, 18), width=LINE_MID)
    elif k == 4:  # wrapped scarf with a hanging end
        wrap = [(CX - 76, 660), (CX, 676), (CX + 76, 660), (CX + 90, 700), (CX + 60, 742), (CX, 752), (CX - 60, 742),
                (CX - 90, 700)]
        end = [(CX + 20, 720), (CX + 80, 730), (CX + 92, 940), sharp((CX + 96, 980)), sharp((CX + 30, 980)), (CX + 34, 900)]
        ink(a, curve(end), width=LINE_MID)
        ink(a, curve(wrap), width=LINE_MID)
        line(a, curve([(CX - 70, 702), (CX, 716), (CX + 70, 702)], closed=False), LINE_FINE)
        with b.clipped(curve(end)):
            for y in (820, 870):
                b.rect(CX, y, 110, 22, fill=WHITE, stroke=INK, stroke_width=2)
        for x in range(36, 96, 14):
            line(b, f"M{CX + x},982L{CX + x},1004", 4, INK)
    elif k == 5:  # pearl necklace with a drop
        for i in range(15):
            t = math.pi * (0.08 + 0.84 * i / 14)
            x, y = CX - 96 * math.cos(t), 720 + 70 * math.sin(t)
            ink(a, circle_d(x, y, 9), width=2.5)
            fill(a, circle_d(x - 3, y - 3, 2.5), WHITE)
        ink(b, curve([(CX, 790), (CX + 16, 812), (CX, 838), (CX - 16, 812)]), width=LINE_FINE)
    elif k == 6:  # heart locket on a chain
        line(a, curve([(CX - 96, 712), (CX - 60, 780), (CX, 806), (CX + 60, 780), (CX + 96, 712)], closed=False), 3.5)
        ink(a, heart_d(CX, 830, 52), width=LINE_FINE)
        b.path(heart_d(CX, 830, 30), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 7:  # choker with a charm
        ink(a, curve([(CX - 54, 648), (CX, 662), (CX + 54, 648), (CX + 54, 672), (CX, 686), (CX - 54, 672)]),
            width=LINE_FINE)
        ink(b, star_d(CX, 706, 18, 8), width=2.5)
        ink(b, circle_d(CX, 684, 5), width=2)
    elif k == 8:  # bandana knotted at the front
        tri = [sharp((CX - 110, 712)), sharp((CX + 110, 712)), sharp((CX, 830))]
        ink(a, curve([(CX - 80, 690), (CX, 700), (CX + 80, 690), (CX + 100, 720), (CX, 736), (CX - 100, 720)]),
            width=LINE_MID)
        ink(a, poly(tri), width=LINE_MID)
        with b.clipped(poly(tri)):
            for x, y in ((CX - 60, 730), (CX - 20, 760), (CX + 30, 735), (CX + 65, 730), (CX, 800), (CX - 30, 730),
                         (CX + 20, 790)):
                b.path(circle_d(x, y, 7), fill=WHITE, stroke=INK, stroke_width=2)
    elif k == 9:  # ruff
        pts = []
        for i in range(24):
            t = 2 * math.pi * i / 24
            r = 110 if i % 2 == 0 else 88
            pts.append((CX + r * math.cos(t) * 1.2, 712 + r * math.sin(t) * 0.38))
        ink(a, curve(pts, tension=0.8), width=LINE_MID)
        ink(b, curve([(p[0] * 0.72 + CX * 0.28, p[1] * 0.72 + 712 * 0.28) for p in pts], tension=0.8), width=LINE_FINE)
    elif k == 10:  # collar with a bell
        ink(a, curve([(CX - 58, 652), (CX, 668), (CX + 58, 652), (CX + 58, 682), (CX, 698), (CX - 58, 682)]),
            width=LINE_MID)
        ink(b, circle_d(CX, 716, 22), width=LINE_MID)
        line(b, f"M{CX - 12},722L{CX + 12},722", 3)
        fill(b, circle_d(CX, 730, 4), INK)
        fill(b, circle_d(CX - 7, 708, 5), WHITE)
    elif k == 11:  # chain with a medallion
        for i in range(17):
            t = math.pi * (0.1 + 0.8 * i / 16)
            x, y = CX - 104 * math.cos(t), 714 + 110 * math.sin(t)
            ink(a, ellipse_d(x, y, 8, 5, rot=math.degrees(t) + (90 if i % 2 else 0)), width=2.5)
        ink(b, circle_d(CX, 850, 34), width=LINE_MID)
        ink(b, circle_d(CX, 850, 22), width=2.5)
    elif k == 12:  # cravat
        ink(a, curve([(CX - 40, 700), (CX + 40, 700), (CX + 56, 800), (CX + 20, 870), (CX - 20, 870), (CX - 56, 800)]),
            width=LINE_MID)
        for x in (-24, 0, 24):
            line(a, f"M{CX + x},716Q{CX + x * 1.6},790 {CX + x},860", 2.5, SHADE2)
        ink(b, curve([(CX - 30, 700), (CX + 30, 700), (CX + 26, 730), (CX - 26, 730)]), width=LINE_FINE)
        ink(b, circle_d(CX, 760, 10), width=2.5)
    elif k == 13:  # feather boa
        for i in range(22):
            t = math.pi * (0.0 + 1.0 * i / 21)
            x, y = CX - 150 * math.cos(t), 700 + 80 * math.sin(t)
            ink(a if i % 2 else b, circle_d(x, y, 28), width=LINE_FINE)
    elif k == 14:  # flower lei
        for i in range(13):
            t = math.pi * (0.05 + 0.9 * i / 12)
            x, y = CX - 110 * math.cos(t), 712 + 80 * math.sin(t)
            ink(a, _flower(x, y, 24), width=2.5)
            ink(b, circle_d(x, y, 7), width=2)
    elif k == 15:  # sailor ribbon knot
        _bow(a, CX, 740, 1.3)
        ink(b, poly([(CX - 12, 748), (CX + 12, 748), (CX + 22, 860), (CX, 846), (CX - 22, 860)]), width=LINE_FINE)
