"""assets/models/car.glb: a little open-top car and the brick wall it drives into.

Nodes: "CarBody" (a red roadster 1.9 m long facing +x, the way it drives: rounded body, bonnet,
windscreen, seat, lights and bumpers; pivot on the ground under its middle), "Wheel" (a tyre with
a hub cap, 0.44 m across, its axle along the camera's view; pivot on the axle; the car's wheels go
at x = +-0.55, 0.22 m up, z = +-0.5 from the body's pivot) and "BrickWall" (three bricks wide and
six high, 1.32 x 1.68 x 1.2 m, in staggered courses; pivot bottom centre).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402


def build():
    paint = style.material("CarPaint", "#e63946", 0.35)
    seat = style.material("Seat", "#f1faee", 0.7)
    glass = style.material("Windscreen", "#a8dadc", 0.15)
    chrome = style.material("Chrome", "chrome", 0.2, metallic=0.9)
    lamp = style.material("Lamps", "#fff3b0", 0.3, emission="#fff3b0", emission_strength=0.8)
    dark = style.material("Trim", "black", 0.6)
    body = [style.box("Chassis", (1.8, 0.96, 0.34), (0, 0, 0.42), paint, 0.12),
            style.box("Bonnet", (0.66, 0.9, 0.26), (0.55, 0, 0.66), paint, 0.1),
            style.box("Tail", (0.5, 0.9, 0.2), (-0.66, 0, 0.62), paint, 0.08),
            style.box("SeatBack", (0.16, 0.8, 0.42), (-0.35, 0, 0.78), seat, 0.06, rot=(0, -10, 0)),
            style.box("SeatBase", (0.4, 0.8, 0.1), (-0.2, 0, 0.6), seat, 0.04),
            style.box("Windscreen", (0.05, 0.86, 0.36), (0.2, 0, 0.93), glass, 0.02, rot=(0, -15, 0)),
            style.box("ScreenFrame", (0.07, 0.9, 0.05), (0.25, 0, 1.11), dark, 0.02, rot=(0, -15, 0)),
            style.cylinder("Steering", 0.12, 0.03, (0.05, -0.2, 0.86), dark, axis="X", round=0.01, vertices=20,
                           rot=(0, 60, 0)),
            style.box("BumperFront", (0.1, 1.0, 0.1), (0.92, 0, 0.3), chrome, 0.04),
            style.box("BumperBack", (0.1, 1.0, 0.1), (-0.92, 0, 0.3), chrome, 0.04),
            style.box("Grille", (0.04, 0.4, 0.16), (0.89, 0, 0.48), dark, 0.02)]
    for side in (-1, 1):
        body.append(style.sphere("Lamp%d" % side, 0.07, (0.88, side * 0.33, 0.55), lamp, scale=(0.6, 1, 1),
                                 segments=14, rings=8))
    style.join("CarBody", body)

    tyre = style.material("Tyre", "rubber", 0.9)
    hub = style.material("HubCap", "chrome", 0.2, metallic=0.9)
    wheel = [style.shape("Tyre", lathe((0, 0, 0), (0, -1, 0), [(-0.08, 0), (-0.08, 0.14), (-0.075, 0.19), (-0.05, 0.22),
                                                             (0.05, 0.22), (0.075, 0.19), (0.08, 0.14), (0.08, 0)], 28),
                         tyre),
             style.cylinder("Hub", 0.12, 0.02, (0, -0.085, 0), hub, axis="Y", round=0.008, vertices=20),
             style.sphere("Nut", 0.04, (0, -0.095, 0), hub, scale=(1, 0.5, 1), segments=10, rings=6)]
    style.join("Wheel", wheel, smooth_angle=50)

    bricks = [style.material("Brick", "#b5533c", 0.85), style.material("BrickDark", "#a64b36", 0.85),
              style.material("BrickLight", "#c25e45", 0.85)]
    mortar = style.material("Mortar", "mortar", 0.95)
    wall = [style.box("Mortar", (1.28, 1.1, 1.66), (0, 0, 0.83), mortar, 0.02)]
    for row in range(6):
        offset = 0.22 if row % 2 else 0.0
        for col in range(4 if row % 2 == 0 else 3):
            x = -0.66 + offset + col * 0.44
            left, right = max(-0.66, x - 0.21), min(0.66, x + 0.21)
            if right - left < 0.1:
                continue
            wall.append(style.box("Brick%d%d" % (row, col), (right - left, 1.2, 0.26), ((left + right) / 2, 0, 0.14 + row * 0.28),
                                  bricks[(row + col) % 3], 0.03, segments=2))
    style.join("BrickWall", wall)
    return {"Wheel": (0.55, -0.5, 0.22), "BrickWall": (2.0, 0, 0)}


if __name__ == "__main__":
    style.main(build)
