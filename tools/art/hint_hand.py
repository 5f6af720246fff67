"""assets/models/hint_hand.glb: the cartoon hand that points at what to touch.

Node: "HintHand" (a white glove with a blue cuff, its index finger pointing straight down, about 0.34 m
across and 0.55 m tall, the back of the hand to the camera; pivot at the fingertip, so the hand
points at the spot it is placed on).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import ellipsoid, tube  # noqa: E402


def build():
    glove = style.material("Glove", "glove", 0.6)
    cuff = style.material("Cuff", "#4aa3f0", 0.5)
    line = style.material("Stitching", "#9aa6b6", 0.6)
    parts = [style.shape("Palm", ellipsoid((0, 0, 0.3), (0.13, 0.09, 0.12), 20, 12), glove),
             style.shape("Index", tube([(0.05, -0.02, 0.3), (0.05, -0.02, 0.15), (0.045, -0.02, 0.04)], 0.042, 12), glove)]
    # Three fingers curled into the palm, the thumb wrapped over them.
    for i, x in enumerate((-0.005, -0.06, -0.11)):
        parts.append(style.shape("Curl%d" % i, ellipsoid((x, 0.06, 0.2), (0.04, 0.05, 0.045), 12, 8), glove))
    parts.append(style.shape("Thumb", tube([(0.12, 0.0, 0.3), (0.11, 0.07, 0.24), (0.04, 0.09, 0.22)], 0.038, 10),
                             glove))
    cuff_profile = [(0.0, 0), (0.0, 0.1), (0.02, 0.12), (0.1, 0.12), (0.12, 0.1), (0.12, 0)]
    parts.append(style.shape("Cuff", style.lathe((0, 0, 0.38), (0, 0, 1), cuff_profile, 24, squash=(1.15, 0.8)), cuff))
    for x in (-0.07, -0.01, 0.05):
        parts.append(style.shape("Line%d" % round(x * 100), tube([(x, -0.07, 0.38), (x, -0.09, 0.31),
                                                                 (x, -0.075, 0.25)], 0.007, 5), line))
    style.join("HintHand", parts, pivot=(0.045, -0.02, 0.006), smooth_angle=80)


if __name__ == "__main__":
    style.main(build)
