"""assets/models/dog.glb: a big guard dog, its kennel and its bones.

Nodes: "DogBody" (a tan boxer-like dog 1.4 m long facing +X: a skin-modifier body over a stick
skeleton with a deep chest, a square muzzle with a black nose, floppy dark ears, brows, a pink
tongue, white teeth and a red studded collar; pivot on the ground under its chest), "DogLegs" (its
four legs with white paws, separate so that a clip can gallop them; pivot at the same spot),
"DogTail" (its tail, pivot at its root, for wagging), "Kennel" (a wooden kennel with a red roof, an
arched door and a name board; pivot bottom centre) and "DogBone" (a big white bone 0.4 m long; pivot
at its middle).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    coat = style.material("DogCoat", "#c98a45", 0.75)
    dark = style.material("DogDark", "#5a3a22", 0.7)
    white = style.material("DogWhite", "#f6efe2", 0.6)
    nose = style.material("DogNose", "#1e1b1c", 0.25)
    tongue = style.material("DogTongue", "#ef7a8c", 0.45)
    collar = style.material("DogCollar", "#d8303a", 0.4)
    stud = style.material("DogStud", "chrome", 0.25, metallic=0.9)
    eye = style.material("DogEye", "white", 0.3)
    pupil = style.material("DogPupil", "#1e1b1c", 0.2)

    spine = [(-0.55, 0, 0.72), (-0.25, 0, 0.74), (0.1, 0, 0.8), (0.35, 0, 0.86), (0.52, 0, 1.0), (0.62, 0, 1.12)]
    radii = [(0.2, 0.2), (0.22, 0.21), (0.26, 0.27), (0.27, 0.3), (0.15, 0.15), (0.13, 0.13)]
    body = [style.skin("Body", spine, [(i, i + 1) for i in range(len(spine) - 1)], radii, coat)]
    body.append(style.sphere("Chest", 0.2, (0.36, 0, 0.68), white, scale=(0.9, 1.1, 1.0), segments=18, rings=10))
    body.append(style.sphere("Head", 0.21, (0.72, 0, 1.2), coat, scale=(1.1, 1.0, 0.95), segments=22, rings=12))
    body.append(style.box("Muzzle", (0.26, 0.3, 0.2), (0.92, 0, 1.12), coat, round=0.09))
    body.append(style.box("Chin", (0.2, 0.24, 0.08), (0.9, 0, 1.0), white, round=0.035))
    body.append(style.sphere("Nose", 0.07, (1.05, 0, 1.18), nose, scale=(0.8, 1.2, 0.8), segments=14, rings=8))
    body.append(style.box("Tongue", (0.12, 0.09, 0.03), (1.0, 0.03, 0.96), tongue, round=0.015, rot=(0, 25, 0)))
    body.append(style.torus("Collar", 0.15, 0.035, (0.55, 0, 1.0), collar, rot=(0, 60, 0), segments=24, sides=8))
    for k in range(6):
        a = 2 * math.pi * k / 6
        c, s = math.cos(a), math.sin(a)
        # Studs round the collar's ring (its plane tilted 60 degrees about y).
        p = (0.55 + 0.17 * c * math.cos(math.radians(60)), 0.17 * s, 1.0 - 0.17 * c * math.sin(math.radians(60)))
        body.append(style.sphere("Stud%d" % k, 0.025, p, stud, segments=8, rings=5))
    for side in (-1, 1):
        body.append(style.box("Ear%d" % side, (0.1, 0.05, 0.22), (0.62, side * 0.2, 1.2), dark, round=0.024,
                              rot=(side * 18, 0, 0)))
        body.append(style.sphere("Eye%d" % side, 0.05, (0.86, side * 0.1, 1.3), eye, segments=12, rings=8))
        body.append(style.sphere("Pupil%d" % side, 0.028, (0.9, side * 0.11, 1.3), pupil, segments=10, rings=6))
        body.append(style.box("Brow%d" % side, (0.1, 0.06, 0.025), (0.86, side * 0.1, 1.37), dark, round=0.01,
                              rot=(0, -20, side * 15)))
        body.append(style.box("Tooth%d" % side, (0.03, 0.025, 0.04), (1.02, side * 0.08, 1.03), white, round=0.01))
    style.join("DogBody", body)

    legs = []
    for x, side in ((-0.45, -1), (-0.45, 1), (0.32, -1), (0.32, 1)):
        key = "%d%d" % (round(x * 10), side)
        legs.append(style.skin("Leg" + key, [(x, side * 0.14, 0.72), (x + 0.02, side * 0.15, 0.35), (x + 0.03, side * 0.15, 0.08)],
                               [(0, 1), (1, 2)], [(0.1, 0.1), (0.065, 0.065), (0.06, 0.06)], coat))
        legs.append(style.sphere("Paw" + key, 0.075, (x + 0.06, side * 0.15, 0.05), white, scale=(1.3, 1.0, 0.7), segments=12,
                                 rings=8))
    style.join("DogLegs", legs)

    style.join("DogTail", [style.skin("Tail", [(-0.55, 0, 0.78), (-0.8, 0, 0.92), (-0.9, 0, 1.08)], [(0, 1), (1, 2)],
                                      [(0.06, 0.06), (0.045, 0.045), (0.035, 0.035)], coat)], pivot=(-0.6, 0, 0.8))

    wood = style.material("KennelWood", "wood", 0.8, texture="wood.png")
    roof = style.material("KennelRoof", "#c73a33", 0.55)
    inside = style.material("KennelDark", "#2c221c", 0.9)
    board = style.material("KennelBoard", "white", 0.6)
    w, d, h = 1.3, 1.1, 0.95
    kennel = [style.box("Walls", (w, d, h), (0, 0, h / 2), wood, round=0.04)]
    pitch = 35
    half = w / 2 / math.cos(math.radians(pitch)) + 0.1
    for side in (-1, 1):
        kennel.append(style.box("Roof%d" % side, (half, d + 0.2, 0.07),
                                (side * w / 4, 0, h + math.tan(math.radians(pitch)) * w / 4 + 0.05), roof, round=0.03,
                                rot=(0, side * pitch, 0)))
    gable = style.from_data("Gable", [(-w / 2, -d / 2 + 0.01, h), (w / 2, -d / 2 + 0.01, h), (0, -d / 2 + 0.01, h + math.tan(math.radians(pitch)) * w / 2),
                                      (-w / 2, d / 2 - 0.01, h), (w / 2, d / 2 - 0.01, h),
                                      (0, d / 2 - 0.01, h + math.tan(math.radians(pitch)) * w / 2)],
                            [(0, 1, 2), (3, 5, 4), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)], wood)
    kennel.append(gable)
    kennel.append(style.box("Door", (0.56, 0.04, 0.58), (0.05, -d / 2 - 0.005, 0.32), inside, round=0.02))
    kennel.append(style.cylinder("DoorArch", 0.28, 0.04, (0.05, -d / 2 - 0.005, 0.61), inside, axis="Y", round=0.0, vertices=24))
    kennel.append(style.box("NameBoard", (0.42, 0.03, 0.13), (0.05, -d / 2 - 0.03, 1.02), board, round=0.02))
    kennel.append(style.box("NameMark", (0.26, 0.02, 0.035), (0.05, -d / 2 - 0.045, 1.02), roof, round=0.01))
    kennel.append(style.torus("ChainRing", 0.06, 0.016, (0.5, -d / 2 - 0.03, 0.55), style.material("KennelIron", "iron", 0.4,
                                                                                                 metallic=0.7),
                              rot=(90, 0, 0), segments=16, sides=6))
    style.join("Kennel", kennel)

    bone = [style.cylinder("Shaft", 0.045, 0.3, (0, 0, 0), white, axis="X", round=0.01, vertices=14)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            bone.append(style.sphere("Knob%d%d" % (sx, sy), 0.055, (sx * 0.17, sy * 0.04, 0), white, segments=12, rings=8))
    style.join("DogBone", bone)
    return {"Kennel": (-1.6, 0.8, 0), "DogBone": (1.6, 0, 0.4)}


if __name__ == "__main__":
    style.main(build)
