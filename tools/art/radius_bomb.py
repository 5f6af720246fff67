"""assets/models/radius_bomb.glb: a small spiked mine bobbing on its chain over an anchor block.

Nodes: "SeaMine" (a red ball 0.5 m across studded with eight horns, a white band round its
middle; pivot at the ball's centre), "MineChain" (the chain from the anchor up to the mine, 1.0 m
of links; pivot at its bottom) and "MineAnchor" (a squat concrete block with an iron eye and
hazard stripes, 0.7 m wide; pivot bottom centre, the chain's foot 0.32 m above it).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

MINE_RADIUS = 0.25
CHAIN = 1.0


def mine():
    red = style.material("MineRed", "red", 0.35, metallic=0.25)
    band = style.material("MineBand", "white", 0.5)
    horn = style.material("MineHorn", "steel", 0.3, metallic=0.8)
    tip = style.material("MineTip", "yellow", 0.4)
    r = MINE_RADIUS
    parts = [style.sphere("Ball", r, (0, 0, 0), red, segments=32, rings=18),
             style.torus("Band", r * 1.0, 0.025, (0, 0, 0), band, segments=40, sides=8, scale=(1, 1, 1.2))]
    # Horns along the three axes' diagonals: the sea mine's outline reads at any size.
    dirs = []
    for k in range(6):
        a = 2 * math.pi * k / 6
        dirs.append((math.cos(a) * 0.8, math.sin(a) * 0.8, 0.6 if k % 2 else -0.6))
    dirs += [(0, 0, 1), (0, 0, -1)]
    for i, d in enumerate(dirs):
        n = math.sqrt(sum(c * c for c in d))
        u = tuple(c / n for c in d)
        base = tuple(c * r * 0.9 for c in u)
        end = tuple(c * (r + 0.11) for c in u)
        cone = [(0.0, 0), (0.0, 0.045), (0.1, 0.03), (0.13, 0)]
        parts.append(style.shape("Horn%d" % i, style.lathe(base, u, cone, 12), horn))
        parts.append(style.sphere("Tip%d" % i, 0.032, end, tip, segments=10, rings=6))
    parts.append(style.torus("Eye", 0.04, 0.012, (0, 0, -r - 0.03), horn, rot=(90, 0, 0), segments=16, sides=6))
    style.join("SeaMine", parts, smooth_angle=55)


def chain():
    iron = style.material("ChainIron", "iron", 0.45, metallic=0.8)
    links = []
    n = 10
    for i in range(n):
        z = CHAIN * (i + 0.5) / n
        links.append(style.torus("Link%d" % i, 0.035, 0.011, (0, 0, z), iron, rot=(90, 0, 90 * (i % 2)),
                                 segments=14, sides=6, scale=(1, 1.7, 1)))
    style.join("MineChain", links, smooth_angle=60)


def anchor():
    concrete = style.material("AnchorConcrete", "stone_light", 0.9)
    stripes = style.material("AnchorStripes", "#ffffff", 0.5, texture="stripes.png")
    iron = style.material("AnchorIron", "iron", 0.45, metallic=0.8)
    parts = [style.box("Block", (0.7, 0.6, 0.26), (0, 0, 0.13), concrete, 0.05),
             style.box("Stripe", (0.72, 0.02, 0.08), (0, -0.305, 0.15), stripes, 0.01),
             style.torus("AnchorEye", 0.05, 0.016, (0, 0, 0.29), iron, rot=(90, 0, 0), segments=16, sides=6)]
    style.join("MineAnchor", parts)


def build():
    mine()
    chain()
    anchor()
    return {"SeaMine": (-0.9, 0, 0.5), "MineChain": (0.8, 0, 0)}


if __name__ == "__main__":
    style.main(build)
