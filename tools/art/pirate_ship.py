"""assets/models/pirate_ship.glb: a pirate ship in three hull sections, its cannons, the island it
fires at, the sea and a gull.

The ship faces left, its keel on its pivot's level. Nodes: "ShipMiddle" (the middle of the hull,
1.2 m long and 0.95 m high, with two gunports towards the camera and the mast, 2.4 m above the
deck; pivot bottom centre), "ShipBow" (the front of the hull with its bowsprit, from 0.6 to 1.8 m
left of the middle's pivot; pivot at the bow's bottom tip, 1.8 m left of the middle's pivot and
0.3 m up, so that it tips forward when it comes loose), "ShipStern" (the raised stern with its
windows and lantern, from 0.6 to 1.6 m right; pivot at its bottom back corner, 1.65 m right and
0.3 m up), "ShipSail" (the sail with its red band on its yard; pivot at the mast, 2.0 m above the middle's
pivot), "ShipFlag" (a black flag with white bones, flying left of the masthead; pivot at the
masthead, 3.3 m up), "DeckCannon" (a bronze cannon on a little carriage pointing left; pivot
bottom centre, on the deck 0.95 m up and 0.3 m left of the middle's pivot; its muzzle 0.55 m
left of its pivot and 0.3 m up), "SideCannon" (a barrel pointing at the camera; pivot on its
back end), "Cannonball" (0.24 m across; pivot at its centre), "Island" (a sandy island 1.5 m
across, 0.9 m high, with a palm; pivot bottom centre), "Sea" (a strip of sea 12 m long and 3 m
deep whose top, 0.6 m up, rolls in waves with foam; pivot bottom centre) and "Seagull" (pivot at
its body).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

DECK = 0.95


def hull_section(name, x0, x1, mat, stripe, rail, height=DECK):
    """A slice of the hull from x0 to x1 (left to right): a yellow stripe under a dark rail."""
    parts = []
    length = x1 - x0
    parts.append(style.box(name + "Hull", (length, 0.9, height - 0.25), ((x0 + x1) / 2, 0, 0.25 + (height - 0.25) / 2),
                           mat, 0.08))
    parts.append(style.box(name + "Keel", (length, 0.6, 0.3), ((x0 + x1) / 2, 0, 0.17), mat, 0.1))
    parts.append(style.box(name + "Stripe", (length + 0.01, 0.92, 0.1), ((x0 + x1) / 2, 0, height - 0.2), stripe, 0.03))
    parts.append(style.box(name + "Rail", (length, 0.94, 0.08), ((x0 + x1) / 2, 0, height + 0.02), rail, 0.03))
    return parts


def build():
    wood = style.material("HullWood", "#8a5a34", 0.75, texture="wood.png")
    dark = style.material("HullDark", "#5e3b22", 0.8, texture="wood.png")
    stripe = style.material("HullStripe", "yellow", 0.5)
    black = style.material("ShipBlack", "black", 0.6)
    brass = style.material("Brass", "#d9a53a", 0.3, metallic=0.8)

    middle = hull_section("Mid", -0.6, 0.6, wood, stripe, dark)
    for x in (-0.3, 0.3):
        middle.append(style.box("Port%.1f" % x, (0.24, 0.04, 0.2), (x, -0.455, 0.55), black, 0.04))
    middle.append(style.cylinder("Mast", 0.07, 2.45, (0, 0, DECK + 1.2), dark, round=0.02, vertices=16))
    middle.append(style.cylinder("Nest", 0.2, 0.14, (0, 0, DECK + 2.05), dark, round=0.03, vertices=20))
    style.join("ShipMiddle", middle)

    bow = hull_section("Bow", -1.45, -0.6, wood, stripe, dark)
    tip = [(-1.45, -0.45, 0.3), (-1.45, 0.45, 0.3), (-1.45, 0.45, DECK + 0.06), (-1.45, -0.45, DECK + 0.06),
           (-1.8, 0, 0.3), (-1.9, 0, DECK + 0.06)]
    bow.append(style.from_data("BowTip", tip, [(0, 1, 2, 3), (4, 1, 0), (3, 2, 5), (0, 3, 5, 4), (1, 4, 5, 2)], wood))
    style.bevel(bow[-1], 0.04, 2, 30)
    bow.append(style.box("BowKeel", (0.5, 0.4, 0.28), (-1.55, 0, 0.3), wood, 0.1))
    bow.append(style.shape("Bowsprit", style.tube([(-1.6, 0, DECK), (-2.2, 0, DECK + 0.35)], 0.045, 10), dark))
    style.join("ShipBow", bow, pivot=(-1.8, 0, 0.3))

    stern = hull_section("Stern", 0.6, 1.6, wood, stripe, dark, height=DECK + 0.45)
    for i, x in enumerate((0.9, 1.3)):
        stern.append(style.box("Window%d" % i, (0.2, 0.04, 0.18), (x, -0.455, DECK + 0.1), style.material(
            "SternWindows", "#ffe08a", 0.3, emission="#ffd35a", emission_strength=0.6), 0.04))
    stern.append(style.sphere("Lantern", 0.09, (1.55, -0.2, DECK + 0.7), style.material(
        "Lantern", "#ffd35a", 0.3, emission="#ffc23a", emission_strength=1.2), segments=14, rings=8))
    style.join("ShipStern", stern, pivot=(1.65, 0, 0.3))

    canvas = style.material("Sail", "#fbf4e4", 0.8)
    band = style.material("SailBand", "red", 0.6)
    sail = [style.box("Sail", (1.2, 0.05, 1.1), (0, -0.12, DECK + 1.1), canvas, 0.04),
            style.box("SailBand", (1.21, 0.06, 0.22), (0, -0.12, DECK + 1.1), band, 0.03),
            style.cylinder("Yard", 0.04, 1.4, (0, -0.1, DECK + 1.7), dark, axis="X", round=0.01, vertices=12)]
    style.join("ShipSail", sail, pivot=(0, 0, 2.0))

    bones = style.material("FlagBones", "white", 0.6)
    flag = [style.box("Flag", (0.6, 0.02, 0.4), (-0.32, 0, 3.2), black, 0.02),
            style.sphere("Skull", 0.08, (-0.32, -0.02, 3.24), bones, scale=(1, 0.4, 1), segments=14, rings=8),
            style.box("BoneA", (0.3, 0.02, 0.04), (-0.32, -0.02, 3.12), bones, 0.015, rot=(0, 30, 0)),
            style.box("BoneB", (0.3, 0.02, 0.04), (-0.32, -0.02, 3.12), bones, 0.015, rot=(0, -30, 0))]
    style.join("ShipFlag", flag, pivot=(0, 0, 3.3))

    bronze = style.material("Bronze", "#b0753a", 0.3, metallic=0.8)
    cannon = [style.box("Carriage", (0.5, 0.4, 0.16), (0, 0, 0.08), dark, 0.04),
              style.shape("Barrel", lathe((0.1, 0, 0.28), (-1, 0, 0), [(-0.15, 0), (-0.15, 0.1), (-0.1, 0.14), (0.1, 0.13),
                                                                       (0.35, 0.1), (0.45, 0.12), (0.47, 0)], 24), bronze),
              style.cylinder("Bore", 0.07, 0.02, (-0.365, 0, 0.28), black, axis="X", round=0.0, vertices=20)]
    for sy in (-1, 1):
        cannon.append(style.cylinder("CarriageWheel%d" % sy, 0.09, 0.05, (0, sy * 0.22, 0.09), dark, axis="Y", round=0.01,
                                     vertices=16))
    style.join("DeckCannon", cannon)

    side = [style.shape("SideBarrel", lathe((0, 0, 0), (0, -1, 0), [(0, 0), (0, 0.09), (0.05, 0.11), (0.3, 0.08),
                                                                  (0.36, 0.1), (0.38, 0)], 20), brass),
            style.cylinder("SideBore", 0.055, 0.02, (0, -0.385, 0), black, axis="Y", round=0.0, vertices=16)]
    style.join("SideCannon", side)

    style.join("Cannonball", [style.sphere("Ball", 0.12, (0, 0, 0), style.material("Cannonball", "#2b2d31", 0.35,
                                                                                   metallic=0.5), segments=20, rings=12)])

    sand = style.material("Sand", "#f2d59a", 0.9)
    trunk = style.material("PalmTrunk", "#a0703f", 0.8)
    leaf = style.material("PalmLeaf", "green", 0.6)
    island = [style.pebble("Sand", (1.5, 1.2, 0.9), (0, 0, 0), sand, seed=7, lumpy=0.1, top=0.55)]
    palm = [(0.45, 0, 0.7), (0.55, 0.05, 1.4), (0.5, 0.05, 2.1)]
    island.append(style.shape("Trunk", style.tube(palm, 0.07, 10), trunk))
    for i in range(5):
        a = 2 * math.pi * i / 5
        end = (0.5 + 0.65 * math.cos(a), 0.05 + 0.35 * math.sin(a), 1.85)
        mid = (0.5 + 0.35 * math.cos(a), 0.05 + 0.2 * math.sin(a), 2.15)
        island.append(style.shape("Leaf%d" % i, style.tube([(0.5, 0.05, 2.1), mid, end], 0.07, 6), leaf))
    style.join("Island", island)

    water = style.material("Sea", "#3f9fd6", 0.25)
    foam = style.material("Foam", "white", 0.6)
    sea = [style.box("Water", (12, 3, 0.5), (0, 0.3, 0.25), water, 0.02)]
    for i in range(30):
        x = -5.8 + i * 0.4
        sea.append(style.sphere("Wave%d" % i, 0.22, (x, -1.2, 0.5), water, scale=(1, 0.5, 0.45), segments=14, rings=8))
        sea.append(style.sphere("Foam%d" % i, 0.12, (x + 0.08, -1.28, 0.58), foam, scale=(1, 0.4, 0.3), segments=10,
                                rings=6))
    style.join("Sea", sea)

    gull = style.material("Gull", "white", 0.6)
    wing = style.material("GullWing", "#9aa3ad", 0.6)
    beak = style.material("GullBeak", "orange", 0.5)
    bird = [style.sphere("Body", 0.12, (0, 0, 0), gull, scale=(1.6, 0.8, 0.8), segments=16, rings=10),
            style.sphere("Head", 0.07, (0.17, 0, 0.06), gull, segments=12, rings=8),
            style.box("Beak", (0.08, 0.03, 0.03), (0.26, 0, 0.05), beak, 0.01)]
    for sy in (-1, 1):
        bird.append(style.shape("Wing%d" % sy, style.tube([(0, 0, 0.02), (-0.05, sy * 0.05, 0.15), (-0.15, sy * 0.05, 0.3)],
                                                         0.035, 6), wing))
    style.join("Seagull", bird)
    return {"ShipBow": (0, 0, 0), "Island": (-3.5, 0, 0), "Sea": (0, 2, -0.8), "Seagull": (1, 0, 3.5),
            "SideCannon": (-0.3, -0.5, 0.55), "Cannonball": (-2.5, 0, 1.5)}


if __name__ == "__main__":
    style.main(build)
