"""The title screen `Firstassets` and the data-consent dialog `GDPR_Menu`.

Both are 800 x 1110 with the origin at the top-left (aspect 0.72): the title layout fits their
width to narrow windows and their height to all others, so the dialog's dimming backdrop always
covers the title art exactly.
"""

import math

from fwart.library import place
from fwart.svg import Svg

from . import glyphs, icons, metrics
from .look import (BERRY, CORAL, COCOA, CREAM_BUTTON, GREEN_BUTTON, HAIR, LILAC, MINT,
                   OUTLINE, SKIN, SKY, SUN, TEAL_BUTTON, CORAL_BUTTON, button, card, label)

WIDTH, HEIGHT = 800, 1110
APP_NAME = "Facewright"
TAGLINE = "Dress up your own cartoon avatar!"
CONSENT_HEADING = "Your privacy"
CONSENT_TEXT = (
    "Facewright is free because it shows adverts. May our advertising partner use data from "
    "this device to personalise the adverts you see?\n"
    "If you say no, you still see adverts, just not personalised ones. Either way you can use "
    "the whole app, and you can change your choice later with the Privacy button on the title "
    "screen.")


def build(lib):
    _firstassets(lib)
    _gdpr_menu(lib)


# -- title art -----------------------------------------------------------------------------------
# The art is in parts, back to front, so that the first frame draws them at once on several
# threads rather than one large drawing on one; each is cropped to what it draws.
TITLE_PARTS = ("sky", "confetti", "name", "tagline", "badge-left", "badge-right", "badge-middle")


def _firstassets(lib):
    children = []
    for part, svg in zip(TITLE_PARTS, _title_art()):
        lib.drawing(f"Firstassets.Art.{part}", f"ui/title-art-{part}.svg", svg)
        children.append(place(f"Firstassets.Art.{part}"))
    start = button(lib, "Firstassets.Firstbutton", "ui/title-start", 460, 150, GREEN_BUTTON,
                   _outlined_label("Start", 76, icon=icons.play, icon_size=70, gap=18))
    site = button(lib, "Firstassets.Linkbutton2", "ui/title-website", 330, 96, CREAM_BUTTON,
                  _outlined_label("Our website", 34, fill=COCOA, stroke=None, icon=icons.globe,
                                  icon_size=46))
    privacy = button(lib, "Firstassets.privacyPolicyInGame_Btn", "ui/title-privacy", 330, 96,
                     CREAM_BUTTON,
                     _outlined_label("Privacy", 34, fill=COCOA, stroke=None, icon=icons.shield,
                                     icon_size=46))
    children += [place(start, name="Firstbutton", x=170, y=800),
                 place(site, name="Linkbutton2", x=55, y=985),
                 place(privacy, name="privacyPolicyInGame_Btn", x=415, y=985)]
    lib.clip("Firstassets", 1, children)


def _title_art():
    sky = Svg(WIDTH, HEIGHT)
    sky.rect(0, 0, WIDTH, HEIGHT, fill=sky.gradient("title-sky", [(0, "#FFE9C7", 1), (1, "#F8AE66", 1)]))
    # A slow sunburst behind the avatars.
    cx, cy, reach = 400, 560, 900
    for i in range(0, 24, 2):
        a0, a1 = math.radians(i * 15), math.radians(i * 15 + 15)
        sky.path(f"M{cx} {cy} L{cx + reach * math.cos(a0):.1f} {cy + reach * math.sin(a0):.1f} "
                 f"L{cx + reach * math.cos(a1):.1f} {cy + reach * math.sin(a1):.1f} Z",
                 fill="#ffffff", fill_opacity=0.16)
    sky.circle(cx, cy, 250, fill="#ffffff", fill_opacity=0.18)
    confetti = Svg(WIDTH, HEIGHT)
    _confetti(confetti)
    name, tagline = Svg(WIDTH, HEIGHT), Svg(WIDTH, HEIGHT)
    _title_word(name, 400, 200, 112)
    _ribbon(tagline, 400, 268, TAGLINE)
    left, right, middle = Svg(WIDTH, HEIGHT), Svg(WIDTH, HEIGHT), Svg(WIDTH, HEIGHT)
    _badge(left, 170, 615, 112, ring=LILAC, skin=SKIN[2], hair_colour=HAIR[2], style="curly",
           extra="glasses", shirt=SUN)
    _badge(right, 630, 615, 112, ring=MINT, skin=SKIN[0], hair_colour=HAIR[1], style="swoop",
           extra="cat", shirt=BERRY)
    _badge(middle, 400, 560, 168, ring=SKY, skin=SKIN[1], hair_colour=HAIR[3], style="bob",
           extra="bow", shirt=LILAC)
    return sky, confetti, name, tagline, left, right, middle


