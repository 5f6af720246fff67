"""assets/models/cannon.glb: a fat mortar cannon on a wheeled carriage, its red firing button and
its shell.

Nodes: "CannonCarriage" (a wooden bed on two big spoked wheels, 1.7 m long, with a red panel for
the button on its right; pivot bottom centre), "CannonBarrel" (a black barrel 1.6 m long with gold
bands and a wide mouth, its bore 0.72 m across; modelled pointing straight up from its trunnion,
its mouth 1.45 m from it; pivot on the trunnion, 0.75 m above the carriage's pivot: the level tips
it), "CannonButton" (a red push button; pivot at its foot on the panel, 0.72 m right of the
carriage's pivot and 0.62 m up) and "CannonShell" (a black shell 0.34 m across with a gold band;
pivot at its centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

TRUNNION = 0.75
MOUTH = 1.45
BUTTON = (0.72, 0.62)


def wheel(name, at, mat, hub_mat):
    x, y, z = at
    parts = [style.torus(name + "Rim", 0.42, 0.06, at, mat, rot=(90, 0, 0), segments=40, sides=10),
             style.cylinder(name + "Hub", 0.1, 0.16, at, hub_mat, axis="Y", round=0.03, vertices=20)]
    for i in range(8):
        a = 2 * math.pi * i / 8
        parts.append(style.box(name + "Spoke%d" % i, (0.36, 0.05, 0.05), (x + 0.2 * math.cos(a), y, z + 0.2 * math.sin(a)),
                               mat, 0.015, rot=(0, -math.degrees(a), 0)))
    return parts


def build():
    wood = style.material("CarriageWood", "wood", 0.75, texture="wood.png")
    iron = style.material("CarriageIron", "iron", 0.45, metallic=0.6)
    panel = style.material("ButtonPanel", "red", 0.45)
    carriage = [style.box("Bed", (1.5, 0.7, 0.3), (0, 0, 0.42), wood, 0.06),
                style.box("CheekFront", (0.9, 0.08, 0.55), (0, -0.3, 0.7), wood, 0.04),
                style.box("CheekBack", (0.9, 0.08, 0.55), (0, 0.3, 0.7), wood, 0.04),
                style.cylinder("Axle", 0.06, 0.9, (0, 0, 0.42), iron, axis="Y", round=0.01, vertices=16),
                style.box("Panel", (0.36, 0.3, 0.3), (BUTTON[0], 0, BUTTON[1] - 0.15), panel, 0.06),
                style.box("Trail", (0.5, 0.4, 0.14), (-0.85, 0, 0.12), wood, 0.04, rot=(0, 15, 0))]
    carriage += wheel("WheelFront", (0.1, -0.45, 0.42), wood, iron)
    carriage += wheel("WheelBack", (0.1, 0.45, 0.42), wood, iron)
    style.join("CannonCarriage", carriage)

    black = style.material("CannonIron", "#2d3036", 0.35, metallic=0.6)
    gold = style.material("CannonGold", "#e0b040", 0.3, metallic=0.8)
    bore = style.material("CannonBore", "#0b0b0d", 0.9)
    z0 = TRUNNION
    barrel = [style.shape("Barrel", lathe((0, 0, z0 - 0.2), (0, 0, 1), [(0, 0), (0, 0.3), (0.05, 0.46), (0.3, 0.5),
                                                                      (1.3, 0.44), (1.55, 0.5), (1.65, 0.5), (1.65, 0)],
                                          40), black),
              style.cylinder("Bore", 0.36, 0.04, (0, 0, z0 + MOUTH - 0.02), bore, round=0.0, vertices=40),
              style.cylinder("Trunnion", 0.1, 1.15, (0, 0, z0), black, axis="Y", round=0.03, vertices=20)]
    for i, t in enumerate((0.25, 0.9, 1.5)):
        barrel.append(style.torus("Band%d" % i, 0.47 + (0.04 if i == 2 else 0.0), 0.035, (0, 0, z0 + t), gold, segments=40,
                                  sides=8))
    style.join("CannonBarrel", barrel, pivot=(0, 0, z0))

    button = [style.cylinder("ButtonRing", 0.13, 0.05, (BUTTON[0], 0, BUTTON[1] + 0.025), style.material(
                  "ButtonRing", "black", 0.6), round=0.015, vertices=24),
              style.sphere("ButtonCap", 0.12, (BUTTON[0], 0, BUTTON[1] + 0.07), style.material("CannonButton", "#ff3b3b", 0.3),
                           scale=(1, 1, 0.55), segments=24, rings=12)]
    style.join("CannonButton", button, pivot=(BUTTON[0], 0, BUTTON[1]))

    shell = [style.sphere("Shell", 0.17, (0, 0, 0), style.material("ShellIron", "#26282c", 0.3, metallic=0.6), segments=24,
                          rings=14),
             style.torus("ShellBand", 0.168, 0.02, (0, 0, 0), gold, rot=(90, 0, 0), segments=32, sides=6)]
    style.join("CannonShell", shell)
    return {"CannonButton": (0.3, 0, 0), "CannonShell": (-1.4, 0, 0.8)}


if __name__ == "__main__":
    style.main(build)
