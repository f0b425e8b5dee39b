"""Icons of the tabs, toolbars and boxes.

Each icon is drawn in a 60 x 60 box and called as icon(svg, cx, cy, size): centred on (cx, cy),
scaled so the box is size wide.
"""

import math

from .look import (BERRY, COCOA, CORAL, CREAM, GREY, GREY_DARK, HAIR, LILAC, MINT, PAPER, SKIN,
                   SKY, SUN, TICK_GREEN)

LINE = 3.5  # outline width inside the 60-unit box
CHEEK = "#F59AA0"


def _box(svg, cx, cy, size):
    k = size / 60.0
    return svg.group(translate=(cx - 30 * k, cy - 30 * k), scale=(k, k))


def _rotated_rect(cx, cy, w, h, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    pts = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
    return "M" + " L".join(f"{cx + x * c - y * s:.2f} {cy + x * s + y * c:.2f}" for x, y in pts) + " Z"


def _star(cx, cy, outer, inner, points=4, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def sparkle_path(cx, cy, r):
    """A four-pointed twinkle with curved sides."""
    q = r * 0.12
    return (f"M{cx} {cy - r} Q{cx + q} {cy - q} {cx + r} {cy} Q{cx + q} {cy + q} {cx} {cy + r} "
            f"Q{cx - q} {cy + q} {cx - r} {cy} Q{cx - q} {cy - q} {cx} {cy - r} Z")


# -- tab icons -----------------------------------------------------------------------------------
def face(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.circle(30, 31, 24, fill=SKIN[0], stroke=COCOA, stroke_width=LINE)
        s.ellipse(21.5, 28, 3.2, 4.2, fill=COCOA)
        s.ellipse(38.5, 28, 3.2, 4.2, fill=COCOA)
        s.circle(16, 37, 4.2, fill=CHEEK, opacity=0.85)
        s.circle(44, 37, 4.2, fill=CHEEK, opacity=0.85)
        s.path("M21 38 Q30 48 39 38", stroke=COCOA, stroke_width=LINE)


def hair(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.path("M13 40 C9 50 8 56 14 57 L20 44 Z M47 40 C51 50 52 56 46 57 L40 44 Z", fill=HAIR[3],
               stroke=COCOA, stroke_width=LINE)
        s.circle(30, 36, 18, fill=SKIN[0], stroke=COCOA, stroke_width=LINE)
        s.path("M10 40 C6 16 22 5 34 6 C49 7 56 22 50 42 C47 32 42 25 33 22 C28 30 18 33 10 40 Z",
               fill=HAIR[3], stroke=COCOA, stroke_width=LINE)
        s.path("M30 7 C28 1 35 -1 39 3", stroke=COCOA, stroke_width=LINE)
        s.circle(24, 40, 2.6, fill=COCOA)
        s.circle(37, 40, 2.6, fill=COCOA)


def shirt(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.path("M21 9 L9 15 L3 29 L13 34 L16 28 L16 53 L44 53 L44 28 L47 34 L57 29 L51 15 L39 9 "
               "Q30 18 21 9 Z", fill=SKY, stroke=COCOA, stroke_width=LINE)
        s.path("M21 9 Q30 22 39 9", stroke=COCOA, stroke_width=LINE)
        s.circle(30, 31, 2.3, fill=COCOA)
        s.circle(30, 41, 2.3, fill=COCOA)


def hat(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.ellipse(30, 47, 26, 7, fill="#6D4C8D", stroke=COCOA, stroke_width=LINE)
        s.path("M16 46 L17 14 Q30 9 43 14 L44 46 Q30 50 16 46 Z", fill="#7E5AA2", stroke=COCOA,
               stroke_width=LINE)
        s.path("M16.5 34 Q30 38 43.5 34 L43.8 42 Q30 46 16.2 42 Z", fill=CORAL, stroke=COCOA,
               stroke_width=LINE * 0.8)
        s.path(sparkle_path(36, 21, 5), fill=SUN)


def sparkle(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.path(sparkle_path(26, 33, 23), fill=SUN, stroke=COCOA, stroke_width=LINE)
        s.path(sparkle_path(48, 13, 9), fill=CORAL, stroke=COCOA, stroke_width=LINE * 0.8)
        s.circle(49, 47, 4.5, fill=SKY, stroke=COCOA, stroke_width=LINE * 0.7)


TAB_ICONS = (face, hair, shirt, hat, sparkle)


# -- toolbar icons -------------------------------------------------------------------------------
def gear(svg, cx, cy, size, fill="#5FA8D3"):
    teeth, outer, inner = 8, 27, 20
    pts = []
    for i in range(teeth):
        base = 360.0 * i / teeth
        for da, r in ((-15, inner), (-9, outer), (9, outer), (15, inner)):
            a = math.radians(base + da)
            pts.append(f"{30 + r * math.cos(a):.2f} {30 + r * math.sin(a):.2f}")
    with _box(svg, cx, cy, size) as s:
        s.path("M" + " L".join(pts) + " Z", fill=fill, stroke=COCOA, stroke_width=LINE)
        s.circle(30, 30, 8.5, fill=CREAM, stroke=COCOA, stroke_width=LINE)


def eraser(svg, cx, cy, size, body=BERRY, sleeve=SKY):
    with _box(svg, cx, cy, size) as s:
        s.path("M8 54 H52", stroke=COCOA, stroke_width=LINE, opacity=0.5)
        s.path(_rotated_rect(33, 26, 40, 22, -40), fill=body, stroke=COCOA, stroke_width=LINE)
        s.path(_rotated_rect(20.7, 36.3, 14, 22, -40), fill=sleeve, stroke=COCOA, stroke_width=LINE)
        s.path(sparkle_path(50, 44, 6), fill=SUN, stroke=COCOA, stroke_width=2)


def _die(s, x, y, side, fill, pips, pip=COCOA):
    s.rect(x, y, side, side, rx=side * 0.22, fill=fill, stroke=COCOA, stroke_width=LINE)
    d = side * 0.27
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}[pips]
    for px, py in spots:
        s.circle(x + side / 2 + px * d, y + side / 2 + py * d, side * 0.085, fill=pip)


def dice(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        _die(s, 24, 4, 31, CORAL, 2, pip=CREAM)
        _die(s, 5, 21, 35, CREAM, 5)


def palette_dice(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.path("M30 5 C47 5 58 16 57 29 C56 38 47 38 43 37 C38 36 35 40 38 45 C41 51 36 56 28 55 "
               "C14 54 3 44 3 30 C3 15 15 5 30 5 Z", fill=PAPER, stroke=COCOA, stroke_width=LINE)
        for (x, y), c in zip(((15, 22), (27, 14), (41, 16), (13, 36)), (BERRY, SUN, SKY, MINT)):
            s.circle(x, y, 5.2, fill=c, stroke=COCOA, stroke_width=2.2)
        _die(s, 31, 33, 25, CREAM, 3)


def camera(svg, cx, cy, size, body=CORAL, lens=SKY, flash=SUN):
    with _box(svg, cx, cy, size) as s:
        s.rect(19, 10, 22, 12, rx=4, fill=body, stroke=COCOA, stroke_width=LINE)
        s.rect(4, 17, 52, 35, rx=9, fill=body, stroke=COCOA, stroke_width=LINE)
        s.circle(30, 34.5, 12.5, fill=CREAM, stroke=COCOA, stroke_width=LINE)
        s.circle(30, 34.5, 7.5, fill=lens, stroke=COCOA, stroke_width=2.4)
        s.circle(27.5, 32, 2.4, fill="#ffffff", opacity=0.9)
        s.circle(48, 25, 3, fill=flash, stroke=COCOA, stroke_width=1.8)


def camera_disabled(svg, cx, cy, size):
    camera(svg, cx, cy, size, body=GREY, lens=GREY_DARK, flash=GREY)


# -- settings and boxes --------------------------------------------------------------------------
def cross(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        for d in ("M15 15 L45 45", "M45 15 L15 45"):
            s.path(d, stroke=COCOA, stroke_width=15)
        for d in ("M15 15 L45 45", "M45 15 L15 45"):
            s.path(d, stroke="#ffffff", stroke_width=8)


def note(svg, cx, cy, size, fill=LILAC):
    with _box(svg, cx, cy, size) as s:
        s.path("M21 45 V14 L50 8 V39", stroke=COCOA, stroke_width=LINE + 1.5)
        s.path("M21 14 L50 8 L50 17 L21 23 Z", fill=COCOA)
        s.ellipse(15, 46, 8.5, 6.5, fill=fill, stroke=COCOA, stroke_width=LINE)
        s.ellipse(44, 40, 8.5, 6.5, fill=fill, stroke=COCOA, stroke_width=LINE)


def speaker(svg, cx, cy, size, fill=SUN, waves=True):
    with _box(svg, cx, cy, size) as s:
        s.path("M6 23 H17 L32 10 V50 L17 37 H6 Z", fill=fill, stroke=COCOA, stroke_width=LINE)
        if waves:
            s.path("M39 22 Q45 30 39 38", stroke=COCOA, stroke_width=LINE + 0.5)
            s.path("M45 15 Q56 30 45 45", stroke=COCOA, stroke_width=LINE + 0.5)


def slash(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.path("M8 8 L52 52", stroke=COCOA, stroke_width=11)
        s.path("M8 8 L52 52", stroke=BERRY, stroke_width=5.5)


def question(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.circle(30, 30, 27, fill=SUN, stroke=COCOA, stroke_width=LINE)
        s.path("M21 23 C21 12 39 12 39 22 C39 30 30 30 30 37", stroke=COCOA, stroke_width=7)
        s.circle(30, 46.5, 4.3, fill=COCOA)


def picture_lock(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.rect(3, 8, 46, 38, rx=7, fill=CREAM, stroke=COCOA, stroke_width=LINE)
        s.path("M7 42 L20 26 L29 36 L35 30 L45 42 Z", fill=MINT, stroke=COCOA, stroke_width=2.5)
        s.circle(36, 19, 4.5, fill=SUN, stroke=COCOA, stroke_width=2.2)
        s.path("M40 36 V31 C40 24 52 24 52 31 V36", stroke=COCOA, stroke_width=LINE + 0.5)
        s.rect(36, 35, 20, 18, rx=4, fill=CORAL, stroke=COCOA, stroke_width=LINE)
        s.circle(46, 44, 2.6, fill=COCOA)


def checkbox(svg, cx, cy, size, ticked=True):
    with _box(svg, cx, cy, size) as s:
        s.rect(6, 6, 48, 48, rx=11, fill=CREAM, stroke=COCOA, stroke_width=LINE + 0.5)
        if ticked:
            s.path("M16 31 L26 41 L45 18", stroke=COCOA, stroke_width=10)
            s.path("M16 31 L26 41 L45 18", stroke=TICK_GREEN, stroke_width=5.5)


def shield(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.path("M30 4 L52 12 C52 34 44 48 30 56 C16 48 8 34 8 12 Z", fill=MINT, stroke=COCOA,
               stroke_width=LINE)
        s.path("M30 10 L46 16 C46 33 40 43 30 50 Z", fill="#ffffff", opacity=0.35)
        s.path("M19 30 L27 38 L41 22", stroke=COCOA, stroke_width=5)


def globe(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.circle(30, 30, 24, fill=SKY, stroke=COCOA, stroke_width=LINE)
        s.path("M14 20 C22 18 22 28 30 28 C36 28 34 38 28 42 C24 46 20 40 18 34 C16 30 12 26 14 20 Z",
               fill=MINT, stroke=COCOA, stroke_width=2.2)
        s.path("M38 12 C44 16 48 22 46 26 C42 26 38 20 38 12 Z", fill=MINT, stroke=COCOA,
               stroke_width=2.2)


def door(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.rect(10, 6, 30, 48, rx=4, fill=PAPER, stroke=COCOA, stroke_width=LINE)
        s.path("M10 6 L30 12 V58 L10 54 Z", fill=CORAL, stroke=COCOA, stroke_width=LINE)
        s.circle(25, 34, 2.4, fill=COCOA)
        s.path("M38 30 H56 M49 23 L56 30 L49 37", stroke=COCOA, stroke_width=LINE + 1)


def link_arrow(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.rect(8, 16, 36, 36, rx=8, fill=CREAM, stroke=COCOA, stroke_width=LINE)
        s.path("M28 32 L52 8 M36 8 H52 V24", stroke=COCOA, stroke_width=LINE + 1.5)


def play(svg, cx, cy, size):
    with _box(svg, cx, cy, size) as s:
        s.path("M16 8 Q12 8 12 13 V47 Q12 52 16 52 L52 33 Q56 30 52 27 Z", fill="#ffffff",
               stroke=COCOA, stroke_width=LINE + 0.5)
