"""assets/models/floor_fan.glb: a big blue floor fan on a stand.

Nodes: "FanStand" (a round weighted foot, a post and the motor housing behind a wire cage 1.1 m
across, facing the camera; pivot bottom centre, the fan's axle 1.15 m up) and "FanBlades" (three
broad rounded blades on a hub; pivot on the axle, turning about z).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

AXLE = 1.15


def stand():
    blue = style.material("FanBlue", "blue", 0.4, metallic=0.2)
    chrome = style.material("FanCage", "chrome", 0.3, metallic=0.8)
    dark = style.material("FanFoot", "iron", 0.5, metallic=0.4)
    parts = [style.cylinder("Foot", 0.38, 0.08, (0, 0.1, 0.04), dark, round=0.03, vertices=32),
             style.cylinder("Post", 0.045, AXLE - 0.1, (0, 0.1, (AXLE - 0.1) / 2 + 0.05), chrome, round=0.01, vertices=16),
             style.shape("Motor", style.lathe((0, 0.3, AXLE), (0, -1, 0), [(0, 0), (0, 0.16), (0.1, 0.18), (0.22, 0.14),
                                                                           (0.26, 0)], 24), blue)]
    # The cage: rings front and back tied by spokes.
    for y, r in ((-0.12, 0.55), (0.12, 0.55), (-0.16, 0.35), (-0.17, 0.12)):
        parts.append(style.torus("Ring%d%d" % (round(y * 100), round(r * 100)), r, 0.012, (0, y, AXLE), chrome,
                                 rot=(90, 0, 0), segments=48, sides=6))
    parts.append(style.torus("Rim", 0.56, 0.03, (0, 0, AXLE), blue, rot=(90, 0, 0), segments=48, sides=8,
                             scale=(1, 1, 4)))
    for k in range(16):
        a = 2 * math.pi * k / 16
        c, s = math.cos(a), math.sin(a)
        spoke = [(c * 0.12, -0.17, AXLE + s * 0.12), (c * 0.4, -0.155, AXLE + s * 0.4), (c * 0.55, -0.12, AXLE + s * 0.55),
                 (c * 0.55, 0.12, AXLE + s * 0.55)]
        parts.append(style.shape("Spoke%d" % k, style.tube(spoke, 0.008, 4), chrome))
    parts.append(style.cylinder("Badge", 0.07, 0.02, (0, -0.18, AXLE), blue, axis="Y", round=0.008, vertices=20))
    style.join("FanStand", parts)


def blades():
    white = style.material("FanBlade", "white", 0.35)
    hub = style.material("FanHub", "blue", 0.4, metallic=0.2)
    parts = [style.cylinder("Hub", 0.08, 0.08, (0, 0, AXLE), hub, axis="Y", round=0.02, vertices=20)]
    for k in range(3):
        a = 2 * math.pi * k / 3
        blade = style.sphere("Blade%d" % k, 0.22, (math.cos(a) * 0.27, 0, AXLE + math.sin(a) * 0.27), white,
                             scale=(1.0, 0.08, 0.55), segments=20, rings=10, rot=(20, -math.degrees(a), 0))
        parts.append(blade)
    style.join("FanBlades", parts, pivot=(0, 0, AXLE), smooth_angle=60)


def build():
    stand()
    blades()
    return {"FanBlades": (0, -0.4, 0)}


if __name__ == "__main__":
    style.main(build)
