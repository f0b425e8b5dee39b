"""Artwork of the item panel `Panels2` (symbol "ItemPanel") and its item pages.

The panel is a 440 x 410 card (origin top-left) with one frame per category page. Previous, Next
and the colour-panel button stand on every frame; each frame holds a title and one section per
category: a header row (name, random dice, page button, swap and overlay buttons) above a grid of
item buttons, placed on the panel or on an item page clip whose frames are its sub-pages.

Every item button shows its item: the Character's own drawings of the item's layers, placed
scaled so that what they draw fills the button's face. An item spread wide over the canvas shows
the part its family's view picks (one of two mirrored earrings, a motif of an effect, a few repeats
of a pattern), and every picture is cropped to its tile's face, through drawings of the same files
with narrower bounds, so that no button is larger than its tile. The drawings are placed, not
copied, so a designer's change to a character drawing shows on its button too; only the few items
of thin lines alone that stay faint at any size get a copy with bolder lines, written from the
character's file at each build.
"""

import math
import os
import re
import xml.etree.ElementTree as ET

from character.anatomy import CX
from fwart.library import place
from fwart.svg import Svg
from ui import icons, metrics
from ui.look import (COCOA, CORAL, CREAM, CREAM_BUTTON, LIP, MINT, OUTLINE, PAPER, PRESS, SKY, SUN,
                     ButtonStyle, button, button_look, card, hit_area, label, text)

WIDTH, HEIGHT = 440, 410
MARGIN = 12
HEADER_TOP, HEADER_H = 8, 46            # title band
CONTENT_TOP, CONTENT_BOTTOM = 60, 350   # sections
BAR_TOP = 356                           # Previous, the colour button, Next
ROW_H = 40                              # a section's header row
GAP = 6

NAV = (64, 46)
GOTO = (170, 46)
SMALL = (44, ROW_H)
MORE = (84, ROW_H)

# The Character is drawn white with light-grey shading and dark outlines (tints multiply onto
# white), so its pictures sit on a soft blue-grey mid-tone: light enough for the outlines, dark
# enough for the white. Items drawn in white alone (brows, make-up) get a deep slate tile, without the
# button's white shine, which would read as one more white stroke (another brow) above the item.
ITEM_STYLE = ButtonStyle("#9FB2C6", lip="#71839A", over="#B3C4D5", down="#8EA2B8", radius=12)
PALE_ITEM_STYLE = ButtonStyle("#4F5B70", lip="#343D4D", over="#606D83", down="#465166", radius=12)
INK = 0.35          # colours darker than this (luma 0..1) count as outlines
PICTURE_INSET = 6   # room between a picture and the tile's outline
NAV_STYLE = ButtonStyle(SKY)
GOTO_STYLE = ButtonStyle(CORAL)
TOOL_STYLE = CREAM_BUTTON
MORE_STYLE = ButtonStyle(MINT, over="#8FE0C6", down="#45B592")

# --- What the items show -----------------------------------------------------------------------

# Item families: stem -> (layers drawn back to front, frame of item k). Slots come from the maps.
PIERCING_SLOTS = [("Piercing1", 2), ("Piercing2", 2), ("Piercing3", 2), ("Piercing2", 3), ("Piercing4", 2),
                  ("Piercing2", 4), ("Piercing2", 5), ("Piercing2", 6), ("Piercing2", 7)]
TATTOO_SLOTS = ([(f"Tattoo{s}", f) for s in range(1, 6) for f in (2, 3, 4)]
                + [("Tattoo4", f) for f in (5, 6, 7)] + [("Tattoo3", f) for f in (5, 6, 7)]
                + [("Tattoo2", f) for f in (5, 6, 7)] + [("Tattoo1", f) for f in (5, 6, 7)])


def _set(*layers):
    return lambda k: ([(layer, k) for layer in layers])


def _toggle(*layers):
    return lambda k: ([(layer, k + 1) for layer in layers])


