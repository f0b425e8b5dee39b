"""The shared look of the app's screens: palette, buttons, cards and text helpers.

Everything is drawn with a cocoa outline over warm flat colours, so the screens sit well on
the editor's apricot stage colour (0xF7B267).
"""

from fwart.svg import Svg

from . import metrics

COCOA = "#4A2C2A"      # outlines and dark text
CREAM = "#FFF8EC"      # cards and light button faces
PAPER = "#FFEBD2"      # lips and panels under cream
APRICOT = "#F7B267"    # the stage colour
CORAL = "#F4845F"
TANGERINE = "#F79D5C"
SUN = "#FFD166"
MINT = "#5CC9A7"
GREEN = "#58B947"
TICK_GREEN = "#3DBE6B"
SKY = "#7CC6FE"
BERRY = "#E5607A"
LILAC = "#B79CED"
GREY = "#C9BFB7"
GREY_DARK = "#8F837A"
SKIN = ("#FFDBB8", "#F1B98C", "#C98B5E", "#8D5A3B")
HAIR = ("#7A4A2E", "#F2C14E", "#3B2A2A", "#E86A4A")

OUTLINE = 4  # stroke width of every outline


def mix(colour, other, t):
    """The colour t of the way from `colour` to `other` (both #rrggbb)."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def lighter(colour, t=0.3):
    return mix(colour, "#ffffff", t)


def darker(colour, t=0.2):
    return mix(colour, "#000000", t)


def text(svg, x, y, content, size, fill=COCOA, bold=True, anchor="middle", max_width=None,
         stroke=None, stroke_width=0):
    """Text on one line, shrunk to max_width when given; y is the baseline."""
    if max_width is not None:
        size = metrics.fit_size(content, size, max_width, bold)
    svg.text(x, y, content, size, fill=fill, anchor=anchor, weight="bold" if bold else "normal",
             stroke=stroke, stroke_width=stroke_width)
    return size


def paragraph(svg, x, y, content, size, max_width, fill=COCOA, bold=False, leading=1.35,
              anchor="middle"):
    """Word-wrapped text whose first baseline is y; returns the y below the last line."""
    for line in metrics.wrap(content, size, max_width, bold):
        svg.text(x, y, line, size, fill=fill, anchor=anchor, weight="bold" if bold else "normal")
        y += size * leading
    return y


def card(svg, x, y, w, h, fill=CREAM, radius=36, header=None, header_height=0):
    """A rounded card with a soft drop shadow, optionally with a coloured header band."""
    svg.rect(x + 4, y + 10, w - 8, h - 10, rx=radius, fill=COCOA, opacity=0.25)
    svg.rect(x + OUTLINE / 2, y + OUTLINE / 2, w - OUTLINE, h - 10 - OUTLINE, rx=radius, fill=fill,
             stroke=COCOA, stroke_width=OUTLINE)
    if header:
        top = y + OUTLINE / 2
        r = radius
        x0, x1 = x + OUTLINE / 2, x + w - OUTLINE / 2
        hb = top + header_height
        svg.path(f"M{x0} {hb} V{top + r} Q{x0} {top} {x0 + r} {top} H{x1 - r} Q{x1} {top} {x1} {top + r} "
                 f"V{hb} Z", fill=header, stroke=COCOA, stroke_width=OUTLINE)


class ButtonStyle:
    """Colours of a button: face, the lip under it, and the faces shown on hover and press."""

    def __init__(self, face, lip=None, over=None, down=None, radius=None):
        self.face = face
        self.lip = lip or darker(face, 0.22)
        self.over = over or lighter(face, 0.28)
        self.down = down or darker(face, 0.08)
        self.radius = radius


CREAM_BUTTON = ButtonStyle(CREAM, lip="#E2C29B", over="#FFF1B8", down="#FFDF8A")
GREEN_BUTTON = ButtonStyle(GREEN)
CORAL_BUTTON = ButtonStyle(CORAL)
TEAL_BUTTON = ButtonStyle("#3AAFA9")
BERRY_BUTTON = ButtonStyle(BERRY)
SUN_BUTTON = ButtonStyle(SUN, over="#FFE7A6", down="#F7C245")

LIP = 7  # height of the raised lip under a button face
PRESS = 5  # how far the face sinks when pressed


def button_look(w, h, style, state, content=None, lip=LIP, shine=True):
    """One state of a raised, rounded button; content(svg, cx, cy, face_w, face_h) draws the label
    around the face's centre. Every state covers exactly (0, 0, w, h), so the button's size does
    not change as the pointer moves over it. shine=False leaves out the white stripe along the top,
    for faces whose content is itself white strokes."""
    s = Svg(w, h)
    r = style.radius if style.radius is not None else min(24, (h - lip) * 0.32)
    half = OUTLINE / 2
    s.rect(half, half + lip, w - OUTLINE, h - lip - OUTLINE, rx=r, fill=style.lip, stroke=COCOA,
           stroke_width=OUTLINE)
    dy = PRESS if state == "down" else 0
    face = {"up": style.face, "over": style.over, "down": style.down}[state]
    fx, fy, fw, fh = half, half + dy, w - OUTLINE, h - lip - OUTLINE
    s.rect(fx, fy, fw, fh, rx=r, fill=face, stroke=COCOA, stroke_width=OUTLINE)
    # A soft shine along the top of the face.
    if shine and state != "down":
        s.rect(fx + r * 0.6 + 4, fy + 6, max(0, fw - 2 * (r * 0.6 + 4)), max(4, fh * 0.16),
               rx=max(2, fh * 0.08), fill="#ffffff", opacity=0.45 if state == "over" else 0.3)
    if content:
        content(s, fx + fw / 2, fy + fh / 2, fw, fh)
    return s


def hit_area(w, h):
    s = Svg(w, h)
    s.rect(0, 0, w, h, rx=min(24, h * 0.3), fill="#000000")
    return s


def button(lib, name, file_stem, w, h, style, content=None):
    """Registers a button symbol `name` with up, over, down and hit looks of size w x h."""
    states = {}
    for state in ("up", "over", "down"):
        states[state] = lib.drawing(f"{name}.{state}", f"{file_stem}-{state}.svg",
                                    button_look(w, h, style, state, content))
    hit = lib.drawing(f"{name}.hit", f"{file_stem}-hit.svg", hit_area(w, h))
    return lib.button(name, states["up"], states["over"], states["down"], hit)


def label(content, size, fill="#ffffff", stroke=COCOA, bold=True, icon=None, icon_size=0, gap=12):
    """Button content: a centred line of text, optionally after an icon drawn by icon(svg, cx, cy, size)."""

    def draw(s, cx, cy, fw, fh):
        room = fw - 36 - (icon_size + gap if icon else 0)
        fitted = metrics.fit_size(content, size, room, bold)
        tw = metrics.text_width(content, fitted, bold)
        total = tw + (icon_size + gap if icon else 0)
        left = cx - total / 2
        if icon:
            icon(s, left + icon_size / 2, cy, icon_size)
            left += icon_size + gap
        baseline = cy + fitted * 0.36
        s.text(left + tw / 2, baseline, content, fitted, fill=fill, anchor="middle",
               weight="bold" if bold else "normal", stroke=stroke if stroke else None,
               stroke_width=max(3, fitted * 0.14) if stroke else 0)

    return draw
