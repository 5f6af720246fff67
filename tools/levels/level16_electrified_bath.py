"""Electrified bath: a bath tub with a live toaster sparking in its water; the doll dropped in the bath
is shocked red and breaks."""
import clips
import kit
import props
from solution import Solution

TUB = [0.3, 0.0, 0.1]  # the middle of the floor under the tub
WALL_Z = 1.0  # the tiled wall's face, where the toaster's socket is


def tiled_wall():
    return {"name": "Tiled Wall", "position": [0, 3.0, WALL_Z + 0.1], "scale": [14, 6.2, 0.2], "components": [
        {"type": "MeshFilter", "mesh": "cube"},
        {"type": "MeshRenderer", "material": {"shader": "lit", "color": "#dff4f4", "texture": "textures/tiles.png",
                                              "textureScale": [10, 4.5]}},
        {"type": "BoxCollider"}]}


def water():
    """The water in the tub: a liquid that sloshes when the tub jolts."""
    return {"name": "Bath Water", "position": [0, 0, 0], "components": [
        {"type": "MeshFilter", "mesh": "models/bath.glb#BathWater"},
        {"type": "MeshRenderer", "castShadows": False,
         "material": {"shader": "liquid", "color": "#5cc6f2", "floats": {"_WavesMult": 1.2}, "colors": {"_Foam": "#ffffff"}}},
        {"type": "Liquid", "planePosition": [0, 0.25, 0], "waveIntensity": 1.2}]}


def current(pos):
    """The shock through the water (off until the doll is in): sparks over the surface, the
    sizzle, and a jolt of the camera as it comes on (a clip event)."""
    clips.clip("BathJolt", 0.2, [], wrap="clamp")
    clips.with_events("BathJolt", [{"time": 0.02, "method": "CameraShake"}])
    return {"id": "current", "name": "Current", "position": pos, "rotation": [-90, 0, 0], "active": False, "components": [
        {"type": "ParticleSystem", "shape": "Box", "boxSize": [1.4, 0.6, 0.05], "startLifetime": 0.4, "startSpeed": 2.2,
         "speedVariation": 0.6, "startSize": 0.14, "sizeVariation": 0.5, "endSize": 0.3, "startColor": "#fff06a",
         "colorOverLifetime": [{"time": 0, "color": "#ffffff"}, {"time": 0.5, "color": "#ffe040e0"},
                               {"time": 1, "color": "#3a8cff00"}],
         "blendMode": "Alpha", "sprite": "Disc", "gravityModifier": 0.5, "rateOverTime": 160, "loop": True,
         "duration": 1.0, "playOnAwake": True},
        {"type": "Animation", "clip": "BathJolt"}, {"type": "CamShakeOnEnable"},
        kit.sound("zap", 0.9, loop=False)]}


def toaster_sparks(pos):
    """A little spark off the toaster every second and a half: the water is live."""
    return {"name": "Toaster Sparks", "position": pos, "rotation": [-90, 0, 0], "components": [
        {"type": "ParticleSystem", "shape": "Sphere", "radius": 0.08, "startLifetime": 0.4, "startSpeed": 1.8,
         "speedVariation": 0.5, "startSize": 0.07, "endSize": 0.3, "startColor": "#fff3a0", "colorOverLifetime": kit.GLOW,
         "blendMode": "Additive", "sprite": "Soft", "gravityModifier": 0.5, "rateOverTime": 0, "loop": False,
         "bursts": [{"time": 0, "count": 14}], "duration": 0.5, "playOnAwake": True},
        {"type": "EnableDisableThunderParticles", "delay": 1.5, "OnlyDeactivate": True}]}


def build():
    lv = kit.Level("Electrified bath", "#6fa8b4", "#d8eef0", camera=kit.framed(-1.8, 1.65, 0, 2.7, pitch=24),
                   hazard="a bath tub of water with a live toaster sparking in it",
                   components="`BathTubTrigger` in the water (the breaker at the doll's hips: the tub jolts, the current "
                              "sparks and zaps with a camera shake, the doll reddens, breaks 2 s later), `Liquid` (the "
                              "water sloshes as the tub jolts), `EnableDisableThunderParticles` (the toaster's sparks), "
                              "`rotateFidget` (the rubber duck), `LevelManager`",
                   won="drop the doll into the bath")
    spot = [-1.35, 0.0, 0]
    lv.add(tiled_wall(), kit.box("Bath Mat", [spot[0], 0.01, 0], [0.9, 0.02, 0.7], "#f28aa0", collider=False))
    x, _, z = TUB
    tub = props.part("Bath Tub", TUB, "bath", "BathTub", oid="tub", components=[
        {"type": "Tween", "kind": "ShakePosition", "to": [0.06, 0.03, 0], "duration": 0.6, "vibrato": 18,
         "autoPlay": False}],
        children=[water(), props.sounding(props.part("Toaster", [0, 0, 0], "bath", "Toaster"), "bath_sizzle", 0.3),
                  props.part("Duck", [-0.5, 0.44, -0.05], "bath", "Duck", components=[{"type": "rotateFidget"}]),
                  props.solid("Tub Floor", [0, 0.19, 0], [1.7, 0.08, 0.8]),
                  props.solid("Tub Left", [-0.86, 0.47, 0], [0.1, 0.62, 0.8]),
                  props.solid("Tub Right", [0.86, 0.47, 0], [0.1, 0.62, 0.8]),
                  props.solid("Tub Back", [0, 0.47, 0.4], [1.8, 0.62, 0.08]),
                  props.solid("Tub Front", [0, 0.47, -0.4], [1.8, 0.62, 0.08]),
                  {"name": "Live Water", "position": [0, 0.45, 0], "components": [
                      {"type": "BoxCollider", "isTrigger": True, "size": [1.5, 0.45, 0.7]},
                      {"type": "BathTubTrigger", "puppetMaster": "@doll/Puppet", "electricParticle": "@current",
                       "dummy": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
                       "tubAnimation": {"ref": "tub", "component": "Tween"}}]}])
    lv.hazard(tub)
    lv.add(props.part("Shower", TUB, "bath", "Shower"), props.part("Towel Rail", [x - 0.35, 0.75, z], "bath", "TowelRail"),
           current([x, 0.5, z]), toaster_sparks([x + 0.45, 0.8, z - 0.05]),
           kit.embers("Shock", [x, 0.8, z], "#bfe8ff", active=False, burst=90, glow=True))
    lv.doll(spot)
    lv.finish("shock")
    lv.solution = Solution("Electrified bath: drop the doll into the water.", lv.camera).drag_part(
        spot, [x - 0.1, 1.9, 0], hold=1.5)
    lv.solution.wait_for("the current to break the doll", 2.5)
    return lv
