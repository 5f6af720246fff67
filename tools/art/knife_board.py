"""assets/models/knife_board.glb: a knife thrower's target board, its stand and the knives.

Nodes: "KnifeBoard" (a round wooden target 1.9 m across in red and white rings, facing the camera;
pivot at its centre; it turns about the camera's view axis), "KnifeStand" (the easel that holds the
board, its axle 1.45 m up; pivot bottom centre), "KnifeBlock" (a wooden block for the knives, 0.5 m
wide and 0.6 m tall; pivot bottom centre) and "Knife" (a big chef's knife 0.95 m long, its point
along the node's forward axis (away from the camera), its edge down; pivot at its balance point,
where the blade meets the handle).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

AXLE = 1.45
R = 0.95


def build():
    rings = [style.material("RingRed", "red", 0.6), style.material("RingWhite", "white", 0.7)]
    wood = style.material("BoardWood", "#c9a06a", 0.75, texture="wood.png")
    gold = style.material("Bullseye", "yellow", 0.4)
    board = [style.cylinder("Back", R, 0.12, (0, 0.02, 0), wood, axis="Y", round=0.04, vertices=48)]
    for k in range(5):
        r = R - 0.06 - k * 0.17
        board.append(style.cylinder("Ring%d" % k, r, 0.02, (0, -0.045 - 0.004 * k, 0), rings[k % 2], axis="Y", round=0.0,
                                    vertices=48))
    board.append(style.cylinder("Eye", 0.09, 0.02, (0, -0.07, 0), gold, axis="Y", round=0.0, vertices=24))
    style.join("KnifeBoard", board)

    frame = style.material("StandWood", "#7a5232", 0.7, texture="wood.png")
    bolt = style.material("StandBolt", "steel", 0.3, metallic=0.8)
    stand = []
    for side in (-1, 1):
        stand.append(style.box("Leg%d" % side, (0.12, 0.12, AXLE + 0.2), (side * 0.5, 0.25, (AXLE + 0.2) / 2), frame, 0.03,
                               rot=(0, side * -18, 0)))
    stand.append(style.box("CrossBar", (1.0, 0.1, 0.1), (0, 0.25, AXLE), frame, 0.03))
    stand.append(style.cylinder("Axle", 0.06, 0.3, (0, 0.15, AXLE), bolt, axis="Y", round=0.01, vertices=16))
    stand.append(style.box("BackLeg", (0.1, 0.1, AXLE), (0, 0.7, AXLE / 2), frame, 0.03, rot=(25, 0, 0)))
    style.join("KnifeStand", stand)

    block_wood = style.material("BlockWood", "#8a5a34", 0.7, texture="wood.png")
    slot = style.material("BlockSlot", "#2a1a10", 0.9)
    block = [style.box("Block", (0.5, 0.4, 0.6), (0, 0, 0.3), block_wood, 0.05)]
    for k in range(3):
        block.append(style.box("Slot%d" % k, (0.04, 0.16, 0.02), (-0.12 + 0.12 * k, 0, 0.6), slot, 0.005))
    style.join("KnifeBlock", block, smooth_angle=40)

    steel = style.material("KnifeSteel", "chrome", 0.15, metallic=0.9)
    handle = style.material("KnifeHandle", "black", 0.5)
    rivet = style.material("KnifeRivet", "steel", 0.3, metallic=0.8)
    # The blade in the plane x = 0: its back straight along +y, its edge curving up to the point.
    outline = [(0.0, 0.03), (0.6, 0.03)]
    for i in range(1, 8):
        t = i / 8
        outline.append((0.6 * (1 - t) + 0.0, -0.13 + 0.13 * t * t))
    outline = [(0.0, 0.03), (0.62, 0.03)] + [(0.62 - 0.62 * (i / 8), -0.11 * math.sin(math.pi / 2 * (i / 8)) ** 0.6)
                                             for i in range(1, 9)]
    verts = [(-0.01, y, z) for y, z in outline] + [(0.01, y, z) for y, z in outline]
    n = len(outline)
    faces = [tuple(range(n)), tuple(range(2 * n - 1, n - 1, -1))]
    faces += [(i, (i + 1) % n, n + (i + 1) % n, n + i) for i in range(n)]
    blade = style.from_data("Blade", verts, faces, steel)
    style.bevel(blade, 0.006, 2, 30)
    knife = [blade,
             style.box("Bolster", (0.04, 0.04, 0.13), (0, -0.01, -0.03), steel, 0.01),
             style.box("Handle", (0.05, 0.3, 0.07), (0, -0.18, -0.0), handle, 0.025)]
    for k in range(3):
        knife.append(style.cylinder("Rivet%d" % k, 0.012, 0.056, (0, -0.08 - 0.09 * k, 0), rivet, axis="X", round=0.0,
                                    vertices=10))
    style.join("Knife", knife, smooth_angle=30)
    return {"KnifeStand": (0, 0, -AXLE), "KnifeBlock": (1.3, 0, -AXLE), "Knife": (-1.3, -0.4, 0)}


if __name__ == "__main__":
    style.main(build)