class _Outlines:
    """An Svg whose text() draws the glyph outlines: the title screen is the app's first frame,
    and a drawing without <text> needs no font to be set up before it can be drawn."""

    def __init__(self, svg):
        self._svg = svg

    def __getattr__(self, name):
        return getattr(self._svg, name)

    def text(self, x, y, content, size, fill="#000", anchor="middle", weight="bold", family=None,
             stroke=None, stroke_width=0):
        self._svg.path(glyphs.text_path(content, x, y, size, weight == "bold", anchor), fill=fill,
                       stroke=stroke, stroke_width=stroke_width, paint_order="stroke")


def _letters(s, x, baseline, content, size, fill, bold=True, anchor="middle", stroke=None,
             stroke_width=0):
    _Outlines(s).text(x, baseline, content, size, fill, anchor, "bold" if bold else "normal",
                      stroke=stroke, stroke_width=stroke_width)


def _outlined_label(*args, **kwargs):
    """look.label, its text drawn as outlines."""
    draw = label(*args, **kwargs)
    return lambda s, cx, cy, fw, fh: draw(_Outlines(s), cx, cy, fw, fh)


def _confetti(s):
    bits = [(70, 90, SUN, 16), (735, 70, SKY, 14), (60, 380, MINT, 12), (748, 350, BERRY, 15),
            (105, 470, CORAL, 8), (700, 470, SUN, 9), (40, 770, LILAC, 13), (760, 760, SKY, 12),
            (120, 930, SUN, 10), (690, 935, MINT, 11), (400, 765, "#ffffff", 9), (300, 55, CORAL, 8),
            (520, 50, MINT, 9)]
    for x, y, colour, r in bits:
        s.path(icons.sparkle_path(x, y, r * 1.6), fill=colour, stroke=COCOA, stroke_width=3)
    for x, y, colour in ((220, 350, BERRY), (590, 345, SKY), (30, 600, SUN), (772, 590, CORAL),
                         (260, 770, MINT), (545, 775, BERRY)):
        s.circle(x, y, 7, fill=colour, stroke=COCOA, stroke_width=2.5)


def _title_word(s, cx, baseline, size):
    """The app name with every letter in its own colour, outlined, over a drop shadow."""
    colours = (CORAL, SUN, MINT, SKY, BERRY, LILAC, CORAL, SUN, MINT, SKY)
    size = metrics.fit_size(APP_NAME, size, 700)
    x = cx - metrics.text_width(APP_NAME, size) / 2
    # Shadow, then every outline, then every fill: a letter's outline never covers its neighbour.
    for dx, dy, colour, stroke in ((0, 9, COCOA, COCOA), (0, 0, COCOA, COCOA), (0, 0, None, None)):
        lx = x
        for i, ch in enumerate(APP_NAME):
            fill = colour or colours[i % len(colours)]
            _letters(s, lx + dx, baseline + dy, ch, size, fill, anchor="start", stroke=stroke,
                     stroke_width=16 if stroke else 0)
            lx += metrics.BOLD[ord(ch)] * size
    # A glint on the first letter.
    s.path(icons.sparkle_path(x + 8, baseline - size * 0.72, 16), fill="#ffffff")


