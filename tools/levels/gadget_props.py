"""Prop builders of the gadget levels (the drill, the electric chair, the syringe, the security
gate), in the manner of props.py: each returns the objects of its prop placed where the level
says, drawn by its model's nodes and colliding through unseen boxes sized to the model."""
import clips
from kit import embers, grounded, sound
from props import part, solid, sounding, spin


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
    # The bite reaches below and a little beyond the bit: the doll's breaker is at its hips, and a
    # doll held by the head or the chest to the bit hangs with its hips lower and further out.
    reach, reach_at = [DRILL_BIT + 0.4, 1.3, 0.8], [round(bit_middle[0] - 0.15, 3), round(y + DRILL_AXIS - 0.1, 3), z]
    body = grounded(part("Drill", pos, "drill", "Drill", components=[sound("drill", 0.3)], children=[
        part("Drill Bit", [DRILL_CHUCK, DRILL_AXIS, 0], "drill", "DrillBit", components=[spin([720, 0, 0], 1.0)]),
        solid("Drill Battery", [0.15, 0.17, 0], [0.8, 0.34, 0.62]),
        solid("Drill Grip", [0.2, 0.76, 0], [0.3, 0.82, 0.36]),
        solid("Drill Housing", [-0.11, DRILL_AXIS, 0], [1.58, 0.56, 0.56]),
    ]), 0.6)
    controller = {"name": "Drill Tip", "position": reach_at, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": reach},
        dict({"type": "DrillController", "breakAfterTime": break_after, "isApplyForce": push > 0, "applyForce": push,
              "shouldPlayDyingAnimation": True}, **the_doll_parts())]}
    out = [body, controller]
    if effects:
        out.append(effects_on_contact("Drill Bite", reach_at, reach, effects))
    return out


# --- the electric chair ------------------------------------------------------------------------

CHAIR_HINGE = (1.35, 1.25, -0.2)
LEVER_REST, LEVER_THROWN = -45, -135  # the lever up to the right; thrown, down to the right


