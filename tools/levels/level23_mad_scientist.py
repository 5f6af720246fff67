"""Mad scientist: the doll waits on a platform beside the scientist's bubbling vat of green goo;
dropped in, it stands in the goo, turns green and bursts while the scientist cheers."""
import clips
import kit
import make_character
import props
from solution import Solution

VAT = [0.3, 0, 0]
GREEN = [0.35, 1.0, 0.2, 1.0]
# Room on each side of the stage for the camera to lean after the doll.
SWAY = 0.3


def vat(pos):
    """The vat rocking gently on its feet (so its goo wobbles), its walls, and the goo's floor that
    the scientist's brew works through: whatever steps in it with a "breaker" on fades and bursts."""
    x, _, z = pos
    rocking = {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 2.5], "relative": True, "duration": 1.1,
               "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}
    goo = props.part("Goo", [0, 0, 0], "lab", "LabGoo", components=[{"type": "Liquid", "planePosition": [0, 0.45, 0],
                                                                      "waveIntensity": 1.0}])
    goo["components"][1]["material"] = {"shader": "liquid", "color": "#56e83a", "colors": {"_Foam": "#c8ffb0e0"},
                                        "floats": {"_WavesMult": 1.2}}
    return [kit.grounded(props.part("Vat", pos, "lab", "LabVat", components=[rocking, kit.sound("goo", 0.4)],
                                    children=[goo]), 1.0),
            {"name": "Vat Walls", "position": [x, 0, z], "children": [
                props.solid("Vat Wall Left", [-0.8, 0.48, 0], [0.12, 0.95, 1.6]),
                props.solid("Vat Wall Right", [0.8, 0.48, 0], [0.12, 0.95, 1.6]),
                props.solid("Vat Wall Back", [0, 0.48, 0.75], [1.6, 0.95, 0.12]),
                props.solid("Vat Wall Front", [0, 0.48, -0.75], [1.6, 0.95, 0.12])]},
            {"name": "Goo Floor", "position": [x, 0.7, z], "components": [
                {"type": "BoxCollider", "size": [1.5, 0.3, 1.4]},
                {"type": "ScientistController", "puppetMaster": "@doll/Puppet",
                 "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
                 "chooseColor": GREEN, "timeDuration": 2.0, "changeColEachCycle": 0.02, "applyForce": 2.5,
                 "player": "@burst", "puppetMasterScientist": "@scientist"}]}]


def scientist(pos):
    """The scientist holding up a flask; when his brew works he is swapped for himself cheering
    and hopping, with a burst of goo and its sound."""
    hop = clips.clip("ScientistCheer", 0.5, [clips.heave("Scientist Cheer", [0, 0, 0], 0.08, 0.5)], wrap="clamp")
    cheer = props.part("Scientist Cheer", [0, 0, 0], "lab", "ScientistCheer")
    burst = kit.embers("Goo Burst", [VAT[0] - pos[0], 1.0, -pos[2]], "#7dff5a", burst=70, sprite="Disc")
    burst["components"][0].update({"startSpeed": 4.5, "gravityModifier": 1.0})
    return [kit.grounded(props.part("Scientist", pos, "lab", "ScientistWork", oid="scientist",
                       components=[{"type": "Tween", "kind": "Move", "to": [0, 0.04, 0], "relative": True,
                                    "duration": 0.35, "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}]), 0.35),
            {"id": "burst", "name": "Burst", "position": pos, "active": False,
             "components": [hop, kit.sound("gloop", 0.8, loop=False)],
             "children": [cheer, burst]}]


def build():
    lv = kit.Level("Mad scientist", "#9fc7b6", "#d3e8df", camera=kit.framed(-2.3 - SWAY, 2.35 + SWAY, 0, 2.8),
                   hazard="the mad scientist's vat of bubbling green goo, the scientist beside it with his flask",
                   components="`ScientistController` on the goo's floor: the doll's shoes or hands touch it, the doll fades to "
                              "green over 2 s, then bursts (every part broken, pushed apart) while the scientist is "
                              "swapped for himself cheering; `ragdollFollow` leans the camera after the doll carried towards the edges; `Liquid` (the goo, rocking with its vat, and the flasks), "
                              "`LevelManager`",
                   won="carry the doll over the vat and drop it into the goo")
    spot = [-1.75, 0.9, 0]
    lv.add(props.stand("Platform", "Platform", [-1.75, 0, 0], [1.0, 0.9, 1.3]))
    lv.add(props.lab_bench([1.85, 0, 1.1]))
    lv.hazard(*vat(VAT), *scientist([1.75, 0, 0.25]))
    lv.add(kit.embers("Bubbles", [VAT[0], 0.85, 0], "#b6ff8a", sprite="Disc"),
           kit.embers("Splash", [VAT[0], 0.9, 0], "#7dff5a", active=False, burst=60, sprite="Disc"))
    the_doll = lv.doll(spot)
    # The brew reacts to a "breaker" coming in: the doll's shoes and hands carry that tag here, so
    # however it lands in the goo it is caught.
    for foot in ("LeftFoot", "RightFoot", "LeftHand", "RightHand"):
        the_doll["overrides"]["Puppet/" + make_character.path_of(foot)] = {"tag": "breaker"}
    lv.finish("splash")
    # The camera leans after the doll once it is carried further from the middle than where it starts
    # (never up or down); the stage has room for that on either side.
    cam = lv.objects[0]
    cam["components"].append({"type": "ragdollFollow", "target": "@doll/Puppet/mixamorig:Hips", "followSpeed": 2.0,
                              "xThreshold": round(abs(spot[0] - cam["position"][0]) + 0.15, 2)})
    lv.solution = Solution("Mad scientist: drop the doll into the goo.", lv.camera).drag_part(spot, [VAT[0], 2.2, 0])
    return lv
