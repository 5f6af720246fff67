"""assets/models/window_cleaner.glb: a tower block's face, a window cleaner's cradle and the cleaner.

Nodes: "Facade" (the face of a tower block, 6.4 m wide and 9 m tall: cream panels, rows of blue
windows in white frames, a parapet; its front at the pivot's depth, pivot bottom centre),
"Cradle" (a yellow cradle 2.4 m wide with railings, two uprights and a beam 2.4 m over its
floor; pivot at its floor's middle), "CradleCables" (the two steel cables it hangs from, 6 m up
from the beam's ends; pivot at the cradle floor's middle), "Cleaner" (the window cleaner: a round fellow in
blue overalls and a red cap, 1.6 m tall, facing the window; pivot between his boots) and
"Squeegee" (his arm with the squeegee, separate so that a clip can scrub with it; pivot at
his shoulder, 1.25 m up and 0.2 m to his left of his middle).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

SHOULDER = (-0.2, 0.05, 1.25)


def facade():
    wall = style.material("FacadePanel", "#efe2c8", 0.85)
    frame = style.material("WindowFrame", "white", 0.5)
    glass = style.material("WindowGlass", "#8cc4e8", 0.1, metallic=0.2)
    band = style.material("FacadeBand", "#c98b5b", 0.7)
    parts = [style.box("Wall", (6.4, 0.3, 9.0), (0, 0.15, 4.5), wall, 0.05),
             style.box("Parapet", (6.6, 0.45, 0.35), (0, 0.0, 9.0), band, 0.06)]
    for row in range(4):
        z = 1.3 + row * 2.1
        parts.append(style.box("Band%d" % row, (6.5, 0.36, 0.16), (0, 0.05, z - 0.75), band, 0.04))
        for col in range(3):
            x = -2.1 + col * 2.1
            parts.append(style.box("Frame%d%d" % (row, col), (1.5, 0.12, 1.25), (x, -0.02, z + 0.05), frame, 0.04))
            parts.append(style.box("Glass%d%d" % (row, col), (1.3, 0.1, 1.05), (x, -0.05, z + 0.05), glass, 0.02))
            parts.append(style.box("Mullion%d%d" % (row, col), (0.06, 0.12, 1.05), (x, -0.08, z + 0.05), frame, 0.01))
    style.join("Facade", parts)


def cradle():
    paint = style.material("CradlePaint", "yellow", 0.45)
    steel = style.material("CradleSteel", "steel_dark", 0.35, metallic=0.6)
    stripe = style.material("CradleStripe", "black", 0.5)
    w = 2.4
    parts = [style.box("Floor", (w, 0.7, 0.1), (0, 0, 0.05), steel, 0.03),
             style.box("KickBoard", (w, 0.06, 0.28), (0, -0.33, 0.2), paint, 0.02),
             style.box("RailTop", (w, 0.08, 0.08), (0, -0.33, 1.0), paint, 0.03),
             style.box("RailMid", (w, 0.05, 0.05), (0, -0.33, 0.62), paint, 0.02),
             style.box("RailBack", (w, 0.06, 0.06), (0, 0.33, 1.0), paint, 0.02)]
    for i in range(5):
        parts.append(style.box("Stripe%d" % i, (0.16, 0.07, 0.27), (-1.0 + i * 0.5, -0.34, 0.2), stripe, 0.01,
                               rot=(0, 30, 0)))
    for side in (-1, 1):
        x = side * (w / 2 - 0.04)
        parts.append(style.box("End%d" % side, (0.08, 0.7, 0.08), (x, 0, 1.0), paint, 0.03))
        for y in (-0.33, 0.33):
            parts.append(style.box("Post%d%d" % (side, round(y * 10)), (0.08, 0.08, 1.0), (x, y, 0.5), paint, 0.03))
        parts.append(style.box("Stirrup%d" % side, (0.08, 0.08, 0.6), (x, 0, 1.3), steel, 0.02))
        parts.append(style.cylinder("Winch%d" % side, 0.12, 0.18, (x, 0, 1.55), steel, axis="X", round=0.03, vertices=16))
        parts.append(style.box("Upright%d" % side, (0.07, 0.07, 1.3), (x, 0, 2.25), steel, 0.02))
    parts.append(style.box("Beam", (w + 0.3, 0.16, 0.14), (0, 0, 2.4), steel, 0.04))
    style.join("Cradle", parts)
    # The cables the cradle hangs from, up from its beam to the roof's davit out of sight.
    style.join("CradleCables", [style.cylinder("Cable%d" % side, 0.02, 6.0, (side * (w / 2 + 0.05), 0, 5.4), steel,
                                               round=0.0, vertices=8) for side in (-1, 1)])


def cleaner():
    overall = style.material("Overalls", "blue", 0.75)
    shirt = style.material("CleanerShirt", "white", 0.7)
    skin = style.material("CleanerSkin", "#f0c19a", 0.6)
    cap = style.material("CleanerCap", "red", 0.55)
    boot = style.material("CleanerBoot", "rubber", 0.6)
    eye = style.material("CleanerEye", "black", 0.3)
    body = [style.skin("Torso", [(0, 0, 0.55), (0, 0, 0.85), (0, 0, 1.15), (0, 0, 1.3)], [(0, 1), (1, 2), (2, 3)],
                       [(0.26, 0.22), (0.32, 0.27), (0.3, 0.25), (0.18, 0.16)], overall)]
    for side in (-1, 1):
        body.append(style.skin("Leg%d" % side, [(side * 0.14, 0, 0.6), (side * 0.15, 0, 0.3), (side * 0.15, 0, 0.1)],
                               [(0, 1), (1, 2)], [0.12, 0.1, 0.09], overall))
        body.append(style.sphere("Boot%d" % side, 0.11, (side * 0.15, -0.04, 0.07), boot, scale=(1.0, 1.4, 0.7),
                                 segments=14, rings=8))
        body.append(style.sphere("Button%d" % side, 0.035, (side * 0.12, -0.27, 1.1), cap, segments=10, rings=6))
    body.append(style.skin("ArmR", [(0.26, 0, 1.22), (0.36, -0.05, 0.95), (0.34, -0.12, 0.75)], [(0, 1), (1, 2)],
                           [0.085, 0.07, 0.065], shirt))
    body.append(style.sphere("HandR", 0.08, (0.34, -0.14, 0.7), skin, segments=12, rings=8))
    body.append(style.sphere("Head", 0.22, (0, -0.02, 1.52), skin, segments=20, rings=12))
    body.append(style.sphere("Nose", 0.06, (0, -0.23, 1.5), skin, segments=10, rings=6))
    for side in (-1, 1):
        body.append(style.sphere("Eye%d" % side, 0.03, (side * 0.08, -0.2, 1.58), eye, segments=10, rings=6))
    body.append(style.sphere("Cap", 0.23, (0, 0, 1.6), cap, scale=(1.0, 1.0, 0.6), segments=20, rings=10))
    body.append(style.box("Peak", (0.3, 0.2, 0.04), (0, -0.24, 1.62), cap, 0.02))
    style.join("Cleaner", body)

    sx, sy, sz = SHOULDER
    tool = style.material("Squeegee", "teal", 0.5)
    blade = style.material("SqueegeeBlade", "rubber", 0.6)
    arm = [style.skin("ArmL", [(sx - 0.06, sy, sz), (sx - 0.3, sy - 0.02, sz + 0.2), (sx - 0.42, sy, sz + 0.45)],
                      [(0, 1), (1, 2)], [0.085, 0.07, 0.065], shirt),
           style.sphere("HandL", 0.08, (sx - 0.44, sy, sz + 0.5), skin, segments=12, rings=8),
           style.cylinder("Handle", 0.03, 0.4, (sx - 0.47, sy, sz + 0.7), tool, round=0.01, vertices=10),
           style.box("Head", (0.5, 0.08, 0.08), (sx - 0.49, sy, sz + 0.92), tool, 0.03),
           style.box("Blade", (0.52, 0.04, 0.04), (sx - 0.49, sy + 0.05, sz + 0.92), blade, 0.015)]
    style.join("Squeegee", arm, pivot=SHOULDER)


def build():
    facade()
    cradle()
    cleaner()
    return {"Facade": (0, 3.0, -1.0), "Cradle": (0, -1.0, 1.0), "CradleCables": (0, -1.0, 1.0), "Cleaner": (0.3, -1.5, 1.1), "Squeegee": (0.3, -1.5, 1.1)}


if __name__ == "__main__":
    style.main(build)
