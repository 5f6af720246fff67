"""Air conditioner: the doll stands under a wall air conditioner; a tap on the big remote switches it
on, and the cold blast freezes the doll blue until it shatters."""
import clips
import kit
import props
from solution import Solution

AC = [-0.45, 2.95, 0.95]  # the middle of the unit's back, on the bedroom wall
REMOTE = [1.35, 0.7, -0.05]  # the remote stands on the stool's seat
FROST = [0.62, 0.85, 1.0, 1.0]  # the doll's colour when it is frozen through


def remote_clips():
    """The remote at rest, and "remote": it jumps up, tips its nose at the air conditioner, beeps
    (a clip event plays the beep and shakes the camera) and settles back."""
    clips.clip("RemoteRest", 1.0, [{"path": "", "position": [[0, [0, 0, 0]], [1, [0, 0, 0]]],
                                    "rotation": [[0, [-12, 0, 0]], [1, [-12, 0, 0]]]}])
    pose = [(0.0, [0, 0, 0], [-12, 0, 0]), (0.18, [0, 0.32, 0], [-35, 0, 14]), (0.45, [0, 0.36, 0], [-42, 0, 18]),
            (0.8, [0, 0.34, 0], [-40, 0, 17]), (1.2, [0, 0, 0], [-12, 0, 0])]
    clips.clip("RemotePress", 1.2, [{"path": "", "position": [[t, p] for t, p, _ in pose],
                                     "rotation": [[t, r] for t, _, r in pose]}], wrap="clamp")
    clips.with_events("RemotePress", [{"time": 0.3, "method": "PlaySoundWithAnimationEvent"},
                                      {"time": 0.3, "method": "CameraShake"}])
    return {"type": "Animator", "defaultState": "Rest",
            "states": [{"name": "Rest", "clip": "RemoteRest", "loop": True}, {"name": "remote", "clip": "RemotePress"}]}


def cold_air(pos):
    """The cold blast pouring down out of the louvre, over the doll (off until the unit is on)."""
    return {"id": "acwaves", "name": "AC Waves", "position": pos, "rotation": [75, 0, 0], "active": False, "components": [
        {"type": "ParticleSystem", "shape": "Box", "boxSize": [1.3, 0.05, 0.05], "startLifetime": 1.3, "startSpeed": 2.2,
         "speedVariation": 0.3, "startSize": 0.3, "sizeVariation": 0.4, "endSize": 3.2, "startColor": "#c8f2ff",
         "colorOverLifetime": [{"time": 0, "color": "#ffffffa0"}, {"time": 0.5, "color": "#ffffff70"},
                               {"time": 1, "color": "#ffffff00"}],
         "blendMode": "Alpha", "sprite": "Soft", "gravityModifier": 0.15, "rateOverTime": 45, "loop": True,
         "duration": 2.0, "playOnAwake": True},
        kit.sound("ac_wind", 0.6, loop=False)],
        "children": [{"name": "Snowflakes", "components": [
            {"type": "ParticleSystem", "shape": "Box", "boxSize": [1.3, 0.05, 0.05], "startLifetime": 1.6,
             "startSpeed": 1.4, "speedVariation": 0.5, "startSize": 0.07, "sizeVariation": 0.5, "endSize": 0.8,
             "startColor": "#ffffff", "colorOverLifetime": kit.FADE, "blendMode": "Alpha", "sprite": "Disc",
             "gravityModifier": 0.08, "rateOverTime": 30, "loop": True, "duration": 2.0, "playOnAwake": True}]}]}


def frost(pos):
    """Ice glittering round the doll as it freezes (off until the unit is on; off again at the break)."""
    return {"id": "frost", "name": "Frost", "position": pos, "rotation": [-90, 0, 0], "active": False, "components": [
        {"type": "ParticleSystem", "shape": "Box", "boxSize": [0.7, 0.35, 1.6], "startLifetime": 1.0, "startSpeed": 0.25,
         "startSize": 0.09, "sizeVariation": 0.5, "endSize": 0.4, "startColor": "#c8f0ff", "colorOverLifetime": kit.GLOW[:1] + [
             {"time": 0.6, "color": "#a0e0ffc0"}, {"time": 1, "color": "#60a0ff00"}],
         "blendMode": "Additive", "sprite": "Soft", "gravityModifier": 0.02, "rateOverTime": 40, "loop": True,
         "duration": 2.0, "playOnAwake": True}]}