FAMILIES = {
    "Facebutton": (5, _set("Ears", "Face")),
    "Nosebutton": (10, _set("Nose")),
    "Earsbutton": (5, _set("Ears")),
    "Makeupbutton": (12, _toggle("Makeup1", "Makeup2")),
    "Effectbutton": (6, _toggle("Effect")),
    "Eyebutton": (30, _set("Eye2", "Eye3", "Eye1")),
    "Eyebrowbutton": (20, _set("Eyebrow")),
    "Facialhairbutton": (7, _toggle("Facialhair")),
    "Mouthbutton": (16, _set("Mouth2", "Mouth1", "Mouth3")),
    "Extrabutton": (8, lambda k: [(f"Extra{k}", 2)]),
    "Piercingbutton": (9, lambda k: [PIERCING_SLOTS[k - 1]]),
    "Tattoobutton": (27, lambda k: [TATTOO_SLOTS[k - 1]]),
    "Handleftbutton": (13, _toggle("Lefthand3", "Lefthand2", "Lefthand1")),
    "Handrightbutton": (14, _toggle("Righthand3", "Righthand2", "Righthand1")),
    "Hairfrontbutton": (24, _toggle("Hairfront1", "Hairfront2")),
    "Hairbackbutton": (16, _toggle("Hairback1", "Hairback2")),
    "Hairfullbutton": (16, _toggle("Hairfull1", "Hairfull2", "Hairfull3", "Hairfull4")),
    "Hairstrandbutton": (15, _toggle("Hairstrand1", "Hairstrand2")),
    "Hairtailbutton": (10, _toggle("Hairtail1", "Hairtail2")),
    "Torsobutton": (30, _set("Torso1", "Torso2")),
    "Coatbutton": (28, _toggle("Coat1", "Coat2")),
    "Hatsbutton": (15, _toggle("Hats1", "Hats2")),
    "Eyewearbutton": (6, _toggle("Eyewear1", "Eyewear2")),
    "Neckwearbutton": (14, _toggle("Neckwear1", "Neckwear2")),
    "Backaccsbutton": (11, _toggle("Backaccs1", "Backaccs2")),
    "Hairaccsbutton": (16, _toggle("Hairaccs1", "Hairaccs2")),
    "Masksbutton": (11, _toggle("Masks1", "Masks2")),
    "Buttonsbutton": (8, _toggle("Buttons1", "Buttons2")),
    "Animalearsbutton": (6, _toggle("Animalears1", "Animalears2")),
    "Hornsbutton": (10, _toggle("Horns1", "Horns2")),
    "Petsbutton": (17, _toggle("Pets2", "Pets3", "Pets1")),
    "BG": (16, _toggle("Background2", "Background3")),
}

# Item pages: name -> (family stem, last item on each sub-page).
ITEM_PAGES = {
    "Eyes": ("Eyebutton", (10, 20, 30)), "Eyebrow": ("Eyebrowbutton", (10, 20)),
    "Facialhair": ("Facialhairbutton", (5, 7)), "Mouths": ("Mouthbutton", (10, 16)),
    "Extra": ("Extrabutton", (6, 8)), "Piercing": ("Piercingbutton", (5, 9)),
    "Tattoo": ("Tattoobutton", (18, 27)), "Handleft": ("Handleftbutton", (5, 10, 13)),
    "Handright": ("Handrightbutton", (5, 10, 14)), "Hairfront": ("Hairfrontbutton", (12, 24)),
    "Hairback": ("Hairbackbutton", (12, 16)), "Hairfull": ("Hairfullbutton", (12, 16)),
    "Hairstrand": ("Hairstrandbutton", (5, 10, 15)), "Hairtail": ("Hairtailbutton", (5, 10)),
    "Torso": ("Torsobutton", (12, 24, 30)), "Coat": ("Coatbutton", (12, 24, 28)),
    "Hats": ("Hatsbutton", (5, 10, 15)), "Eyewear": ("Eyewearbutton", (5, 6)),
    "Neckwear": ("Neckwearbutton", (5, 10, 14)), "Backaccs": ("Backaccsbutton", (5, 10, 11)),
    "Hairaccs": ("Hairaccsbutton", (5, 10, 15, 16)), "Masks": ("Masksbutton", (5, 10, 11)),
    "Buttons": ("Buttonsbutton", (5, 8)), "Animalears": ("Animalearsbutton", (5, 6)),
    "Horns": ("Hornsbutton", (5, 10)), "Pets": ("Petsbutton", (12, 17)), "BG": ("BG", (12, 16)),
}


def section(title, items, random=(), swaps=(), overlays=(), unwired=()):
    """items: an item page's name, or ("panel", stem) for item buttons placed on the panel."""
    return {"title": title, "items": items, "random": list(random), "swaps": list(swaps),
            "overlays": list(overlays), "unwired": list(unwired)}


