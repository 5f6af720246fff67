"""assets/models/hint_hand.glb: the cartoon hand that points at what to touch.

Node: "HintHand" (a white glove with a blue cuff, its index finger pointing straight down, about 0.45 m
across and 0.83 m tall, the back of the hand to the camera; pivot at the fingertip, so the hand
points at the spot it is placed on).
"""
import os
import sys

from mathutils import Matrix

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import ellipsoid, tube  # noqa: E402


def build():
    glove = style.material("Glove", "glove", 0.6)
    cuff = style.material("Cuff", "#4aa3f0", 0.5)
    line = style.material("Stitching", "#9aa6b6", 0.6)
    parts = [style.shape("Palm", ellipsoid((0, 0, 0.36), (0.125, 0.085, 0.115), 20, 12), glove),
             style.shape("Index", tube([(0.06, 0, 0.33), (0.06, -0.005, 0.18), (0.06, 0, 0.055)], 0.05, 14), glove)]
    # Three fingers curled under the fist, their knuckles towards the camera, the thumb along the side.
    for i, x in enumerate((0.0, -0.055, -0.1)):
        parts.append(style.shape("Curl%d" % i, ellipsoid((x, -0.02, 0.265), (0.04, 0.055, 0.05), 12, 8), glove))
    parts.append(style.shape("Thumb", tube([(-0.1, 0.0, 0.4), (-0.14, -0.03, 0.33), (-0.12, -0.05, 0.27)], 0.04, 10),
                             glove))
    cuff_profile = [(0.0, 0), (0.0, 0.105), (0.02, 0.125), (0.1, 0.125), (0.12, 0.105), (0.12, 0)]
    parts.append(style.shape("Cuff", style.lathe((0, 0, 0.44), (0, 0, 1), cuff_profile, 24, squash=(1.1, 0.8)), cuff))
    for x in (-0.06, 0.0):
        parts.append(style.shape("Line%d" % round(x * 100), tube([(x, -0.075, 0.44), (x, -0.088, 0.38),
                                                                 (x, -0.08, 0.32)], 0.007, 5), line))
    hand = style.join("HintHand", parts, pivot=(0.06, 0, 0.015), smooth_angle=80)
    # Drawn at a comfortable modelling size, shown half as big again: big enough to catch the eye.
    hand.data.transform(Matrix.Scale(1.5, 4))


if __name__ == "__main__":
    style.main(build)