def build():
    lv = kit.Level("Air conditioner", "#c4a27c", "#dfeaf3", camera=kit.framed(-1.6, 2.0, 0, 3.4),
                   hazard="a wall air conditioner over the doll, and its big remote on a stool",
                   components="`ACController` on the remote (a tap: cold air, frost and the display come on, the "
                              "power button turns green, the remote plays \"remote\" with a beep and a camera shake, the "
                              "doll stops moving and freezes blue, breaks 3 s later), `RotateObj` (the wall clock's "
                              "hand), `LevelManager`",
                   won="tap the remote")
    spot = [AC[0], 0.0, 0]
    lv.add(kit.box("Bedroom Wall", [0, 3.0, AC[2] + 0.1], [14, 6.2, 0.2], "#cfe0ee"),
           kit.box("Skirting", [0, 0.08, AC[2] - 0.02], [14, 0.16, 0.06], "#f4f6f8", collider=False))
    unit = props.part("Air Conditioner", AC, "aircon", "AirConditioner", children=[
        props.part("AC Display", [0, 0, 0], "aircon", "ACDisplay", oid="acdisplay"),
        props.solid("AC Box", [0, 0, -0.2], [1.7, 0.56, 0.4])])
    unit["children"][0]["active"] = False
    button = props.part("Power Button", [0, 0.56, -0.06], "aircon", "RemoteButton", oid="powerbutton", components=[
        {"type": "Tween", "kind": "PunchScale", "to": [0.35, -0.5, 0.35], "duration": 0.4, "vibrato": 6,
         "autoPlay": False}])
    remote = props.part("Remote", [0, 0, 0], "aircon", "Remote", oid="remote", rot=[-12, 0, 0], children=[button], components=[
        {"type": "BoxCollider", "center": [0, 0.4, 0], "size": [0.5, 0.9, 0.3]},
        {"type": "ACController", "puppetMaster": "@doll/Puppet", "breakAfterTime": 3.0, "blueColor": FROST,
         "freezParticles": "@frost", "ACWavesParticles": "@acwaves", "display": "@acdisplay",
         "greenButton": {"ref": "powerbutton", "component": "Tween"},
         "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "remote": {"ref": "remote", "component": "Animator"}},
        remote_clips(), {"type": "CamShakeOnEnable"},
        {"type": "AnimationEventMethods", "audioSource": {"ref": "remote", "component": "AudioSource"}},
        kit.sound("beep", 0.6, loop=False, play_on_awake=False)])
    # The remote's clips pose it about its place on the stool.
    lv.hazard(unit, {"name": "Remote Place", "position": REMOTE, "children": [remote]})
    lv.add(props.stand("Stool", "Stool", [REMOTE[0], 0, 0], [0.6, 0.7, 0.6]),
           cold_air([AC[0], AC[1] - 0.3, AC[2] - 0.45]), frost([spot[0], 0.1, 0]),
           props.part("Plant", [-1.45, 0, 0.45], "aircon", "Plant"),
           props.part("Wall Clock", [1.55, 3.55, AC[2]], "aircon", "WallClock", children=[
               props.part("Clock Hand", [0, 0, 0], "aircon", "ClockHand", components=[
                   {"type": "RotateObj", "rotateSpeed": 90, "rotDir": [0, 0, -1]}])],
               components=[kit.sound("clock_tick", 0.35)]),
           kit.embers("Ice", [spot[0], 1.0, 0], "#e0f6ff", active=False, burst=90, glow=True))
    lv.doll(spot)
    lv.finish("ice")
    # The hint points at the remote, not at the doll: this one is tapped.
    next(o for o in lv.objects if o.get("id") == "hand")["position"] = [REMOTE[0], REMOTE[1] + 1.0, 0]
    lv.solution = Solution("Air conditioner: tap the remote.", lv.camera).tap([REMOTE[0], REMOTE[1] + 0.45, -0.1])
    lv.solution.wait_for("the cold to freeze the doll and break it", 4.0)
    return lv
