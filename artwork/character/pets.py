"""Pets perched on the right shoulder. Pets2 is the fur (part 1), Pets3 the markings (part 2),
Pets1 the untinted ink on top: outlines, eyes, noses."""

import math

from fwart.style import (INK, LINE, LINE_FINE, LINE_MID, SHADE, SHADE2, WHITE, circle_d, curve, ellipse_d,
                         heart_d, line, poly, sharp)

from .anatomy import PET_BASE

PX, PY = PET_BASE[0] + 70, PET_BASE[1]   # where the pet's feet rest: on the shoulder, clear of the jaw
NOSE_PINK = "#f08c9c"
BEAK = "#f4b63f"
EYE_SHINE = "#ffffff"
PET_SCALE = 1.75


def _e(x, y, rx, ry=None, rot=0.0):
    return ellipse_d(PX + x, PY + y, rx, rx if ry is None else ry, rot=rot)


def _c(points, tension=0.9):
    return curve([(PX + p[0], PY + p[1]) + tuple(p[2:]) for p in points], tension=tension)


def _p(points):
    return poly([(PX + p[0], PY + p[1]) for p in points])


def _eyes(svg, dx=22, y=-100, r=8, spacing=None):
    for sgn in (-1, 1):
        x = PX + sgn * (dx if spacing is None else spacing)
        svg.path(ellipse_d(x, PY + y, r, r * 1.15), fill=INK)
        svg.path(circle_d(x - r * 0.3, PY + y - r * 0.4, r * 0.35), fill=EYE_SHINE)


def _nose(svg, y=-82, w=8, color=NOSE_PINK):
    svg.path(poly([(PX - w, PY + y), (PX + w, PY + y), (PX, PY + y + w * 0.9)]), fill=color, stroke=INK,
             stroke_width=2)


def _mouth(svg, y=-70):
    line(svg, f"M{PX - 12},{PY + y}Q{PX - 6},{PY + y + 8} {PX},{PY + y}Q{PX + 6},{PY + y + 8} {PX + 12},{PY + y}",
         2.5)


def pets(k, s):
    if k == 1:
        return
    ink_, fur, marks = s["Pets1"], s["Pets2"], s["Pets3"]
    scale = [svg.group(translate=(PX * (1 - PET_SCALE), PY * (1 - PET_SCALE)), scale=(PET_SCALE, PET_SCALE))
             for svg in (ink_, fur, marks)]
    for g in scale:
        g.__enter__()
    _pet(k, ink_, fur, marks)
    for g in scale:
        g.__exit__(None, None, None)


def _pet(k, ink_, fur, marks):
    body, spots, extra = _PETS[k - 2]()
    for d in body:
        fur.path(d, fill=WHITE)
    with fur.clipped("".join(body)):
        fur.path(ellipse_d(PX + 70, PY - 40, 60, 120), fill=SHADE)
    for d in spots:
        marks.path(d, fill=WHITE)
    for d in body + spots:
        ink_.path(d, fill="none", stroke=INK, stroke_width=LINE_MID)
    extra(ink_)


# Each pet returns (fur shapes, marking shapes, a function drawing its ink details).
def _cat():
    body = [_e(0, -40, 52, 44), _c([(-40, -110), sharp((-44, -170)), (-8, -136)]),
            _c([(40, -110), sharp((44, -170)), (8, -136)]), _e(0, -100, 50, 42),
            _c([(40, -20), (90, -40), (100, -110), (86, -112), (80, -50), (40, -34)])]
    spots = [_c([(-34, -126), sharp((-38, -156)), (-16, -136)]), _c([(34, -126), sharp((38, -156)), (16, -136)]),
             _e(0, -30, 30, 26)]

    def ink_(svg):
        _eyes(svg)
        _nose(svg)
        _mouth(svg)
        for sgn in (-1, 1):
            for dy in (-4, 6):
                line(svg, f"M{PX + sgn * 20},{PY - 78 + dy}L{PX + sgn * 58},{PY - 82 + dy * 2}", 2)
    return body, spots, ink_


