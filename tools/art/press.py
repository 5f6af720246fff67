"""assets/models/press.glb: a hydraulic press with a ram over a striped bed.

Nodes: "PressFrame" (two blue columns 2.3 m apart, a crown 3.4 m up carrying the hydraulic
cylinder; pivot bottom centre), "PressBed" (the bed, 2.0 x 0.4 x 1.2 m with warning stripes on its
front; pivot bottom centre, at the frame's pivot) and "PressRam" (the ram plate, 1.9 x 0.4 x 1.1 m,
with the piston rod up into the cylinder; pivot at the plate's centre, 2.2 m above the frame's
pivot, moving straight down).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

RAM = 2.2


def build():
    blue = style.material("Frame", "#2f6690", 0.45)
    dark = style.material("FrameDark", "#25557a", 0.5)
    chrome = style.material("Cylinder", "#9aa5b1", 0.25, metallic=0.8)
    bolt = style.material("Bolts", "steel", 0.3, metallic=0.7)
    frame = []
    for side in (-1, 1):
        x = side * 1.15
        frame.append(style.box("Column%d" % side, (0.3, 0.5, 3.0), (x, 0, 1.5), blue, 0.06))
        frame.append(style.box("FootPlate%d" % side, (0.5, 0.7, 0.1), (x, 0, 0.05), dark, 0.03))
        for z in (0.6, 1.6, 2.6):
            frame.append(style.sphere("Bolt%d_%d" % (side, round(z * 10)), 0.035, (x, -0.255, z), bolt, segments=10,
                                      rings=6))
    frame.append(style.box("Crown", (2.7, 0.7, 0.5), (0, 0, 3.15), dark, 0.08))
    frame.append(style.cylinder("Cylinder", 0.24, 0.55, (0, 0, 2.68), chrome, round=0.04, vertices=28))
    frame.append(style.cylinder("Gland", 0.15, 0.1, (0, 0, 2.37), bolt, round=0.02, vertices=20))
    style.join("PressFrame", frame)

    bed_steel = style.material("Bed", "#44494f", 0.6)
    stripes = style.material("BedStripes", "#ffffff", 0.5, texture="stripes.png")
    bed = [style.box("Bed", (2.0, 1.2, 0.4), (0, 0, 0.2), bed_steel, 0.05),
           style.box("Stripe", (1.9, 0.03, 0.14), (0, -0.605, 0.24), stripes, 0.02)]
    style.join("PressBed", bed)

    ram_grey = style.material("Ram", "#6c757d", 0.45, metallic=0.4)
    ram = [style.box("Plate", (1.9, 1.1, 0.3), (0, 0, RAM - 0.05), ram_grey, 0.06),
           style.box("Face", (1.94, 1.14, 0.1), (0, 0, RAM - 0.15), dark, 0.035),
           style.box("Stripe", (1.7, 0.03, 0.1), (0, -0.565, RAM - 0.02), stripes, 0.02),
           style.cylinder("Rod", 0.1, 1.8, (0, 0, RAM + 0.9), chrome, round=0.02, vertices=20),
           style.cylinder("RodFoot", 0.2, 0.08, (0, 0, RAM + 0.14), bolt, round=0.02, vertices=20)]
    style.join("PressRam", ram, pivot=(0, 0, RAM))


if __name__ == "__main__":
    style.main(build)
