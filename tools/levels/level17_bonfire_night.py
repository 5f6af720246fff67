"""Bonfire night: an unlit pyre with an empty chair on top waits for its guy under the moon; sit the
doll in the chair and the pyre goes up in flames."""
import clips
import kit
import props
from solution import Solution

PYRE = [0.5, 0.0, 0.15]  # the pyre's foot
DECK = 1.45  # its top deck, where the chair stands
WHEEL = [1.72, 1.75, 0.45]  # the firework's axle, on its post


def fire():
    """The blaze (off until the guy is in the chair): the flames flickering up through the stack,
    sparks streaming off them, the roar, and a jolt of the camera as it catches (a clip event)."""
    clips.clip("PyreCatch", 0.3, [], wrap="clamp")
    clips.with_events("PyreCatch", [{"time": 0.05, "method": "CameraShake"}])
    blaze = kit.embers("Blaze", [0, 0.6, 0], "#ff8a1a", glow=True)
    blaze.pop("id")
    blaze["components"][0].update({"rateOverTime": 90, "startSpeed": 2.6, "startSize": 0.3, "startLifetime": 1.1,
                                   "boxSize": [1.3, 0.1, 0.9], "gravityModifier": -0.35})
    return {"id": "fire", "name": "Fire", "position": [0, 0, 0], "active": False, "components": [
        {"type": "Animation", "clip": "PyreCatch"}, {"type": "CamShakeOnEnable"}, kit.sound("pyre_roar", 0.8, loop=False)],
        "children": [
            props.part("Pyre Flames", [0, 0, 0], "pyre", "PyreFlames", components=[
                {"type": "Tween", "kind": "Scale", "to": [1.08, 1.15, 1.08], "duration": 0.22, "ease": "InOutSine",
                 "loops": -1, "loopType": "Yoyo"}]),
            blaze]}


def catherine_wheel():
    """A firework spinning on its post all evening: two jets at its rim throw spirals of sparks
    (left behind in the world as the wheel turns) and it fizzes."""
    def jet(name, x):
        # In the wheel's own space the axle is y; a jet at the rim sprays along the rim.
        return {"name": name, "position": [x, 0, 0], "rotation": [0, 90 if x > 0 else -90, 0], "components": [
            {"type": "ParticleSystem", "shape": "Cone", "angle": 12, "radius": 0.02, "startLifetime": 0.6,
             "startSpeed": 2.2, "speedVariation": 0.4, "startSize": 0.15, "sizeVariation": 0.4, "endSize": 0.35,
             "startColor": "#ffe27a", "colorOverLifetime": kit.GLOW, "blendMode": "Additive", "sprite": "Soft",
             "gravityModifier": 0.4, "rateOverTime": 120, "loop": True, "duration": 1.0, "playOnAwake": True,
             "simulationSpace": "World"}]}
    return props.part("Wheel Post", [WHEEL[0], 0, WHEEL[2]], "pyre", "WheelPost", children=[
        props.part("Catherine Wheel", [0, WHEEL[1], -0.08], "pyre", "CatherineWheel", rot=[-90, 0, 0],
                   components=[{"type": "rotateFidget", "rotationSpeed": 420}, kit.sound("firework_fizz", 0.25)],
                   children=[jet("Jet A", 0.3), jet("Jet B", -0.3)])])


def sky_lantern():
    """A paper lantern drifting up over the yard, sent off again from the same spot every 10 s."""
    return props.part("Sky Lantern", [-0.6, 1.7, 2.6], "pyre", "SkyLantern", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 0.2},
        {"type": "resetGameObject2", "useStartPose": True, "moveDirection": [0.12, 1, 0], "moveSpeed": 0.2}])


def stars():
    """Stars twinkling in and out over the back of the yard."""
    return {"name": "Stars", "position": [0, 4.2, 3.5], "rotation": [-90, 0, 0], "components": [
        {"type": "ParticleSystem", "shape": "Box", "boxSize": [9, 0.1, 3.4], "startLifetime": 3.0, "startSpeed": 0.0,
         "startSize": 0.13, "sizeVariation": 0.6, "endSize": 1.0, "startColor": "#fff8e0",
         "colorOverLifetime": [{"time": 0, "color": "#ffffff00"}, {"time": 0.5, "color": "#ffffffff"},
                               {"time": 1, "color": "#ffffff00"}],
         "blendMode": "Additive", "sprite": "Soft", "gravityModifier": 0.0, "rateOverTime": 24, "loop": True,
         "duration": 3.0, "playOnAwake": True}]}


def build():
    lv = kit.Level("Bonfire night", "#4d6a48", "#3d4178", camera=kit.framed(-2.0, 2.05, 0, 3.25),
                   hazard="an unlit bonfire-night pyre with an empty chair on top for the guy, under the moon",
                   components="`BoneFire` on the pyre's top (the doll's hips: the pyre goes up in flames with a roar and "
                              "a camera shake, the doll reddens; 1.5 s later the chair burns away and the doll breaks "
                              "with a push), `rotateFidget` (a spinning firework), `resetGameObject2` (a sky lantern "
                              "drifting up, sent off again every 10 s), `LevelManager`",
                   won="carry the doll over the chair on top of the pyre: it catches as the doll comes over it")
    spot = [-1.5, 0.0, 0]
    x, _, z = PYRE
    pyre = props.part("Pyre", PYRE, "pyre", "Pyre", children=[
        props.solid("Pyre Stack", [0, DECK / 2, 0], [1.2, DECK, 1.0]),
        props.part("Guy Chair", [0, 0, 0], "pyre", "GuyChair", oid="guychair", children=[
            props.solid("Chair Seat", [0, DECK + 0.45, 0], [0.55, 0.1, 0.5]),
            props.solid("Chair Back", [0, DECK + 0.75, 0.24], [0.55, 0.6, 0.06])]),
        fire(),
        # The chair's seat: the hips carried over the pyre pass above it, and come down into it.
        {"name": "Pyre Top", "position": [0, DECK + 0.5, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [0.7, 0.5, 0.8]},
            {"type": "BoneFire", "obj": "@doll/Puppet/mixamorig:Hips", "fire": "@fire", "puppetMaster": "@doll/Puppet",
             "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
             "traps": ["@guychair"], "isApplyForce": True, "applyForce": 60.0}]}])
    lv.hazard(pyre)
    lv.add(props.part("Moon", [-0.9, 3.9, 3.6], "pyre", "Moon"), {"name": "Fence", "position": [0, 0, 2.4], "components": [
               {"type": "MeshFilter", "mesh": "models/pyre.glb#Fence"}, {"type": "MeshRenderer", "castShadows": False}]}, catherine_wheel(), sky_lantern(), stars(),
           kit.embers("Burst", [x, DECK + 0.6, z], "#ffd060", active=False, burst=90, glow=True))
    lv.doll(spot)
    lv.finish("burst")
    lv.solution = Solution("Bonfire night: sit the doll in the chair on the pyre.", lv.camera).drag_part(
        spot, [x, DECK + 1.3, 0], duration=1.6, hold=1.2)
    lv.solution.wait_for("the pyre to catch and break the doll", 2.0)
    return lv
