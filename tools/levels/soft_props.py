"""Prop builders of the two-doll, soft-body and hanging levels, in the manner of props.py: each
returns the objects of its prop placed where the level says, drawn by its model's nodes and
colliding through unseen boxes sized to the model."""
import copy

import make_character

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


# --- the jelly and the trapdoor --------------------------------------------------------------

DECK = 1.2
HINGE_X = -0.75


def soft_solver(children, substeps=2, radius=0.3):
    """The soft-body solver of a level, stepped on every physics step, with the particle picker
    that lets the finger take hold of its bodies; `children` are its soft bodies."""
    return {"id": "softbodies", "name": "Soft Bodies", "components": [
        {"type": "SoftBodySolver"}, {"type": "SoftBodyFixedUpdater", "substeps": substeps},
        {"type": "SoftBodyParticlePicker", "radius": radius}], "children": list(children)}


def jelly(pos, mass=6.0):
    """A fluted green jelly, a soft body made from its model's skin: it wobbles where it stands and
    stretches and sags when the finger takes hold of it."""
    return {"id": "jelly", "name": "Jelly", "position": [round(v, 3) for v in pos], "components": [
        {"type": "MeshFilter", "mesh": "models/jelly_trap.glb#Jelly"}, {"type": "MeshRenderer"},
        {"type": "SoftBody", "kind": "Volume", "mass": mass, "stiffness": 0.6, "pressure": 40, "volumeStiffness": 30,
         "damping": 0.05, "friction": 0.6, "iterations": 10}]}


def jelly_stand(pos):
    """The cake stand the jelly waits on, on a stool."""
    x, y, z = pos
    return kit.grounded({"name": "Jelly Table", "position": [x, 0, z], "children": [
        part("Stool", [0, 0, 0], "furniture", "Stool", children=[solid("Stool Top", [0, 0.35, 0], [0.6, 0.7, 0.6])]),
        part("Jelly Plate", [0, 0.7, 0], "jelly_trap", "JellyPlate",
             children=[solid("Plate Top", [0, 0.11, 0], [0.62, 0.22, 0.62])])]}, 0.4)


def trap_button(pos, break_force=25.0):
    """The big red button on the floor: its cap hangs on a joint that gives way under a weight
    (`JointBreakProxy` tells the trapdoor's `JointBreakManager`), and sinks into its housing."""
    x, y, z = pos
    cap = {"id": "button_cap", "name": "Button Cap", "position": [0, 0.14, 0], "components": [
        {"type": "MeshFilter", "mesh": "models/jelly_trap.glb#ButtonCap"}, {"type": "MeshRenderer"},
        {"type": "Rigidbody", "mass": 1.0},
        {"type": "BoxCollider", "center": [0, 0.06, 0], "size": [0.5, 0.12, 0.5]},
        {"type": "FixedJoint", "breakForce": break_force},
        {"type": "JointBreakProxy"}]}
    return kit.grounded(part("Button", pos, "jelly_trap", "ButtonBase", children=[
        solid("Button Housing", [0, 0.03, 0], [0.76, 0.06, 0.76]), cap]), 0.45)