def _dog():
    body = [_c([(40, -30), (84, -60), (76, -96), (64, -70), (40, -50)]), _e(0, -40, 54, 44), _e(0, -102, 52, 46),
            _e(0, -82, 26, 18)]
    spots = [_c([(-40, -130), (-72, -120), (-70, -60), (-50, -62), (-36, -100)]),
             _c([(40, -130), (72, -120), (70, -60), (50, -62), (36, -100)]), _e(18, -114, 16, 14)]

    def ink_(svg):
        _eyes(svg, y=-108)
        svg.path(ellipse_d(PX, PY - 90, 11, 8), fill=INK)
        _mouth(svg, -74)
        svg.path(ellipse_d(PX + 4, PY - 62, 8, 10), fill=NOSE_PINK, stroke=INK, stroke_width=2)
    return body, spots, ink_


def _bunny():
    body = [_e(0, -40, 50, 44), _c([(-30, -120), (-44, -210), (-24, -236), (-10, -200), (-10, -130)]),
            _c([(30, -120), (44, -210), (24, -236), (10, -200), (10, -130)]), _e(0, -100, 46, 40)]
    spots = [_c([(-24, -130), (-32, -200), (-22, -216), (-16, -190), (-16, -136)]),
             _c([(24, -130), (32, -200), (22, -216), (16, -190), (16, -136)]), _e(60, -20, 20, 20)]

    def ink_(svg):
        _eyes(svg, y=-104)
        _nose(svg, -86, 6)
        _mouth(svg, -76)
    return body, spots, ink_


def _parrot():
    body = [_c([(-40, 0), (-50, -80), (-20, -150), (30, -150), (50, -80), (40, 0)]),
            _c([(20, -60), (70, -40), (60, 40), (30, 10)])]
    spots = [_c([(-30, -100), (0, -150), (30, -100), (0, -80)]), _e(0, -30, 26, 30)]

    def ink_(svg):
        _eyes(svg, dx=16, y=-112, r=7)
        svg.path(_c([(-10, -96), (14, -100), (10, -70), sharp((0, -62))]), fill=BEAK, stroke=INK, stroke_width=2.5)
        for x in (-20, 20):
            line(svg, f"M{PX + x},{PY}l-8,12M{PX + x},{PY}l0,14M{PX + x},{PY}l8,12", 3)
    return body, spots, ink_


def _hamster():
    body = [_c([(-60, 0), (-66, -70), (-40, -120), (40, -120), (66, -70), (60, 0)]), _e(-36, -118, 14),
            _e(36, -118, 14)]
    spots = [_e(0, -34, 40, 30), _e(-40, -74, 16, 12), _e(40, -74, 16, 12)]

    def ink_(svg):
        _eyes(svg, dx=24, y=-90, r=7)
        _nose(svg, -80, 5)
        _mouth(svg, -70)
        for x in (-30, 30):
            svg.path(ellipse_d(PX + x, PY - 10, 12, 6), fill=NOSE_PINK, stroke=INK, stroke_width=2)
    return body, spots, ink_


def _fox():
    body = [_e(0, -40, 48, 44), _c([(-46, -110), sharp((-56, -186)), (-10, -140)]),
            _c([(46, -110), sharp((56, -186)), (10, -140)]), _c([(-52, -110), (0, -140), (52, -110), sharp((0, -60))]),
            _c([(40, -10), (110, -30), (120, -110), (90, -80), (50, -40)])]
    spots = [_c([(-30, -90), (0, -100), (30, -90), sharp((0, -62))]), _e(116, -100, 16, 20), _e(0, -24, 26, 24)]

    def ink_(svg):
        _eyes(svg, dx=20, y=-106, r=6)
        svg.path(ellipse_d(PX, PY - 66, 7, 5), fill=INK)
    return body, spots, ink_


