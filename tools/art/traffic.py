"""assets/models/traffic.glb: a little hatchback for the traffic, a footbridge over the road and a
traffic light.

Nodes: "TrafficCar" (a round yellow hatchback 1.9 m long and 1.15 m tall facing -x, the way the
traffic drives, its wheels on; pivot on the ground under its middle), "FootBridge" (a deck 1.2 m
wide at 1.45 m over the road on two legs 2.2 m apart across it, with a railing at the back; pivot
bottom centre, between the legs) and "TrafficLight" (a pole 2.6 m tall with red, amber and green
lamps facing the camera; pivot bottom centre).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

DECK = 1.45


def build():
    paint = style.material("TaxiPaint", "#ffc61a", 0.35)
    glass = style.material("CarGlass", "#7fb8d6", 0.1, metallic=0.2)
    dark = style.material("CarTrim", "black", 0.6)
    chrome = style.material("CarChrome", "chrome", 0.2, metallic=0.9)
    lamp = style.material("HeadLamp", "#fff3b0", 0.3, emission="#fff3b0", emission_strength=0.8)
    tail = style.material("TailLamp", "#ff3030", 0.3, emission="#ff2020", emission_strength=0.8)
    tyre = style.material("CarTyre", "rubber", 0.9)
    check = style.material("Checks", "#ffffff", 0.5, texture="stripes.png")
    car = [style.box("Body", (1.9, 1.0, 0.5), (0, 0, 0.5), paint, 0.18),
           style.box("Cabin", (1.05, 0.9, 0.45), (0.15, 0, 0.92), paint, 0.2),
           style.box("Windows", (1.0, 0.92, 0.3), (0.15, 0, 0.95), glass, 0.12),
           style.box("Windscreen", (0.06, 0.8, 0.32), (-0.38, 0, 0.93), glass, 0.03, rot=(0, 25, 0)),
           style.box("Stripe", (1.5, 1.01, 0.08), (0, 0, 0.6), check, 0.03),
           style.box("BumperFront", (0.1, 1.02, 0.12), (-0.95, 0, 0.33), chrome, 0.05),
           style.box("BumperBack", (0.1, 1.02, 0.12), (0.95, 0, 0.33), chrome, 0.05),
           style.box("Sign", (0.3, 0.14, 0.1), (0.15, 0, 1.15), style.material("TaxiSign", "white", 0.4), 0.04)]
    for side in (-1, 1):
        car.append(style.sphere("Lamp%d" % side, 0.08, (-0.93, side * 0.32, 0.55), lamp, scale=(0.5, 1, 1), segments=14,
                                rings=8))
        car.append(style.box("Tail%d" % side, (0.04, 0.16, 0.1), (0.95, side * 0.34, 0.58), tail, 0.02))
        for x in (-0.6, 0.6):
            car.append(style.shape("Tyre%d%d" % (side, x > 0), lathe((x, side * 0.45, 0.24), (0, side, 0),
                                                                  [(-0.09, 0), (-0.09, 0.17), (-0.07, 0.23), (0.07, 0.23),
                                                                   (0.09, 0.17), (0.09, 0)], 24), tyre))
            car.append(style.cylinder("Hub%d%d" % (side, x > 0), 0.11, 0.02, (x, side * 0.545, 0.24), chrome, axis="Y",
                                      round=0.006, vertices=16))
    car.append(style.box("Grille", (0.04, 0.5, 0.12), (-0.96, 0, 0.46), dark, 0.02))
    style.join("TrafficCar", car)

    concrete = style.material("BridgeConcrete", "#c7c2b8", 0.85)
    rail = style.material("BridgeRail", "#2f72b8", 0.4)
    bridge = [style.box("Deck", (1.2, 2.6, 0.2), (0, 0, DECK - 0.1), concrete, 0.05)]
    for y in (-1.1, 1.1):
        bridge.append(style.box("Leg%d" % (y > 0), (0.3, 0.3, DECK - 0.2), (0, y, (DECK - 0.2) / 2), concrete, 0.05))
    bridge.append(style.box("RailTop", (1.2, 0.06, 0.06), (0, 1.25, DECK + 0.7), rail, 0.02))
    for k in range(5):
        bridge.append(style.box("Post%d" % k, (0.05, 0.05, 0.7), (-0.55 + 0.275 * k, 1.25, DECK + 0.35), rail, 0.015))
    style.join("FootBridge", bridge)

    pole = style.material("LightPole", "#3a3f45", 0.5, metallic=0.4)
    housing = style.material("LightHousing", "black", 0.5)
    lamps = [style.material("LampRed", "#ff3b30", 0.3, emission="#ff3b30", emission_strength=1.5),
             style.material("LampAmber", "#6a5a20", 0.5), style.material("LampGreen", "#1f4a2a", 0.5)]
    light = [style.cylinder("Pole", 0.06, 2.0, (0, 0, 1.0), pole, round=0.01, vertices=16),
             style.box("Housing", (0.34, 0.3, 0.9), (0, 0, 2.15), housing, 0.08)]
    for k in range(3):
        light.append(style.sphere("Lamp%d" % k, 0.1, (0, -0.14, 2.43 - 0.28 * k), lamps[k], scale=(1, 0.5, 1), segments=16,
                                  rings=8))
        light.append(style.box("Visor%d" % k, (0.26, 0.12, 0.03), (0, -0.2, 2.55 - 0.28 * k), housing, 0.01))
    light.append(style.cylinder("Foot", 0.2, 0.08, (0, 0, 0.04), pole, round=0.02, vertices=20))
    style.join("TrafficLight", light)
    return {"FootBridge": (-2.4, 0, 0), "TrafficLight": (2.0, 0, 0)}


if __name__ == "__main__":
    style.main(build)