def _ribbon(s, cx, cy, content):
    size = metrics.fit_size(content, 34, 560)
    w = metrics.text_width(content, size) + 70
    h = 62
    x0, x1, y0 = cx - w / 2, cx + w / 2, cy - h / 2
    # Folded tails on both ends, then the band itself.
    for sign in (-1, 1):
        ex = cx + sign * w / 2
        s.path(f"M{ex - sign * 10} {y0 + 12} L{ex + sign * 44} {y0 + 12} L{ex + sign * 28} {y0 + 12 + h / 2} "
               f"L{ex + sign * 44} {y0 + 12 + h} L{ex - sign * 10} {y0 + 12 + h} Z",
               fill="#B8445A", stroke=COCOA, stroke_width=OUTLINE)
    s.path(f"M{x0} {y0} Q{cx} {y0 - 10} {x1} {y0} L{x1} {y0 + h} Q{cx} {y0 + h - 10} {x0} {y0 + h} Z",
           fill=BERRY, stroke=COCOA, stroke_width=OUTLINE)
    _letters(s, cx, cy + size * 0.3, content, size, "#ffffff", stroke=COCOA, stroke_width=5)


def _badge(s, cx, cy, r, ring, skin, hair_colour, style, extra, shirt):
    """A round portrait of a cartoon avatar, drawn in a 200-unit circle centred on (0, 0)."""
    with s.group(translate=(cx, cy), scale=(r / 100.0, r / 100.0)) as g:
        g.circle(0, 6, 100, fill=COCOA, fill_opacity=0.25)
        g.circle(0, 0, 100, fill="#ffffff", stroke=COCOA, stroke_width=5)
        g.circle(0, 0, 88, fill=ring, stroke=COCOA, stroke_width=3)
        if style == "bob":
            g.path("M-56 -10 C-66 40 -60 66 -40 72 L40 72 C60 66 66 40 56 -10 Z", fill=hair_colour,
                   stroke=COCOA, stroke_width=4)
        # Shoulders follow the lower edge of the circle.
        ys = 60
        xs = math.sqrt(88 ** 2 - ys ** 2)
        g.rect(-13, 25, 26, 40, fill=skin, stroke=COCOA, stroke_width=4)
        g.path(f"M{-xs:.1f} {ys} C-52 36 52 36 {xs:.1f} {ys} A88 88 0 0 1 {-xs:.1f} {ys} Z",
               fill=shirt, stroke=COCOA, stroke_width=4)
        g.path("M-14 44 Q0 58 14 44", stroke=COCOA, stroke_width=4)
        if extra == "cat":
            for sign in (-1, 1):
                g.path(f"M{sign * 18} -48 L{sign * 46} -86 L{sign * 52} -34 Z", fill=hair_colour,
                       stroke=COCOA, stroke_width=4)
                g.path(f"M{sign * 26} -50 L{sign * 43} -74 L{sign * 46} -44 Z", fill="#F59AA0")
        for sign in (-1, 1):
            g.circle(sign * 45, 0, 11, fill=skin, stroke=COCOA, stroke_width=4)
        g.ellipse(0, -4, 46, 50, fill=skin, stroke=COCOA, stroke_width=4)
        _hair(g, style, hair_colour)
        for sign in (-1, 1):
            g.ellipse(sign * 17, -2, 6.5, 8.5, fill=COCOA)
            g.circle(sign * 17 + 2.5, -5, 2.3, fill="#ffffff")
            g.circle(sign * 29, 15, 8, fill="#F59AA0", fill_opacity=0.8)
            g.path(f"M{sign * 10} -19 Q{sign * 18} -25 {sign * 26} -20", stroke=COCOA, stroke_width=3.5)
        g.path("M-15 16 Q0 36 15 16 Z", fill="#C0444F", stroke=COCOA, stroke_width=3.5)
        if extra == "glasses":
            for sign in (-1, 1):
                g.circle(sign * 18, -2, 15, fill="#ffffff", opacity=0.25, stroke=COCOA, stroke_width=4.5)
            g.path("M-3 -4 Q0 -7 3 -4", stroke=COCOA, stroke_width=4)
        if extra == "bow":
            g.path("M28 -52 L6 -70 L8 -36 Z M28 -52 L52 -72 L50 -36 Z", fill=SUN, stroke=COCOA,
                   stroke_width=4)
            g.circle(28, -53, 8, fill=CORAL, stroke=COCOA, stroke_width=4)


