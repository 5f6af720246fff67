"""assets/models/golf_cart.glb: the golf cart and the green of the golf-cart level.

Nodes: "GolfCart" (a white cart 2.1 m long facing +X: a rounded body on four small wheels, a bench
seat, a steering wheel, a green striped canopy on four posts, a bag of clubs at the back and a
black bumper; pivot on the ground under its middle), "FlagPin" (a white pole 2 m tall with a red
pennant, in its cup; pivot on the ground at the hole) and "PuttingGreen" (an oval mown green 2.6 m
across with a fringe, and a golf ball by the hole; pivot on the ground at its middle, the hole at
(0.6, 0, 0)).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    body = style.material("CartBody", "white", 0.35)
    canopy = style.material("CartCanopy", "#2e9a5a", 0.5)
    seat = style.material("CartSeat", "#c9a66b", 0.6)
    black = style.material("CartBlack", "black", 0.5)
    tyre = style.material("CartTyre", "rubber", 0.8)
    chrome = style.material("CartChrome", "chrome", 0.2, metallic=0.9)
    bag = style.material("GolfBag", "red", 0.5)
    lamp = style.material("CartLamp", "#fff3b0", 0.2, emission="#fff0a0", emission_strength=1.0)
    cart = [style.box("Chassis", (1.9, 1.0, 0.28), (0, 0, 0.38), body, 0.1),
            style.box("Nose", (0.55, 0.96, 0.4), (0.72, 0, 0.62), body, 0.14),
            style.box("SeatBase", (0.6, 0.9, 0.3), (-0.25, 0, 0.62), body, 0.08),
            style.box("Seat", (0.56, 0.86, 0.1), (-0.25, 0, 0.8), seat, 0.04),
            style.box("SeatBack", (0.1, 0.86, 0.42), (-0.55, 0, 1.02), seat, 0.04),
            style.box("Canopy", (1.5, 1.12, 0.08), (0.0, 0, 2.0), canopy, 0.04),
            style.box("CanopyTrim", (1.52, 1.14, 0.04), (0.0, 0, 1.94), body, 0.02),
            style.box("Bumper", (0.12, 1.04, 0.14), (1.0, 0, 0.34), black, 0.05),
            style.box("Floor", (0.7, 0.96, 0.06), (0.3, 0, 0.52), black, 0.02),
            style.cylinder("Column", 0.025, 0.5, (0.55, 0, 0.95), black, round=0.01, vertices=10, rot=(0, -30, 0)),
            style.torus("Wheel", 0.14, 0.022, (0.44, 0, 1.17), black, rot=(0, -60, 0), segments=20, sides=6),
            style.cylinder("Bag", 0.16, 0.7, (-0.8, 0, 0.95), bag, round=0.05, vertices=18, rot=(0, -12, 0))]
    for side in (-1, 1):
        cart.append(style.sphere("Lamp%d" % side, 0.07, (0.98, side * 0.32, 0.68), lamp, scale=(0.5, 1, 1), segments=12, rings=8))
        for x in (-0.65, 0.55):
            cart.append(style.cylinder("Post%d%d" % (round(x * 10), side), 0.028, 1.22, (x, side * 0.5, 1.38), chrome, round=0.01,
                                       vertices=10))
            cart.append(style.cylinder("Tyre%d%d" % (round(x * 10), side), 0.2, 0.14, (x + 0.06, side * 0.5, 0.2), tyre, axis="Y",
                                       round=0.04, vertices=20))
            cart.append(style.cylinder("Hub%d%d" % (round(x * 10), side), 0.09, 0.15, (x + 0.06, side * 0.5, 0.2), chrome, axis="Y",
                                       round=0.02, vertices=14))
    for i in range(4):
        a = -0.5 + i * 0.33
        top = (-0.86 + 0.04 * i, 0.1 * math.cos(a * 3), 1.45 + 0.05 * (i % 2))
        cart.append(style.shape("Club%d" % i, style.tube([(-0.8, 0.06 * (i - 1.5), 1.2), top], 0.018, 6), chrome))
        cart.append(style.sphere("ClubHead%d" % i, 0.05, top, black if i % 2 else chrome, segments=10, rings=6))
    style.join("GolfCart", cart)

    pole = style.material("PinPole", "white", 0.4)
    flag = style.material("PinFlag", "red", 0.55)
    cup = style.material("PinCup", "black", 0.6)
    pin = [style.cylinder("Pole", 0.025, 2.0, (0, 0, 1.0), pole, round=0.01, vertices=12),
           style.from_data("Flag", [(0.02, 0, 1.98), (0.6, 0, 1.8), (0.02, 0, 1.6), (0.02, 0.02, 1.98), (0.6, 0.02, 1.8),
                                    (0.02, 0.02, 1.6)], [(0, 1, 2), (3, 5, 4), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)], flag),
           style.cylinder("Cup", 0.07, 0.02, (0, 0, 0.005), cup, round=0.0, vertices=20)]
    style.join("FlagPin", pin)

    green = style.material("Green", "#b4ea86", 0.7)
    fringe = style.material("Fringe", "#3f9a3a", 0.8)
    ball = style.material("GolfBall", "white", 0.3)
    grass = [style.shape("GreenTop", style.lathe((0, 0, 0), (0, 0, 1), [(0.0, 1.3), (0.025, 1.3), (0.03, 0)], segments=40,
                                                 squash=(0.5, 1.0)), green),
             style.shape("Fringe", style.lathe((0, 0, 0), (0, 0, 1), [(0.0, 1.45), (0.015, 1.45), (0.02, 0)], segments=40,
                                               squash=(0.5, 1.0)), fringe),
             style.sphere("Ball", 0.05, (0.35, -0.2, 0.08), ball, segments=14, rings=8)]
    style.join("PuttingGreen", grass)
    return {"FlagPin": (2.5, 0, 0), "PuttingGreen": (0, 2.5, 0)}


if __name__ == "__main__":
    style.main(build)
