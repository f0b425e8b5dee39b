"""`Settingboxes`: the settings panel, the confirmation box, the storage-permission dialog and
the box that says a picture was not saved.

The holder has no drawing of its own; its size is the union of its boxes (hidden ones count),
which is the settings panel's 700 x 520, so the layout scales it the same whichever box is open.
The smaller boxes are centred over the panel; the app puts the one opened last on top. The two
boxes of the save path hold an empty clip `details` where the app sets the words only it knows
(the folder and the reason), DETAILS_WIDTH wide, centred.
"""

from fwart.library import place
from fwart.svg import Svg

from . import icons
from .look import (BERRY_BUTTON, COCOA, CORAL, CREAM, CREAM_BUTTON, GREEN_BUTTON, GREY,
                   GREY_DARK, OUTLINE, SUN_BUTTON, TICK_GREEN, TEAL_BUTTON, CORAL_BUTTON, card,
                   label, paragraph, text, button)

HOLDER = (700, 520)

# Both sounds are made by the generator for the app, so the credits name the maker, whose home
# page the two links open.
CREDIT_SOUND_EFFECTS = "Sound effects: Facewright"
CREDIT_MUSIC = "Music: \u201cFuzzball Parade\u201d by Facewright"
CREDIT_LICENCE = "CC BY 4.0 licence"

CONFIRM_HEADING = "Are you sure?"
CONFIRM_TEXT = "This changes your whole avatar and cannot be undone."
PERMISSION_HEADING = "Pictures cannot be saved"
PERMISSION_TEXT = "Press OK to try again."
NOT_SAVED_HEADING = "Picture not saved"
DETAILS_WIDTH = 500


def build(lib):
    children = []
    children.append(_settings_panel(lib))
    children.append(_confirmation_box(lib))
    children.append(_permission_dialog(lib))
    children.append(_not_saved_box(lib))
    lib.clip("Settingboxes", 1, children)


def _centred(size):
    return (HOLDER[0] - size[0]) / 2, (HOLDER[1] - size[1]) / 2


# -- settings panel ------------------------------------------------------------------------------
def _settings_panel(lib):
    w, h = HOLDER
    header = 92
    s = Svg(w, h)
    card(s, 0, 0, w, h, header=CORAL, header_height=header)
    icons.gear(s, 58, 47, 58, fill=CREAM)
    text(s, w / 2, 64, "Settings", 48, fill="#ffffff", stroke=COCOA, stroke_width=7)
    text(s, w / 2, 248, "Credits", 28, fill=COCOA)
    s.path("M90 238 H250 M450 238 H610", stroke=COCOA, stroke_width=3, opacity=0.35)
    lib.drawing("Settingbox.Card", "ui/settings-card.svg", s)

    close = button(lib, "Settingbox.closesettings", "ui/settings-close", 66, 70, BERRY_BUTTON,
                   lambda sv, cx, cy, fw, fh: icons.cross(sv, cx, cy, 46))
    link_w, link_h = 600, 52
    links = []
    for n, content in ((3, CREDIT_SOUND_EFFECTS), (4, CREDIT_MUSIC), (5, CREDIT_LICENCE)):
        links.append(button(lib, f"Settingbox.creditsbutton{n}", f"ui/settings-credits{n}", link_w,
                            link_h, CREAM_BUTTON,
                            label(content, 25, fill=COCOA, stroke=None, icon=icons.link_arrow,
                                  icon_size=32)))
    exit_button = button(lib, "Settingbox.Exitgamebutton", "ui/settings-exit", 240, 66, CORAL_BUTTON,
                         label("Exit", 34, icon=icons.door, icon_size=40))
    music = _toggle(lib, "Togglemusic", "Music", "music", icons.note)
    sound = _toggle(lib, "Togglesound", "Sounds", "sound", icons.speaker)

    placements = [
        place("Settingbox.Card"),
        place(close, name="closesettings", x=w - 66 - 14, y=11),
        place(music, name="Togglemusic", x=40, y=106),
        place(sound, name="Togglesound", x=w - 40 - 300, y=106),
    ]
    for i, (n, sym) in enumerate(zip((3, 4, 5), links)):
        placements.append(place(sym, name=f"creditsbutton{n}", x=(w - link_w) / 2, y=260 + i * 58))
    placements.append(place(exit_button, name="Exitgamebutton", x=(w - 240) / 2, y=438))
    lib.clip("Settingbox", 1, placements)
    return place("Settingbox", name="Settingbox")


