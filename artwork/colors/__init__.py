"""Artwork of the colour panel `Panels2color` (symbol "ColorPanel").

A 440 x 410 card, origin top-left, with 20 frames (the colour pages). Everything but the
sub-target buttons spans all 20 frames, so the same objects stay on every page. Top to bottom:
two rows of seven palette tab chips, the palette area (the fourteen containers at scale 0.7,
since the palettes' own geometry is about 600 units wide), the two random buttons, and the row of
sub-target buttons beside `Gotoitems`. The marker slots at y 310, x 120 / 205 / 290 are fixed by
the code, so the sub-target buttons are centred on those x values.
"""

from fwart.library import place
from fwart.svg import Svg
from ui import icons, metrics
from ui.look import (COCOA, CREAM, SUN, SUN_BUTTON, TEAL_BUTTON,
                     ButtonStyle, button, card, darker, lighter, text)

WIDTH, HEIGHT = 440, 410
PAGES = 20
ALL = (1, PAGES)

# Palette tabs: two rows of seven chips.
CHIP = (54, 38)
CHIP_GAP = 6
CHIP_X0 = (WIDTH - 7 * CHIP[0] - 6 * CHIP_GAP) / 2
CHIP_ROWS_Y = (12, 54)

# The containers: the palettes lie at x 5..595, y 74..295 of a container.
CONTAINER_SCALE = 0.7
CONTAINER_AT = (10, 47.5)

# The second palette's area in the panel (tab 2 is the widest: x 315..595, y 74..295).
COVER = (229, 98, 200, 158)

RANDOM = (120, 44)
RANDOM_Y = 260
# Centred under the first (x 5..285) and the second (x 315..595) palette.
RANDOM_CENTRES = (CONTAINER_AT[0] + CONTAINER_SCALE * 145, CONTAINER_AT[0] + CONTAINER_SCALE * 455)

SUB = (76, 46)
SUB_Y = 312
MARKER_Y = 310
SLOTS_X = (120, 205, 290)

GOTO = (94, 54)
GOTO_AT = (337, 308)

# A representative light, pure and dark colour of each tab's scheme (as in the colour schemes).
SCHEME_CHIPS = (
    ("#F0D3A4", "#CD9F65", "#7E5431"),  # 1 skin and hair naturals
    ("#FFE0CE", "#CBA188", "#86522F"),  # 2 skin tones
    ("#FFFFFF", "#9E9E9E", "#3D3D3D"),  # 3 greys
    ("#FFFBA1", "#FEF200", "#968E00"),
    ("#E0FD88", "#B2E517", "#5D780D"),
    ("#90F1A3", "#1DE544", "#108126"),
    ("#6DFAE8", "#14DFC6", "#0B8172"),
    ("#86D9F0", "#14B9E4", "#115D75"),
    ("#8783F9", "#231CD6", "#12117E"),
    ("#C683F9", "#861CD6", "#47067C"),
    ("#EE73C1", "#E21297", "#7E0D55"),
    ("#ED727F", "#E1112A", "#7D0C19"),
    ("#ED9982", "#E14013", "#77230A"),
    ("#FFD292", "#F29E22", "#8F5400"),
)

# Sub-target buttons: (instance name, label, colour page, slot).
SUB_TARGETS = (
    ("Coloreyebutton", "Eyes", 2, 1),
    ("Colorbodybutton", "Skin", 2, 2),
    ("Coloreyebrowbutton", "Brows", 3, 1),
    ("Colorfacialhairbutton", "Beard", 3, 2),
    ("Lefthandbutton", "Left", 6, 1),
    ("Righthandbutton", "Right", 6, 2),
    ("Colorstrandbutton", "Strands", 10, 1),
    ("Colortailbutton", "Tail", 10, 2),
    ("Colorhatbutton", "Hat", 15, 1),
    ("Coloreyewearbutton", "Glasses", 15, 2),
    ("Colorneckwearbutton", "Neck", 15, 3),
    ("Colorbackaccsbutton", "Back", 16, 1),
    ("Colorhairaccsbutton", "Hair", 16, 2),
    ("Colorbuttonsbutton", "Buttons", 17, 1),
    ("Colormasksbutton", "Masks", 17, 2),
    ("Coloranimalearsbutton", "Ears", 18, 1),
    ("Colorhornsbutton", "Horns", 18, 2),
)

CHIP_STYLE = ButtonStyle(CREAM, lip="#E2C29B", over="#FFF1B8", down="#FFDF8A", radius=10)
SUB_STYLE = ButtonStyle("#FFE3B3", lip="#D9A86A", over="#FFF1B8", down="#FFD27A", radius=12)


def _chip_content(colours):
    def draw(s, cx, cy, fw, fh):
        w, h = fw - 14, fh - 12
        x0, y0 = cx - w / 2, cy - h / 2
        band = w / 3
        s.rect(x0, y0, w, h, rx=6, fill=colours[1])
        s.rect(x0, y0, band, h, rx=6, fill=colours[0])
        s.rect(x0 + band * 0.6, y0, band * 0.4, h, fill=colours[0])
        s.rect(x0 + 2 * band, y0, band, h, rx=6, fill=colours[2])
        s.rect(x0 + 2 * band, y0, band * 0.4, h, fill=colours[2])
        s.rect(x0, y0, w, h, rx=6, fill=None, stroke=COCOA, stroke_width=2.5)
    return draw