# Category pages 1 to 20: (title, sections).
PAGES = [
    ("Face & nose", [section("Face", ("panel", "Facebutton"), ["Cat1random1"]),
                     section("Nose", ("panel", "Nosebutton"), ["Cat1random2"])]),
    ("Eyes & ears", [section("Eyes", "Eyes", ["Cat11random1"]),
                     section("Ears", ("panel", "Earsbutton"), ["Cat11random2"])]),
    ("Brows & beards", [section("Eyebrows", "Eyebrow", ["Cat111random1"]),
                        section("Facial hair", "Facialhair", ["Cat111random2"], ["Facialhairswap"])]),
    ("Mouth & extras", [section("Mouth", "Mouths", ["Cat1111random1"],
                                overlays=["Mouthbutton12", "Mouthbutton11"]),
                        section("Extras", "Extra", ["Cat1111random2"], ["Swappiercingbut1"])]),
    ("Piercings & tattoos", [section("Piercings", "Piercing", ["Cat11111random1"], ["Swappiercingbut2"]),
                             section("Tattoos", "Tattoo", ["Cat11111random2"])]),
    ("Make-up", [section("Make-up", ("panel", "Makeupbutton"), ["Makeuprandbut"])]),
    ("Hands", [section("Left hand", "Handleft", ["Cat111111random1"], ["Swaphandbutton"]),
               section("Right hand", "Handright", ["Cat111111random2"])]),
    ("Front hair", [section("Front hair", "Hairfront", ["Cat2random1"], ["swapstrands"])]),
    ("Back hair", [section("Back hair", "Hairback", ["Cat2random2"], ["Swapbackaccsbutton"])]),
    ("Full hair", [section("Full hair", "Hairfull", ["Cat2random5"], ["swapstrands2"])]),
    ("Strands & tails", [section("Strands", "Hairstrand", ["Cat2random3"], ["swapstrands3"]),
                         section("Tails", "Hairtail", ["Cat2random4"], ["Swaptailbutton"],
                                 unwired=["Swaptailbutton2"])]),
    ("Tops", [section("Tops", "Torso", ["Cat3random1"])]),
    ("Coats", [section("Coats", "Coat", ["Cat3random2"])]),
    ("Hats & glasses", [section("Hats", "Hats", ["Cat3random3"], ["Swaphatbutton1"]),
                        section("Eyewear", "Eyewear", ["Cat3random4"]),
                        section("Neckwear", "Neckwear", ["Cat3random5"], ["Swapnecklacebutton2"])]),
    ("Back & hair things", [section("Back", "Backaccs", ["Cat3random6"], ["Swapbackaccsbutton2"]),
                            section("Hair things", "Hairaccs", ["Cat3random7"], ["Swaphatbutton2"])]),
    ("Masks & badges", [section("Masks", "Masks", ["Cat3random9"], ["Swapmaskbutton"]),
                        section("Buttons", "Buttons", ["Cat3random8"])]),
    ("Ears & horns", [section("Animal ears", "Animalears", ["Cat3random10"], ["Swapanimalearsbutton"]),
                      section("Horns", "Horns", ["Cat3random11"], ["Swaphornsbutton"])]),
    ("Pets", [section("Pets", "Pets", ["Cat3random12"], ["Swappetbutton"])]),
    ("Effects", [section("Effects", ("panel", "Effectbutton"), ["Cat5random1"],
                         overlays=["Blankbackgroundbutton"])]),
    ("Backgrounds", [section("Patterns", "BG", ["Cat5random2"])]),
]

OVERLAY_ICONS = {}  # filled below: overlay button -> icon(svg, cx, cy, size)


# --- Icons -------------------------------------------------------------------------------------

def swap_icon(svg, cx, cy, size):
    """Two stacked cards with a looping arrow: "swap front and back"."""
    k = size / 60.0
    with svg.group(translate=(cx - 30 * k, cy - 30 * k), scale=(k, k)) as s:
        s.rect(6, 8, 30, 24, rx=6, fill=SKY, stroke=COCOA, stroke_width=3.5)
        s.rect(20, 26, 30, 24, rx=6, fill=SUN, stroke=COCOA, stroke_width=3.5)
        s.path("M42 8 C54 10 56 20 52 26", stroke=COCOA, stroke_width=4)
        s.path("M46 24 L52 28 L56 21", stroke=COCOA, stroke_width=4)
        s.path("M16 54 C6 52 4 44 8 36", stroke=COCOA, stroke_width=4)
        s.path("M4 40 L8 34 L13 40", stroke=COCOA, stroke_width=4)


def lips_icon(svg, cx, cy, size):
    k = size / 60.0
    with svg.group(translate=(cx - 30 * k, cy - 30 * k), scale=(k, k)) as s:
        s.path("M6 30 C16 16 24 18 30 23 C36 18 44 16 54 30 C44 46 16 46 6 30 Z", fill=CORAL,
               stroke=COCOA, stroke_width=3.5)
        s.path("M8 30 C20 33 40 33 52 30", stroke=COCOA, stroke_width=3)


def blank_icon(svg, cx, cy, size):
    k = size / 60.0
    with svg.group(translate=(cx - 30 * k, cy - 30 * k), scale=(k, k)) as s:
        s.rect(8, 10, 44, 40, rx=8, fill=CREAM, stroke=COCOA, stroke_width=3.5)
        s.path("M12 44 L48 16", stroke=CORAL, stroke_width=5)


OVERLAY_ICONS.update({"Mouthbutton12": lips_icon, "Mouthbutton11": icons.sparkle,
                      "Blankbackgroundbutton": blank_icon})


def chevron(direction):
    def draw(s, cx, cy, fw, fh):
        d = 9 * direction
        s.path(f"M{cx - d} {cy - 13} L{cx + d} {cy} L{cx - d} {cy + 13}", stroke="#ffffff", stroke_width=11)
        s.path(f"M{cx - d} {cy - 13} L{cx + d} {cy} L{cx - d} {cy + 13}", stroke=COCOA, stroke_width=5)
    return draw