def electric_chair(pos, lever_spring=25.0):
    """The electric chair and its switch panel. The switch's handle is the "spike": dragged down
    into its contacts it sets `ElectricChairController` off: the physical handle gives way to its
    animated double ("SwitchThrow"), sparks fly, the current runs through the doll ("Current") and
    after 1.5 s it stops and the doll breaks. `pos` is the chair's foot, under the seat."""
    x, y, z = pos
    hx, hy, hz = CHAIR_HINGE
    hinge = [round(x + hx, 3), y + hy, z + hz]
    chair = grounded(part("Electric Chair", pos, "electric_chair", "ElectricChair", children=[
        solid("Seat", [0, 0.44, -0.1], [0.8, 0.12, 0.66]),
        solid("Chair Back", [0, 0.92, 0.28], [0.8, 0.85, 0.12]),
        sounding(solid("Panel", [1.5, 1.3, 0], [0.8, 1.0, 0.3]), "buzz", 0.12),  # the live panel's hum
        solid("Panel Post", [1.5, 0.4, 0.05], [0.2, 0.8, 0.2]),
        part("Beacon", [1.5, 1.8, 0], "electric_chair", "Beacon", components=[
            {"type": "rotateFidget", "rotationSpeed": 200.0}])]), 0.6)
    lever = part("spike", hinge, "electric_chair", "SwitchLever", oid="lever", rot=[0, 0, LEVER_REST], components=[
        {"type": "Rigidbody", "mass": 2.0, "drag": 1.0, "angularDrag": 6.0, "useGravity": False},
        {"type": "BoxCollider", "center": [0, 0.45, -0.06], "size": [0.18, 0.6, 0.12]},
        {"type": "HingeJoint", "anchor": [0, 0, 0], "axis": [0, 0, 1], "useLimits": True,
         "limits": {"min": LEVER_THROWN - LEVER_REST - 5, "max": 0},
         "useSpring": True, "spring": {"spring": lever_spring, "damper": 2.0, "targetPosition": 0}}])
    # The thrown switch: shown in the handle's place when the contacts close, it snaps home and jolts
    # the camera.
    throw = clips.event_clip("SwitchThrow", 0.3, [(0.0, "CameraShake")], tracks=[
        {"path": "", "rotation": [[0, [0, 0, LEVER_THROWN + 20]], [0.08, [0, 0, LEVER_THROWN - 6]],
                                  [0.18, [0, 0, LEVER_THROWN + 3]], [0.3, [0, 0, LEVER_THROWN]]]}])
    del throw
    thrown = part("Thrown Switch", hinge, "electric_chair", "SwitchLever", oid="thrown_switch", rot=[0, 0, LEVER_THROWN],
                  components=[{"type": "Animator", "enabled": False, "defaultState": "Throw",
                               "states": [{"name": "Throw", "clip": "SwitchThrow", "loop": False}]},
                              {"type": "CamShakeOnEnable"}, sound("clunk", 0.6, loop=False)])
    thrown["active"] = False
    contacts = [round(hinge[0] + 0.32, 3), round(hinge[1] - 0.32, 3), hinge[2]]
    # Electric light shows against the pale room when drawn over it, not added to it.
    sparks = embers("Switch Sparks", contacts, "#ffb52e", burst=50, sprite="Disc")
    sparks["components"][0].update({"gravityModifier": 0.8, "startSpeed": 3.0, "startSize": 0.1, "endSize": 0.02})
    helmet = [x, y + 1.75, z]
    arcs = embers("Helmet Arcs", helmet, "#2f8cff")
    arcs["components"][0].update({"rateOverTime": 50, "startSpeed": 1.5, "startLifetime": 0.35, "startSize": 0.2,
                                  "endSize": 0.03, "boxSize": [0.4, 0.3, 0.1]})
    current = {"id": "current", "name": "Current", "position": [0, 0, 0], "active": False, "children": [sparks, arcs]}
    through = embers("Current Through Doll", [x, y + 0.5, z - 0.05], "#3d9bff")
    through["components"][0].update({"rateOverTime": 90, "startSpeed": 0.8, "startLifetime": 0.3, "startSize": 0.2,
                                     "endSize": 0.03, "boxSize": [0.7, 0.5, 1.4], "gravityModifier": 0.0})
    through["components"].append(sound("shock", 0.6, loop=False))
    through["id"], through["active"] = "through_doll", False
    controller = {"name": "Switch Contacts", "position": contacts, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [0.3, 0.3, 0.5]},
        {"type": "ElectricChairController", "currentParticle": "@current", "orignalSwitch": "@lever",
         "dummySwitch": "@thrown_switch", "switchAnimator": {"ref": "thrown_switch", "component": "Animator"},
         "electricCurrentPlayer": "@through_doll", "puppetMaster": "@doll/Puppet",
         "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "player": {"ref": "doll", "path": "Model", "component": "Animator"}}]}
    knob = [round(hinge[0] + 0.62 * 0.7071, 3), round(hinge[1] + 0.62 * 0.7071, 3), 0]
    thrown_knob = [round(hinge[0] + 0.62 * 0.7071, 3), round(hinge[1] - 0.62 * 0.7071, 3), 0]
    return [chair, lever, thrown, controller], [current, through], knob, thrown_knob


def sitting(the_doll):
    """The doll seated: its animator starts in "Sitting"."""
    the_doll["overrides"]["Model"] = {"Animator": {"defaultState": "Sitting"}}
    return the_doll


def drag_only_the_spike(the_doll, spring=60.0):
    """The doll's drag controller becomes the one that moves only the "spike"."""
    drag = next(c for c in the_doll["children"] if c["name"] == "Drag")
    comps = drag["components"]
    old = next(c for c in comps if c["type"] == "forcePoint")
    comps[comps.index(old)] = {"type": "forcePointNotForce", "mainCamera": old["mainCamera"],
                               "cameraDistanceFromx": old["cameraDistanceFromx"], "puppetMaster": old["puppetMaster"],
                               "springForce": spring}
    return the_doll


# --- the syringe -------------------------------------------------------------------------------

NEEDLE_TIP = 1.3
BED_TOP = 0.62


def syringe_over_bed(bed_at, needle_x, break_after=1.2, push=3.0, effects=()):
    """A hospital bed with a giant syringe hanging needle down over it. The doll's breaker under the
    needle sets `InjectionController` off: the plunger goes down (its tween, the "injectionTop"),
    the needle's sound plays, the doll's cheeks redden, it slumps and breaks; `effects` switch on."""
    bx, by, bz = bed_at
    # Turned round, so that its pillow is at the right, where the head of a doll carried in from the left lands.
    bed = grounded(part("Hospital Bed", bed_at, "syringe", "HospitalBed", rot=[0, 180, 0], children=[
        sounding(solid("Mattress", [0, 0.52, 0], [2.0, 0.3, 0.9]), "monitor", 0.25),  # the ward's heart monitor
        solid("Head Board", [-1.02, 0.67, 0], [0.06, 0.55, 0.9])]), 1.0)
    plunger = part("Plunger", [0, 2.6, 0], "syringe", "SyringePlunger", oid="plunger", components=[
        {"type": "Tween", "kind": "Move", "to": [0, -0.45, 0], "relative": True, "duration": 0.9, "ease": "InOutQuad",
         "autoPlay": False}])
    syringe = part("Syringe", [needle_x, 0, bz], "syringe", "Syringe", oid="syringe",
                   components=[sound("inject", 0.7, loop=False, play_on_awake=False)],
                   children=[plunger, solid("Barrel", [0, 2.21, 0], [0.36, 0.8, 0.36])])
    below = [needle_x, round(NEEDLE_TIP - 0.35, 3), bz]
    size = [0.8, 0.6, 0.9]
    controller = {"name": "Needle", "position": below, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size},
        dict({"type": "InjectionController", "breakAfterTime": break_after, "isApplyForce": push > 0,
              "applyForce": push, "shouldPlayDyingAnimation": True,
              "injectionTop": {"ref": "plunger", "component": "Tween"},
              "needleInject": {"ref": "syringe", "component": "AudioSource"}}, **the_doll_parts())]}
    out = [bed, syringe, controller]
    if effects:
        out.append(effects_on_contact("Needle Prick", below, size, effects))
    return out, below


