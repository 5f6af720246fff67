#!/usr/bin/env python3
"""Writes the doll's animation clips to assets/animations/.

Every clip poses the bones of the character's model (the object that carries its Animator),
from the bind pose: standing straight, arms hanging, facing -Z. Rotations are Euler degrees
[x, y, z]: +x swings an arm or a leg forwards and bends the spine or the head backwards, a knee
bends with -x, and +z raises the left arm sideways (-z the right one).
"""
import json
import math
import os

PARENT = {
    "Hips": None, "Spine": "Hips", "Spine1": "Spine", "Head": "Spine1",
    "LeftArm": "Spine1", "LeftForeArm": "LeftArm", "LeftHand": "LeftForeArm",
    "RightArm": "Spine1", "RightForeArm": "RightArm", "RightHand": "RightForeArm",
    "LeftUpLeg": "Hips", "LeftLeg": "LeftUpLeg", "LeftFoot": "LeftLeg",
    "RightUpLeg": "Hips", "RightLeg": "RightUpLeg", "RightFoot": "RightLeg",
}
HIPS_HEIGHT = 1.0


def path(bone):
    names = []
    while bone:
        names.append("mixamorig:" + bone)
        bone = PARENT[bone]
    return "/".join(reversed(names))


def clip(name, length, wrap, poses, hips=None, samples=None):
    """poses: bone -> function(t) -> [x, y, z] degrees; hips: function(t) -> [x, y, z] position."""
    steps = samples or max(2, int(round(length * 10)) + 1)
    times = [length * i / (steps - 1) for i in range(steps)]
    bones = []
    for bone, pose in poses.items():
        track = {"path": path(bone), "rotation": [[round(t, 4), [round(a, 2) for a in pose(t)]] for t in times]}
        if bone == "Hips" and hips:
            track["position"] = [[round(t, 4), [round(v, 4) for v in hips(t)]] for t in times]
        bones.append(track)
    if hips and "Hips" not in poses:
        bones.append({"path": path("Hips"), "position": [[round(t, 4), [round(v, 4) for v in hips(t)]] for t in times]})
    return name, {"name": name, "length": length, "wrap": wrap, "bones": bones}


def const(x=0, y=0, z=0):
    return lambda t: [x, y, z]


def wave(period, amplitude, base=(0, 0, 0), axis=0, phase=0.0):
    def f(t):
        v = list(base)
        v[axis] += amplitude * math.sin(2 * math.pi * (t / period + phase))
        return v
    return f


def ease(a, b, t0, t1):
    """From value a to b between times t0 and t1, smoothly; held outside."""
    def f(t):
        s = min(1.0, max(0.0, (t - t0) / (t1 - t0))) if t1 > t0 else 1.0
        s = s * s * (3 - 2 * s)
        return [a[i] + (b[i] - a[i]) * s for i in range(3)]
    return f


def seq(*parts):
    """Chains ease segments: parts are (time, value) pairs."""
    def f(t):
        for (t0, a), (t1, b) in zip(parts, parts[1:]):
            if t <= t1:
                return ease(a, b, t0, t1)(t)
        return list(parts[-1][1])
    return f


def stand(y=0.0):
    return lambda t: [0, HIPS_HEIGHT + y, 0]


def idle():
    return clip("HumanoidIdle", 2.0, "loop", {
        "Spine": wave(2.0, 2.0, axis=0),
        "Head": wave(2.0, 2.0, axis=0, phase=0.25),
        "LeftArm": wave(2.0, 3.0, base=(0, 0, 4), axis=2),
        "RightArm": wave(2.0, -3.0, base=(0, 0, -4), axis=2),
        "LeftForeArm": const(8, 0, 0), "RightForeArm": const(8, 0, 0),
    }, hips=lambda t: [0, HIPS_HEIGHT - 0.005 * (1 - math.cos(2 * math.pi * t / 2.0)), 0], samples=21)


def throw(name, arm="Right", length=1.0, release=0.55):
    side = 1 if arm == "Left" else -1
    a = arm + "Arm"
    return clip(name, length, "clamp", {
        a: seq((0, (0, 0, 0)), (0.35, (-55, 0, side * 20)), (release, (150, 0, side * 10)), (length, (60, 0, side * 5))),
        arm + "ForeArm": seq((0, (0, 0, 0)), (0.35, (90, 0, 0)), (release, (10, 0, 0)), (length, (20, 0, 0))),
        "Spine": seq((0, (0, 0, 0)), (0.35, (4, side * 15, 0)), (release, (-12, -side * 20, 0)), (length, (-4, 0, 0))),
        "LeftUpLeg": seq((0, (0, 0, 0)), (release, (25, 0, 0)), (length, (10, 0, 0))),
        "LeftLeg": seq((0, (0, 0, 0)), (release, (-20, 0, 0)), (length, (-5, 0, 0))),
    }, hips=stand(), samples=21)


