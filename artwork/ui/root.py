"""`AppRoot`: frame 1 is the title screen, frame 2 the editor.

Both frames are authored for the app's default window of 1600 x 1000 and placed where the
layouts put them in such a window, so nothing jumps when the first layout runs.
"""


from fwart.library import place

from . import boxes, editor, title

WINDOW = (1600, 1000)

# The title layout fits the title art's height to a window this wide (w >= 0.72 h).
TITLE_SCALE = WINDOW[1] / title.HEIGHT
TITLE_X = (WINDOW[0] - title.WIDTH * TITLE_SCALE) / 2

# The wide layout: the avatar (1000 high) at scale 1, the side column at the right edge.
COLUMN_X = WINDOW[0] - editor.COLUMN_WIDTH
CHARACTER_X = (COLUMN_X - 1000) / 2

# The item panel and the colour panel come with their own artwork later. They stack right above
# the avatar and below the strips and toolbars; in the side column the item panel goes under the
# tab strip and the colour panel under the item panel, and together they may be at most
# 1000 - 80 - 100 = 820 high so that the toolbar still fits. Rows: (instance name, symbol, x, y).
# The item panel and, above it, the colour panel: 440 x 410 each, stacked in the side column
# between the tab strip and the toolbar (80 + 410 + 410 + 100 = 1000).
PANEL_HEIGHT = 410
EDITOR_PANELS = [
    ("Panels2", "ItemPanel", COLUMN_X, editor.TAB_STRIP_WIDE[1]),
    ("Panels2color", "ColorPanel", COLUMN_X, editor.TAB_STRIP_WIDE[1] + PANEL_HEIGHT),
]


def build(lib):
    frame2 = [place("Character", 2, name="Character", x=CHARACTER_X, y=0)]
    frame2 += [place(symbol, 2, name=name, x=x, y=y) for name, symbol, x, y in EDITOR_PANELS
               if symbol in lib.symbols]
    holder_w, holder_h = boxes.HOLDER
    holder_scale = WINDOW[1] * 0.7 / holder_h
    frame2 += [
        # Portrait strip and toolbar where the square layout puts them, hidden as in the wide layout
        # the window opens in.
        place("Panels1", 2, name="Panels1", x=5, y=5, visible=False),
        place("Panels1landscape", 2, name="Panels1landscape", x=COLUMN_X, y=0),
        place("Panels3", 2, name="Panels3", x=WINDOW[0] - editor.TOOLBAR_TALL[0] / 2 - 10, y=5,
              visible=False),
        place("Panels3landscape", 2, name="Panels3landscape", x=COLUMN_X,
              y=WINDOW[1] - editor.TOOLBAR_WIDE[1]),
        place("Settingboxes", 2, name="Settingboxes", x=round((WINDOW[0] - holder_w * holder_scale) / 2, 2),
              y=round((WINDOW[1] - holder_h * holder_scale) / 2, 2), scale=round(holder_scale, 4)),
    ]
    frame1 = [
        place("Firstassets", 1, name="Firstassets", x=round(TITLE_X, 2), scale=round(TITLE_SCALE, 6)),
        place("GDPR_Menu", 1, name="GDPR_Menu", x=round(TITLE_X, 2), scale=round(TITLE_SCALE, 6)),
    ]
    lib.clip("AppRoot", 2, frame1 + frame2)
