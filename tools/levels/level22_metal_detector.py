"""Metal detector: a conveyor belt runs through a security gate; the doll carried into the gate
sets the alarm off, the belt stops, and the doll, red from head to toe, bursts."""
import gadget_props
import kit
from solution import Solution


def build():
    camera = kit.framed(-2.1, 1.8, 0, 2.6)
    lv = kit.Level("Metal detector", "#c4c9d6", "#e8ebf2", camera=camera,
                   hazard="a security gate over a running conveyor belt; the doll stands on the belt",
                   components="`MetalDetectorTrigger` in the gate (fade to red, dying animation, the belt's "
                              "`TextureOffsetController` off after 0.5 s, break 1 s later), "
                              "`BreakRagdollWithTimeForceAndChangeColor` as the gate's switch for the alarm (a spinning "
                              "`rotateFidget` beacon, a flash, its sound) and the camera shake, `resetGameObject2` (a "
                              "suitcase riding the belt), `ragdollFollow` on the camera, `LevelManager`",
                   won="carry the doll into the gate: any part of it sets the alarm off")
    spot = [-1.6, gadget_props.BELT_TOP, 0]
    props, belt, middle = gadget_props.security_gate([0, 0, 0], 0.8, effects=["alarm", "alarm_screen", "jolt"])
    lv.hazard(*props)
    lv.add(*belt)
    burst = kit.embers("Burst", [middle[0], 1.0, 0], "#ff5a4f", active=False, burst=70, sprite="Disc")
    lv.add(gadget_props.alarm("alarm", [middle[0], 2.5, 0]), gadget_props.alarm_screen("alarm_screen", middle[0]), gadget_props.camera_jolt("jolt"), burst)
    # The camera eases after the doll only when it is carried far off to a side.
    lv.objects[0]["components"].append({"type": "ragdollFollow", "target": "@doll/Puppet/mixamorig:Hips",
                                        "followSpeed": 1.5, "xThreshold": 2.0})
    lv.doll(spot)
    lv.finish("burst")
    lv.solution = Solution("Metal detector: carry the doll into the gate.", lv.camera).drag_part(
        spot, [middle[0], 1.3, 0], duration=1.5, hold=2.2)
    return lv
