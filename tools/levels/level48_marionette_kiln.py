"""Marionette: a wooden marionette, the second character, stands beside a roaring kiln; the
player takes it by a hand and pulls it into the fire."""
import gadget_props
import kit
import soft_props
from solution import Solution


def build():
    # The hand-pulling drag controller searches ten metres in front of the camera: the stage is
    # framed so that the marionette stands at that depth.
    lv = kit.Level("Marionette", "#d8c3a5", "#f3e9dc", camera=kit.framed(-2.35, 2.35, 0, 2.6),
                   hazard="a brick kiln roaring with fire beside a wooden marionette",
                   components="the marionette (the second character rig: hands \"hand.l\" and \"hand.r\") dragged "
                              "by `forcePoint1` (a hand pulls its upper arm), `BreakRagdollWithTimeForceAndChangeColor` "
                              "in the kiln's mouth (fade to charcoal, a blaze, a whoosh, a camera jolt, break after "
                              "0.8 s), `Tween` (the flames), `LevelManager`",
                   won="take the marionette by its hand and pull it into the kiln's mouth")
    spot = [-1.3, 0.0, 0]
    kiln_at = [1.0, 0, soft_props.KILN_MOUTH_Y * -1 + 0.05]
    blaze = kit.embers("Blaze", [kiln_at[0], 0.6, -0.2], "#ffb040", active=False, burst=80, glow=True)
    whoosh = {"id": "whoosh", "name": "Whoosh", "position": [kiln_at[0], 0.8, 0], "active": False,
              "components": [kit.sound("whoosh", 0.8, loop=False)]}
    body, flames = soft_props.kiln(kiln_at, ["blaze", "whoosh", "jolt"])
    lv.hazard(body)
    lv.add(flames, blaze, whoosh, gadget_props.camera_jolt("jolt", [kiln_at[0], 0.8, 0]))
    lv.spot = spot
    lv.the_doll = soft_props.marionette(spot, lv.camera)
    lv.finish("blaze")
    hand = [spot[0] + 0.21, 0.88, 0]
    lv.solution = Solution("Marionette: pull it by the hand into the kiln.", lv.camera).drag(
        hand, [kiln_at[0], 1.05, 0], duration=1.4, hold=1.6)
    return lv
