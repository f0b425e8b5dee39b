"""Artwork of the avatar `Character`: every part layer with its variants, the slot containers,
the swap partners and the watermark, stacked on one 1000 x 1000 canvas.

docs/CHARACTER-ART.md is the style sheet and explains the stacking order.
"""

from fwart.library import place
from fwart.svg import Svg

from . import anatomy, backdrop, body, face, hair, hands, headwear, marks, pets

# Frames of every part layer: variant k is frame k. Optional categories leave frame 1 empty.
FRAMES = {
    "Face": 5, "Nose": 10, "Ears": 5, "Eyebrow": 20, "Facialhair": 8,
    "Eye1": 30, "Eye2": 30, "Eye3": 30,
    "Mouth1": 16, "Mouth2": 16, "Mouth3": 16,
    **{f"Extra{i}": 2 for i in range(1, 9)},
    "Piercing1": 2, "Piercing2": 7, "Piercing3": 2, "Piercing4": 2,
    **{f"Tattoo{i}": 7 for i in range(1, 5)}, "Tattoo5": 4,
    "Makeup1": 13, "Makeup2": 13,
    **{f"Lefthand{i}": 14 for i in range(1, 4)},
    **{f"Righthand{i}": 15 for i in range(1, 4)},
    "Hairfront1": 25, "Hairfront2": 25,
    "Hairback1": 17, "Hairback2": 17,
    **{f"Hairfull{i}": 17 for i in range(1, 5)},
    "Hairstrand1": 16, "Hairstrand2": 16,
    "Hairtail1": 11, "Hairtail2": 11,
    "Torso1": 30, "Torso2": 30,
    "Coat1": 29, "Coat2": 29,
    "Hats1": 16, "Hats2": 16,
    "Eyewear1": 7, "Eyewear2": 7,
    "Neckwear1": 15, "Neckwear2": 15,
    "Backaccs1": 12, "Backaccs2": 12,
    "Hairaccs1": 17, "Hairaccs2": 17,
    "Buttons1": 9, "Buttons2": 9,
    "Masks1": 12, "Masks2": 12,
    "Animalears1": 7, "Animalears2": 7,
    "Horns1": 11, "Horns2": 11,
    "Pets1": 18, "Pets2": 18, "Pets3": 18,
    "Effect": 7,
    "Background2": 17, "Background3": 17,
    "Skincolor": 1, "Background1": 1,
}

# First layers of the groups whose frame 1 is a real variant (the parts that can never be taken
# off), and the tint-only layers, which have just that one frame. Every other group leaves
# frame 1 empty.
REQUIRED = {"Face", "Nose", "Ears", "Eyebrow", "Eye1", "Mouth1", "Torso1", "Skincolor",
            "Background1"}

# Layer groups and their drawing functions: one call draws variant k of every layer of the
# group, so the layers of one item line up (part 1 main area, part 2 trim or highlights).
GROUPS = [
    (("Background1",), backdrop.base),
    (("Background2", "Background3"), backdrop.pattern),
    (("Effect",), backdrop.effect),
    (("Skincolor",), body.skin),
    (("Torso1", "Torso2"), body.torso),
    (("Coat1", "Coat2"), body.coat),
    (("Buttons1", "Buttons2"), body.buttons),
    (("Neckwear1", "Neckwear2"), body.neckwear),
    (("Face",), face.face),
    (("Ears",), face.ears),
    (("Nose",), face.nose),
    (("Eye1", "Eye2", "Eye3"), face.eyes),
    (("Eyebrow",), face.eyebrow),
    (("Mouth1", "Mouth2", "Mouth3"), face.mouth),
    (("Facialhair",), face.facialhair),
    (("Makeup1", "Makeup2"), face.makeup),
    *[((f"Extra{i}",), marks.extra(i)) for i in range(1, 9)],
    *[((f"Piercing{i}",), marks.piercing(i)) for i in range(1, 5)],
    *[((f"Tattoo{i}",), marks.tattoo(i)) for i in range(1, 6)],
    (("Lefthand1", "Lefthand2", "Lefthand3"), hands.left),
    (("Righthand1", "Righthand2", "Righthand3"), hands.right),
    (("Hairfront1", "Hairfront2"), hair.front),
    (("Hairback1", "Hairback2"), hair.back),
    (("Hairfull1", "Hairfull2", "Hairfull3", "Hairfull4"), hair.full),
    (("Hairstrand1", "Hairstrand2"), hair.strand),
    (("Hairtail1", "Hairtail2"), hair.tail),
    (("Hats1", "Hats2"), headwear.hats),
    (("Eyewear1", "Eyewear2"), headwear.eyewear),
    (("Masks1", "Masks2"), headwear.masks),
    (("Hairaccs1", "Hairaccs2"), headwear.hairaccs),
    (("Backaccs1", "Backaccs2"), headwear.backaccs),
    (("Animalears1", "Animalears2"), headwear.animalears),
    (("Horns1", "Horns2"), headwear.horns),
    (("Pets1", "Pets2", "Pets3"), pets.pets),
]

