"""assets/models/tower.glb: a tall stone tower and the rocks at its foot.

Nodes: "Tower" (1.3 x 1.4 m, 3.4 m to its walkway, a battlemented top, a door and a window on
the front; pivot bottom centre) and "RockA" to "RockD" (boulders of about 0.9 x 0.45, 0.8 x 0.6,
0.7 x 0.4 and 0.6 x 0.35 m wide x tall, 0.9 m deep; pivots bottom centre).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

ROCKS = {"RockA": (0.9, 0.45), "RockB": (0.8, 0.6), "RockC": (0.7, 0.4), "RockD": (0.6, 0.35)}


def build():
    walls = style.material("TowerStone", "#c9a27a", 0.85, texture="tiles.png")
    trim = style.material("TowerTrim", "#8c6a48", 0.8)
    door = style.material("TowerDoor", "#5a4634", 0.8, texture="wood.png")
    glass = style.material("TowerWindow", "#3a4a5c", 0.3)
    parts = [style.box("Body", (1.3, 1.4, 3.3), (0, 0, 1.65), walls, 0.05),
             style.box("Plinth", (1.42, 1.52, 0.2), (0, 0, 0.1), trim, 0.04),
             style.box("Walk", (1.5, 1.6, 0.12), (0, 0, 3.34), trim, 0.04)]
    for i, (x, y) in enumerate([(-0.62, -0.67), (0.0, -0.67), (0.62, -0.67), (-0.62, 0.67), (0.62, 0.67)]):
        parts.append(style.box("Merlon%d" % i, (0.26, 0.2, 0.22), (x, y, 3.5), trim, 0.04))
    parts.append(style.box("Door", (0.46, 0.06, 1.1), (0, -0.69, 0.65), door, 0.04))
    parts.append(style.cylinder("DoorArch", 0.23, 0.06, (0, -0.69, 1.2), door, axis="Y", round=0.02, vertices=24))
    parts.append(style.sphere("Knob", 0.03, (0.15, -0.73, 0.65), trim, segments=10, rings=6))
    parts.append(style.box("Window", (0.34, 0.05, 0.48), (0, -0.69, 2.3), glass, 0.03))
    parts.append(style.box("Sill", (0.44, 0.1, 0.06), (0, -0.72, 2.04), trim, 0.02))
    parts.append(style.box("Mullion", (0.04, 0.07, 0.48), (0, -0.71, 2.3), trim, 0.01))
    style.join("Tower", parts)

    colours = [style.material("Rock", "#7d7a74", 0.9), style.material("RockLight", "#8e8b84", 0.9)]
    for i, (name, (w, h)) in enumerate(sorted(ROCKS.items())):
        rock = style.pebble(name, (w * 1.05, 0.9, h / 0.7), (0, 0, 0), colours[i % 2], seed=100 + i, lumpy=0.3)
        style.join(name, [rock], smooth_angle=70)
    return {name: (1.2 + 0.9 * i, -0.5, 0) for i, name in enumerate(sorted(ROCKS))}


if __name__ == "__main__":
    style.main(build)
