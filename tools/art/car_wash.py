"""assets/models/car_wash.glb: the car wash.

Nodes: "CarWashGantry" (a blue portal 4.5 m wide and 3.5 m high: two pillars, a yellow top beam with
a rail under it, a row of water jets and a striped sign board; pivot on the floor at its middle),
"WashBrush" (a tall round brush 1.9 m high and 0.9 m across: stacked rings of bristles in blue,
white and red round a steel axle, with a hub at the top; pivot on its axle at its middle, so that
it spins about Y) and "BrushCarriage" (the trolley each brush hangs from, rolling on the rail, with the drop rod down
to the brush; pivot at the rod's foot, on the brush's axle top, 0.86 m under the rail).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    blue = style.material("GantryBlue", "#2f72b8", 0.4, metallic=0.2)
    yellow = style.material("GantryYellow", "yellow", 0.45)
    steel = style.material("GantrySteel", "steel", 0.35, metallic=0.7)
    sign = style.material("WashSign", "white", 0.5, texture="stripes.png")
    gantry = [style.box("PillarL", (0.36, 0.5, 3.2), (-1.95, 0, 1.6), blue, 0.08),
              style.box("PillarR", (0.36, 0.5, 3.2), (1.95, 0, 1.6), blue, 0.08),
              style.box("Beam", (4.3, 0.56, 0.34), (0, 0, 3.3), yellow, 0.1),
              style.box("Rail", (3.5, 0.12, 0.08), (0, 0, 3.08), steel, 0.03),
              style.box("Sign", (1.6, 0.08, 0.32), (0, -0.3, 3.3), sign, 0.03),
              style.box("FootL", (0.56, 0.7, 0.1), (-1.95, 0, 0.05), steel, 0.03),
              style.box("FootR", (0.56, 0.7, 0.1), (1.95, 0, 0.05), steel, 0.03)]
    for i in range(5):
        x = -1.2 + 0.6 * i
        gantry.append(style.cylinder("Jet%d" % i, 0.05, 0.12, (x, -0.22, 3.08), steel, round=0.015, vertices=10))
    for side in (-1, 1):
        for k in range(3):
            gantry.append(style.sphere("Light%d%d" % (side, k), 0.06, (side * 1.95, -0.26, 2.2 + 0.3 * k),
                                       yellow, segments=10, rings=6))
    style.join("CarWashGantry", gantry)

    colours = [style.material("BristleBlue", "#3f8fe0", 0.8), style.material("BristleWhite", "white", 0.8),
               style.material("BristleRed", "red", 0.8)]
    brush = [style.cylinder("Axle", 0.06, 2.1, (0, 0, 0), steel, round=0.01, vertices=12)]
    rings = 10
    for i in range(rings):
        z = -0.86 + 1.72 * i / (rings - 1)
        r = 0.46 - 0.05 * abs(i - (rings - 1) / 2) / ((rings - 1) / 2)
        verts, faces = style.lathe((0, 0, z), (0, 0, 1), [(-0.1, 0.0), (-0.1, r * 0.86), (-0.06, r), (0.06, r), (0.1, r * 0.86),
                                                          (0.1, 0.0)], segments=36, turn=0.3 * i)
        # Tufts: the rim waves in and out round the ring, so it reads as bristles, not a disc.
        tufted = []
        for v in verts:
            a = math.atan2(v.y, v.x)
            k = 1.0 + 0.09 * math.cos(12 * a + 0.6 * i)
            tufted.append((v.x * k, v.y * k, v.z))
        brush.append(style.shape("Ring%d" % i, (tufted, faces), colours[i % 3]))
    brush.append(style.cylinder("Hub", 0.14, 0.1, (0, 0, 1.02), steel, round=0.03, vertices=16))
    style.join("WashBrush", brush)

    carriage = [style.box("Trolley", (0.36, 0.3, 0.18), (0, 0, 0.7), steel, 0.05),
                style.cylinder("Drop", 0.05, 0.7, (0, 0, 0.3), steel, round=0.01, vertices=12)]
    for x in (-0.12, 0.12):
        carriage.append(style.cylinder("Roller%d" % round(x * 100), 0.06, 0.06, (x, 0, 0.83), steel, axis="Y", round=0.01,
                                       vertices=12))
    style.join("BrushCarriage", carriage)
    return {"WashBrush": (0, 0, 1.2), "BrushCarriage": (1.0, 0, 2.3)}


if __name__ == "__main__":
    style.main(build)