def _owl():
    body = [_c([(-54, 0), (-60, -90), (-46, -160), sharp((-40, -180)), (0, -150), sharp((40, -180)), (46, -160),
                (60, -90), (54, 0)])]
    spots = [_e(-24, -110, 24), _e(24, -110, 24), _e(0, -40, 32, 36)]

    def ink_(svg):
        _eyes(svg, dx=24, y=-110, r=11)
        svg.path(_p([(-8, -96), (8, -96), (0, -78)]), fill=BEAK, stroke=INK, stroke_width=2)
        for i, y in enumerate((-56, -40, -24)):
            for x in (-14, 0, 14):
                line(svg, f"M{PX + x - 6},{PY + y}q6,6 12,0", 2)
    return body, spots, ink_


def _frog():
    body = [_c([(-64, 0), (-60, -60), (-30, -96), (30, -96), (60, -60), (64, 0)]), _e(-30, -100, 24),
            _e(30, -100, 24)]
    spots = [_e(0, -26, 38, 24), _e(-40, -50, 10), _e(44, -60, 8)]

    def ink_(svg):
        _eyes(svg, dx=30, y=-102, r=10)
        line(svg, f"M{PX - 34},{PY - 64}Q{PX},{PY - 44} {PX + 34},{PY - 64}", 3)
    return body, spots, ink_


def _mouse():
    body = [_e(0, -46, 50, 46), _e(-44, -116, 30), _e(44, -116, 30), _c([(-40, -96), (0, -130), (40, -96),
                                                                        sharp((0, -56))])]
    spots = [_e(-44, -116, 18), _e(44, -116, 18)]

    def ink_(svg):
        _eyes(svg, dx=14, y=-96, r=6)
        svg.path(circle_d(PX, PY - 60, 7), fill=NOSE_PINK, stroke=INK, stroke_width=2)
        line(svg, f"M{PX + 44},{PY - 10}Q{PX + 110},{PY} {PX + 100},{PY - 70}", 3)
    return body, spots, ink_


def _chick():
    body = [_c([(-50, 0), (-56, -80), (-20, -130), (24, -130), (56, -80), (50, 0)]),
            _c([(-6, -128), sharp((-4, -160)), (6, -132), sharp((14, -150)), (10, -126)])]
    spots = [_c([(36, -70), (70, -50), (44, -20)]), _c([(-36, -70), (-70, -50), (-44, -20)])]

    def ink_(svg):
        _eyes(svg, dx=18, y=-94, r=6)
        svg.path(_p([(-10, -80), (10, -80), (0, -66)]), fill=BEAK, stroke=INK, stroke_width=2)
        for x in (-18, 18):
            svg.path(_p([(x - 8, 0), (x + 8, 0), (x, 10)]), fill=BEAK, stroke=INK, stroke_width=2)
    return body, spots, ink_


def _panda():
    body = [_e(0, -36, 62, 46), _e(0, -106, 56, 46)]
    spots = [_e(-42, -138, 16), _e(42, -138, 16), _e(-20, -104, 14, 18, 30), _e(20, -104, 14, 18, -30),
             _e(-48, -30, 14, 26), _e(48, -30, 14, 26)]

    def ink_(svg):
        for sgn in (-1, 1):
            svg.path(circle_d(PX + sgn * 20, PY - 104, 5), fill=INK)
            svg.path(circle_d(PX + sgn * 19, PY - 106, 2), fill=WHITE)
        svg.path(ellipse_d(PX, PY - 86, 8, 5), fill=INK)
        _mouth(svg, -76)
    return body, spots, ink_


def _bat():
    body = [_e(0, -80, 36, 40), _c([(-30, -100), sharp((-40, -150)), (-10, -116)]),
            _c([(30, -100), sharp((40, -150)), (10, -116)]),
            _c([(-30, -90), sharp((-92, -140)), (-78, -90), sharp((-86, -60)), (-58, -70), sharp((-50, -40)),
                (-30, -60)], tension=0.6),
            _c([(30, -90), sharp((92, -140)), (78, -90), sharp((86, -60)), (58, -70), sharp((50, -40)),
                (30, -60)], tension=0.6)]
    spots = [_e(0, -60, 20, 18)]

    def ink_(svg):
        _eyes(svg, dx=14, y=-90, r=6)
        for sgn in (-1, 1):
            svg.path(_p([(sgn * 6, -72), (sgn * 12, -72), (sgn * 9, -62)]), fill=WHITE, stroke=INK, stroke_width=1.5)
    return body, spots, ink_