# Layers drawn against the head's landmarks; they all move with the head (anatomy.HEAD_DROP).
HEAD_PARTS = ("Face", "Ears", "Nose", "Eye", "Eyebrow", "Mouth", "Facialhair", "Makeup", "Extra", "Piercing",
              "Tattoo", "Hair", "Hats", "Eyewear", "Masks", "Animalears", "Horns")

PIERCING_SLOTS = ["Piercing1", "Piercing2", "Piercing3", "Piercing4"]
TATTOO_SLOTS = ["Tattoo1", "Tattoo2", "Tattoo3", "Tattoo4", "Tattoo5"]

# The authored stacking order of the children of `Character`, back to front. A swap partner
# stands where its layer should go when the user swaps the pair (docs/CHARACTER-ART.md).
STACK = [
    "Background1", "Background2", "Background3",
    "Pets22", "Pets33", "Pets11",                      # pet behind everything
    "Backaccs1", "Backaccs2",                          # wings, capes, backpacks
    "Hairback1", "Hairback2",
    "Hairfull1", "Hairfull2",                          # back mass of a full hairdo
    "Hairstrand11", "Hairstrand22",                    # strand tucked behind the head
    "Hairaccs11", "Hairaccs22",                        # accessory behind the head
    "Animalears11", "Animalears22", "Horns11", "Horns22",  # growing from behind the hair
    "Lefthand3", "Lefthand2", "Lefthand1",             # left hand behind the body
    "Skincolor",
    "Torso1", "Torso2",
    "Neckwear11", "Neckwear22",                        # tie or necklace under the coat
    "Coat1", "Coat2",
    "Buttons1", "Buttons2",
    "Neckwear1", "Neckwear2",
    "Backaccs11", "Backaccs22",                        # straps and wings in front of the body
    "Hairtail1", "Hairtail2",                          # tails behind the head, over the shoulders
    "Righthand3", "Righthand2", "Righthand1",          # right hand in front of the coat
    "Ears", "Face",
    "Makeup1", "Makeup2",
    "Tattoo",
    "Nose",
    "Eye2", "Eye3", "Eye1",                            # iris under the eye whites' opening
    "Eyebrow",
    "Facialhair",                                      # beard under the mouth
    "Mouth2", "Mouth1", "Mouth3",
    "Facialhair2",                                     # moustache over the mouth
    "Piercing",
    *[f"Extra{i}" for i in range(1, 9)],
    "Masks11", "Masks22",                              # mask under the hair
    "Hairfull3", "Hairfull4",                          # front mass of a full hairdo
    "Hairfront1", "Hairfront2",
    "Hairstrand1", "Hairstrand2",
    "Piercingswap",                                    # earrings over the hair
    "Hairtail11", "Hairtail22",                        # tails in front of the hair
    "Hairaccs1", "Hairaccs2",
    "Hats1", "Hats2",
    "Eyewear1", "Eyewear2",
    "Masks1", "Masks2",
    "Animalears1", "Animalears2",
    "Horns1", "Horns2",
    "Pets2", "Pets3", "Pets1",                         # pet on the shoulder
    "Effect",
    "Watermark",
]

