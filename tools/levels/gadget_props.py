"""Prop builders of the gadget levels (the drill, the electric chair, the syringe, the security
gate), in the manner of props.py: each returns the objects of its prop placed where the level
says, drawn by its model's nodes and colliding through unseen boxes sized to the model."""
import clips
from kit import embers, sound
from props import part, solid, spin


def the_doll_parts(the_doll="doll"):
    """The fields every colour hazard names: the doll's physical rig, its skin and its animator."""
    return {"puppetMaster": "@%s/Puppet" % the_doll,
            "ragdollRenderer": {"ref": the_doll, "path": "Model/Body", "component": "SkinnedMeshRenderer"},
            "player": {"ref": the_doll, "path": "Model", "component": "Animator"}}


def effects_on_contact(name, pos, size, objects):
    """A volume that, when the doll's breaker enters it, switches on the hazard's effects (sparks, a
    camera shake) and hides the hint; it never breaks or recolours the doll itself."""
    return {"name": name, "position": pos, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size},
        {"type": "BreakRagdollWithTimeForceAndChangeColor", "isShouldBreak": False, "isShouldColorChange": False,
         "shouldPlayDyingAnimation": False, "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
         "shouldObjectOn": True, "delayForOnObj": 0.0, "objects": [{"ref": o} for o in objects]}]}


def camera_jolt(oid, pos=(0, 0, 0), extra=()):
    """An object that shakes the level's camera once, as it is switched on (starts switched off)."""
    return {"id": oid, "name": oid.capitalize(), "position": list(pos), "active": False, "components": [
        {"type": "CamShakeOnEnable"}, clips.event_clip("CameraJolt", 0.1, [(0.0, "CameraShake")])] + list(extra)}


def gears(pos, size=1.0):
    """Two meshing gears on the wall, turning against each other."""
    x, y, z = pos
    return {"name": "Gears", "position": [x, y, z], "children": [
        part("Gear Big", [0, 0, 0], "drill", "Gear", components=[{"type": "RotateObj", "rotateSpeed": 40.0,
                                                                   "rotDir": [0, 0, 1]}]),
        part("Gear Small", [0.56, -0.22, 0], "drill", "Gear", rot=[0, 0, 15], components=[
            {"type": "RotateObj", "rotateSpeed": 40.0, "rotDir": [0, 0, -1]}])]}


# --- the drill ---------------------------------------------------------------------------------

DRILL_AXIS = 1.35
DRILL_CHUCK = -0.9
DRILL_BIT = 0.8


def drill(pos, break_after=0.6, push=3.0, effects=()):
    """A giant cordless drill on its battery, its nose to the left and its bit spinning; a doll's
    breaker in reach of the bit sets `DrillController` off (and switches on `effects`)."""
    x, y, z = pos
    bit_middle = [round(x + DRILL_CHUCK - DRILL_BIT / 2, 3), y + DRILL_AXIS, z]
    body = part("Drill", pos, "drill", "Drill", components=[sound("drill", 0.3)], children=[
        part("Drill Bit", [DRILL_CHUCK, DRILL_AXIS, 0], "drill", "DrillBit", components=[spin([720, 0, 0], 1.0)]),
        solid("Drill Battery", [0.15, 0.17, 0], [0.8, 0.34, 0.62]),
        solid("Drill Grip", [0.2, 0.76, 0], [0.3, 0.82, 0.36]),
        solid("Drill Housing", [-0.11, DRILL_AXIS, 0], [1.58, 0.56, 0.56]),
    ])
    controller = {"name": "Drill Tip", "position": bit_middle, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [DRILL_BIT + 0.2, 0.5, 0.7]},
        dict({"type": "DrillController", "breakAfterTime": break_after, "isApplyForce": push > 0, "applyForce": push,
              "shouldPlayDyingAnimation": True}, **the_doll_parts())]}
    out = [body, controller]
    if effects:
        out.append(effects_on_contact("Drill Bite", bit_middle, [DRILL_BIT + 0.2, 0.5, 0.7], effects))
    return out
