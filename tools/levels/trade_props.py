"""Props of the trades' joint-break levels (the decorator's ladder, the coal mine, the yacht, the
dog on its lead, the museum's guard): each holds the doll by its tether and sets off its show."""
import math

import clips
import kit
import props
from kit import embers, sound


def rope_between(name, a, b):
    """The rope drawn from `a` to `b` (the vault's rope hangs 1 m down from its pivot: turned and stretched)."""
    length = round(math.dist(a[:2], b[:2]), 3)
    lean = round(-math.degrees(math.atan2(a[0] - b[0], a[1] - b[1])), 2)
    rope = props.part(name, a, "vault", "Rope", rot=[0, 0, lean])
    rope["scale"] = [1, length, 1]
    return rope


def loose_rope(name, a, b, oid, mass=0.5):
    """A rope from `a` to `b` that hangs still until its hazard lets it drop (a kinematic body,
    listed with the bodies the hazard sets loose, that collides only by a knot at its `a` end, so
    that it never pushes the doll it is tied to)."""
    rope = rope_between(name, a, b)
    rope.update({"id": oid})
    rope["components"] += [{"type": "Rigidbody", "isKinematic": True, "mass": mass},
                           {"type": "SphereCollider", "radius": 0.04, "center": [0, -0.05, 0]}]
    return rope


def _offset(a, b):
    return [round(a[i] - b[i], 4) for i in range(3)]


def _quiet(volume):
    """A break volume whose own sound is left to the show around it."""
    volume["components"].pop()
    return volume


# --- the decorator's ladder ------------------------------------------------------------------

LADDER_TOP = 1.87  # the top step of the stepladder, where the doll stands


def stepladder(x, held_at, floor_to, part="Spine1"):
    """A decorator's stepladder at `x`, the doll standing on its top step and tied by `part` (at
    `held_at`) to the hook of its handrail: the ladder carries the tether and LadderController. The
    snap switches on the hard floor's volume (from the ladder's foot to `floor_to`), which bruises
    the doll and breaks it when it lands, with a splash of paint, the clatter and the camera's jolt;
    half a second on the doll's pinning slackens and the ladder, its paint tin, its tray and the line go loose.
    Returns the ladder with its paint, the floor's volume and where the hook is."""
    tin = props.part("Paint Tin", [x + 0.24, LADDER_TOP, 0.1], "ladder", "PaintCan", oid="painttin", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 3},
        {"type": "CapsuleCollider", "radius": 0.13, "height": 0.26, "center": [0, 0.13, 0]}])
    tray = props.part("Paint Tray", [x + 0.05, 1.195, -0.3], "ladder", "PaintTray", oid="painttray", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 2},
        {"type": "BoxCollider", "size": [0.5, 0.1, 0.34], "center": [0, 0.05, 0]}])
    ladder_at = [x, 1.0, 0]
    ladder = props.sounding(props.part("Step Ladder", ladder_at, "ladder", "StepLadder", oid="ladder", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 12},
        kit.tether_joint(part, anchor=_offset(held_at, ladder_at)),
        {"type": "LadderController", "envObjects": [{"ref": "ladder", "component": "Rigidbody"},
                                                    {"ref": "painttin", "component": "Rigidbody"},
                                                    {"ref": "painttray", "component": "Rigidbody"},
                                                    {"ref": "safetyline", "component": "Rigidbody"}],
         "puppetMaster": {"ref": "doll", "path": "Puppet", "component": "Puppet"}, "trigger": "@hardfloor"}],
        children=[props.solid("Ladder Frame", [0, -0.065, 0], [0.72, 1.87, 0.95]),
                  props.solid("Ladder Post", [-0.42, 1.52, 0.05], [0.08, 1.45, 0.08])]), "ladder_creak", 0.3)
    left = x - 0.6
    splash = embers("Paint Splash", [round((left + floor_to) / 2, 3), 0.2, 0], "#2f7fd8", active=False, burst=70,
                    sprite="Disc")
    splash["components"][0].update({"startSpeed": 4.0, "gravityModifier": 1.0, "startSize": 0.14, "endSize": 0.1,
                                    "boxSize": [1.6, 0.1, 0.6]})
    splash["id"] = "paintsplash"
    floor = kit.fading_hazard("Hard Floor", [round((left + floor_to) / 2, 3), 0.5, 0], [round(floor_to - left, 3), 1.0, 1.6],
                              [0.55, 0.2, 0.45, 1], break_after=0.25, push=2.5, extra_objects=["paintsplash"],
                              sound_clip="ladder_fall", sound_volume=0.9)
    floor["components"][-1]["loop"] = False  # the clatter sounds once, as the ladder goes
    floor.update({"id": "hardfloor", "active": False})
    floor["components"] += [clips.timeline("LadderTopples", 1.0, events=[[0.75, "CameraShake"]]), {"type": "CamShakeOnEnable"}]
    hook = [x - 0.36, 3.05, 0]  # the handrail's hook (ladder.glb)
    line = loose_rope("Safety Line", hook, held_at, "safetyline")
    return [kit.grounded(ladder, 0.55, 0.3), tin, tray], [floor, splash, line]