def _toggle(lib, name, caption, stem, icon):
    """A clip used as a button: frame 1 shows the on look, frame 2 the off look."""
    w, h = 300, 110
    frames = []
    for frame, on in ((1, True), (2, False)):
        s = Svg(w, h)
        face = "#FFF1C9" if on else "#EDE6E0"
        s.rect(OUTLINE / 2, 8 + OUTLINE / 2, w - OUTLINE, h - 8 - OUTLINE, rx=30,
               fill="#E2C29B" if on else GREY_DARK, stroke=COCOA, stroke_width=OUTLINE)
        s.rect(OUTLINE / 2, OUTLINE / 2, w - OUTLINE, h - 8 - OUTLINE, rx=30, fill=face, stroke=COCOA,
               stroke_width=OUTLINE)
        cy = (h - 8) / 2
        if on:
            icon(s, 58, cy, 64)
        else:
            if icon is icons.speaker:
                icons.speaker(s, 58, cy, 64, fill=GREY, waves=False)
            else:
                icons.note(s, 58, cy, 64, fill=GREY)
            icons.slash(s, 58, cy, 64)
        text(s, 168, cy - 6, caption, 30, fill=COCOA, max_width=110)
        # The switch: a pill with its knob on the right and "ON" when on, left and "OFF" when off.
        px, py, pw, ph = 116, cy + 8, 104, 36
        s.rect(px, py, pw, ph, rx=ph / 2, fill=TICK_GREEN if on else GREY, stroke=COCOA,
               stroke_width=3)
        knob = px + pw - ph / 2 if on else px + ph / 2
        s.circle(knob, py + ph / 2, ph / 2 - 3, fill="#ffffff", stroke=COCOA, stroke_width=3)
        s.text(px + (pw - ph) / 2 if on else px + ph + (pw - ph) / 2, py + ph / 2 + 7,
               "ON" if on else "OFF", 19, fill="#ffffff" if on else COCOA)
        frames.append(place(lib.drawing(f"Settingbox.{name}.{frame}", f"ui/toggle-{stem}-{frame}.svg", s),
                            frame))
    return lib.clip(f"Settingbox.{name}", 2, frames)


def _message_card(lib, name, file_name, size, icon, heading, heading_size, body=None, body_size=0,
                  body_y=180):
    """The card of a small box: an icon, a heading and a wrapped message, top to bottom."""
    w, h = size
    s = Svg(w, h)
    card(s, 0, 0, w, h)
    icon(s, w / 2, 58, 72)
    text(s, w / 2, 138, heading, heading_size, max_width=w - 80)
    if body:
        paragraph(s, w / 2, body_y, body, body_size, w - 96)
    return lib.drawing(f"{name}.Card", file_name, s)


def _details(lib, box, width, top):
    """The empty clip the app fills with the words of one failure."""
    lib.clip(f"{box}.details", 1, [])
    return place(f"{box}.details", name="details", x=(width - DETAILS_WIDTH) / 2, y=top)


# -- confirmation box ----------------------------------------------------------------------------
def _confirmation_box(lib):
    # One box asks for all three actions, so its wording names none of them.
    size = w, _ = (600, 420)
    card_sym = _message_card(lib, "areyousurebox", "ui/confirm-card.svg", size, icons.question,
                             CONFIRM_HEADING, 44, CONFIRM_TEXT, 26)
    bw, bh = 230, 84
    yes = button(lib, "areyousurebox.areyousureboxyes", "ui/confirm-yes", bw, bh, GREEN_BUTTON,
                 label("Yes", 40))
    no = button(lib, "areyousurebox.areyousureboxno", "ui/confirm-no", bw, bh, CORAL_BUTTON,
                label("No", 40))
    again = button(lib, "areyousurebox.dontshowagain", "ui/confirm-dont-ask", 480, 62, SUN_BUTTON,
                   label("Yes, and don't ask again", 25, fill=COCOA, stroke=None, icon=icons.checkbox,
                         icon_size=38))
    top = 240
    x, y = _centred(size)
    lib.clip("areyousurebox", 1, [
        place(card_sym),
        place(yes, name="areyousureboxyes", x=w / 2 - 14 - bw, y=top),
        place(no, name="areyousureboxno", x=w / 2 + 14, y=top),
        place(again, name="dontshowagain", x=(w - 480) / 2, y=top + bh + 12),
    ])
    return place("areyousurebox", name="areyousurebox", x=x, y=y)


# -- the two boxes of the save path --------------------------------------------------------------
def _save_box(lib, name, file_stem, heading, body):
    """A card with a heading, the app's words, maybe a line above the OK button `okaybtn`."""
    size = w, h = (600, 460)
    card_sym = _message_card(lib, name, f"ui/{file_stem}-card.svg", size, icons.picture_lock, heading, 40,
                             body, 24, body_y=322)
    ok = button(lib, f"{name}.okaybtn", f"ui/{file_stem}-ok", 220, 80, TEAL_BUTTON, label("OK", 40))
    x, y = _centred(size)
    lib.clip(name, 1, [place(card_sym),
                       _details(lib, name, w, 170),
                       place(ok, name="okaybtn", x=(w - 220) / 2, y=h - 10 - 80 - 18)])
    return place(name, name=name, x=x, y=y)


def _permission_dialog(lib):
    return _save_box(lib, "dialogBox", "permission", PERMISSION_HEADING, PERMISSION_TEXT)


def _not_saved_box(lib):
    return _save_box(lib, "notSavedBox", "not-saved", NOT_SAVED_HEADING, None)
