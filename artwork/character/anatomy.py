"""Where the parts of the avatar sit on the shared 1000 x 1000 canvas.

Every layer is drawn against these landmarks, so any hair fits any head, any hat any hair and
any coat any torso. The figure is a bust: head, neck, shoulders, upper torso, hands raised.
"""

W = H = 1000
CX = 500.0

# The head's parts are drawn against the landmarks below and then moved down by HEAD_DROP as a
# whole, which sets the length of the neck.
HEAD_DROP = 22.0

# head (the skull is the same for every face; faces differ below the cheekbones)
HEAD_TOP = 196.0
HEAD_RX = 168.0          # half width at the temples / eye line
SKULL_CY = 380.0         # centre of the skull's circle
SKULL_R = 182.0
HAIRLINE_Y = 262.0
BROW_Y = 352.0
EYE_Y = 422.0
EYE_DX = 76.0            # eyes at CX -/+ EYE_DX
NOSE_Y = 488.0
MOUTH_Y = 548.0
CHIN_Y = 612.0
CHEEK_Y = 478.0          # blush, cheek tattoos
CHEEK_DX = 108.0

# ears: attachment on the face side, lobe at the bottom
EAR_X = 336.0            # left ear root (viewer's left); the right one mirrors it
EAR_TOP = 392.0
EAR_LOBE = 478.0

# hair volume: where hair masses sit around the skull
HAIR_TOP = 150.0
HAIR_SIDE = 296.0        # outer x of an ordinary hair mass on the left

# body
NECK_HALF = 50.0
NECK_TOP = 560.0
NECK_BASE = 712.0
COLLAR_Y = 705.0         # where necklines start at the neck sides
SHOULDER_Y = 752.0       # top of the shoulder line at its outer end
SHOULDER_X = 262.0       # outer shoulder point (left)
ARM_BOTTOM_X = 236.0     # outer edge of the upper arm at the canvas bottom
CHEST_Y = 860.0

# hands: raised beside the shoulders, wrist at the top of a forearm that rises from below
HAND_L = (168.0, 612.0)  # centre of the left palm (viewer's left)
WRIST_L = (188.0, 700.0)
ELBOW_L = (252.0, 1010.0)

# pets perch on the viewer's right shoulder
PET_BASE = (690.0, 770.0)


def mx(x):
    """Mirror an x coordinate to the other side of the figure."""
    return 2 * CX - x