def caramel_trap(pos, the_doll="doll"):
    """A pot of boiling caramel under a gantry whose striped trapdoor, latched shut, is the doll's
    floor; the button's break unlatches it (`JointBreakManager`) and it swings down on its hinge.
    The caramel's surface sloshes when the pot is knocked (`Liquid`)."""
    x, y, z = pos
    caramel = {"name": "Caramel", "position": [0, 0.33, 0], "scale": [1.24, 0.23, 0.5],
               "components": [{"type": "MeshFilter", "mesh": "cylinder"},
                              {"type": "MeshRenderer", "castShadows": False,
                               "material": {"shader": "liquid", "color": "#f0a23a"}},
                              {"type": "Liquid", "planePosition": [0, 0.35, 0], "waveIntensity": 0.6}]}
    pot = kit.grounded(part("Caramel Pot", pos, "jelly_trap", "CaramelPot", oid="pot",
                            children=[
        caramel,
        solid("Pot Floor", [0, 0.05, 0], [1.3, 0.1, 1.3]),
        solid("Pot Left", [-0.66, 0.31, 0], [0.08, 0.62, 1.3]), solid("Pot Right", [0.66, 0.31, 0], [0.08, 0.62, 1.3]),
        solid("Pot Back", [0, 0.31, 0.66], [1.3, 0.62, 0.08]), solid("Pot Front", [0, 0.31, -0.66], [1.3, 0.62, 0.08])]),
                       0.9)
    bubbles = embers("Caramel Bubbles", [x, 0.62, z], "#ffd08a", sprite="Disc")
    bubbles["components"][0].update({"boxSize": [1.0, 0.1, 0.9], "rateOverTime": 8, "startSpeed": 0.4,
                                     "startSize": 0.1, "endSize": 0.3})
    trapdoor = {"id": "trapdoor", "name": "Trapdoor", "tag": "breaker", "position": [HINGE_X, DECK, 0], "components": [
        {"type": "MeshFilter", "mesh": "models/jelly_trap.glb#Trapdoor"}, {"type": "MeshRenderer"},
        {"type": "Rigidbody", "mass": 6.0, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": [0.75, 0, 0], "size": [1.5, 0.08, 0.9]},
        {"type": "HingeJoint", "axis": [0, 0, 1], "anchor": [0, 0, 0]},
        {"type": "FixedJoint"}]}
    gantry = kit.grounded(part("Gantry", pos, "jelly_trap", "Gantry", children=[
        trapdoor,
        solid("Deck Left", [-0.82, DECK - 0.06, 0], [0.1, 0.1, 1.0]), solid("Deck Right", [0.82, DECK - 0.06, 0],
                                                                          [0.1, 0.1, 1.0])]), 1.0)
    # The doll stands pinned to its pose: as the trapdoor swings down through the space under it,
    # the pose itself drops into the pot, and the doll with it.
    drop = {"id": "trap_drop", "name": "Trap Drop", "position": [x, DECK, z], "active": False, "components": [
        {"type": "Tween", "kind": "Move", "target": "@%s/Model" % the_doll, "to": [0, -1.15, 0], "relative": True,
         "duration": 0.45, "ease": "InQuad"},
        sound("clunk", 0.6, loop=False)]}
    swing = {"name": "Trapdoor Swing", "position": [x + 0.1, DECK - 0.55, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 0.5, 0.8]},
        {"type": "BreakRagdollWithTimeForceAndChangeColor", "isShouldBreak": False, "isShouldColorChange": False,
         "shouldPlayDyingAnimation": False, "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
         "shouldObjectOn": True, "delayForOnObj": 0.0, "objects": [{"ref": "trap_drop"}]}]}
    latch = {"name": "Latch", "components": [
        {"type": "JointBreakManager", "activeJoints": [{"ref": "trapdoor", "component": "FixedJoint"}],
         "box": {"dynamicFriction": 0.4, "staticFriction": 0.4, "bounciness": 0.0}}]}
    return [pot, gantry], [bubbles, latch, drop, swing]


def grab_soft_bodies(the_doll):
    """The doll's drag controller becomes the one that leaves the doll alone while the finger holds
    a soft body of the scene's particle picker."""
    drag = next(c for c in the_doll["children"] if c["name"] == "Drag")
    comps = drag["components"]
    old = next(c for c in comps if c["type"] == "forcePoint")
    comps[comps.index(old)] = {"type": "forcePointObi", "mainCamera": old["mainCamera"],
                               "cameraDistanceFromx": old["cameraDistanceFromx"], "puppetMaster": old["puppetMaster"],
                               "obiParticlePicker": {"ref": "softbodies", "component": "SoftBodyParticlePicker"}}
    return the_doll


# --- the giant dart --------------------------------------------------------------------------

DART_REST = 1.18


def dart_stand(pos):
    """The pedestal the giant dart waits on, and the dart on it: the "spike" the player drags, a
    "breaker" that moves only in the picture's plane and keeps pointing to the right."""
    x, y, z = pos
    the_dart = {"name": "spike", "tag": "breaker", "position": [x, DART_REST, z], "components": [
        {"type": "MeshFilter", "mesh": "models/giant_dart.glb#Dart"}, {"type": "MeshRenderer"},
        {"type": "Rigidbody", "mass": 4.0, "drag": 2.0, "constraints": 120},
        {"type": "CapsuleCollider", "center": [0.02, 0, 0], "radius": 0.08, "height": 1.28, "direction": 0}]}
    stand = kit.grounded(part("Dart Stand", pos, "giant_dart", "DartStand", children=[
        solid("Stand Top", [0, 0.55, 0], [0.3, 1.1, 0.3])]), 0.35)
    return stand, the_dart


def dartboard(pos):
    """The big dartboard on its post, behind the doll."""
    return kit.grounded(part("Dart Board", pos, "giant_dart", "DartBoard", components=[sound("murmur", 0.25)], children=[
        solid("Board", [0, 1.45, 0.05], [1.7, 1.7, 0.1]), solid("Board Post", [0, 0.7, 0.18], [0.16, 1.4, 0.12])]), 0.5)