SWAP_PARTNERS = ["Facialhair2", "Piercingswap", "Hairstrand11", "Hairstrand22", "Hairtail11",
                 "Hairtail22", "Neckwear11", "Neckwear22", "Backaccs11", "Backaccs22", "Hairaccs11",
                 "Hairaccs22", "Masks11", "Masks22", "Animalears11", "Animalears22", "Horns11",
                 "Horns22", "Pets11", "Pets22", "Pets33"]


def _check_tables():
    layers = set(FRAMES)
    drawn = [name for names, _ in GROUPS for name in names]
    assert len(drawn) == len(set(drawn)) and set(drawn) == layers, "every layer drawn by one group"
    slots = set(PIERCING_SLOTS + TATTOO_SLOTS)
    direct = (layers - slots) | {"Piercing", "Tattoo", "Watermark"} | set(SWAP_PARTNERS)
    assert len(STACK) == len(set(STACK)) and set(STACK) == direct, set(STACK) ^ direct
    assert len(direct) == 93 and len(direct) + len(slots) == 102
    assert len(SWAP_PARTNERS) == 21


def _draw_layers(lib):
    problems = []
    for names, draw in GROUPS:
        frames = FRAMES[names[0]]
        assert all(FRAMES[n] == frames for n in names), names
        per_layer = {n: [] for n in names}
        for k in range(1, frames + 1):
            canvases = {n: Svg(anatomy.W, anatomy.H) for n in names}
            groups = [canvases[n].group(translate=(0, anatomy.HEAD_DROP)) for n in names if n.startswith(HEAD_PARTS)]
            for g in groups:
                g.__enter__()
            draw(k, canvases)
            for g in groups:
                g.__exit__(None, None, None)
            for n in names:
                per_layer[n].append(canvases[n])
        for n in names:
            _layer_clip(lib, n, per_layer[n], names[0] in REQUIRED, problems)
        first = per_layer[names[0]]
        problems += [f"{names[0]}: variant {k} draws nothing" for k in range(2, frames + 1) if first[k - 1].empty()]
    if problems:
        raise AssertionError("character artwork:\n  " + "\n  ".join(problems))


def _layer_clip(lib, name, canvases, required, problems):
    placements, seen = [], {}
    for k, svg in enumerate(canvases, start=1):
        if svg.empty():
            if k == 1 and name in REQUIRED:
                problems.append(f"{name}: frame 1 is a real variant and must draw")
            continue
        if k == 1 and not required:
            problems.append(f"{name}: frame 1 of an optional part must stay empty")
        text = svg.to_string()
        if text in seen:
            problems.append(f"{name}: frames {seen[text]} and {k} are the same drawing")
        seen[text] = k
        symbol = lib.drawing(f"Character.{name}.{k}", f"character/{name.lower()}-{k}.svg", svg)
        placements.append(place(symbol, k))
    lib.clip(f"Character.{name}", len(canvases), placements)


def build(lib):
    _check_tables()
    _draw_layers(lib)
    lib.clip("Character.Empty", 1, [])
    wm = Svg(anatomy.W, anatomy.H)
    backdrop.watermark(wm)
    lib.clip("Character.Watermark", 1, [place(lib.drawing("Character.Watermark.1",
                                                          "character/watermark-1.svg", wm), 1)])
    lib.clip("Character.Piercing", 1, [place(f"Character.{n}", 1, name=n) for n in PIERCING_SLOTS])
    lib.clip("Character.Tattoo", 1, [place(f"Character.{n}", 1, name=n) for n in TATTOO_SLOTS])
    children = []
    for name in STACK:
        symbol = "Character.Empty" if name in SWAP_PARTNERS else f"Character.{name}"
        children.append(place(symbol, 1, name=name))
    lib.clip("Character", 1, children)
