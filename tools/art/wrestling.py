"""assets/models/wrestling.glb: a wrestling ring and the masked wrestler.

Nodes: "Ring" (a ring 5.6 m wide and 2.4 m deep: a blue apron 0.8 m high under a pale canvas,
four corner posts standing 1.4 m over the canvas with red pads, and three ropes along its back
and down its two sides; pivot bottom centre), "CornerPad" (a red turnbuckle pad 0.3 m wide and
1.1 m tall, for the post the doll is roped to; pivot bottom centre) and "Wrestler" (a broad
wrestler 1.9 m tall in a purple mask with a gold star, red trunks and boots, his fists up;
facing the viewer, pivot between his boots).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

WIDTH, DEEP, HIGH, POST = 5.6, 2.4, 0.8, 1.4


def ring():
    apron = style.material("RingApron", "blue", 0.6)
    canvas = style.material("RingCanvas", "#f1ece0", 0.9)
    steel = style.material("RingPost", "chrome", 0.3, metallic=0.7)
    pad = style.material("RingPad", "red", 0.5)
    rope = style.material("RingRope", "white", 0.6)
    star = style.material("RingStar", "yellow", 0.4)
    parts = [style.box("Apron", (WIDTH, DEEP, HIGH - 0.06), (0, 0, (HIGH - 0.06) / 2), apron, 0.05),
             style.box("Canvas", (WIDTH + 0.1, DEEP + 0.1, 0.08), (0, 0, HIGH - 0.04), canvas, 0.04)]
    for i, x in enumerate((-1.6, 0.0, 1.6)):
        parts.append(style.cylinder("ApronStar%d" % i, 0.22, 0.03, (x, -DEEP / 2 - 0.01, HIGH * 0.45), star, axis="Y",
                                    round=0.01, vertices=5))
    corners = [(-WIDTH / 2 + 0.1, -DEEP / 2 + 0.1), (WIDTH / 2 - 0.1, -DEEP / 2 + 0.1),
               (-WIDTH / 2 + 0.1, DEEP / 2 - 0.1), (WIDTH / 2 - 0.1, DEEP / 2 - 0.1)]
    for x, y in corners:
        parts.append(style.cylinder("Post%d%d" % (round(x * 10), round(y * 10)), 0.07, POST, (x, y, HIGH + POST / 2), steel,
                                    round=0.02, vertices=14))
        parts.append(style.sphere("Knob%d%d" % (round(x * 10), round(y * 10)), 0.09, (x, y, HIGH + POST), steel, segments=12,
                                  rings=8))
    for k, z in enumerate((0.45, 0.85, 1.25)):
        z += HIGH
        for a, b in ((corners[2], corners[3]), (corners[0], corners[2]), (corners[1], corners[3])):
            parts.append(style.shape("Rope%d%d%d" % (k, round(a[0] * 10), round(a[1] * 10)),
                                     style.tube([(a[0], a[1], z), (b[0], b[1], z)], 0.04, 8), rope))
        for x, y in corners[2:]:
            parts.append(style.box("Pad%d%d" % (k, round(x * 10)), (0.2, 0.2, 0.24), (x, y, z), pad, 0.06))
    style.join("Ring", parts)

    pads = [style.box("PadLow", (0.3, 0.3, 0.3), (0, 0, 0.45), pad, 0.08),
            style.box("PadMid", (0.3, 0.3, 0.3), (0, 0, 0.85), pad, 0.08),
            style.box("PadTop", (0.3, 0.3, 0.3), (0, 0, 1.25), pad, 0.08),
            style.cylinder("PadPost", 0.07, POST, (0, 0, POST / 2), steel, round=0.02, vertices=14),
            style.sphere("PadKnob", 0.09, (0, 0, POST), steel, segments=12, rings=8)]
    style.join("CornerPad", pads)


def wrestler():
    skin = style.material("WrestlerSkin", "#d9a27a", 0.55)
    mask = style.material("WrestlerMask", "purple", 0.4)
    trunks = style.material("WrestlerTrunks", "red", 0.45)
    gold = style.material("WrestlerGold", "yellow", 0.35, metallic=0.3)
    white = style.material("WrestlerEyeWhite", "white", 0.3)
    dark = style.material("WrestlerEye", "black", 0.3)
    torso = [(0, 0, 0.95), (0, 0, 1.2), (0, 0, 1.45), (0, 0, 1.62)]
    parts = [style.skin("Torso", torso, [(0, 1), (1, 2), (2, 3)], [(0.3, 0.24), (0.34, 0.26), (0.46, 0.3), (0.22, 0.2)],
                        skin)]
    parts.append(style.skin("Trunks", [(0, 0, 0.82), (0, 0, 1.02)], [(0, 1)], [(0.33, 0.26), (0.33, 0.26)], trunks))
    parts.append(style.box("Belt", (0.7, 0.56, 0.14), (0, 0, 1.06), gold, 0.06))
    for side in (-1, 1):
        parts.append(style.skin("Leg%d" % side, [(side * 0.17, 0, 0.85), (side * 0.2, 0, 0.45), (side * 0.2, 0, 0.15)],
                                [(0, 1), (1, 2)], [0.16, 0.13, 0.12], skin))
        parts.append(style.skin("Boot%d" % side, [(side * 0.2, 0, 0.35), (side * 0.2, -0.05, 0.08)], [(0, 1)],
                                [0.13, (0.13, 0.1)], trunks))
        # Arms out and fists up, flexing.
        parts.append(style.skin("Arm%d" % side, [(side * 0.42, 0, 1.5), (side * 0.72, 0, 1.4), (side * 0.78, -0.02, 1.78)],
                                [(0, 1), (1, 2)], [0.14, 0.12, 0.11], skin))
        parts.append(style.sphere("Fist%d" % side, 0.13, (side * 0.78, -0.02, 1.9), skin, segments=14, rings=10))
        parts.append(style.box("Band%d" % side, (0.26, 0.26, 0.08), (side * 0.77, -0.01, 1.7), gold, 0.03))
        parts.append(style.sphere("EyeWhite%d" % side, 0.06, (side * 0.09, -0.21, 1.86), white, scale=(1.2, 0.6, 1.0),
                                  segments=12, rings=8))
        parts.append(style.sphere("Eye%d" % side, 0.03, (side * 0.09, -0.24, 1.86), dark, segments=10, rings=6))
    parts.append(style.sphere("Head", 0.24, (0, 0, 1.84), mask, segments=20, rings=12))
    parts.append(style.cylinder("MaskStar", 0.08, 0.03, (0, -0.235, 1.98), gold, axis="Y", round=0.01, vertices=5))
    parts.append(style.box("Mouth", (0.14, 0.04, 0.04), (0, -0.22, 1.72), dark, 0.015))
    style.join("Wrestler", parts)


def build():
    ring()
    wrestler()
    return {"CornerPad": (3.4, 0, 0), "Wrestler": (0, -1.5, 0.8)}


if __name__ == "__main__":
    style.main(build)