def _label(content, size, fill=COCOA, stroke=None, icon=None, icon_size=0, gap=6, pad=10):
    """A label for the panel's small buttons: like look.label, with a narrow side padding."""

    def draw(s, cx, cy, fw, fh):
        extra = icon_size + gap if icon else 0
        fitted = metrics.fit_size(content, size, fw - 2 * pad - extra, True)
        tw = metrics.text_width(content, fitted, True)
        left = cx - (tw + extra) / 2
        if icon:
            icon(s, left + icon_size / 2, cy, icon_size)
            left += extra
        s.text(left + tw / 2, cy + fitted * 0.36, content, fitted, fill=fill, anchor="middle",
               weight="bold", stroke=stroke, stroke_width=max(3, fitted * 0.14) if stroke else 0)

    return draw


def _backdrop(lib):
    s = Svg(WIDTH, HEIGHT)
    card(s, 0, 0, WIDTH, HEIGHT, fill=CREAM, radius=30)
    # A soft well behind the palettes, so the swatches read as one area.
    s.rect(8, 94, WIDTH - 16, 164, rx=16, fill="#FBE6C8")
    return lib.drawing("ColorPanel.Card", "colors/panel-card.svg", s)


def _marker(lib):
    w, h = SUB[0] + 12, SUB[1] + 6
    s = Svg(w, h)
    s.rect(3, 3, w - 6, h - 6, rx=15, fill=None, stroke=COCOA, stroke_width=6)
    s.rect(3, 3, w - 6, h - 6, rx=15, fill=None, stroke=SUN, stroke_width=3)
    ring = lib.drawing("ColorPanel.Marker.Ring", "colors/marker.svg", s)
    # The clip's origin is the slot's point: the ring sits around a button centred on it.
    lib.clip("ColorPanel.Marker", 1, [place(ring, x=-w / 2, y=SUB_Y - MARKER_Y - 3)])


def _cover(lib):
    x, y, w, h = COVER
    s = Svg(w, h)
    s.rect(0, 0, w, h, rx=14, fill=lighter(CREAM, 0.2), opacity=0.88)
    s.rect(1.5, 1.5, w - 3, h - 3, rx=14, fill=None, stroke=darker("#FBE6C8", 0.15), stroke_width=3,
           opacity=0.9)
    text(s, w / 2, h / 2 - 2, "No second", 20, fill=COCOA, max_width=w - 30)
    text(s, w / 2, h / 2 + 22, "colour", 20, fill=COCOA, max_width=w - 30)
    veil = lib.drawing("ColorPanel.Cover.Veil", "colors/cover.svg", s)
    lib.clip("ColorPanel.Cover", 1, [place(veil)])


def build(lib):
    children = [place(_backdrop(lib), ALL)]

    lib.clip("ColorPanel.Container", 1, [])
    for k in range(1, 15):
        children.append(place("ColorPanel.Container", ALL, name=f"Color{k}container",
                              x=CONTAINER_AT[0], y=CONTAINER_AT[1], scale=CONTAINER_SCALE))

    for k, colours in enumerate(SCHEME_CHIPS, start=1):
        row, col = divmod(k - 1, 7)
        sym = button(lib, f"ColorPanel.Colorbutton{k}", f"colors/tab-{k}", CHIP[0], CHIP[1],
                     CHIP_STYLE, _chip_content(colours))
        children.append(place(sym, ALL, name=f"Colorbutton{k}",
                              x=round(CHIP_X0 + col * (CHIP[0] + CHIP_GAP), 2), y=CHIP_ROWS_Y[row]))

    for n, cx in enumerate(RANDOM_CENTRES, start=1):
        sym = button(lib, f"ColorPanel.Randomcolor{n}", f"colors/random-{n}", RANDOM[0], RANDOM[1],
                     SUN_BUTTON, _label(str(n), 26, fill="#ffffff", stroke=COCOA, icon=icons.dice, icon_size=34, gap=10))
        children.append(place(sym, ALL, name=f"Randomcolor{n}", x=round(cx - RANDOM[0] / 2, 2),
                              y=RANDOM_Y))

    goto = button(lib, "ColorPanel.Gotoitems", "colors/gotoitems", GOTO[0], GOTO[1], TEAL_BUTTON,
                  _label("Items", 22, fill="#ffffff", stroke=COCOA, pad=8))
    children.append(place(goto, ALL, name="Gotoitems", x=GOTO_AT[0], y=GOTO_AT[1]))

    for name, content, page, slot in SUB_TARGETS:
        sym = button(lib, f"ColorPanel.{name}", f"colors/sub-{name.lower()}", SUB[0], SUB[1],
                     SUB_STYLE, _label(content, 18, pad=6))
        children.append(place(sym, page, name=name, x=SLOTS_X[slot - 1] - SUB[0] / 2, y=SUB_Y))

    # The cover over the second palette; the marker over the button it marks (it ignores the pointer).
    _cover(lib)
    children.append(place("ColorPanel.Cover", ALL, name="Hidesecondpalette", x=COVER[0], y=COVER[1]))
    _marker(lib)
    children.append(place("ColorPanel.Marker", ALL, name="Colorselectionmarker", x=SLOTS_X[0],
                          y=MARKER_Y, visible=False))

    lib.clip("ColorPanel", PAGES, children)
