"""assets/models/bull.glb: a charging bull, and the post its victim is tied to.

Nodes: "BullBody" (a black bull 2 m long facing +X: a skin-modifier body over a stick skeleton,
subdivided, with white horns, a gold nose ring, eyes and a tufted tail; pivot on the ground under
its chest), "BullLegs" (its four legs, separate so that a clip can gallop them; pivot at the same
spot) and "TiePost" (a fence post 1.8 m tall with a rope coiled round it; pivot bottom centre).
"""
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    hide = style.material("BullHide", "#2c2624", 0.7)
    muzzle = style.material("Muzzle", "#b7837a", 0.6)
    horn = style.material("Horn", "#f4ecd8", 0.4)
    gold = style.material("Ring", "#e6b53c", 0.3, metallic=0.8)
    eye = style.material("BullEye", "white", 0.3)
    pupil = style.material("BullPupil", "#c0282d", 0.3)
    spine = [(-0.85, 0, 0.95), (-0.45, 0, 1.0), (0.05, 0, 1.08), (0.4, 0, 1.18), (0.7, 0, 1.08), (0.9, 0, 0.98)]
    radii = [(0.24, 0.24), (0.3, 0.3), (0.36, 0.38), (0.36, 0.42), (0.22, 0.24), (0.2, 0.2)]
    points, edges = list(spine), [(i, i + 1) for i in range(len(spine) - 1)]
    tail = len(points)
    points += [(-1.0, 0, 0.85), (-1.1, 0, 0.55), (-1.12, 0, 0.45)]
    edges += [(0, tail), (tail, tail + 1), (tail + 1, tail + 2)]
    radii += [(0.04, 0.04), (0.03, 0.03), (0.06, 0.06)]
    body = [style.skin("Body", points, edges, radii, hide)]
    body.append(style.sphere("Head", 0.24, (0.98, 0, 0.98), hide, scale=(1.15, 1.0, 1.0), segments=20, rings=12))
    body.append(style.sphere("Snout", 0.16, (1.2, 0, 0.86), muzzle, scale=(0.9, 1.15, 0.8), segments=16, rings=10))
    body.append(style.torus("NoseRing", 0.07, 0.014, (1.3, 0, 0.76), gold, rot=(90, 0, 90), segments=16, sides=6))
    for side in (-1, 1):
        arc = [(0.95 + 0.035 * i, side * (0.17 + 0.07 * i), 1.12 + 0.045 * i + 0.004 * i * i) for i in range(6)]
        body.append(style.shape("Horn%d" % side, style.tube(arc, 0.05, 8), horn))
        body.append(style.sphere("HornTip%d" % side, 0.04, arc[-1], horn, segments=8, rings=5))
        body.append(style.sphere("Eye%d" % side, 0.06, (1.1, side * 0.15, 1.06), eye, segments=12, rings=8))
        body.append(style.sphere("Pupil%d" % side, 0.03, (1.14, side * 0.18, 1.07), pupil, segments=10, rings=6))
        body.append(style.sphere("Ear%d" % side, 0.08, (0.9, side * 0.28, 1.08), hide, scale=(0.5, 1.3, 0.5), segments=10, rings=6))
    style.join("BullBody", body)

    hoof = style.material("Hoof", "#4a3a2c", 0.6)
    legs = []
    for x, side in ((-0.6, -1), (-0.6, 1), (0.45, -1), (0.45, 1)):
        legs.append(style.skin("Leg%d%d" % (round(x * 10), side), [(x, side * 0.18, 0.85), (x + 0.03, side * 0.19, 0.42),
                                                            (x, side * 0.19, 0.1)], [(0, 1), (1, 2)],
                         [(0.12, 0.12), (0.08, 0.08), (0.07, 0.07)], hide))
        legs.append(style.cylinder("Hoof%d%d" % (round(x * 10), side), 0.075, 0.1, (x, side * 0.19, 0.05), hoof, round=0.02,
                                   vertices=14))
    style.join("BullLegs", legs)

    wood = style.material("PostWood", "wood", 0.8, texture="wood.png")
    rope = style.material("PostRope", "#c9a66b", 0.9)
    post = [style.cylinder("Post", 0.11, 1.8, (0, 0, 0.9), wood, round=0.03, vertices=16),
            style.cylinder("Cap", 0.13, 0.06, (0, 0, 1.82), wood, round=0.02, vertices=16)]
    for i in range(4):
        post.append(style.torus("Coil%d" % i, 0.12, 0.02, (0, 0, 1.2 + 0.045 * i), rope, segments=20, sides=6))
    style.join("TiePost", post)


if __name__ == "__main__":
    style.main(build)