def _hair(g, style, colour):
    if style == "bob":
        g.path("M-50 12 C-62 -48 -22 -68 2 -66 C34 -66 62 -44 50 12 C46 -6 42 -20 34 -30 "
               "C18 -18 -12 -20 -30 -34 C-40 -24 -46 -8 -50 12 Z", fill=colour, stroke=COCOA,
               stroke_width=4)
    elif style == "curly":
        for angle in range(190, 355, 22):
            a = math.radians(angle)
            g.circle(50 * math.cos(a), -8 + 44 * math.sin(a), 17, fill=colour, stroke=COCOA,
                     stroke_width=4)
        g.path("M-40 -26 C-30 -58 30 -58 40 -26 C28 -36 -28 -36 -40 -26 Z", fill=colour)
    elif style == "swoop":
        g.path("M-48 -2 C-58 -50 -10 -68 16 -62 C44 -56 58 -32 48 0 C42 -22 30 -32 14 -36 "
               "C4 -20 -26 -12 -48 -2 Z", fill=colour, stroke=COCOA, stroke_width=4)


# -- consent dialog ------------------------------------------------------------------------------
def _gdpr_menu(lib):
    card_w, pad = 680, 44
    inner = card_w - 2 * pad
    body_size = 28
    lines = sum(len(metrics.wrap(p, body_size, inner, bold=False)) for p in CONSENT_TEXT.split("\n"))
    icon_h, heading_h, gap = 96, 70, 22
    body_h = lines * body_size * 1.38 + gap
    button_h, link_h = 100, 78
    card_h = round(pad + icon_h + heading_h + body_h + gap + 2 * button_h + 20 + link_h + pad)
    x0, y0 = (WIDTH - card_w) / 2, round((HEIGHT - card_h) / 2)

    # The card, its heading and each line of its text are drawings of their own, drawn at once
    # on several threads in the first frame: the outlines of the text are most of its cost.
    card_art = Svg(WIDTH, HEIGHT)
    card_art.rect(0, 0, WIDTH, HEIGHT, fill=COCOA, fill_opacity=0.62)
    card(card_art, x0, y0, card_w, card_h)
    y = y0 + pad
    icons.shield(card_art, WIDTH / 2, y + icon_h / 2, icon_h)
    y += icon_h + heading_h - 16
    heading = Svg(WIDTH, HEIGHT)
    _letters(heading, WIDTH / 2, y, CONSENT_HEADING, metrics.fit_size(CONSENT_HEADING, 50, inner), COCOA)
    parts = [("Card", "card", card_art), ("Heading", "heading", heading)]
    y += 16 + body_size * 1.2
    for para in CONSENT_TEXT.split("\n"):
        for line in metrics.wrap(para, body_size, inner, bold=False):
            text = Svg(WIDTH, HEIGHT)
            _letters(text, WIDTH / 2, y, line, body_size, COCOA, bold=False)
            n = len(parts) - 1
            parts.append((f"Line{n}", f"line-{n}", text))
            y += body_size * 1.38
        y += gap * 0.5
    for name, file, art in parts:
        lib.drawing(f"GDPR_Menu.{name}", f"ui/consent-{file}.svg", art)

    y = y0 + pad + icon_h + heading_h + body_h + gap
    bw = inner
    yes = button(lib, "GDPR_Menu.optIn_Btn", "ui/consent-yes", bw, button_h, TEAL_BUTTON,
                 _outlined_label("Yes, personalise", 40))
    no = button(lib, "GDPR_Menu.optOut_Btn", "ui/consent-no", bw, button_h, CORAL_BUTTON,
                _outlined_label("No, thanks", 40))
    link = button(lib, "GDPR_Menu.privacyPolicy_Btn", "ui/consent-policy", 380, link_h, CREAM_BUTTON,
                  _outlined_label("Privacy policy", 32, fill=COCOA, stroke=None,
                                  icon=icons.link_arrow, icon_size=40))
    lib.clip("GDPR_Menu", 1, [place(f"GDPR_Menu.{name}") for name, _, _ in parts] + [
        place(yes, name="optIn_Btn", x=x0 + pad, y=y),
        place(no, name="optOut_Btn", x=x0 + pad, y=y + button_h + 20),
        place(link, name="privacyPolicy_Btn", x=(WIDTH - 380) / 2, y=y + 2 * button_h + 40),
    ])