def icon_content(icon, fraction=0.8):
    def draw(s, cx, cy, fw, fh):
        icon(s, cx, cy, min(fw, fh) * fraction)
    return draw


def more_content(s, cx, cy, fw, fh):
    text(s, cx - 10, cy + 6, "more", 17, fill=COCOA)
    s.path(f"M{cx + 22} {cy - 7} L{cx + 29} {cy} L{cx + 22} {cy + 7}", stroke=COCOA, stroke_width=4)


def goto_content(s, cx, cy, fw, fh):
    for i, colour in enumerate((SUN, MINT, SKY)):
        s.circle(cx - 52 + i * 14, cy, 7, fill=colour, stroke=COCOA, stroke_width=2.5)
    label("Colours", 19)(s, cx + 18, cy, fw - 56, fh)


# --- Building ----------------------------------------------------------------------------------

def build(lib):
    tiles = {}
    shared = {
        "nav.prev": button(lib, "ItemPanel.Previousbutton", "items/nav-previous", *NAV, NAV_STYLE, chevron(-1)),
        "nav.next": button(lib, "ItemPanel.Nextbutton", "items/nav-next", *NAV, NAV_STYLE, chevron(1)),
        "goto": button(lib, "ItemPanel.Gotocolors", "items/goto-colours", *GOTO, GOTO_STYLE, goto_content),
        "dice": button(lib, "ItemPanel.dice", "items/dice", *SMALL, TOOL_STYLE, icon_content(icons.dice)),
        "swap": button(lib, "ItemPanel.swap", "items/swap", *SMALL, TOOL_STYLE, icon_content(swap_icon)),
        "more": button(lib, "ItemPanel.more", "items/more", *MORE, MORE_STYLE, more_content),
    }
    for name, icon in OVERLAY_ICONS.items():
        shared[name] = button(lib, f"ItemPanel.{name}", f"items/overlay-{name.lower()}", *SMALL, TOOL_STYLE,
                              icon_content(icon, 0.78))

    background = Svg(WIDTH, HEIGHT)
    card(background, 0, 0, WIDTH, HEIGHT, fill=CREAM, radius=30, header=PAPER, header_height=HEADER_H + 4)
    lib.drawing("ItemPanel.card", "items/card.svg", background)

    placements = [place("ItemPanel.card", (1, 20))]
    for page, (title, sections) in enumerate(PAGES, start=1):
        t = Svg(WIDTH, HEIGHT)
        _text(t, WIDTH / 2, HEADER_TOP + 33, title, 26, WIDTH - 2 * NAV[0] - 40, "middle")
        placements.append(place(lib.drawing(f"ItemPanel.title{page}", f"items/title-{page}.svg", t), page))
        placements += _page(lib, page, sections, shared, tiles)
    placements += [
        place(shared["nav.prev"], (1, 20), name="Previousbutton", x=MARGIN, y=BAR_TOP),
        place(shared["nav.next"], (1, 20), name="Nextbutton", x=WIDTH - MARGIN - NAV[0], y=BAR_TOP),
        place(shared["goto"], (1, 20), name="Gotocolors", x=(WIDTH - GOTO[0]) / 2, y=BAR_TOP),
    ]
    lib.clip("ItemPanel", 20, placements)


def _text(svg, x, y, content, size, max_width, anchor):
    """A bold line; its drawn extent is the metrics' width, so the renderer never crops a glyph."""
    fitted = text(svg, x, y, content, size, max_width=max_width, anchor=anchor)
    w = metrics.text_width(content, fitted) + 8
    x0 = x - w / 2 if anchor == "middle" else x - 4
    svg.rect(x0, y - fitted * 1.05, w, fitted * 1.4, fill="none")


def _largest(sections):
    return [max(_per_sub(s)) for s in sections]


def _per_sub(s):
    items = s["items"]
    if isinstance(items, tuple):
        return [FAMILIES[items[1]][0]]
    lasts = ITEM_PAGES[items][1]
    return [b - a for a, b in zip((0,) + lasts, lasts)]


def _grid_size(sections):
    """The largest item button (and its columns) with which every section fits the content area."""
    width = WIDTH - 2 * MARGIN
    room = CONTENT_BOTTOM - CONTENT_TOP
    for size in range(64, 28, -1):
        cols = (width + GAP) // (size + GAP)
        rows = sum(math.ceil(n / cols) for n in _largest(sections))
        if len(sections) * (ROW_H + GAP) + rows * (size + GAP) <= room:
            return size, cols
    raise ValueError("items do not fit the item panel")


