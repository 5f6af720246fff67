"""assets/models/hammer.glb: a giant mallet swinging from a wooden gallows post.

Nodes: "HammerPost" (a footed post 3.1 m tall standing 0.55 m behind the swing's axle, with a beam
reaching forward to the axle; pivot bottom centre under the axle), "HammerArm" (the handle with
its axle collar, hanging 2.2 m down; pivot on the axle, 3.0 m above the post's pivot, swinging in
the camera's plane) and "HammerHead" (the mallet head, 0.9 m long and 0.5 m thick, its length
along x; pivot at its centre, 2.3 m below the axle).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

AXLE = 3.0
BEHIND = 0.55
HEAD_DROP = 2.3


def build():
    wood = style.material("PostWood", "#6b4f3a", 0.8, texture="wood.png")
    iron = style.material("Iron", "iron", 0.45, metallic=0.6)
    post = [style.box("Foot", (0.7, 0.7, 0.14), (0, BEHIND, 0.07), iron, 0.04),
            style.box("Post", (0.25, 0.25, AXLE + 0.1), (0, BEHIND, (AXLE + 0.1) / 2), wood, 0.04),
            style.box("Beam", (0.3, BEHIND + 0.2, 0.2), (0, BEHIND / 2 + 0.2, AXLE + 0.08), wood, 0.04),
            style.box("Brace", (0.12, 0.12, 0.6), (0, BEHIND - 0.2, AXLE - 0.2), wood, 0.03, rot=(-45, 0, 0)),
            style.cylinder("AxleBox", 0.09, 0.14, (0, 0.16, AXLE), iron, axis="Y", round=0.02, vertices=20)]
    style.join("HammerPost", post)

    handle = style.material("Handle", "#a77b4f", 0.7, texture="wood.png")
    grip = style.material("Grip", "red", 0.6)
    arm = [style.cylinder("Collar", 0.1, 0.16, (0, 0, AXLE), iron, axis="Y", round=0.03, vertices=20),
           style.cylinder("Handle", 0.06, HEAD_DROP - 0.1, (0, 0, AXLE - (HEAD_DROP - 0.1) / 2), handle, round=0.02,
                          vertices=16),
           style.cylinder("Wrap", 0.068, 0.25, (0, 0, AXLE - 0.35), grip, round=0.02, vertices=16)]
    style.join("HammerArm", arm, pivot=(0, 0, AXLE))

    head_steel = style.material("HeadSteel", "#555b63", 0.35, metallic=0.7)
    face = style.material("HeadFaces", "steel", 0.25, metallic=0.8)
    band = style.material("HeadBands", "red", 0.5)
    z = AXLE - HEAD_DROP
    head = [style.cylinder("Head", 0.25, 0.8, (0, 0, z), head_steel, axis="X", round=0.05, vertices=32)]
    for side in (-1, 1):
        head.append(style.cylinder("Face%d" % side, 0.235, 0.06, (side * 0.42, 0, z), face, axis="X", round=0.025,
                                   vertices=32))
        head.append(style.cylinder("Band%d" % side, 0.26, 0.08, (side * 0.25, 0, z), band, axis="X", round=0.02,
                                   vertices=32))
    style.join("HammerHead", head, pivot=(0, 0, z))


if __name__ == "__main__":
    style.main(build)
