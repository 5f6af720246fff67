"""assets/models/ladder.glb: a decorator's stepladder and the paint on it.

Nodes: "StepLadder" (a tall wooden A-frame stepladder, its top step 1.8 m up, a handrail post at
its left rising to 3.2 m with a hook for a safety line, paint splashes on the rails; pivot 1 m up
on its middle line, so that the body it draws tips like a ladder), "PaintCan" (a tin of blue paint
with a wire handle, a drip down its side; pivot bottom centre) and "PaintTray" (a roller in its tray
of yellow paint; pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def rail(name, a, b, mat, width=0.08, depth=0.05):
    """A straight ladder rail from a to b (rounded box along the segment)."""
    ax, ay, az = a
    bx, by, bz = b
    length = math.dist(a, b)
    tilt = math.degrees(math.atan2(by - ay, bz - az))
    return style.box(name, (width, depth, length), ((ax + bx) / 2, (ay + by) / 2, (az + bz) / 2), mat, round=0.015,
                     rot=(-tilt, 0, 0))


def build():
    wood = style.material("LadderWood", "wood_light", 0.7, texture="wood.png")
    cap = style.material("LadderCap", "red", 0.4)
    blue = style.material("PaintBlue", "#2f7fd8", 0.35)
    yellow = style.material("PaintYellow", "#ffcf2e", 0.35)
    tin = style.material("Tin", "chrome", 0.3, metallic=0.8)
    label = style.material("TinLabel", "white", 0.5)
    steel = style.material("Hook", "steel_dark", 0.35, metallic=0.7)

    top = 1.8
    parts = []
    for side in (-1, 1):
        x = side * 0.3
        parts.append(rail("Front%d" % side, (x, -0.5, 0.0), (x, -0.12, top), wood))
        parts.append(rail("Back%d" % side, (x, 0.5, 0.0), (x, 0.14, top - 0.05), wood))
        parts.append(style.box("Foot%d" % side, (0.11, 0.1, 0.06), (x, -0.5, 0.03), cap, round=0.02))
        parts.append(style.box("BackFoot%d" % side, (0.11, 0.1, 0.06), (x, 0.5, 0.03), cap, round=0.02))
    for i, z in enumerate((0.38, 0.76, 1.14, 1.5)):
        y = -0.5 + 0.38 * z / top
        parts.append(style.box("Step%d" % i, (0.66, 0.16, 0.045), (0, y - 0.03, z), wood, round=0.015))
    parts.append(style.box("BackBrace", (0.62, 0.04, 0.06), (0, 0.32, 0.85), wood, round=0.015))
    parts.append(style.box("Top", (0.78, 0.46, 0.07), (0, 0.0, top + 0.035), cap, round=0.025))
    # The handrail post at the left, with its hook for a safety line at chest height.
    parts.append(style.box("Post", (0.07, 0.07, 1.45), (-0.42, 0.05, top + 0.72), wood, round=0.02))
    parts.append(style.box("PostFoot", (0.16, 0.16, 0.05), (-0.42, 0.05, top + 0.05), cap, round=0.02))
    parts.append(style.sphere("PostKnob", 0.06, (-0.42, 0.05, top + 1.47), cap, segments=14, rings=8))
    parts.append(style.torus("SafetyHook", 0.06, 0.014, (-0.36, 0.0, top + 1.25), steel, rot=(90, 0, 0), segments=16,
                             sides=6))
    for i in range(7):
        x = -0.3 + 0.6 * style.hash01(3, i)
        z = 0.3 + 1.4 * style.hash01(5, i)
        parts.append(style.sphere("Splash%d" % i, 0.025 + 0.02 * style.hash01(7, i), (x, -0.52 + 0.38 * z / top - 0.03, z),
                                  blue if i % 2 else yellow, scale=(1.3, 0.4, 1.0), segments=10, rings=6))
    style.join("StepLadder", parts, pivot=(0, 0, 1.0))

    can = [style.cylinder("Can", 0.13, 0.26, (0, 0, 0.13), tin, round=0.01, vertices=24),
           style.cylinder("Band", 0.133, 0.13, (0, 0, 0.12), label, round=0.0, vertices=24),
           style.cylinder("Paint", 0.118, 0.02, (0, 0, 0.255), blue, round=0.005, vertices=24),
           style.shape("Drip", style.tube([(0.12, -0.06, 0.26), (0.135, -0.07, 0.2), (0.134, -0.07, 0.12)], 0.018, 6), blue),
           style.shape("Handle", style.tube([(-0.13 + 0.26 * i / 8, 0, 0.24 + 0.12 * math.sin(math.pi * i / 8)) for i in range(9)],
                                            0.008, 5), steel)]
    style.join("PaintCan", can)

    tray = [style.box("TrayBase", (0.5, 0.34, 0.06), (0, 0, 0.03), style.material("Tray", "steel", 0.4, metallic=0.6),
                      round=0.02),
            style.box("TrayPaint", (0.44, 0.28, 0.02), (0, 0, 0.065), yellow, round=0.008),
            style.cylinder("Roller", 0.06, 0.26, (0.05, -0.02, 0.13), style.material("Roller", "#fff1b8", 0.9), axis="X",
                           round=0.02, vertices=16),
            style.shape("RollerHandle", style.tube([(0.2, -0.02, 0.13), (0.3, -0.02, 0.2), (0.42, -0.02, 0.22)], 0.02, 6),
                        cap)]
    style.join("PaintTray", tray)
    return {"PaintCan": (1.2, 0, 0), "PaintTray": (-1.2, 0, 0)}


if __name__ == "__main__":
    style.main(build)
