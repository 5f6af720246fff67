"""assets/models/marionette.glb: the wooden marionette, one skinned mesh "Marionette" on the
second character rig, whose bones carry the rig's own names ("hips" ... "hand.l", "hand.r").

The marionette is the rag doll's sewn body (tools/art/doll.py) turned in wood and painted: pale
varnished limbs and head, a green jacket, brown shorts, black boots, red cheeks. Its materials
keep the doll's order, so the hazards that recolour a part by index find the same part.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doll  # noqa: E402
import style  # noqa: E402

WOOD, VARNISH, JACKET, JACKET_DARK, SHORTS = "#e0b27a", "#d19a5e", "#3e9a52", "#2f7d40", "#7a4a2a"
COLOURS = {
    "Trousers": SHORTS, "Belt": "#2b1a10", "ShirtLower": JACKET_DARK, "Shirt": JACKET, "Collar": "#f4e9c8",
    "Buttons": "#e2383f", "Pocket": JACKET_DARK, "Neck": VARNISH, "HeadSkin": WOOD, "Hair": "#3a2414",
    "EyeLeft": "#1c1c1c", "EyeRight": "#1c1c1c", "Mouth": "#8a2a2a", "Ears": VARNISH, "Cheeks": "#ff7a7a",
    "SleeveLeft": JACKET, "SleeveRight": JACKET, "ForearmLeft": WOOD, "ForearmRight": WOOD, "HandLeft": WOOD,
    "HandRight": WOOD, "ThighLeft": SHORTS, "ThighRight": SHORTS, "ShinLeft": VARNISH, "ShinRight": VARNISH,
    "ShoeLeft": "#26282c", "ShoeRight": "#26282c", "SeamsShoulders": "#8a5a34", "SeamsElbows": "#8a5a34",
    "SeamsHips": "#8a5a34", "SeamsKnees": "#8a5a34", "SeamsNeck": "#8a5a34",
}

# The second rig's bone names, by the doll's bone they stand for.
NAMES = {"Hips": "hips", "Spine": "spine", "Spine1": "chest", "Head": "head"}
for side, s in (("Left", "l"), ("Right", "r")):
    NAMES.update({side + "UpLeg": "thigh." + s, side + "Leg": "shin." + s, side + "Foot": "foot." + s,
                  side + "Arm": "upper_arm." + s, side + "ForeArm": "forearm." + s, side + "Hand": "hand." + s})

doll.PARTS = [(name, COLOURS[name]) for name, _ in doll.PARTS]
doll.GLOSSY = dict(doll.GLOSSY, HeadSkin=0.4, HandLeft=0.4, HandRight=0.4, ForearmLeft=0.4, ForearmRight=0.4)
doll.NODE = "Marionette"
doll.joint_name = NAMES.__getitem__

if __name__ == "__main__":
    style.main(doll.build)
