"""Washing machine: the doll waits on a laundry crate beside a giant washing machine; dropped in
through its hatch, it is spun red, then the machine's blower shoots it up into the ceiling fan."""
import math

import clips
import kit
import props
from solution import Solution

WASHER = [0.3, 0, 0]
FAN_HEIGHT = 4.5
# The blower's air comes from this far below the floor, with this strength (falling with the square
# of the distance): enough to lift the doll out of the drum and up through the fan's blades.
BLOWER_DEPTH, BLOWER = -0.4, 2500.0
PUFF = 0.4


def washing_machine(pos):
    """The machine and what it moves: the lid that shuts, the drum that spins what falls in, the
    magnet that holds it there, the lid that pops open after the spin and the blower under the drum
    that then blows out what is inside, straight up."""
    x, _, z = pos
    drum_turns = {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 720], "relative": True, "duration": 3.0,
                  "ease": "InOutSine", "autoPlay": False}
    shudder = {"type": "Tween", "id": "shudder", "kind": "LocalRotate", "to": [0, 0, 1.2], "relative": True,
               "duration": 0.07, "loops": -1, "loopType": "Yoyo", "autoPlay": False}
    washer = props.part("Washer", pos, "laundry", "Washer", oid="washer", components=[shudder, kit.sound("washer", 0.3)],
                        children=[
        props.part("Drum", [0, 1.0, 0], "laundry", "WasherDrum", oid="drum", components=[drum_turns]),
        props.part("Porthole Glass", [0, 1.0, 0], "laundry", "WasherGlass")])
    washer["children"][1]["components"][1]["material"] = {"shader": "transparent", "color": "#cfefff55"}
    lid = props.part("Lid", [x, 2.1, z + 0.45], "laundry", "WasherLid", oid="lid", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 20},
        {"type": "BoxCollider", "center": [0, 0.38, 0.04], "size": [1.26, 0.76, 0.08]},
        {"type": "Tween", "kind": "LocalRotate", "to": [-90, 0, 0], "relative": True, "duration": 0.25, "ease": "OutBack",
         "autoPlay": False}])
    popped = props.part("Lid Popped", [x, 2.1, z + 0.45], "laundry", "WasherLid", oid="lid_popped", rot=[-90, 0, 0],
                        components=[{"type": "Tween", "kind": "LocalRotate", "to": [110, 0, 0], "relative": True,
                                     "duration": 0.2, "ease": "OutBack", "autoPlay": False}])
    popped["active"] = False
    # The drum's wall, a ring of boxes about the axle open at the top under the hatch, its front and
    # back, and the cabinet's top round the hatch.
    ring = []
    for i in range(20):
        a = 360.0 * (i + 0.5) / 20
        if abs(a - 90.0) < 40.0:
            continue
        r = math.radians(a)
        ring.append(props.solid("Drum Wall %d" % i, [round(0.93 * math.cos(r), 3), round(1.0 + 0.93 * math.sin(r), 3), 0],
                                [0.2, 0.32, 1.2], rot=[0, 0, round(a - 90.0, 1)]))
    walls = {"name": "Washer Walls", "position": [x, 0, z], "children": ring + [
        props.solid("Washer Front", [0, 1.05, -0.6], [2.0, 2.1, 0.1]),
        props.solid("Washer Back", [0, 1.05, 0.6], [2.0, 2.1, 0.1]),
        props.solid("Washer Left", [-0.93, 1.05, 0], [0.14, 2.1, 1.3]),
        props.solid("Washer Right", [0.93, 1.05, 0], [0.14, 2.1, 1.3]),
        props.solid("Top Left", [-0.8, 2.05, 0], [0.4, 0.1, 1.3]),
        props.solid("Top Right", [0.8, 2.05, 0], [0.4, 0.1, 1.3]),
        props.solid("Top Front", [0, 2.05, -0.5], [2.0, 0.1, 0.3]),
        props.solid("Top Back", [0, 2.05, 0.5], [2.0, 0.1, 0.3])]}
    # The magnet holds the doll in the drum while it spins; the spin starts with a jolt of the camera
    # and a gush of suds.
    jolt = clips.switches(clips.clip("WasherJolt", 0.1, [], wrap="clamp"), events=[(0.0, "CameraShake")])
    gush = kit.embers("Spin Suds", [0, 1.15, 0], "#e6f6ff", burst=40, sprite="Disc")
    magnet = {"id": "magnet", "name": "Drum Magnet", "position": [x, 1.0, z], "active": False, "components": [
        {"type": "magnetForce", "magnetF": 2.0, "magnetRadius": 1.5}, jolt, {"type": "CamShakeOnEnable"}],
        "children": [gush]}
    # The blower under the drum: its air pushes straight up, hardest near the drum.
    bubbles = kit.embers("Blower Bubbles", [0, 0, 1.2 - BLOWER_DEPTH], "#e6f6ff", burst=50, sprite="Disc")
    bubbles["rotation"] = [0, 0, 0]
    # Blown out of the hatch up into the ceiling fan's reach, the doll is chopped.
    chop = kit.fading_hazard("Fan Chop", [0, 0, 3.35 - BLOWER_DEPTH], [1.6, 2.9, 1.2], [0.8, 0.0, 0.0, 1.0],
                             break_after=0.05, push=3.0, sound_clip="whoosh", sound_volume=0.3)
    chop["components"][-1]["loop"] = False
    chop["rotation"] = [90, 0, 0]
    # One puff: the air blows for a moment, long enough to throw the doll out, then stops.
    puff = clips.switches(clips.clip("BlowerPuff", PUFF + 0.1, [], wrap="clamp"), active=[("Air", [[0, True], [PUFF, False]])])
    air = {"name": "Air", "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, 2.6 - BLOWER_DEPTH], "size": [1.5, 1.0, 4.8]},
        {"type": "fan_trigger", "forceStrength": BLOWER}]}
    blower = {"id": "blower", "name": "Blower", "position": [x, BLOWER_DEPTH, z], "rotation": [-90, 0, 0], "active": False,
              "components": [puff, kit.sound("whoosh", 0.6, loop=False)], "children": [air, bubbles, chop]}
    sensor = {"name": "Hatch Sensor", "position": [x, 1.1, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.5, 1.3, 1.0]},
        {"type": "WashingMachineController",
         "dotweenAnims": [{"ref": "lid", "component": "Tween"}, {"ref": "lid_popped", "component": "Tween"},
                          {"ref": "washer", "component": "Tween"}],
         "player": "@doll/Puppet/mixamorig:Hips", "machineInterior": "@drum",
         "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "magnetForce": "@magnet", "fanTrigger": "@blower"}]}
    return [kit.grounded(washer, 1.2), lid, popped, walls, magnet, blower, sensor]


def ceiling_fan(pos):
    """The ceiling fan hanging from above, its blades spinning at `pos`."""
    x, y, z = pos
    blades = props.part("Fan Blades", [x, y, z], "laundry", "FanBlades", components=[{"type": "rotateWings",
                                                                                     "rotationSpeed": 600.0}])
    return props.part("Ceiling Fan", [x, y + 1.2, z], "laundry", "CeilingFan"), blades


def build():
    lv = kit.Level("Washing machine", "#c9d7e8", "#eef3fa", camera=kit.framed(-2.6, 2.0, 0, FAN_HEIGHT + 1.4),
                   hazard="a giant washing machine loaded from the top, a ceiling fan spinning over it",
                   components="`WashingMachineController` in the drum: the lid shuts, a `magnetForce` holds the doll "
                              "while the drum spins it (it reddens part way; the spin starts with a shake, "
                              "`CamShakeOnEnable`), the lid pops open and the blower's `fan_trigger` gives one puff that "
                              "shoots it up; `BreakRagdollWithTimeForceAndChangeColor` in the air from the hatch up to "
                              "the ceiling fan (`rotateWings`), awake once the blower blows, `LevelManager`",
                   won="lift the doll over the machine and drop it through the hatch; the spin and the fan do the rest")
    spot = [-2.05, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-2.05, 0, 0], [0.6, 0.8, 0.8]))
    mount, blades = ceiling_fan([WASHER[0], FAN_HEIGHT, 0])
    lv.add(mount)
    lv.hazard(*washing_machine(WASHER), blades)
    lv.add(kit.embers("Suds", [WASHER[0], 2.15, 0], "#e6f6ff", sprite="Disc"),
           kit.embers("Shreds", [WASHER[0], FAN_HEIGHT - 0.2, 0], "#d63a3a", active=False, burst=60, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    # The machine carries the doll by the holder it stands in.
    lv.objects.remove(lv.the_doll)
    lv.objects.insert(lv.objects.index(next(o for o in lv.objects if o.get("id") == "hand")),
                      {"name": "Doll Holder", "position": [0, 0, 0], "children": [lv.the_doll]})
    lv.solution = (Solution("Washing machine: drop the doll through the hatch.", lv.camera)
                   .drag_part(spot, [WASHER[0], 3.3, 0], duration=1.6, hold=1.0)
                   .wait_for("the lid shuts, the drum spins, the lid pops open and the blower shoots the doll up", 5.0))
    return lv
