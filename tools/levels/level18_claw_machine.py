"""Claw machine: a giant claw machine, open at the front, its claw hanging over the prizes; hold the
doll up to the claw and it grabs it, lifts it high and squeezes it red until it breaks. The camera
rises with the claw as it lifts the doll."""
import clips
import kit
import props
from solution import Solution

MACHINE = [0.6, 0.0, 0.15]  # the cabinet's foot
GANTRY = 2.65  # the height of the trolley the claw's cable hangs from, above the foot
REST, GRIP, LIFTED = -0.65, -0.74, -0.08  # the claw's hub below the trolley: hanging, gripping, lifted
FINGERS = [0, 120, 240]
OPEN, SHUT = 18, -22  # the fingers' turn about their hinges
RISE = 0.5  # how far the camera rises with the claw


def claw_clips():
    """The claw hanging ready ("Idle"), coming down a little and shutting its fingers ("ClawEnter",
    with the motor and a camera shake by clip events), then lifting ("Lift", on "Lifter")."""
    def pose(times, heights, fingers):
        tracks = [{"path": "", "position": [[t, [0, h, 0]] for t, h in zip(times, heights)]},
                  {"path": "Claw Cable", "scale": [[t, [1, -h, 1]] for t, h in zip(times, heights)]}]
        for k in range(len(FINGERS)):
            tracks.append({"path": "Finger %d/Finger Hinge" % k, "rotation": [[t, [0, 0, a]] for t, a in zip(times, fingers)]})
        return tracks
    clips.clip("ClawIdle", 2.0, pose([0, 1, 2], [REST, REST, REST], [OPEN, OPEN + 5, OPEN]))
    clips.clip("ClawGrab", 0.5, pose([0, 0.25, 0.5], [REST, GRIP, GRIP], [OPEN, 0, SHUT]), wrap="clamp")
    clips.with_events("ClawGrab", [{"time": 0.0, "method": "PlaySoundWithAnimationEvent"},
                                   {"time": 0.3, "method": "CameraShake"}])
    clips.clip("ClawLift", 1.4, pose([0, 1.4], [GRIP, LIFTED], [SHUT, SHUT]), wrap="clamp")
    return {"type": "Animator", "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "ClawIdle", "loop": True}, {"name": "ClawEnter", "clip": "ClawGrab"},
                       {"name": "Lift", "clip": "ClawLift"}],
            "transitions": [{"from": "ClawEnter", "to": "Lift", "trigger": "Lifter", "exitTime": 1.0, "blendTime": 0.05}]}


def claw():
    fingers = []
    for k, turn in enumerate(FINGERS):
        fingers.append({"name": "Finger %d" % k, "position": [0, -0.18, 0], "rotation": [0, turn, 0], "children": [
            props.part("Finger Hinge", [0.12, 0, 0], "claw", "ClawFinger", rot=[0, 0, OPEN])]})
    return props.part("Claw", [0, REST, 0], "claw", "Claw", oid="claw", components=[
        claw_clips(), {"type": "CamShakeOnEnable"},
        {"type": "AnimationEventMethods", "audioSource": {"ref": "claw", "component": "AudioSource"}},
        kit.sound("claw_motor", 0.7, loop=False, play_on_awake=False)],
        children=[props.part("Claw Cable", [0, 0, 0], "claw", "ClawCable")] + fingers)


def machine():
    hanging = claw()
    hanging["children"][0]["scale"] = [1, -REST, 1]  # the cable reaches up to the trolley
    return props.part("Claw Machine", MACHINE, "claw", "ClawCabinet", children=[
        props.part("Prize Pit", [0, 0, 0], "claw", "PrizePit"),
        {"name": "Marquee Lights", "position": [0, 0, 0], "components": [
            {"type": "MeshFilter", "mesh": "models/claw.glb#MarqueeLights"},
            {"type": "MeshRenderer", "castShadows": False, "material": {
                "shader": "unlit", "color": "#fff2b0", "texture": "textures/stripes.png", "textureScale": [6, 1]}},
            {"type": "TextureOffsetControllerCrop", "scrollSpeed": 0.6}]},
        props.sounding(props.solid("Cabinet Base", [0, 0.55, 0], [1.8, 1.1, 1.2]), "arcade_tune", 0.3),
        props.solid("Back Panel", [0, 1.85, 0.55], [1.7, 1.8, 0.1]),
        props.solid("Marquee", [0, 2.97, 0], [1.9, 0.45, 1.3]),
        {"name": "Gantry", "position": [0, GANTRY, 0], "children": [hanging]},
        # Round the claw's open fingers: the first part of the doll held up to them is grabbed.
        {"name": "Claw Grip", "position": [0, GANTRY + REST - 0.5, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [0.32, 0.5, 0.6]},
            {"type": "ClawTrigger", "claw": {"ref": "claw", "component": "Animator"},
             "playerAni": {"ref": "doll", "path": "Model", "component": "Animator"}, "player": "@doll",
             "puppetMaster": "@doll/Puppet",
             "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
             "isApplyForce": True, "applyForce": 40.0}]}])


def camera_rig(lv):
    """The level camera on a rig that rises with the claw as it lifts the doll, up to RISE higher,
    and never sinks back (the shake stays on the camera)."""
    cam = lv.objects[0]
    x, y, z = cam["position"]
    assert x != 0, "the rig keeps the camera's x by limiting it to x: x must not be 0"
    cam["position"] = [0, 0, 0]
    hanging = MACHINE[1] + GANTRY + REST
    lv.objects[0] = {"name": "Camera Rig", "position": [x, y, z], "components": [
        {"type": "cameraFollow", "target": "@claw", "followSpeed": 3.0, "plusY": round(y - hanging - 0.02, 3),
         "clampHeight": round(y + RISE, 3), "clampXPos": x, "clampXneg": x}],
        "children": [cam]}


def build():
    lv = kit.Level("Claw machine", "#b79ad6", "#f1e2f7", camera=kit.framed(-2.0, 1.75, -0.55, 3.3),
                   hazard="a giant claw machine, open at the front, its claw hanging over the prizes",
                   components="`ClawTrigger` round the claw's fingers (a part of the doll: the claw plays \"ClawEnter\" "
                              "with its motor and a camera shake, grips that part, lifts the doll on \"Lifter\", the doll "
                              "plays \"Terrified\", starts reddening 2 s in and breaks with a push at 3.5 s), "
                              "`cameraFollow` on a camera rig (rises with the claw as it lifts the doll, up to 0.5 m), "
                              "`TextureOffsetControllerCrop` (the marquee's chasing lights), `LevelManager`",
                   won="hold the doll up under the claw: it grabs the first part that reaches it")
    spot = [-1.45, 0.7, 0]
    lv.add(props.stand("Stool", "Stool", [spot[0], 0, 0], [0.6, 0.7, 0.6]))
    lv.hazard(machine())
    lv.add(kit.embers("Confetti", [MACHINE[0], 2.0, 0], "#ff8fc0", active=False, burst=80, sprite="Disc"))
    lv.doll(spot)
    lv.finish("confetti")
    sol = Solution("Claw machine: hold the doll up to the claw.", lv.camera)
    sol.drag_part(spot, [MACHINE[0], 1.95, 0], duration=1.5, hold=1.0)
    sol.wait_for("the claw to lift the doll and break it", 4.0)
    lv.solution = sol
    camera_rig(lv)
    return lv
