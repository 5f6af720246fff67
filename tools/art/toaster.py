"""assets/models/toaster.glb: a giant chrome toaster with one wide slot and its lever.

Nodes: "Toaster" (the body, 1.7 m wide, 1.2 m tall and 1.0 m deep: rounded chrome-red shell open at
the top in one slot 0.9 x 0.5 m, feet, a browning dial and a crumb tray; pivot bottom centre),
"ToasterGlow" (the glowing elements lining the slot's inside walls; same pivot), "ToasterLever"
(the lever's knob on the right side; pivot on its guide at the top of its travel, 0.95 m up and
0.9 m right of the body's pivot; it slides 0.45 m down on a cook and springs back) and "Toast" (a
slice of bread, 0.55 x 0.1 x 0.5 m; pivot bottom centre, sunk in the slot at 0.6 m up).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

W, D, H = 1.7, 1.0, 1.2
SLOT_W, SLOT_D = 0.9, 0.5
LEVER = (0.9, 0, 0.95)


def build():
    shell = style.material("ToasterShell", "#e2383f", 0.3, metallic=0.3)
    chrome = style.material("ToasterChrome", "chrome", 0.15, metallic=0.9)
    dark = style.material("SlotDark", "#2a1a14", 0.9)
    black = style.material("ToasterBlack", "black", 0.5)
    wall = 0.2
    side_w = (W - SLOT_W) / 2
    body = [
        # The shell: a floor, the front and back walls and the two sides round the slot.
        style.box("Floor", (W - 0.06, D - 0.06, 0.5), (0, 0, 0.3), shell, 0.12),
        style.box("Front", (W, (D - SLOT_D) / 2, H - 0.1), (0, -(D + SLOT_D) / 4, (H - 0.1) / 2 + 0.05), shell, 0.14),
        style.box("Back", (W, (D - SLOT_D) / 2, H - 0.1), (0, (D + SLOT_D) / 4, (H - 0.1) / 2 + 0.05), shell, 0.14),
        # The sides sit a little inside the walls and stand a little prouder, so no faces meet.
        style.box("Left", (side_w - 0.04, D - 0.06, H - 0.08), (-(W - side_w) / 2 + 0.02, 0, (H - 0.08) / 2 + 0.05), shell, 0.14),
        style.box("Right", (side_w - 0.04, D - 0.06, H - 0.08), ((W - side_w) / 2 - 0.02, 0, (H - 0.08) / 2 + 0.05), shell, 0.14),
        style.box("SlotInside", (SLOT_W + 0.02, SLOT_D + 0.02, 0.05), (0, 0, 0.56), dark, 0.01),
        # A chrome band round the middle and a trim round the slot's mouth.
        style.box("Band", (W + 0.02, D + 0.02, 0.12), (0, 0, 0.45), chrome, 0.05),
        style.box("TrimFront", (SLOT_W + 0.1, 0.05, 0.05), (0, -SLOT_D / 2 - 0.02, H - 0.04), chrome, 0.02),
        style.box("TrimBack", (SLOT_W + 0.1, 0.05, 0.05), (0, SLOT_D / 2 + 0.02, H - 0.04), chrome, 0.02),
        style.box("Guide", (0.06, 0.04, 0.55), (LEVER[0] - 0.02, -0.1, 0.72), black, 0.02),
        style.cylinder("Dial", 0.12, 0.06, (0.45, -D / 2 - 0.02, 0.72), black, axis="Y", round=0.02, vertices=24),
        style.box("DialMark", (0.03, 0.02, 0.09), (0.45, -D / 2 - 0.055, 0.77), chrome, 0.01),
        style.box("CrumbTray", (0.7, 0.06, 0.08), (-0.2, -D / 2 - 0.01, 0.16), chrome, 0.02),
    ]
    for i, x in enumerate((-0.6, 0.6)):
        for j, y in enumerate((-0.3, 0.3)):
            body.append(style.cylinder("Foot%d%d" % (i, j), 0.09, 0.08, (x, y, 0.04), black, round=0.02, vertices=16))
    style.join("Toaster", body)

    glow = style.material("Elements", "#ff7a1a", 0.4, emission="#ff5a10", emission_strength=2.0)
    coils = []
    for side in (-1, 1):
        for k in range(5):
            z = 0.62 + k * 0.1
            coils.append(style.cylinder("Coil%d%d" % (side, k), 0.018, SLOT_W - 0.05,
                                        (0, side * (SLOT_D / 2 - 0.02), z), glow, axis="X", round=0.0, vertices=8))
    style.join("ToasterGlow", coils)

    lever = [style.box("LeverStem", (0.2, 0.08, 0.06), (LEVER[0] + 0.06, -0.1, LEVER[2]), black, 0.02),
             style.box("LeverKnob", (0.16, 0.24, 0.14), (LEVER[0] + 0.2, -0.1, LEVER[2]), black, 0.06)]
    style.join("ToasterLever", lever, pivot=LEVER)

    crust = style.material("Crust", "#b8742f", 0.8)
    crumb = style.material("Crumb", "#f2d59a", 0.9)
    toast = [style.box("Crust", (0.55, 0.1, 0.5), (0, 0, 0.85), crust, 0.08),
             style.box("CrumbFront", (0.47, 0.02, 0.42), (0, -0.045, 0.84), crumb, 0.05),
             style.box("CrumbBack", (0.47, 0.02, 0.42), (0, 0.045, 0.84), crumb, 0.05)]
    style.join("Toast", toast, pivot=(0, 0, 0.6))
    return {"ToasterLever": (0.4, 0, 0), "Toast": (-2.0, 0, 0)}


if __name__ == "__main__":
    style.main(build)