def wall_clock(pos, seconds_per_turn=12.0):
    """A round clock on the wall, its red hand sweeping."""
    return part("Clock", pos, "syringe", "Clock", children=[
        part("Clock Hand", [0, 0, 0], "syringe", "ClockHand", components=[
            {"type": "RotateObj", "rotateSpeed": round(360.0 / seconds_per_turn, 2), "rotDir": [0, 0, -1]}])])


# --- the security gate -------------------------------------------------------------------------

BELT_TOP = 0.2


def security_gate(belt_at, gate_x, effects=()):
    """A conveyor belt running through a security gate. A part of the doll inside the gate sets
    `MetalDetectorTrigger` off: the doll turns red and plays its dying animation, half a second
    later the belt stops (its `TextureOffsetController` is switched off), a second after that the
    doll breaks; `effects` switch on as its hips come in. A suitcase rides the belt round and round
    (`resetGameObject2`). Returns the gate's objects, the belt's and the gate's middle."""
    bx, by, bz = belt_at
    belt = part("Belt", belt_at, "metal_detector", "Belt", oid="belt", components=[
        {"type": "TextureOffsetController", "scrollSpeedX": -0.5, "scrollSpeed": 0.0, "materialIndex": 0},
        sound("conveyor", 0.3)], children=[solid("Belt Bed", [0, BELT_TOP / 2, 0], [5.0, BELT_TOP, 1.0])])
    posts = [solid("Gate Post", [sx * 0.4, 1.1, sz * 0.62], [0.13, 2.2, 0.13]) for sx in (-1, 1) for sz in (-1, 1)]
    gate = part("Security Gate", [gate_x, by, bz], "metal_detector", "DetectorGate", children=posts + [
        solid("Gate Header", [0, 2.32, 0], [1.1, 0.36, 1.54])])
    middle = [gate_x, round(by + 1.1, 3), bz]
    size = [0.6, 1.8, 1.0]
    controller = {"name": "Gate Sensor", "position": middle, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size},
        {"type": "MetalDetectorTrigger", "textureOffsetController": {"ref": "belt", "component": "TextureOffsetController"},
         "puppetMaster": "@doll/Puppet",
         "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "player": {"ref": "doll", "path": "Model", "component": "Animator"}}]}
    suitcase = part("Suitcase", [bx - 2.45, by + BELT_TOP, bz + 0.32], "metal_detector", "Suitcase", components=[
        {"type": "resetGameObject2", "moveDirection": [1, 0, 0], "moveSpeed": 0.46, "useStartPose": True}])
    out = [gate, controller]
    if effects:
        out.append(effects_on_contact("Gate Alarm Sensor", middle, size, effects))
    # The belt runs on past the picture's sides: the gate is the hazard the picture must hold.
    return out, [belt, suitcase], middle


def alarm_screen(oid, gate_x):
    """The gate's screen turned red (starts switched off): it covers the green lights when the alarm goes."""
    return {"id": oid, "name": "Alarm Screen", "position": [gate_x, 2.35, -0.805], "scale": [0.56, 0.15, 0.01],
            "active": False, "components": [{"type": "MeshFilter", "mesh": "cube"},
                                            {"type": "MeshRenderer", "castShadows": False,
                                             "material": {"shader": "unlit", "color": "#ff3030"}}]}


def alarm(oid, pos):
    """The gate's alarm: a red beacon that spins, flashes and sounds (starts switched off)."""
    flash = embers("Alarm Flash", [0, 0.2, 0], "#ff3b30")
    flash["components"][0].update({"rateOverTime": 25, "startSpeed": 0.6, "startLifetime": 0.4, "startSize": 0.3,
                                   "endSize": 0.6, "boxSize": [0.3, 0.3, 0.1], "gravityModifier": 0.0})
    return {"id": oid, "name": "Alarm", "position": list(pos), "active": False, "components": [
        {"type": "MeshFilter", "mesh": "models/electric_chair.glb#Beacon"}, {"type": "MeshRenderer"},
        {"type": "rotateFidget", "rotationSpeed": 400.0}, sound("alarm", 0.6, loop=False)], "children": [flash]}