def clips():
    yield idle()
    name, data = idle()
    data["name"] = "Idle"
    yield "Idle", data
    yield clip("Dying", 1.4, "clamp", {
        "Hips": seq((0, (0, 0, 0)), (0.5, (-20, 0, 5)), (1.4, (-85, 0, 10))),
        "Spine": seq((0, (0, 0, 0)), (1.4, (15, 0, 0))),
        "Head": seq((0, (0, 0, 0)), (0.6, (-30, 20, 0)), (1.4, (10, 30, 0))),
        "LeftArm": seq((0, (0, 0, 0)), (0.5, (60, 0, 60)), (1.4, (20, 0, 85))),
        "RightArm": seq((0, (0, 0, 0)), (0.5, (60, 0, -60)), (1.4, (20, 0, -85))),
        "LeftUpLeg": seq((0, (0, 0, 0)), (0.5, (40, 0, 0)), (1.4, (80, 0, 10))),
        "RightUpLeg": seq((0, (0, 0, 0)), (0.5, (20, 0, 0)), (1.4, (70, 0, -10))),
        "LeftLeg": seq((0, (0, 0, 0)), (0.5, (-70, 0, 0)), (1.4, (-10, 0, 0))),
        "RightLeg": seq((0, (0, 0, 0)), (0.5, (-50, 0, 0)), (1.4, (-5, 0, 0))),
    }, hips=seq((0, (0, HIPS_HEIGHT, 0)), (0.5, (0, 0.8, 0.05)), (1.4, (0, 0.18, 0.35))), samples=29)
    yield clip("Terrified", 0.5, "loop", {
        "Spine": const(-14, 0, 0), "Spine1": const(-6, 0, 0),
        "Head": wave(0.25, 4.0, base=(-10, 0, 0), axis=1),
        "LeftArm": wave(0.125, 6.0, base=(140, 0, 25), axis=2),
        "RightArm": wave(0.125, -6.0, base=(140, 0, -25), axis=2),
        "LeftForeArm": const(110, 0, 0), "RightForeArm": const(110, 0, 0),
        "LeftUpLeg": const(25, 0, 6), "RightUpLeg": const(25, 0, -6),
        "LeftLeg": const(-45, 0, 0), "RightLeg": const(-45, 0, 0),
    }, hips=wave(0.25, 0.01, base=(0, HIPS_HEIGHT - 0.07, 0), axis=1), samples=21)
    jitter = {}
    for i, bone in enumerate(["Spine", "Spine1", "Head", "LeftForeArm", "RightForeArm", "LeftLeg", "RightLeg"]):
        jitter[bone] = wave(0.1, 8.0 if "Arm" in bone else 5.0, axis=i % 3, phase=i * 0.37)
    jitter["LeftArm"] = wave(0.1, 12.0, base=(20, 0, 75), axis=0)
    jitter["RightArm"] = wave(0.1, -12.0, base=(20, 0, -75), axis=0, phase=0.5)
    jitter["LeftUpLeg"] = wave(0.1, 6.0, base=(0, 0, 12), axis=0)
    jitter["RightUpLeg"] = wave(0.1, 6.0, base=(0, 0, -12), axis=0, phase=0.5)
    yield clip("Current", 0.4, "loop", jitter, hips=wave(0.1, 0.02, base=(0, HIPS_HEIGHT, 0), axis=1), samples=17)

    def jump(name, height, length):
        up = (0, HIPS_HEIGHT + height, 0)
        return clip(name, length, "clamp", {
            "LeftArm": seq((0, (0, 0, 0)), (0.3 * length, (-30, 0, 10)), (0.55 * length, (160, 0, 20)), (length, (20, 0, 5))),
            "RightArm": seq((0, (0, 0, 0)), (0.3 * length, (-30, 0, -10)), (0.55 * length, (160, 0, -20)), (length, (20, 0, -5))),
            "LeftUpLeg": seq((0, (0, 0, 0)), (0.3 * length, (60, 0, 0)), (0.55 * length, (10, 0, 0)), (0.8 * length, (40, 0, 0)), (length, (0, 0, 0))),
            "RightUpLeg": seq((0, (0, 0, 0)), (0.3 * length, (60, 0, 0)), (0.55 * length, (10, 0, 0)), (0.8 * length, (40, 0, 0)), (length, (0, 0, 0))),
            "LeftLeg": seq((0, (0, 0, 0)), (0.3 * length, (-100, 0, 0)), (0.55 * length, (-10, 0, 0)), (0.8 * length, (-60, 0, 0)), (length, (0, 0, 0))),
            "RightLeg": seq((0, (0, 0, 0)), (0.3 * length, (-100, 0, 0)), (0.55 * length, (-10, 0, 0)), (0.8 * length, (-60, 0, 0)), (length, (0, 0, 0))),
            "Spine": seq((0, (0, 0, 0)), (0.3 * length, (-20, 0, 0)), (0.55 * length, (8, 0, 0)), (length, (0, 0, 0))),
        }, hips=seq((0, (0, HIPS_HEIGHT, 0)), (0.3 * length, (0, HIPS_HEIGHT - 0.3, 0)), (0.55 * length, up),
                    (0.8 * length, (0, HIPS_HEIGHT - 0.15, 0)), (length, (0, HIPS_HEIGHT, 0))), samples=31)
    yield jump("PlayerWrestlingJump", 0.7, 1.2)
    yield jump("BabyWrestlingJump", 0.35, 0.9)
    yield clip("PlayerWalking", 1.0, "loop", {
        "LeftUpLeg": wave(1.0, 25.0, base=(5, 0, 0)),
        "RightUpLeg": wave(1.0, -25.0, base=(5, 0, 0)),
        "LeftLeg": lambda t: [-25 - 25 * max(0.0, math.sin(2 * math.pi * t)), 0, 0],
        "RightLeg": lambda t: [-25 - 25 * max(0.0, -math.sin(2 * math.pi * t)), 0, 0],
        "LeftArm": wave(1.0, -20.0, base=(0, 0, 5)),
        "RightArm": wave(1.0, 20.0, base=(0, 0, -5)),
        "LeftForeArm": const(20, 0, 0), "RightForeArm": const(20, 0, 0),
        "Spine": wave(0.5, 2.0, base=(-3, 0, 0)),
    }, hips=lambda t: [0, HIPS_HEIGHT - 0.03 - 0.02 * math.cos(4 * math.pi * t), 0], samples=21)
    yield clip("HandScane", 1.5, "clamp", {
        "RightArm": seq((0, (0, 0, 0)), (0.6, (85, 0, 5)), (1.5, (85, 0, 5))),
        "RightForeArm": seq((0, (0, 0, 0)), (0.6, (15, 0, 0)), (1.5, (15, 0, 0))),
        "RightHand": seq((0, (0, 0, 0)), (0.6, (-60, 0, 0)), (1.5, (-60, 0, 0))),
        "Head": seq((0, (0, 0, 0)), (0.6, (-12, -10, 0)), (1.5, (-12, -10, 0))),
    }, hips=stand(), samples=16)
    yield throw("ThrowBoomerang", "Right", 1.1, 0.6)
    yield throw("ThrowBanana", "Right", 0.9, 0.5)
    yield throw("ThrowSnowBall", "Right", 1.0, 0.55)
    yield throw("CircusPlayerThrow", "Left", 1.0, 0.55)
    yield clip("Sitting", 0.5, "clamp", {
        "LeftUpLeg": ease((0, 0, 0), (88, 0, 4), 0, 0.5), "RightUpLeg": ease((0, 0, 0), (88, 0, -4), 0, 0.5),
        "LeftLeg": ease((0, 0, 0), (-88, 0, 0), 0, 0.5), "RightLeg": ease((0, 0, 0), (-88, 0, 0), 0, 0.5),
        "LeftArm": ease((0, 0, 0), (35, 0, 8), 0, 0.5), "RightArm": ease((0, 0, 0), (35, 0, -8), 0, 0.5),
        "LeftForeArm": ease((0, 0, 0), (40, 0, 0), 0, 0.5), "RightForeArm": ease((0, 0, 0), (40, 0, 0), 0, 0.5),
    }, hips=ease((0, HIPS_HEIGHT, 0), (0, 0.55, 0.05), 0, 0.5), samples=6)
    yield clip("Riding", 0.8, "loop", {
        "LeftUpLeg": const(65, 0, 35), "RightUpLeg": const(65, 0, -35),
        "LeftLeg": const(-75, 0, 0), "RightLeg": const(-75, 0, 0),
        "LeftArm": wave(0.8, 6.0, base=(55, 0, 10)), "RightArm": wave(0.8, 6.0, base=(55, 0, -10)),
        "LeftForeArm": const(50, 0, 0), "RightForeArm": const(50, 0, 0),
        "Spine": wave(0.4, 4.0, base=(-8, 0, 0)),
    }, hips=wave(0.4, 0.03, base=(0, 0.75, 0), axis=1), samples=17)
    yield clip("Hanging", 2.0, "loop", {
        "LeftArm": const(172, 0, 8), "RightArm": const(172, 0, -8),
        "LeftForeArm": const(5, 0, 0), "RightForeArm": const(5, 0, 0),
        "LeftUpLeg": wave(2.0, 6.0, base=(10, 0, 3)), "RightUpLeg": wave(2.0, -6.0, base=(10, 0, -3)),
        "LeftLeg": const(-15, 0, 0), "RightLeg": const(-15, 0, 0),
        "Head": const(-8, 0, 0),
    }, hips=stand(), samples=21)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = os.path.join(root, "assets", "animations")
    os.makedirs(out_dir, exist_ok=True)
    names = []
    for name, data in clips():
        with open(os.path.join(out_dir, name + ".json"), "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")
        names.append(name)
    print("wrote", len(names), "clips:", " ".join(names))


if __name__ == "__main__":
    main()
