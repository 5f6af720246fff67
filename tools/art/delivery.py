"""assets/models/delivery.glb: the delivery boy and his parcels.

Nodes: "DeliveryBoy" (a delivery boy 1.75 m tall in a red cap and a red and yellow uniform, his
arms held up before him as if holding a load over his head; a skin-modifier body over a stick
skeleton; pivot between his feet), "Parcel" (a cardboard box 0.6 m wide, 0.5 m high and 0.5 m
deep, taped across, with a label; pivot at its centre) and "ParcelLong" (a longer one, 0.9 m by
0.35 m; pivot at its centre).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    skin = style.material("BoySkin", "#f1c09a", 0.65)
    shirt = style.material("BoyShirt", "red", 0.7)
    trim = style.material("BoyTrim", "yellow", 0.7)
    shorts = style.material("BoyShorts", "#2e3a59", 0.8)
    shoe = style.material("BoyShoe", "white", 0.6)
    eye = style.material("BoyEye", "#1b1b22", 0.2)
    hair = style.material("BoyHair", "#5a3a22", 0.8)
    # Torso, then the legs and the raised arms.
    torso = [(0, 0, 0.9), (0, 0, 1.15), (0, 0, 1.42)]
    t_r = [(0.17, 0.12), (0.18, 0.12), (0.21, 0.12)]
    body = [style.skin("Torso", torso, [(0, 1), (1, 2)], t_r, shirt)]
    body.append(style.cylinder("Belt", 0.185, 0.07, (0, 0, 0.93), style.material("BoyBelt", "#5a3a22", 0.6), round=0.02,
                               vertices=20, rot=(0, 0, 0)))
    for s in (-1, 1):
        body.append(style.skin("Thigh%d" % s, [(s * 0.11, 0, 0.9), (s * 0.13, 0, 0.62)], [(0, 1)], [0.1, 0.09], shorts))
        body.append(style.skin("Shin%d" % s, [(s * 0.13, 0, 0.62), (s * 0.14, 0, 0.1)], [(0, 1)], [0.065, 0.055], skin))
        body.append(style.box("Shoe%d" % s, (0.13, 0.26, 0.1), (s * 0.14, -0.05, 0.05), shoe, 0.045))
        body.append(style.skin("Sleeve%d" % s, [(s * 0.24, 0, 1.4), (s * 0.34, -0.12, 1.48)], [(0, 1)], [0.08, 0.075], shirt))
        body.append(style.skin("Arm%d" % s, [(s * 0.34, -0.12, 1.48), (s * 0.36, -0.2, 1.78), (s * 0.3, -0.14, 2.0)],
                               [(0, 1), (1, 2)], [0.06, 0.05, 0.05], skin))
        body.append(style.sphere("Hand%d" % s, 0.07, (s * 0.29, -0.13, 2.02), skin, segments=10, rings=6))
        body.append(style.sphere("Eye%d" % s, 0.035, (s * 0.07, -0.19, 1.66), eye, segments=10, rings=6))
        body.append(style.sphere("Ear%d" % s, 0.04, (s * 0.19, 0.0, 1.62), skin, scale=(0.5, 0.8, 1), segments=8, rings=5))
    body.append(style.box("Stripe", (0.1, 0.02, 0.3), (0, -0.13, 1.2), trim, 0.01))
    body.append(style.sphere("Head", 0.2, (0, 0, 1.64), skin, scale=(1.0, 0.95, 1.05), segments=20, rings=12))
    body.append(style.sphere("Nose", 0.035, (0, -0.2, 1.6), skin, segments=8, rings=5))
    body.append(style.sphere("Hair", 0.205, (0, 0.03, 1.67), hair, scale=(1.0, 0.95, 0.9), segments=20, rings=12))
    body.append(style.cylinder("Cap", 0.2, 0.12, (0, 0, 1.78), shirt, radius2=0.17, round=0.04, vertices=20))
    body.append(style.box("Peak", (0.26, 0.18, 0.03), (0, -0.22, 1.74), shirt, 0.015, rot=(-8, 0, 0)))
    body.append(style.sphere("Smile", 0.05, (0, -0.18, 1.54), style.material("BoyMouth", "#b4423a", 0.6),
                             scale=(1.2, 0.5, 0.4), segments=10, rings=6))
    style.join("DeliveryBoy", body)

    card = style.material("Cardboard", "#c99a5e", 0.85)
    tape = style.material("ParcelTape", "#e7c98e", 0.5)
    label = style.material("ParcelLabel", "white", 0.6)
    arrow = style.material("ParcelArrow", "red", 0.6)

    def parcel(name, w, h, d):
        parts = [style.box(name + "Box", (w, d, h), (0, 0, 0), card, 0.03),
                 style.box(name + "TapeTop", (w + 0.006, 0.12, h + 0.006), (0, 0, 0), tape, 0.01),
                 style.box(name + "Label", (0.2, 0.01, 0.14), (-w * 0.22, -d / 2 - 0.002, 0.02), label, 0.005),
                 style.box(name + "Arrow", (0.05, 0.01, 0.12), (w * 0.28, -d / 2 - 0.002, 0.04), arrow, 0.005),
                 style.box(name + "ArrowHead", (0.12, 0.01, 0.04), (w * 0.28, -d / 2 - 0.002, 0.11), arrow, 0.005)]
        style.join(name, parts)

    parcel("Parcel", 0.6, 0.5, 0.5)
    parcel("ParcelLong", 0.9, 0.35, 0.45)
    return {"Parcel": (0.8, 0, 0.3), "ParcelLong": (-0.9, 0, 0.3)}


if __name__ == "__main__":
    style.main(build)
