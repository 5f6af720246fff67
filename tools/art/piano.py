"""assets/models/piano.glb: a grand piano slung from a crane's hook, and the crane.

Nodes: "GrandPiano" (a glossy black grand piano 2.3 m long, its long curved side to the front,
its keyboard at the right, its lid propped open; slung by two straps from a ring 1.1 m over its
case; pivot at the middle of its case's underside, its legs 0.45 m below it), "Crane" (a yellow
lattice crane: a mast 2.4 m left of the hook and a jib 5.6 m up over the stage, its cable
down to the hook block over a hook 4.33 m up; pivot bottom centre of the mast) and "CraneHook" (the hook block that holds the ring; pivot at the
hook's mouth).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

CASE_TOP = 0.34
RING = 1.1      # the sling's ring over the case's underside
HOOK_Z = 4.33   # the hook's mouth over the floor, as the level hangs it
JIB_Z = 5.6     # the jib's underside over the floor
MAST_X = -2.4   # the mast's axis, from the hook


def outline():
    """The case seen from above: straight spine at the back, the curved bentside in front."""
    pts = [(1.05, -0.62), (0.35, -0.62)]
    for i in range(1, 10):
        t = i / 10
        x = 0.35 - 1.3 * t
        y = -0.62 + 0.52 * (1 - math.cos(math.pi * t)) / 2
        pts.append((x, y))
    for i in range(0, 9):
        a = -math.pi / 2 - math.pi * i / 8
        pts.append((-1.0 + 0.26 * math.cos(a) * 0.9, 0.36 + 0.26 * math.sin(a) * -1))
    pts.append((-1.05, 0.62))
    pts.append((1.05, 0.62))
    return pts


def slab(name, pts, z0, z1, mat):
    n = len(pts)
    verts = [(x, y, z0) for x, y in pts] + [(x, y, z1) for x, y in pts]
    faces = [list(range(n))[::-1], list(range(n, 2 * n))]
    faces += [(i, (i + 1) % n, n + (i + 1) % n, n + i) for i in range(n)]
    return style.from_data(name, verts, faces, mat)


def build():
    lacquer = style.material("PianoLacquer", "#1d1e24", 0.15)
    inside = style.material("PianoWood", "wood_light", 0.6, texture="wood.png")
    brass = style.material("PianoBrass", "#e0b04a", 0.3, metallic=0.8)
    ivory = style.material("PianoKeys", "#fbf7ec", 0.4)
    ebony = style.material("PianoSharps", "#111214", 0.4)
    strap = style.material("PianoStrap", "#e8792c", 0.8)
    pts = outline()
    piano = [style.bevel(slab("Case", pts, 0.0, CASE_TOP, lacquer), 0.03, 2),
             style.bevel(slab("Soundboard", [(x * 0.94, y * 0.9) for x, y in pts], CASE_TOP - 0.02, CASE_TOP + 0.005,
                              inside), 0.005, 1)]
    # The lid, hinged along the spine at the back, propped open by its stick.
    lid = style.bevel(slab("Lid", [(x * 1.0, y) for x, y in pts], 0.0, 0.035, lacquer), 0.012, 2)
    lid.location = (0, 0.62, CASE_TOP + 0.01)
    lid.data.transform(__import__("mathutils").Matrix.Translation((0, -0.62, 0)))
    lid.rotation_euler = (math.radians(-32), 0, 0)
    piano.append(lid)
    piano.append(style.cylinder("Stick", 0.018, 0.62, (0.15, -0.3, CASE_TOP + 0.3), lacquer, rot=(18, 0, 0), round=0.005,
                                vertices=8))
    # The keyboard at the right end, its keys towards the viewer's right.
    piano.append(style.box("Keybed", (0.32, 1.3, 0.1), (1.2, 0, 0.12), lacquer, 0.02))
    piano.append(style.box("Keys", (0.24, 1.2, 0.05), (1.22, 0, 0.19), ivory, 0.01))
    for i in range(14):
        if i % 7 in (2, 6):
            continue
        piano.append(style.box("Sharp%d" % i, (0.13, 0.045, 0.04), (1.17, -0.56 + i * 0.084, 0.23), ebony, 0.008))
    piano.append(style.box("Fallboard", (0.06, 1.3, 0.16), (1.05, 0, 0.26), lacquer, 0.02))
    # Three turned legs on brass castors, and the pedal lyre.
    for i, (x, y) in enumerate(((0.95, -0.5), (0.95, 0.5), (-0.85, 0.35))):
        piano.append(style.cylinder("Leg%d" % i, 0.07, 0.4, (x, y, -0.2), lacquer, radius2=0.1, round=0.02, vertices=14))
        piano.append(style.sphere("Castor%d" % i, 0.05, (x, y, -0.42), brass, segments=10, rings=6))
    piano.append(style.box("Lyre", (0.1, 0.22, 0.34), (0.55, 0, -0.18), lacquer, 0.03))
    for k in (-1, 0, 1):
        piano.append(style.box("Pedal%d" % k, (0.14, 0.04, 0.025), (0.55, k * 0.07, -0.38), brass, 0.01))
    # The sling: a strap round each end of the case, up to one ring.
    ring = (0.05, 0.0, RING)
    for x, front in ((-0.85, -0.2), (1.02, -0.66)):
        loop = [(x, front, CASE_TOP + 0.03), (x, front, -0.03), (x, 0.66, -0.03), (x, 0.66, CASE_TOP + 0.03)]
        piano.append(style.shape("Strap%d" % round(x * 10), style.tube(loop, 0.03, 6), strap))
        for y in (front, 0.66):
            piano.append(style.shape("Sling%d%d" % (round(x * 10), round(y * 10)),
                                     style.tube([(x, y, CASE_TOP + 0.03), ring], 0.022, 6), strap))
    piano.append(style.torus("Ring", 0.09, 0.025, ring, brass, rot=(0, 90, 0), segments=16, sides=6))
    style.join("GrandPiano", piano)

    yellow = style.material("CraneYellow", "yellow", 0.5)
    dark = style.material("CraneSteel", "iron", 0.5, metallic=0.4)
    top = JIB_Z
    crane = []
    mast_h = top + 0.3
    for dx in (-0.2, 0.2):
        for dy in (-0.2, 0.2):
            crane.append(style.cylinder("Mast%d%d" % (dx * 10, dy * 10), 0.045, mast_h, (dx, dy, mast_h / 2), yellow, round=0.01,
                                        vertices=8))
    for k in range(int(mast_h / 0.5)):
        z = 0.25 + k * 0.5
        crane.append(style.shape("Brace%d" % k, style.tube([(-0.2, -0.2, z), (0.2, -0.2, z + 0.5)], 0.025, 5), yellow))
        crane.append(style.box("Rung%d" % k, (0.44, 0.44, 0.04), (0, 0, z), yellow, 0.01))
    jib_len = -MAST_X + 1.4
    crane.append(style.box("Jib", (jib_len, 0.3, 0.3), (jib_len / 2 - 0.5, 0, top + 0.15), yellow, 0.04))
    for k in range(int(jib_len / 0.45)):
        x = -0.4 + k * 0.45
        crane.append(style.shape("JibBrace%d" % k, style.tube([(x, -0.16, top + 0.02), (x + 0.45, -0.16, top + 0.28)], 0.02, 5),
                                 dark))
    crane.append(style.box("Cab", (0.7, 0.7, 0.6), (0.0, -0.1, top - 0.4), yellow, 0.08))
    crane.append(style.box("CabWindow", (0.5, 0.05, 0.3), (0.0, -0.47, top - 0.35), style.material("CraneGlass", "#8fc8e8",
                                                                                                      0.2), 0.02))
    crane.append(style.box("Counterweight", (0.6, 0.4, 0.5), (-0.8, 0, top + 0.1), dark, 0.06))
    crane.append(style.box("Trolley", (0.36, 0.36, 0.16), (-MAST_X, 0, top - 0.08), dark, 0.04))
    cable = top - 0.16 - (HOOK_Z + 0.66)
    crane.append(style.cylinder("Cable", 0.018, cable, (-MAST_X, 0, top - 0.16 - cable / 2), dark, round=0.0, vertices=6))
    style.join("Crane", crane)

    hook = [style.box("Block", (0.3, 0.16, 0.34), (0, 0, 0.5), yellow, 0.06),
            style.cylinder("Pin", 0.03, 0.2, (0, 0, 0.28), dark, round=0.01, vertices=8)]
    arc = [(0.0, 0, 0.2)] + [(0.1 * math.sin(math.pi * i / 6), 0, 0.1 - 0.1 * math.cos(math.pi * i / 6) - 0.02) for i in
                             range(0, 10)]
    hook.append(style.shape("Hook", style.tube(arc, 0.028, 8), dark))
    style.join("CraneHook", hook)
    return {"Crane": (-3.0, 0, 0)}


if __name__ == "__main__":
    style.main(build)
