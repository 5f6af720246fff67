"""Prop builders of the two-doll, soft-body and hanging levels, in the manner of props.py: each
returns the objects of its prop placed where the level says, drawn by its model's nodes and
colliding through unseen boxes sized to the model."""
import copy

import kit
from gadget_props import camera_jolt
from kit import embers, grounded, sound
from props import part, solid


def second_doll(pos, camera, oid="doll2"):
    """Another doll beside the first, numbered 2; the first doll's drag controller moves both, so
    this one carries no controller of its own."""
    d = kit.doll(pos, camera, ragdoll_number=2)
    d["children"] = [c for c in d["children"] if c["name"] != "Drag"]
    d = _renamed(d, "doll", oid)
    d["name"] = "Doll 2"
    return d


def _renamed(obj, old, new):
    """A deep copy in which every reference to the object id `old` names `new` instead."""
    out = copy.deepcopy(obj)

    def walk(o):
        if isinstance(o, dict):
            for k, v in o.items():
                if k in ("id", "ref") and v == old:
                    o[k] = new
                elif isinstance(v, str) and v.startswith("@%s/" % old):
                    o[k] = "@%s/%s" % (new, v[len(old) + 2:])
                else:
                    walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)

    walk(out)
    return out


def two_dolls(lv, first, second):
    """Both dolls counted, so that a broken part of one does not win the level, one drag
    controller for the two, and the referee that wins the level once both have a broken part."""
    one = lv.doll(first)
    two = second_doll(second, lv.camera)
    for d in (one, two):
        d["overrides"][""]["RagdollRef"]["numberofRagdoll"] = 2
    drag = next(c for c in one["children"] if c["name"] == "Drag")
    fp = next(c for c in drag["components"] if c["type"] == "forcePoint")
    fp.update({"istheretwoBody": True, "puppetMaster1": {"ref": "doll2", "path": "Puppet", "component": "Puppet"}})
    lv.add(two, {"name": "Referee", "components": [{"type": "TwoRagdollController", "ragdollref1": "@doll",
                                                    "ragdollref2": "@doll2"}]})
    return one, two


# --- the piranha tank ------------------------------------------------------------------------

TANK_W, TANK_D, TANK_H, TANK_PLINTH = 1.9, 1.0, 1.3, 0.22
TANK_FLOOR = TANK_PLINTH + 0.1


def glass(name, centre, size):
    """A pane of glass: faintly tinted, see-through, solid."""
    return kit.box(name, [round(v, 3) for v in centre], list(size), "#cfeeff38", shader="transparent")


