"""The editor's tab strips, toolbars, tick mark and the holder of its three boxes.

Sizes are chosen for the editor layout, which scales every clip from its drawn size:
- the landscape strip and toolbar are as wide as the side column (440) at the avatar's scale;
- the portrait strip and toolbar are drawn at the item panel's scale (narrow) or at 0.55 of the
  window height (square), so they stay slim enough to sit beside the avatar;
- the portrait toolbar's origin is its top centre, because the layout puts that origin half the
  toolbar's width plus 10 pixels left of the window's right edge.
"""

import math

from fwart.library import place
from fwart.svg import Svg

from . import icons
from .look import (COCOA, CORAL, CREAM, CREAM_BUTTON, GREY, GREY_DARK, LIP, MINT, OUTLINE, SUN,
                   TICK_GREEN, ButtonStyle, button, button_look)

COLUMN_WIDTH = 440  # the wide layout's side column, in the avatar's 1000-unit space

TAB_STRIP_WIDE = (440, 80)
# The portrait bars are short enough to stay above the item panel in every narrow window (up to
# 0.7 wide per unit high): both take the panel's scale there (width / 440), and the avatar gets
# the height the panel leaves, 0.35 of the window's at the widest.
TAB_STRIP_TALL = (50, 216)
TOOLBAR_WIDE = (440, 100)
TOOLBAR_TALL = (50, 216)  # spans x -25..25: origin at the top centre

TAB_BUTTON_WIDE = (78, 66)
TAB_BUTTON_TALL = (42, 40)
TOOL_BUTTON_WIDE = (78, 80)
TOOL_BUTTON_TALL = (42, 42)

# Tab n stands for the item panel's category tab n.
TABS = (("face", icons.face), ("hair", icons.hair), ("body", icons.shirt),
        ("accessories", icons.hat), ("effects", icons.sparkle))

# (portrait instance, landscape instance, file stem, icon, face style); the save button is last.
SAVE_STYLE = ButtonStyle(MINT, over="#8FE0C6", down="#45B592")
TOOLS = (("Settingbutton", "Settingbuttonlandscape", "settings", icons.gear, CREAM_BUTTON),
         ("Clearbutton", "Clearbuttonlandscape", "clear", icons.eraser, CREAM_BUTTON),
         ("Randomitembutton", "Randomitembuttonlandscape", "random-items", icons.dice, CREAM_BUTTON),
         ("Randomcolorbutton", "Randomcolorbuttonlandscape", "random-colours", icons.palette_dice,
          CREAM_BUTTON),
         ("Savepicbutton", "Savepicbuttonlandscape", "save", icons.camera, SAVE_STYLE))
DISABLED_STYLE = ButtonStyle(GREY, lip=GREY_DARK)

TICK_FRAMES = 13
TICK_FRAME_RATE = 12  # the tick hides itself on frame 13: 12 shown frames last one second


def build(lib):
    _tab_strips(lib)
    _toolbars(lib)


def _bar(w, h, x0=0.0, fill="#FBD6A4"):
    s = Svg(int(w), int(h))
    s.rect(OUTLINE / 2, OUTLINE / 2, w - OUTLINE, h - OUTLINE, rx=min(w, h) * 0.3, fill=fill,
           stroke=COCOA, stroke_width=OUTLINE)
    return s


def _spread(total, item, count):
    """Offsets of `count` items of size `item` spread with equal gaps over `total`."""
    gap = (total - count * item) / (count + 1)
    return [gap + i * (item + gap) for i in range(count)]


def _icon_content(icon, fraction=0.78):
    def draw(s, cx, cy, fw, fh):
        icon(s, cx, cy, min(fw, fh) * fraction)
    return draw


# -- tab strips ----------------------------------------------------------------------------------
def _tab_strips(lib):
    for kind, (bw, bh), (sw, sh), prefix, strip in (
            ("wide", TAB_BUTTON_WIDE, TAB_STRIP_WIDE, "Panelsbuttonlandscape", "Panels1landscape"),
            ("tall", TAB_BUTTON_TALL, TAB_STRIP_TALL, "Panelsbutton", "Panels1")):
        bar = lib.drawing(f"{strip}.Bar", f"ui/tabs-{kind}-bar.svg", _bar(sw, sh))
        children = [place(bar)]
        horizontal = sw > sh
        offsets = _spread(sw if horizontal else sh, bw if horizontal else bh, len(TABS))
        for n, ((stem, icon), offset) in enumerate(zip(TABS, offsets), start=1):
            sym = button(lib, f"{strip}.{prefix}{n}", f"ui/tab-{kind}-{n}-{stem}", bw, bh,
                         CREAM_BUTTON, _icon_content(icon, 0.8))
            x, y = (offset, (sh - bh) / 2) if horizontal else ((sw - bw) / 2, offset)
            children.append(place(sym, name=f"{prefix}{n}", x=round(x, 2), y=round(y, 2)))
        lib.clip(strip, 1, children)


