"""assets/models/yacht.glb: a little sailing yacht, its loose parts and the jetty it is moored to.

Nodes: "YachtHull" (a white hull 3 m long, bow to the right (+X), a navy stripe and a red bottom
line, a teak deck with a rail and a bow cleat; pivot on the waterline at its middle), "YachtCabin"
(the cabin with round portholes, on the deck behind the mast; pivot on the deck at its middle),
"YachtMast" (the mast with its white mainsail and a red pennant; pivot at its foot on the deck),
"YachtBoom" (the boom along the sail's foot; pivot at its front end) and "Jetty" (a wooden jetty on
posts, 2.4 m long, its deck 0.8 m up, with a bollard at its left end; pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    white = style.material("HullWhite", "white", 0.35)
    navy = style.material("HullNavy", "#203a6b", 0.4)
    red = style.material("HullRed", "red", 0.45)
    teak = style.material("Teak", "wood_light", 0.7, texture="wood.png")
    chrome = style.material("YachtChrome", "chrome", 0.2, metallic=0.9)
    glass = style.material("Porthole", "#8fd0ff", 0.1, emission="#8fd0ff", emission_strength=0.3)
    sail = style.material("Sail", "#fbf8f0", 0.8)

    # The hull: a lathed body along X, wider at the stern than at the bow, cut flat at the deck.
    profile = [(-1.5, 0.0), (-1.48, 0.34), (-1.2, 0.42), (-0.4, 0.44), (0.4, 0.42), (1.0, 0.32), (1.35, 0.17), (1.55, 0.0)]
    verts, faces = style.lathe((0, 0, 0), (1, 0, 0), profile, segments=24, power=2.6, squash=(1.0, 1.0))
    verts = [(v.x, v.y, min(v.z * 1.1, 0.42)) for v in verts]
    hull = [style.from_data("Hull", verts, faces, white)]
    hull.append(style.box("Stripe", (2.6, 0.91, 0.08), (-0.05, 0, 0.22), navy, round=0.035))
    hull.append(style.box("Bottom", (2.3, 0.8, 0.07), (-0.1, 0, -0.2), red, round=0.03))
    hull.append(style.box("Deck", (2.7, 0.78, 0.05), (-0.1, 0, 0.44), teak, round=0.02))
    rail = [(-1.35, -0.36, 0.64), (0.6, -0.36, 0.64), (1.3, 0, 0.64)]
    hull.append(style.shape("Rail", style.tube(rail, 0.018, 6), chrome))
    for i, x in enumerate((-1.3, -0.6, 0.1, 0.6)):
        hull.append(style.cylinder("Stanchion%d" % i, 0.014, 0.2, (x, -0.36, 0.54), chrome, round=0.0, vertices=8))
    hull.append(style.box("Cleat", (0.14, 0.06, 0.05), (1.15, 0, 0.5), chrome, round=0.02))
    style.join("YachtHull", hull)

    cabin = [style.box("Cabin", (0.9, 0.6, 0.34), (0, 0, 0.17), white, round=0.08),
             style.box("Roof", (0.96, 0.66, 0.05), (0, 0, 0.36), teak, round=0.02)]
    for i, x in enumerate((-0.25, 0.05, 0.3)):
        cabin.append(style.cylinder("Port%d" % i, 0.06, 0.03, (x, -0.3, 0.2), glass, axis="Y", round=0.005, vertices=16))
        cabin.append(style.torus("PortRim%d" % i, 0.065, 0.012, (x, -0.315, 0.2), chrome, rot=(90, 0, 0), segments=16,
                                 sides=6))
    style.join("YachtCabin", cabin)

    mast = [style.cylinder("Pole", 0.045, 3.0, (0, 0, 1.5), chrome, round=0.01, vertices=12)]
    mast.append(style.from_data("Mainsail", [(-0.05, 0.0, 0.35), (-1.25, 0.0, 0.35), (-0.05, 0.0, 2.85)],
                                [(0, 1, 2)], sail))
    mast.append(style.from_data("MainsailBack", [(-0.05, 0.01, 0.35), (-0.05, 0.01, 2.85), (-1.25, 0.01, 0.35)],
                                [(0, 1, 2)], sail))
    mast.append(style.from_data("Jib", [(0.05, -0.01, 0.3), (0.05, -0.01, 2.5), (1.2, -0.01, 0.15)], [(0, 1, 2)], sail))
    mast.append(style.from_data("JibBack", [(0.05, 0.0, 0.3), (1.2, 0.0, 0.15), (0.05, 0.0, 2.5)], [(0, 1, 2)], sail))
    mast.append(style.box("SailStripe", (0.9, 0.03, 0.06), (-0.5, 0.0, 0.75), navy, round=0.0))
    mast.append(style.from_data("Pennant", [(0.0, 0.0, 3.0), (-0.35, 0.0, 2.94), (0.0, 0.0, 2.86),
                                            (0.0, 0.01, 3.0), (0.0, 0.01, 2.86), (-0.35, 0.01, 2.94)],
                                [(0, 1, 2), (3, 4, 5)], red))
    style.join("YachtMast", mast, smooth_angle=10)
    style.join("YachtBoom", [style.cylinder("Boom", 0.035, 1.3, (-0.65, 0, 0), teak, axis="X", round=0.01, vertices=10)])

    wood = style.material("JettyWood", "wood", 0.8, texture="wood.png")
    dark = style.material("JettyPost", "wood_dark", 0.85, texture="wood.png")
    iron = style.material("Bollard", "iron", 0.4, metallic=0.6)
    jetty = []
    for i in range(8):
        x = -1.2 + 0.15 + 0.3 * i
        jetty.append(style.box("Board%d" % i, (0.27, 1.2, 0.07), (x, 0, 0.77), wood, round=0.015))
    for x in (-1.05, 1.05):
        for y in (-0.5, 0.5):
            jetty.append(style.cylinder("Post%d%d" % (round(x), round(y * 2)), 0.09, 0.95, (x, y, 0.45), dark, round=0.02,
                                        vertices=12))
    jetty.append(style.box("Beam", (2.4, 0.1, 0.1), (0, -0.55, 0.68), dark, round=0.02))
    jetty.append(style.cylinder("BollardFoot", 0.1, 0.2, (-0.95, -0.25, 0.9), iron, round=0.02, vertices=14))
    jetty.append(style.cylinder("BollardCap", 0.13, 0.05, (-0.95, -0.25, 1.02), iron, round=0.02, vertices=14))
    jetty.append(style.torus("Lifebuoy", 0.2, 0.06, (0.6, -0.62, 0.5), style.material("Lifebuoy", "#f25a2a", 0.5),
                             rot=(90, 0, 0), segments=24, sides=8))
    style.join("Jetty", jetty)
    return {"YachtCabin": (-0.3, 0, 0.46), "YachtMast": (0.2, 0, 0.46), "YachtBoom": (0.15, 0, 0.85),
            "Jetty": (3.5, 0, -0.4)}


if __name__ == "__main__":
    style.main(build)