def _page(lib, page, sections, shared, tiles):
    size, cols = _grid_size(sections)
    out = []
    y = CONTENT_TOP
    for sec in sections:
        # Header row: the category's name on the left, its controls from the right edge inwards.
        h = Svg(WIDTH, HEIGHT)
        _text(h, MARGIN + 4, y + ROW_H * 0.68, sec["title"], 20, 150, "start")
        out.append(place(lib.drawing(f"ItemPanel.head{page}.{sec['title']}",
                                     f"items/head-{page}-{len(out)}.svg", h), page))
        x = WIDTH - MARGIN
        if not isinstance(sec["items"], tuple):
            x -= MORE[0]
            out.append(place(shared["more"], page, name=sec["items"] + "button", x=x, y=y))
            x -= GAP
        controls = ([(shared["dice"], n) for n in sec["random"]] + [(shared["swap"], n) for n in sec["swaps"]]
                    + [(shared["swap"], n) for n in sec["unwired"]] + [(shared[n], n) for n in sec["overlays"]])
        for symbol, name in controls:
            x -= SMALL[0]
            out.append(place(symbol, page, name=name, x=x, y=y))
            x -= GAP
        y += ROW_H + GAP
        rows = math.ceil(max(_per_sub(sec)) / cols)
        items = sec["items"]
        if isinstance(items, tuple):
            stem = items[1]
            count = FAMILIES[stem][0]
            for k in range(1, count + 1):
                gx, gy = _cell(k - 1, cols, size)
                out.append(place(_item_button(lib, stem, k, size, tiles), page, name=f"{stem}{k}",
                                 x=MARGIN + gx, y=y + gy))
        else:
            out.append(place(_item_page(lib, items, sec["title"], size, cols, tiles), page, name=items, x=MARGIN, y=y))
        y += rows * (size + GAP)
    return out