# --- the hanging doll and the bug zapper -----------------------------------------------------

ZAPPER_H = 2.3
ARM_Y, ARM_X = 4.1, 1.4
ROPE = 0.9


def crane_with_rope(base, the_doll="doll"):
    """The crane the doll hangs from: two ropes, soft bodies each tied at the top to a hook of the
    crane's arm and at the bottom to one of the doll's hands (`SoftBodyAttachment`), so the doll
    swings on them. Returns the crane and its hooks and ties, the soft-body solver with the ropes,
    and the point between the ropes' lower ends."""
    x, y, z = base
    objects, ropes = [], []
    ends = []
    for side, reach in (("Left", ARM_X - 0.5), ("Right", ARM_X)):
        rope_id = "rope_" + side.lower()
        hook_at = [round(x + reach, 3), ARM_Y - 0.12, z]
        top = [hook_at[0], round(hook_at[1] - 0.1, 3), z]
        end = [top[0], round(top[1] - ROPE, 3), z]
        ends.append(end)
        objects.append({"name": "Hook " + side, "position": hook_at, "components": [
            {"type": "MeshFilter", "mesh": "models/bug_zapper.glb#Hook"}, {"type": "MeshRenderer"},
            {"type": "Rigidbody", "isKinematic": True}],
            "children": [{"name": "Hook Tie " + side, "position": [0, -0.1, 0], "components": [
                {"type": "SoftBodyAttachment", "softBody": {"ref": rope_id, "component": "SoftBody"},
                 "particles": 8}]}]})
        ropes.append({"id": rope_id, "name": "Rope " + side, "position": top, "components": [
            {"type": "MeshFilter", "mesh": "models/bug_zapper.glb#Rope"}, {"type": "MeshRenderer"},
            {"type": "SoftBody", "kind": "Cloth", "mass": 12.0, "stiffness": 1.0, "damping": 0.05, "iterations": 12}]})
        # Tied once the doll has its arms up, so each rope's end holds its hand where it is.
        objects.append({"name": "Rope Tie " + side, "position": end, "components": [
            {"type": "SoftBodyAttachment", "softBody": {"ref": rope_id, "component": "SoftBody"}, "particles": 8,
             "delay": 0.4, "atCentre": True,
             "body": {"ref": the_doll, "path": "Puppet/" + make_character.path_of(side + "Hand"),
                      "component": "Rigidbody"}}]})
    crane = kit.grounded(part("Crane", base, "bug_zapper", "Crane", children=[
        solid("Crane Post", [0, ARM_Y / 2, 0], [0.2, ARM_Y, 0.2])]), 0.45)
    middle = [round((ends[0][0] + ends[1][0]) / 2, 3), ends[0][1], z]
    return [crane] + objects, soft_solver(ropes, substeps=3), middle


def bug_zapper(pos, effects):
    """A giant bug zapper humming with blue light: the doll's breaker in its grid fades it to soot,
    sparks fly, it zaps and bursts."""
    x, y, z = pos
    body = kit.grounded(part("Zapper", pos, "bug_zapper", "Zapper", components=[sound("buzz", 0.35)], children=[
        solid("Zapper Box", [0, ZAPPER_H / 2, 0], [1.1, ZAPPER_H, 0.8])]), 0.7)
    grid = {"name": "Zapper Grid", "position": [x, ZAPPER_H / 2 + 0.1, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.4, ZAPPER_H - 0.2, 1.0]},
        {"type": "BreakRagdollWithTimeForceAndChangeColor", "isShouldBreak": True, "breakAfterTime": 0.7,
         "isShouldColorChange": True, "startDelayToChangeColor": 0.0, "chooseColor": [0.12, 0.12, 0.16, 1.0],
         "puppetMaster": "@doll/Puppet",
         "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "isApplyForce": True, "applyForce": 2.0, "shouldPlayDyingAnimation": True, "startDelayToDie": 0.0,
         "player": {"ref": "doll", "path": "Model", "component": "Animator"},
         "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
         "shouldObjectOn": True, "delayForOnObj": 0.0, "objects": [{"ref": o} for o in effects]}]}
    return body, grid


