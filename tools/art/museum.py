"""assets/models/museum.glb: a museum room's golden exhibit, its door and its security guard.

Nodes: "Plinth" (a marble plinth 1.1 m tall with a velvet top; pivot bottom centre), "Trophy" (a
big golden cup with two handles on a black base, 0.8 m tall; pivot bottom centre), "DoorFrame"
(a panelled door frame 2.3 m tall, 1.2 m wide, with an exit sign over it; pivot bottom centre),
"Door" (the door leaf, hinged at its left edge; pivot on the hinge line at the floor),
"AlarmLamp" (a red alarm lamp on a wall bracket; pivot at the bracket) and "Guard" (a security
guard 1.9 m tall in a navy uniform and peaked cap, facing +X, his arms out holding a yellow
taser; pivot between his feet; the taser's muzzle 1.35 m up, 0.75 m in front).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    marble = style.material("Marble", "#efe9e1", 0.35)
    velvet = style.material("Velvet", "#9c2233", 0.8)
    gold = style.material("Gold", "#f0b92e", 0.22, metallic=0.9)
    ebony = style.material("Ebony", "#26221f", 0.5)
    plinth = [style.box("Base", (0.9, 0.9, 0.14), (0, 0, 0.07), marble, round=0.03),
              style.box("Column", (0.72, 0.72, 0.86), (0, 0, 0.57), marble, round=0.03),
              style.box("Cap", (0.9, 0.9, 0.1), (0, 0, 1.05), marble, round=0.03),
              style.box("Cushion", (0.7, 0.7, 0.05), (0, 0, 1.12), velvet, round=0.02)]
    style.join("Plinth", plinth)

    cup = style.lathe((0, 0, 0), (0, 0, 1), [(0.14, 0), (0.14, 0.06), (0.2, 0.09), (0.32, 0.05), (0.42, 0.12), (0.55, 0.22),
                                              (0.72, 0.28), (0.78, 0.27), (0.79, 0)], segments=28)
    trophy = [style.box("TrophyBase", (0.32, 0.32, 0.14), (0, 0, 0.07), ebony, round=0.02),
              style.shape("Cup", cup, gold)]
    for side in (-1, 1):
        arc = [(side * (0.24 + 0.14 * math.sin(math.pi * i / 8)), 0, 0.42 + 0.3 * i / 8) for i in range(9)]
        trophy.append(style.shape("Handle%d" % side, style.tube(arc, 0.025, 8), gold))
    trophy.append(style.sphere("Star", 0.05, (0, -0.27, 0.6), style.material("Ruby", "#e2383f", 0.15), segments=12, rings=8))
    style.join("Trophy", trophy)

    frame = style.material("DoorFrameWood", "wood_dark", 0.6, texture="wood.png")
    sign = style.material("ExitSign", "#2fbf5a", 0.3, emission="#2fbf5a", emission_strength=1.5)
    door = [style.box("Jamb-1", (0.12, 0.2, 2.3), (-0.66, 0, 1.15), frame, round=0.02),
            style.box("Jamb1", (0.12, 0.2, 2.3), (0.66, 0, 1.15), frame, round=0.02),
            style.box("Lintel", (1.44, 0.2, 0.14), (0, 0, 2.37), frame, round=0.02),
            style.box("Dark", (1.2, 0.05, 2.3), (0, 0.08, 1.15), style.material("Corridor", "#2b2f3a", 0.9), round=0.0),
            style.box("Exit", (0.5, 0.06, 0.18), (0, -0.02, 2.62), sign, round=0.02)]
    style.join("DoorFrame", door)
    leaf = style.material("DoorLeaf", "#5b8fc9", 0.5)
    panel = style.material("DoorPanel", "#4a7ab3", 0.5)
    brass = style.material("Brass", "#d9a441", 0.3, metallic=0.8)
    style.join("Door", [style.box("Leaf", (1.18, 0.06, 2.28), (0.59, 0, 1.14), leaf, round=0.02),
                        style.box("PanelTop", (0.8, 0.02, 0.8), (0.59, -0.035, 1.6), panel, round=0.02),
                        style.box("PanelLow", (0.8, 0.02, 0.7), (0.59, -0.035, 0.6), panel, round=0.02),
                        style.sphere("Knob", 0.05, (1.02, -0.07, 1.05), brass, segments=12, rings=8)],
               pivot=(0, 0, 0))

    red = style.material("AlarmRed", "#ff2a2a", 0.2, emission="#ff3030", emission_strength=2.0)
    style.join("AlarmLamp", [style.box("Bracket", (0.16, 0.06, 0.16), (0, 0.0, 0), ebony, round=0.02),
                             style.sphere("Dome", 0.13, (0, -0.08, -0.02), red, scale=(1, 0.8, 1), segments=18, rings=10)])

    navy = style.material("Uniform", "#233a66", 0.7)
    skin = style.material("GuardSkin", "#f0c39a", 0.6)
    black = style.material("GuardBoots", "#1e1e22", 0.5)
    badge = style.material("Badge", "#f0b92e", 0.25, metallic=0.9)
    taser = style.material("Taser", "#ffd11a", 0.4)
    # A stick figure facing +X: legs, torso, arms out in front, skinned over.
    pts = [(0, 0, 0.95), (0, 0, 1.25), (0, 0, 1.5),  # hips, belly, chest
           (0, -0.13, 0.9), (0.02, -0.13, 0.48), (0.02, -0.13, 0.1),  # right leg
           (0, 0.13, 0.9), (0.02, 0.13, 0.48), (0.02, 0.13, 0.1),  # left leg
           (0, -0.24, 1.45), (0.25, -0.18, 1.38), (0.52, -0.06, 1.36),  # right arm
           (0, 0.24, 1.45), (0.25, 0.18, 1.38), (0.52, 0.06, 1.36)]  # left arm
    edges = [(0, 1), (1, 2), (0, 3), (3, 4), (4, 5), (0, 6), (6, 7), (7, 8), (2, 9), (9, 10), (10, 11), (2, 12), (12, 13), (13, 14)]
    radii = [(0.19, 0.15), (0.2, 0.15), (0.22, 0.15), (0.09, 0.09), (0.075, 0.075), (0.065, 0.065), (0.09, 0.09),
             (0.075, 0.075), (0.065, 0.065), (0.07, 0.07), (0.06, 0.06), (0.05, 0.05), (0.07, 0.07), (0.06, 0.06),
             (0.05, 0.05)]
    guard = [style.skin("Figure", pts, edges, radii, navy)]
    guard.append(style.sphere("Head", 0.15, (0, 0, 1.72), skin, scale=(1, 0.95, 1.08), segments=20, rings=12))
    guard.append(style.sphere("Nose", 0.035, (0.15, 0, 1.71), skin, segments=10, rings=6))
    for side in (-1, 1):
        guard.append(style.sphere("Eye%d" % side, 0.022, (0.135, side * 0.055, 1.76), black, segments=8, rings=6))
        guard.append(style.sphere("Hand%d" % side, 0.055, (0.56, side * 0.05, 1.36), skin, segments=10, rings=6))
        guard.append(style.box("Boot%d" % side, (0.26, 0.12, 0.1), (0.06, side * 0.13, 0.05), black, round=0.04))
    guard.append(style.box("Moustache", (0.04, 0.12, 0.03), (0.15, 0, 1.67), style.material("Moustache", "#4a3020", 0.8),
                           round=0.012))
    guard.append(style.cylinder("CapCrown", 0.16, 0.1, (0, 0, 1.86), navy, round=0.03, vertices=20))
    guard.append(style.cylinder("CapBand", 0.155, 0.04, (0, 0, 1.82), black, round=0.01, vertices=20))
    guard.append(style.box("Peak", (0.14, 0.22, 0.02), (0.15, 0, 1.81), black, round=0.01))
    guard.append(style.sphere("CapBadge", 0.025, (0.16, 0, 1.87), badge, segments=8, rings=6))
    guard.append(style.box("Belt", (0.3, 0.42, 0.06), (0, 0, 1.0), black, round=0.025))
    guard.append(style.box("Chestbadge", (0.02, 0.06, 0.07), (0.16, 0.1, 1.45), badge, round=0.01))
    guard.append(style.box("TaserBody", (0.2, 0.06, 0.09), (0.66, 0, 1.39), taser, round=0.02))
    guard.append(style.box("TaserGrip", (0.06, 0.05, 0.12), (0.58, 0, 1.31), black, round=0.02, rot=(0, -15, 0)))
    guard.append(style.box("TaserTip", (0.04, 0.08, 0.07), (0.77, 0, 1.39), black, round=0.015))
    style.join("Guard", guard)
    return {"Trophy": (0, 0, 1.15), "DoorFrame": (-2.0, 0.5, 0), "Door": (-2.6, 0.5, 0), "AlarmLamp": (-1.2, 0, 2.4),
            "Guard": (1.8, 0, 0)}


if __name__ == "__main__":
    style.main(build)