# -- toolbars ------------------------------------------------------------------------------------
def _toolbars(lib):
    _check_mark(lib)
    for kind, (bw, bh), (tw, th), left, strip in (
            ("wide", TOOL_BUTTON_WIDE, TOOLBAR_WIDE, 0.0, "Panels3landscape"),
            ("tall", TOOL_BUTTON_TALL, TOOLBAR_TALL, -TOOLBAR_TALL[0] / 2, "Panels3")):
        bar = lib.drawing(f"{strip}.Bar", f"ui/tools-{kind}-bar.svg", _bar(tw, th))
        children = [place(bar, x=left)]
        horizontal = tw > th
        offsets = _spread(tw if horizontal else th, bw if horizontal else bh, len(TOOLS))
        save_at = None
        for (tall_name, wide_name, stem, icon, style), offset in zip(TOOLS, offsets):
            name = wide_name if horizontal else tall_name
            sym = button(lib, f"{strip}.{name}", f"ui/tool-{kind}-{stem}", bw, bh, style,
                         _icon_content(icon))
            x, y = (offset, (th - bh) / 2) if horizontal else (left + (tw - bw) / 2, offset)
            x, y = round(x, 2), round(y, 2)
            children.append(place(sym, name=name, x=x, y=y))
            save_at = (x, y)
        # The disabled save look lies exactly over the save button; the tick pops up over it.
        disabled = lib.drawing(f"{strip}.Savedisabled", f"ui/tool-{kind}-save-disabled.svg",
                               button_look(bw, bh, DISABLED_STYLE, "down",
                                           _icon_content(icons.camera_disabled)))
        lib.clip(f"{strip}.Savepicfalse", 1, [place(disabled)])
        false_name = "Savepicbuttonlandscapefalse" if horizontal else "Savepicbuttonfalse"
        children.append(place(f"{strip}.Savepicfalse", name=false_name, x=save_at[0], y=save_at[1]))
        tick_name = "checkMarklandscape" if horizontal else "checkMark"
        scale = min(bw, bh - LIP) / 72.0
        children.append(place("CheckMarkClip", name=tick_name,
                              x=round(save_at[0] + bw / 2 - 36 * scale, 2),
                              y=round(save_at[1] + (bh - LIP) / 2 - 36 * scale, 2), scale=round(scale, 4)))
        lib.clip(strip, 1, children)


def _check_mark(lib):
    """A green badge that pops up, draws its tick in and twinkles; 72 x 72 around (36, 36)."""
    pop = (0.35, 0.75, 1.1, 1.0, 1.0, 1.0, 1.0, 1.08, 1.0, 1.0, 1.0, 1.0, 1.0)
    drawn = (0, 0, 0, 0.18, 0.4, 0.62, 0.84, 1, 1, 1, 1, 1, 1)
    twinkle = (0, 0, 0, 0, 0, 0, 0, 0, 0.6, 1, 0.8, 0.5, 0)
    placements = []
    for f in range(TICK_FRAMES):
        s = Svg(72, 72)
        r = 30 * pop[f]
        s.circle(36, 37, r + 1, fill=COCOA, opacity=0.3)
        s.circle(36, 35, r, fill=TICK_GREEN, stroke=COCOA, stroke_width=OUTLINE)
        s.circle(36 - r * 0.35, 35 - r * 0.4, r * 0.22, fill="#ffffff", opacity=0.35)
        if drawn[f] > 0:
            d = _partial_polyline([(22, 36), (32, 46), (51, 25)], drawn[f])
            s.path(d, stroke=COCOA, stroke_width=12)
            s.path(d, stroke="#ffffff", stroke_width=6.5)
        if twinkle[f] > 0:
            t = twinkle[f]
            for cx, cy, rr, colour in ((8, 10, 8, SUN), (63, 62, 7, CORAL), (64, 9, 5, CREAM)):
                s.path(icons.sparkle_path(cx, cy, rr * (0.6 + 0.4 * t)), fill=colour, stroke=COCOA,
                       stroke_width=1.8, opacity=t)
        sym = lib.drawing(f"CheckMarkClip.{f + 1}", f"ui/tick-{f + 1:02d}.svg", s)
        placements.append(place(sym, f + 1))
    lib.clip("CheckMarkClip", TICK_FRAMES, placements, frame_rate=TICK_FRAME_RATE)


def _partial_polyline(points, fraction):
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    left = sum(lengths) * fraction
    out = [points[0]]
    for (a, b), seg in zip(zip(points, points[1:]), lengths):
        if left >= seg:
            out.append(b)
            left -= seg
        else:
            t = max(left, 0.01) / seg
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            break
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in out)