def piranha(name, pos, facing, swim, seconds):
    """A piranha hovering in the water, facing left (-1) or right (1), drifting to and fro by
    `swim` and wagging."""
    return part(name, pos, "piranha_tank", "Piranha", rot=[0, 0 if facing > 0 else 180, 0], components=[
        {"type": "Tween", "kind": "Move", "to": swim, "relative": True, "duration": seconds, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"}])


def piranha_frenzy(name, doll_id, other_id, pos, size, effects):
    """The water of the tank for one of the two dolls: its breaker entering sets the piranhas on it
    (red froth, the frenzy's sound, a jolt), fades it red and bursts it at the seams. The other doll's
    parts pass through unseen, so each doll meets its own fate."""
    return {"name": name, "position": [round(v, 3) for v in pos], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": list(size)},
        {"type": "IgnorCollisions", "PM": "@%s/Puppet" % other_id},
        {"type": "BreakRagdollWithTimeForceAndChangeColor", "isShouldBreak": True, "breakAfterTime": 0.9,
         "isShouldColorChange": True, "startDelayToChangeColor": 0.0, "chooseColor": [0.62, 0.06, 0.08, 1.0],
         "puppetMaster": "@%s/Puppet" % doll_id,
         "ragdollRenderer": {"ref": doll_id, "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "isApplyForce": True, "applyForce": 0.5, "shouldPlayDyingAnimation": True, "startDelayToDie": 0.0,
         "player": {"ref": doll_id, "path": "Model", "component": "Animator"},
         "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
         "shouldObjectOn": True, "delayForOnObj": 0.0, "objects": [{"ref": o} for o in effects]}]}


def frenzy_effects(key, centre):
    """What one doll's fall into the tank switches on: red froth boiling up, the frenzy's sound,
    the camera's jolt and a knock of the tank that sets its water sloshing."""
    x, y, z = centre
    froth = embers("Froth " + key, [x, y + 0.55, z - 0.1], "#e23a3a", active=False, burst=60)
    froth["id"] = "froth_" + key
    froth["components"][0].update({"boxSize": [1.3, 0.1, 0.5], "startSpeed": 2.2, "gravityModifier": 0.4})
    bite = {"id": "bite_" + key, "name": "Bite " + key, "position": [x, y + 0.5, z], "active": False,
            "components": [sound("piranhas", 0.7, loop=False)]}
    jolt = camera_jolt("jolt_" + key, centre, extra=[
        {"type": "Tween", "kind": "PunchPosition", "target": "@tank", "to": [0.06, 0.02, 0], "duration": 0.6,
         "vibrato": 6, "elasticity": 0.6}])
    return [froth, bite, jolt], ["froth_" + key, "bite_" + key, "jolt_" + key]


def piranha_tank(centre):
    """A big aquarium of piranhas: the frame, its glass, water whose surface sloshes when the tank
    is knocked (`Liquid`), and three fish. Returns the tank and the water's inner box (centre, size)."""
    x, y, z = centre
    w, d = TANK_W / 2 - 0.04, TANK_D / 2 - 0.04
    top = TANK_PLINTH + TANK_H
    # The water stands behind the dolls' plane: what falls in is seen in front of it, in the tank.
    water_front, water_back = 0.12, d
    water = {"name": "Water", "position": [0, (TANK_FLOOR + top - 0.02) / 2, round((water_front + water_back) / 2, 3)],
             "scale": [round(2 * w, 3), round(top - 0.02 - TANK_FLOOR, 3), round(water_back - water_front, 3)],
             "components": [{"type": "MeshFilter", "mesh": "cube"},
                            {"type": "MeshRenderer", "castShadows": False,
                             "material": {"shader": "liquid", "color": "#3fa9d9"}},
                            {"type": "Liquid", "planePosition": [0, 0.32, 0], "waveIntensity": 0.6}]}
    fish = [piranha("Piranha A", [-0.45, 0.72, 0.05], 1, [0.25, 0.06, 0], 1.7),
            piranha("Piranha B", [0.42, 0.58, 0.0], -1, [-0.22, 0.08, 0], 1.3),
            piranha("Piranha C", [0.0, 1.05, 0.08], 1, [0.16, -0.07, 0], 1.1)]
    tank = grounded(part("Piranha Tank", centre, "piranha_tank", "PiranhaTank", oid="tank",
                         components=[sound("aquarium", 0.3)], children=[
        water,
        glass("Glass Front", [0, (TANK_PLINTH + top) / 2, -d - 0.01], [2 * w, TANK_H, 0.02]),
        glass("Glass Left", [-w - 0.01, (TANK_PLINTH + top) / 2, 0], [0.02, TANK_H, 2 * d]),
        glass("Glass Right", [w + 0.01, (TANK_PLINTH + top) / 2, 0], [0.02, TANK_H, 2 * d]),
        solid("Glass Back", [0, (TANK_PLINTH + top) / 2, d + 0.02], [2 * w, TANK_H, 0.04]),
        solid("Tank Bed", [0, TANK_FLOOR / 2, 0], [TANK_W + 0.1, TANK_FLOOR, TANK_D + 0.1]),
    ] + fish), 1.1)
    inner = ([x, y + (TANK_FLOOR + top) / 2, z], [2 * w - 0.1, top - TANK_FLOOR, 2 * d - 0.1])
    return tank, inner
