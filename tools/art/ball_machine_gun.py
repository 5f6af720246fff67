"""assets/models/ball_machine_gun.glb: a ball machine gun on its tripod, its button and its balls.

Nodes: "BallGunBase" (a tripod and a yoke holding the gun's green body, a hopper of balls on top;
pivot bottom centre), "BallGunBarrels" (four fat barrels round a drum, pointing left, their
muzzles 0.95 m left of the pivot; pivot on the drum's axis, 1.3 m above the base's pivot: the drum
turns about x, the camera's left-right axis; its second material is the drum's sleeve),
"BallGunButton" (a big red push button; pivot at its foot, on top of the body, 0.5 m right of the
base's pivot and 1.51 m up) and "GunBall" (a yellow rubber ball 0.26 m across; pivot at its
centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

AXIS = 1.3
BUTTON = (0.5, 1.51)


def build():
    body = style.material("GunBody", "green", 0.4)
    leg = style.material("GunLegs", "iron", 0.45, metallic=0.6)
    rubber = style.material("GunFeet", "rubber", 0.9)
    ball = style.material("GunBallRubber", "yellow", 0.5)
    band = style.material("GunBallBand", "red", 0.5)
    base = [style.box("Body", (0.7, 0.5, 0.42), (0.3, 0, AXIS), body, 0.12),
            style.box("Yoke", (0.16, 0.3, 0.5), (0.3, 0, AXIS - 0.42), leg, 0.04),
            style.cylinder("Crank", 0.1, 0.06, (0.55, -0.28, AXIS), style.material("GunCrank", "yellow", 0.4), axis="Y",
                           round=0.02, vertices=20),
            style.box("Hopper", (0.4, 0.4, 0.12), (0.12, 0, AXIS + 0.27), style.material("GunHopper", "orange", 0.5), 0.05)]
    for i in range(3):
        a = 2 * math.pi * i / 3 + 0.5
        foot = (0.3 + 0.6 * math.cos(a), 0.45 * math.sin(a), 0.04)
        base.append(style.shape("Leg%d" % i, style.tube([foot, (0.3, 0, AXIS - 0.6)], 0.045, 10), leg))
        base.append(style.sphere("Foot%d" % i, 0.07, foot, rubber, scale=(1, 1, 0.6), segments=12, rings=8))
    for i, (bx, by) in enumerate([(0.04, -0.08), (0.2, 0.05)]):
        base.append(style.sphere("HopperBall%d" % i, 0.11, (bx, by, AXIS + 0.42), ball, segments=20, rings=12))
    style.join("BallGunBase", base)

    barrel = style.material("GunBarrels", "steel_dark", 0.35, metallic=0.6)
    sleeve = style.material("GunSleeve", "#3f8f4a", 0.45)
    muzzle = style.material("GunMuzzles", "black", 0.7)
    drum = [style.cylinder("Ring", 0.24, 0.06, (-0.8, 0, AXIS), barrel, axis="X", round=0.02, vertices=32),
            style.cylinder("Sleeve", 0.26, 0.4, (-0.1, 0, AXIS), sleeve, axis="X", round=0.05, vertices=32)]
    for i in range(4):
        a = 2 * math.pi * i / 4 + math.pi / 4
        y, z = 0.15 * math.cos(a), AXIS + 0.15 * math.sin(a)
        drum.append(style.cylinder("Barrel%d" % i, 0.09, 0.8, (-0.55, y, z), barrel, axis="X", round=0.02, vertices=20))
        drum.append(style.cylinder("Muzzle%d" % i, 0.07, 0.02, (-0.955, y, z), muzzle, axis="X", round=0.0, vertices=20))
    style.join("BallGunBarrels", drum, pivot=(0, 0, AXIS))

    red = style.material("GunButton", "red", 0.35)
    button = [style.cylinder("ButtonFoot", 0.12, 0.06, (BUTTON[0], 0, BUTTON[1] + 0.03), style.material(
                  "GunButtonFoot", "black", 0.6), round=0.02, vertices=24),
              style.sphere("ButtonCap", 0.13, (BUTTON[0], 0, BUTTON[1] + 0.08), red, scale=(1, 1, 0.55), segments=24,
                           rings=12)]
    style.join("BallGunButton", button, pivot=(BUTTON[0], 0, BUTTON[1]))

    parts = [style.sphere("Ball", 0.13, (0, 0, 0), ball, segments=24, rings=14),
             style.torus("Band", 0.128, 0.012, (0, 0, 0), band, rot=(0, 0, 0), segments=32, sides=6)]
    style.join("GunBall", parts)
    return {"GunBall": (-1.5, 0, 0.6)}


if __name__ == "__main__":
    style.main(build)