def pint_on_stool(pos):
    """A stool with a pint of beer on it, its glass see-through and the beer's surface sloshing
    when the stool is knocked (`Liquid`)."""
    x, y, z = pos
    beer = {"name": "Beer", "position": [0, 0.2, 0], "scale": [0.27, 0.16, 0.27],
            "components": [{"type": "MeshFilter", "mesh": "cylinder"},
                           {"type": "MeshRenderer", "castShadows": False,
                            "material": {"shader": "liquid", "color": "#e8a22a"}},
                           {"type": "Liquid", "planePosition": [0, 0.3, 0], "waveIntensity": 0.85}]}
    glass = {"name": "Pint Glass", "position": [0, 0.22, 0], "scale": [0.31, 0.22, 0.31], "components": [
        {"type": "MeshFilter", "mesh": "cylinder"},
        {"type": "MeshRenderer", "castShadows": False, "material": {"shader": "transparent", "color": "#e8f6ff50"}}]}
    pint = {"id": "pint", "name": "Pint", "position": [0, 0.7, 0], "children": [beer, glass]}
    return kit.grounded(part("Bar Stool", pos, "furniture", "Stool", children=[
        solid("Bar Stool Top", [0, 0.35, 0], [0.6, 0.7, 0.6]), pint]), 0.4)


# --- the marionette and the kiln -------------------------------------------------------------

def marionette_path(bone):
    """A bone's path below the marionette's puppet (or model), in the second rig's names."""
    return "/".join(make_character.MARIONETTE_NAMES[b] for b in make_character.path_of(bone).replace(
        "mixamorig:", "").split("/"))


def marionette(pos, camera, spring=60.0):
    """The wooden marionette on its spot: the second character rig, whose hands are "hand.l" and
    "hand.r", dragged by `forcePoint1` (a hand pulls its whole arm), with its contact shadows."""
    def patch(bone, radius, strength, fade):
        return {"name": "Shadow " + bone, "components": [
            {"type": "ContactShadow", "target": {"ref": "doll", "path": "Puppet/" + marionette_path(bone)},
             "radius": radius, "strength": strength, "fadeHeight": fade}]}
    return {
        "id": "doll", "prefab": "marionette", "name": "Marionette", "position": pos,
        "overrides": {"": {"RagdollRef": {"ragdollNumber": 1}}},
        "children": [patch("Hips", 0.42, 0.4, 3.0), patch("LeftFoot", 0.15, 0.55, 0.8),
                     patch("RightFoot", 0.15, 0.55, 0.8), {
            "name": "Drag", "components": [
                {"type": "selectNearestJoint", "searchRadius": 1.2},
                {"type": "forcePoint1", "mainCamera": {"ref": "cam", "component": "Camera"},
                 "cameraDistanceFromx": camera.finger_depth(), "springForce": spring,
                 "puppetMaster": {"ref": "doll", "path": "Puppet", "component": "Puppet"}}],
            "children": [{"name": "Drag Line", "components": [
                {"type": "LineRenderer", "startWidth": 0.05, "endWidth": 0.02, "startColor": "#ffffffd0",
                 "endColor": "#ffffff60", "material": {"shader": "unlit", "color": "#ffffff"}}]}]}]}


KILN_MOUTH_Y, KILN_MOUTH_H, KILN_MOUTH_BOTTOM = -0.78, 0.95, 0.35


def kiln(pos, effects):
    """A brick kiln roaring with fire, its mouth towards the camera at the doll's depth: whatever
    of the doll's enters the flames chars and bursts."""
    x, y, z = pos
    body = kit.grounded(part("Kiln", pos, "kiln", "Kiln", components=[sound("fire", 0.45)], children=[
        part("Kiln Fire", [0, 0, 0], "kiln", "KilnFire", components=[
            {"type": "Tween", "kind": "Scale", "to": [1.0, 1.12, 1.0], "duration": 0.35, "ease": "InOutSine",
             "loops": -1, "loopType": "Yoyo"}]),
        solid("Kiln Dome", [0, 0.95, 0.15], [1.7, 1.9, 1.5]),
        solid("Kiln Plinth", [0, 0.15, -0.1], [2.0, 0.3, 1.8])]), 1.1)
    flames = {"name": "Kiln Flames", "position": [x, KILN_MOUTH_BOTTOM + 0.45, z + KILN_MOUTH_Y - 0.25], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 0.9, 0.7]},
        {"type": "BreakRagdollWithTimeForceAndChangeColor", "isShouldBreak": True, "breakAfterTime": 0.8,
         "isShouldColorChange": True, "startDelayToChangeColor": 0.0, "chooseColor": [0.16, 0.1, 0.07, 1.0],
         "puppetMaster": "@doll/Puppet",
         "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "isApplyForce": True, "applyForce": 2.0, "shouldPlayDyingAnimation": True, "startDelayToDie": 0.0,
         "player": {"ref": "doll", "path": "Model", "component": "Animator"},
         "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
         "shouldObjectOn": True, "delayForOnObj": 0.0, "objects": [{"ref": o} for o in effects]}]}
    return body, flames