def _cell(i, cols, size):
    return (i % cols) * (size + GAP), (i // cols) * (size + GAP)


def _item_page(lib, name, title, size, cols, tiles):
    stem, lasts = ITEM_PAGES[name]
    placements = []
    first = 1
    for sub, last in enumerate(lasts, start=1):
        # Page dots after the section's title show which sub-page is up; they sit in the header
        # row above the clip's origin.
        dots = Svg(WIDTH, 40)
        left = 4 + metrics.text_width(title, metrics.fit_size(title, 20, 150)) + 16
        for i in range(len(lasts)):
            on = i + 1 == sub
            dots.circle(left + i * 15, 20, 5 if on else 4, fill=COCOA if on else PAPER, stroke=COCOA,
                        stroke_width=1.5)
        dot_symbol = lib.drawing(f"ItemPanel.{name}.dots{sub}", f"items/dots-{name.lower()}-{sub}.svg", dots)
        placements.append(place(dot_symbol, sub, x=0, y=-ROW_H / 2 - GAP - 20))
        for k in range(first, last + 1):
            gx, gy = _cell(k - first, cols, size)
            placements.append(place(_item_button(lib, stem, k, size, tiles), sub, name=f"{stem}{k}", x=gx, y=gy))
        first = last + 1
    return lib.clip(f"ItemPanel.{name}", len(lasts), placements)


def _tile(lib, size, pale, tiles):
    key = (size, pale)
    if key not in tiles:
        style, tag = (PALE_ITEM_STYLE, "pale") if pale else (ITEM_STYLE, "")
        states = {}
        for state in ("up", "over", "down"):
            states[state] = lib.drawing(f"ItemPanel.tile{size}{tag}.{state}", f"items/tile-{size}{tag}-{state}.svg",
                                        button_look(size, size, style, state, lip=5, shine=not pale))
        states["hit"] = lib.drawing(f"ItemPanel.tile{size}{tag}.hit", f"items/tile-{size}{tag}-hit.svg",
                                    hit_area(size, size))
        tiles[key] = states
    return tiles[key]


def _drawing_of(lib, layer, frame):
    """The Character's drawing of `layer` on `frame`, or None for an empty frame."""
    clip = lib.symbols.get(f"Character.{layer}")
    if not clip or clip["kind"] != "clip":
        return None
    for p in clip["placements"]:
        first, last = p["frames"]
        if first <= frame <= last and lib.symbols[p["symbol"]]["kind"] == "drawing":
            return p["symbol"]
    return None


def _drawings(lib, stem, k):
    return [d for d in (_drawing_of(lib, layer, f) for layer, f in FAMILIES[stem][1](k)) if d]


def _picture(lib, stem, k, size):
    """A clip of the item's drawings, scaled so that what they draw (or the part of it that its
    family's view picks) fills the face, and cropped to the face so that nothing reaches outside
    the tile."""
    drawings = _drawings(lib, stem, k)
    if not drawings:
        raise ValueError(f"no character drawing for {stem}{k}")
    if k in BOLDER.get(stem, ()):
        drawings = [_bolder(lib, d, f"ItemPanel.item.{stem}{k}.bold{i + 1}",
                            f"items/bold-{stem.lower()}{k}-{i + 1}.svg") for i, d in enumerate(drawings)]
    box = None
    for d in drawings:
        box = _union(box, _look(lib, d)[0])
    view = VIEWS.get(stem)
    if isinstance(view, dict):
        view = view.get(k)
    focus = view([p for d in drawings for p in _pieces(lib, d)], box) if view else box
    inset = PICTURE_INSET
    face_w, face_h = size - 2 * inset, size - 5 - 2 * inset
    w, h = max(focus[2] - focus[0], 1), max(focus[3] - focus[1], 1)
    s = min(face_w / w, face_h / h)
    ox = inset + (face_w - w * s) / 2 - focus[0] * s
    oy = inset + (face_h - h * s) / 2 - focus[1] * s
    # The tile's face inside its outline, in the drawings' own units.
    face = ((OUTLINE - ox) / s, (OUTLINE - oy) / s, (size - OUTLINE - ox) / s, (size - 5 - OUTLINE - oy) / s)
    placements = []
    for i, d in enumerate(drawings):
        b = lib.symbols[d]["bounds"]
        registered = (b[0], b[1], b[0] + b[2], b[1] + b[3])
        seen = _intersect(registered, face)
        if seen is None:
            continue
        if seen != registered:
            d = lib.view(f"ItemPanel.item.{stem}{k}.view{i + 1}", d, seen)
        placements.append(place(d, 1, x=round(ox, 3), y=round(oy, 3), scale=round(s, 5)))
    return lib.clip(f"ItemPanel.item.{stem}{k}.picture", 1, placements)


# --- Views: the part of an item a picture shows -------------------------------------------------
# An item spread wide over the canvas shrinks to a few pixels on its tile. Its family's view picks
# the part that shows it best; a view takes the boxes of the item's drawn pieces and the box of all
# of them, and returns the box to show.

def _one_side(pieces, box):
    """An item made of two mirrored halves either side of the face, such as earrings: one half."""
    left = [p for p in pieces if p[2] <= CX]
    right = [p for p in pieces if p[0] >= CX]
    if not left or not right or len(left) + len(right) < len(pieces):
        return box
    lbox, rbox = _union_all(left), _union_all(right)
    mirrored = (2 * CX - rbox[2], rbox[1], 2 * CX - rbox[0], rbox[3])
    if max(abs(a - b) for a, b in zip(lbox, mirrored)) > MIRROR_TOLERANCE:
        return box  # the halves differ (a wink, a raised brow): both tell the item
    return lbox


def _motif(pieces, box):
    """An item scattered over the canvas (effects): its largest motif with the shapes touching
    it, on a square a little larger than they are."""
    limit = max(box[2] - box[0], box[3] - box[1]) / 3
    small = [p for p in pieces if p[2] - p[0] <= limit and p[3] - p[1] <= limit]
    if not small:
        return box
    core = max(small, key=lambda p: (p[2] - p[0]) * (p[3] - p[1]))
    reach = _grow(core, MOTIF_MARGIN * max(core[2] - core[0], core[3] - core[1]))
    cluster = _union_all([p for p in small if _intersect(p, reach)])
    side = max(cluster[2] - cluster[0], cluster[3] - cluster[1]) * (1 + 2 * MOTIF_MARGIN)
    cx, cy = (cluster[0] + cluster[2]) / 2, (cluster[1] + cluster[3]) / 2
    return (cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2)


def _grow(b, by):
    return (b[0] - by, b[1] - by, b[2] + by, b[3] + by)


def _around(x0, y0, x1, y1):
    """The pieces whose centres lie in a box of the canvas, whole: a mouth without the blush on
    its cheeks."""
    def view(pieces, box):
        inside = [p for p in pieces if x0 <= (p[0] + p[2]) / 2 <= x1 and y0 <= (p[1] + p[3]) / 2 <= y1]
        return _union_all(inside) if inside else box
    return view


def _window(x0, y0, x1, y1):
    """The part of the item inside a box of the canvas."""
    def view(pieces, box):
        return _intersect(box, (x0, y0, x1, y1)) or box
    return view


def _union_all(boxes):
    out = None
    for b in boxes:
        out = _union(out, b)
    return out


# Boxes below are in the canvas units of what the drawings draw (the head's parts already moved down).
MIRROR_TOLERANCE = 8.0  # canvas units two halves may differ by and still count as mirrored
MOTIF_MARGIN = 0.15     # room around a motif, as a share of its size
PATTERN = _window(200, 200, 800, 800)  # a few repeats of a background pattern, larger
VIEWS = {
    "Earsbutton": _one_side,
    "Piercingbutton": {**{k: _one_side for k in range(1, 10)},
                       9: _window(CX - 40, 420, CX + 40, 470)},  # the bridge bar, not the labret far below
    "Extrabutton": _one_side,
    "Eyebrowbutton": {**{k: _one_side for k in range(1, 20)},
                      20: _window(384, 330, 616, 400)},  # the raised pair, its thin tails tucked under the rim
    "Hairaccsbutton": {**{k: _one_side for k in range(1, 17)},
                       10: _window(395, 160, 605, 250)},  # the crown's middle stars
    "Hornsbutton": _one_side,
    "Mouthbutton": _around(CX - 80, 525, CX + 80, 700),
    "Effectbutton": _motif,
    "BG": {k: PATTERN for k in range(1, 17) if k != 9},  # 9: clouds, a picture rather than a pattern
    "Facialhairbutton": {4: _window(CX - 50, 570, CX + 50, 650)},  # stubble: the dots on the chin
    "Eyewearbutton": {5: _window(515, 385, 645, 530)},  # the monocle without its long chain
    "Makeupbutton": {**{k: _one_side for k in range(1, 13)},
                     5: _window(355, 416, 412, 522),  # the star and the glitter under one eye
                     9: _window(385, 320, 452, 372)},  # three dots of the dotted brow
    "Handleftbutton": {9: _window(25, 170, 200, 470)},  # the balloon on its string
    "Backaccsbutton": {4: _window(70, 40, 530, 480),  # the parasol's canopy
                       6: _window(620, 430, 860, 680)},  # the sword's hilt
    "Buttonsbutton": {1: _window(470, 776, 530, 884)},  # two of the row of buttons
}


# Items of thin lines alone (closed eyes, a scar, wire glasses, a halo, a horn's stalk) stay faint
# at any size their tile allows without losing half of a pair or the item's outline; their
# pictures draw the lines a little bolder.
BOLD = 1.75  # stroke widths of a bolder picture, as a multiple of the character's
BOLDER = {"Eyebutton": (7, 8), "Eyebrowbutton": (20,), "Extrabutton": (4,), "Eyewearbutton": (1,),
          "Hornsbutton": (7,), "Backaccsbutton": (7,)}
_STROKE_WIDTH = re.compile(r'stroke-width="([\d.]+)"')


def _bolder(lib, drawing, name, rel_file):
    """A copy of a Character drawing, for its tile only, with every line BOLD times as wide."""
    entry = lib.symbols[drawing]
    with open(os.path.join(lib.out_dir, entry["file"]), encoding="utf-8") as f:
        text = f.read()
    widths = [float(w) for w in _STROKE_WIDTH.findall(text)]
    text = _STROKE_WIDTH.sub(lambda m: f'stroke-width="{float(m.group(1)) * BOLD:g}"', text)
    grow = max(widths, default=0) * (BOLD - 1) / 2
    x, y, w, h = entry["bounds"]
    return lib.drawing_text(name, rel_file, text, (x - grow, y - grow, w + 2 * grow, h + 2 * grow))


def _pale(lib, stem, k):
    """Whether the item is drawn in white alone, without dark outlines (brows, make-up, stubble)."""
    return not any(_look(lib, d)[1] for d in _drawings(lib, stem, k))


def _item_button(lib, stem, k, size, tiles):
    name = f"ItemPanel.item.{stem}{k}"
    if name in lib.symbols:
        return name
    tile = _tile(lib, size, _pale(lib, stem, k), tiles)
    picture = _picture(lib, stem, k, size)
    states = {}
    for state in ("up", "over", "down"):
        dy = PRESS if state == "down" else 0
        states[state] = lib.clip(f"{name}.{state}", 1, [place(tile[state], 1), place(picture, 1, y=dy)])
    return lib.button(name, states["up"], states["over"], states["down"], tile["hit"])


# --- What a Character drawing draws --------------------------------------------------------------
# A drawing's registered bounds are conservative (control points, shading clipped to a silhouette
# counted in full), which leaves some pictures small. The picture is cropped to the extent its SVG
# really draws instead: curves sampled, clipped groups cut to their clip path.

_LOOKS = {}  # drawing -> (drawn box, has dark ink, boxes of the drawn pieces)
_TOKEN = re.compile(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
_COLOUR = re.compile(r"#[0-9a-fA-F]{6}")


def _look(lib, drawing):
    """(x0, y0, x1, y1) of what the drawing draws, and whether it has dark ink in it."""
    if drawing not in _LOOKS:
        entry = lib.symbols[drawing]
        root = ET.parse(os.path.join(lib.out_dir, entry["file"])).getroot()
        ns = "{http://www.w3.org/2000/svg}"
        clips = {c.get("id"): _path_box(c[0].get("d"), 0) for c in root.iter(ns + "clipPath")}
        canvas = (0.0, 0.0, float(root.get("width")), float(root.get("height")))
        pieces = []
        box = _element_box(root, ns, clips, (1.0, 1.0, 0.0, 0.0), canvas, pieces)
        if box is None:
            b = entry["bounds"]
            box = (b[0], b[1], b[0] + b[2], b[1] + b[3])
            pieces = [box]
        ink = any(_luma(c) < INK for el in root.iter() for key in ("fill", "stroke")
                  for c in _COLOUR.findall(el.get(key) or ""))
        _LOOKS[drawing] = (box, ink, pieces)
    return _LOOKS[drawing][:2]


def _pieces(lib, drawing):
    """The boxes of the shapes a drawing draws, one per element."""
    _look(lib, drawing)
    return _LOOKS[drawing][2]


def _luma(colour):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.3 * r + 0.59 * g + 0.11 * b


def _union(a, b):
    if a is None or b is None:
        return a or b
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _element_box(el, ns, clips, transform, clip, pieces):
    tag = el.tag[len(ns):] if el.tag.startswith(ns) else el.tag
    if tag in ("defs", "clipPath", "linearGradient"):
        return None
    sx, sy, tx, ty = transform
    m = re.match(r"translate\(([-\d.e]+) ([-\d.e]+)\) scale\(([-\d.e]+) ([-\d.e]+)\)", el.get("transform") or "")
    if m:
        gx, gy, ks, kt = (float(v) for v in m.groups())
        sx, sy, tx, ty = sx * ks, sy * kt, tx + gx * sx, ty + gy * sy
    ref = re.match(r"url\(#(.+)\)", el.get("clip-path") or "")
    if ref and ref.group(1) in clips:
        c = clips[ref.group(1)]
        local = (c[0] * sx + tx, c[1] * sy + ty, c[2] * sx + tx, c[3] * sy + ty)
        clip = local if clip is None else _intersect(clip, local)
    box = None
    if tag in ("svg", "g"):
        for child in el:
            box = _union(box, _element_box(child, ns, clips, (sx, sy, tx, ty), clip, pieces))
        return box
    pad = float(el.get("stroke-width") or 0) / 2 if el.get("stroke") not in (None, "none") else 0
    if el.get("fill") == "none" and not pad:
        return None
    if tag == "path":
        box = _path_box(el.get("d"), pad)
    elif tag == "rect":
        x, y, w, h = (float(el.get(k) or 0) for k in ("x", "y", "width", "height"))
        box = (x - pad, y - pad, x + w + pad, y + h + pad)
    elif tag in ("ellipse", "circle"):
        cx, cy = float(el.get("cx") or 0), float(el.get("cy") or 0)
        rx = float(el.get("rx") or el.get("r") or 0) + pad
        ry = float(el.get("ry") or el.get("r") or 0) + pad
        box = (cx - rx, cy - ry, cx + rx, cy + ry)
    elif tag == "text":
        size, x, y = float(el.get("font-size") or 0), float(el.get("x") or 0), float(el.get("y") or 0)
        w = 0.62 * size * len(el.text or "")
        left = {"start": x, "middle": x - w / 2, "end": x - w}[el.get("text-anchor") or "start"]
        box = (left - pad, y - size - pad, left + w + pad, y + 0.3 * size + pad)
    if box is None:
        return None
    box = (box[0] * sx + tx, box[1] * sy + ty, box[2] * sx + tx, box[3] * sy + ty)
    box = _intersect(box, clip) if clip else box
    if box is not None:
        pieces.append(box)
    return box


def _intersect(a, b):
    box = (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))
    return box if box[0] < box[2] and box[1] < box[3] else None


def _path_box(d, pad):
    """The box of a path's outline, its curves sampled, grown by pad."""
    pts = []
    cx = cy = sx = sy = 0.0
    last_ctrl = None
    cmd = None
    tokens = _TOKEN.findall(d or "")
    i = 0
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                cx, cy, last_ctrl = sx, sy, None
                continue
        up, rel = cmd.upper(), cmd.islower()
        n = _ARGS[up]
        a = [float(t) for t in tokens[i:i + n]]
        i += n
        ox, oy = (cx, cy) if rel else (0.0, 0.0)
        if up in ("M", "L", "T"):
            cx, cy = a[0] + ox, a[1] + oy
            pts.append((cx, cy))
            if up == "M":
                sx, sy = cx, cy
                cmd = "l" if rel else "L"
            last_ctrl = None
        elif up == "H":
            cx = a[0] + ox
            pts.append((cx, cy))
        elif up == "V":
            cy = a[0] + oy
            pts.append((cx, cy))
        elif up in ("C", "S", "Q"):
            if up == "S":
                c1 = (2 * cx - last_ctrl[0], 2 * cy - last_ctrl[1]) if last_ctrl else (cx, cy)
                ctrl = [c1, (a[0] + ox, a[1] + oy)]
                end = (a[2] + ox, a[3] + oy)
            else:
                ctrl = [(a[k] + ox, a[k + 1] + oy) for k in range(0, n - 2, 2)]
                end = (a[n - 2] + ox, a[n - 1] + oy)
            curve = [(cx, cy)] + ctrl + [end]
            for step in range(1, 17):
                pts.append(_bezier(curve, step / 16))
            last_ctrl = ctrl[-1]
            cx, cy = end
        elif up == "A":
            rx, ry = abs(a[0]), abs(a[1])
            ex, ey = a[5] + ox, a[6] + oy
            for px, py in ((cx, cy), (ex, ey)):
                pts += [(px - rx, py - ry), (px + rx, py + ry)]
            cx, cy = ex, ey
            last_ctrl = None
    if not pts:
        return None
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


def _bezier(points, t):
    while len(points) > 1:
        points = [(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t) for p, q in zip(points, points[1:])]
    return points[0]