def _dragon():
    body = [_e(0, -44, 46, 44), _e(0, -104, 42, 38),
            _c([(-20, -70), sharp((-84, -120)), (-70, -70), sharp((-80, -36)), (-36, -40)], tension=0.6),
            _c([(40, -20), (100, -10), sharp((130, -60)), (90, -30), (40, -36)])]
    spots = [_e(0, -30, 26, 28), _c([(-20, -136), sharp((-30, -166)), (-4, -140)]),
             _c([(20, -136), sharp((30, -166)), (4, -140)])]

    def ink_(svg):
        _eyes(svg, dx=18, y=-110, r=7)
        for sgn in (-1, 1):
            svg.path(circle_d(PX + sgn * 8, PY - 88, 2.5), fill=INK)
        for y in (-40, -28, -16):
            line(svg, f"M{PX - 16},{PY + y}L{PX + 16},{PY + y}", 2)
    return body, spots, ink_


def _snake():
    coil = [_e(0, -20, 66, 26), _e(0, -52, 52, 22), _e(6, -80, 38, 18)]
    body = coil + [_c([(-10, -90), (-20, -140), (10, -164), (40, -140), (30, -100), (10, -96)])]
    spots = [_e(-40, -22, 10, 8), _e(20, -16, 10, 8), _e(-10, -54, 10, 7), _e(30, -56, 8, 7)]

    def ink_(svg):
        _eyes(svg, dx=12, y=-140, r=5)
        line(svg, f"M{PX + 10},{PY - 112}l0,14l-6,8M{PX + 10},{PY - 98}l6,8", 2.5, "#d9434f")
    return body, spots, ink_


def _slime():
    body = [_c([(-70, 0), (-64, -60), (-20, -120), sharp((0, -150)), (20, -120), (64, -60), (70, 0)], tension=0.9)]
    spots = [_e(-30, -90, 14, 20, -20), _c([(-60, 0), (-40, -10), (0, -4), (40, -10), (60, 0), (0, 8)])]

    def ink_(svg):
        _eyes(svg, dx=20, y=-66, r=8)
        line(svg, f"M{PX - 10},{PY - 44}Q{PX},{PY - 36} {PX + 10},{PY - 44}", 3)
    return body, spots, ink_


def _turtle():
    body = [_e(-64, -60, 24, 22), _e(0, -10, 70, 16), _e(0, -50, 62, 44)]
    spots = []
    for x, y in ((0, -70), (-30, -44), (30, -44), (0, -30)):
        spots.append(_c([(x - 14, y - 10), (x + 14, y - 10), (x + 18, y + 6), (x, y + 14), (x - 18, y + 6)]))

    def ink_(svg):
        svg.path(circle_d(PX - 72, PY - 66, 5), fill=INK)
        svg.path(circle_d(PX - 73, PY - 68, 2), fill=WHITE)
        line(svg, f"M{PX - 80},{PY - 52}q8,4 14,0", 2.5)
    return body, spots, ink_


def _penguin():
    body = [_c([(-50, 0), (-56, -90), (-30, -150), (30, -150), (56, -90), (50, 0)])]
    spots = [_c([(-36, -10), (-40, -80), (-16, -120), (16, -120), (40, -80), (36, -10)])]

    def ink_(svg):
        _eyes(svg, dx=16, y=-110, r=6)
        svg.path(_p([(-12, -98), (12, -98), (0, -82)]), fill=BEAK, stroke=INK, stroke_width=2)
        for x in (-20, 20):
            svg.path(_e(x, 4, 14, 6), fill=BEAK, stroke=INK, stroke_width=2)
        svg.path(heart_d(PX + 34, PY - 60, 16), fill="#f26d86")
    return body, spots, ink_


_PETS = [_cat, _dog, _bunny, _parrot, _hamster, _fox, _owl, _frog, _mouse, _chick, _panda, _bat, _dragon, _snake,
         _slime, _turtle, _penguin]
