"""Yacht: the doll stands on a jetty holding a yacht by its mooring line, tied round its chest; pull
the doll away until the line snaps, and the yacht sails into it and loses its mast."""
import make_character

import kit
import trade_props
from solution import Solution

SEA = 0.0
LANE = -0.3  # the yacht sails along this depth, in front of the jetty: the finger carries the doll there


def build():
    lv = kit.Level("Yacht", "#3f9fd6", "#d3ecf8", camera=kit.framed(-2.95, 3.05, 0.2, 4.0, depth=LANE),
                   hazard="a white sailing yacht with a blue stripe afloat by a wooden jetty; the doll stands on the "
                          "jetty, the yacht's mooring line tied round its chest",
                   components="`YachtController` on the yacht (the doll's tether, 1000 N, round its chest): the snap "
                              "plays its sailing `Tween`; its hull is a \"breaker\" whose blow (above 8 N·s here) breaks "
                              "the doll it runs into, and each hit on a \"breaker\" (the doll's hands and feet carry the "
                              "tag here) knocks the mast and the cabin roof loose, with the crack of the mast; "
                              "`Tween` (the sea, the yacht's rocking), `LevelManager`",
                   won="pull the doll off the jetty, up and to the right by its hips, until the line snaps, and hold "
                       "it in the yacht's way")
    spot = [0.9, 0.84, 0.4]
    chest = [spot[0], spot[1] + 1.25, spot[2]]
    boat, line = trade_props.yacht([-1.35, SEA + 0.55, LANE], 2.4, chest)
    lv.hazard(boat)
    lv.add(line, trade_props.jetty([1.6, SEA, 0.85]))
    lv.add(trade_props.props.part("Sea", [0, SEA, 0.2], "pirate_ship", "Sea", components=[
        {"type": "Tween", "kind": "Move", "to": [0.2, 0.04, 0], "relative": True, "duration": 1.6, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"}, kit.sound("sea", 0.35)]))
    lv.add(kit.embers("Splinters", [1.8, 1.4, LANE], "#e8d2a8", active=False, burst=60, sprite="Disc"))
    the_doll = kit.giving_way(lv.doll(spot), "breakerImpact", 8.0)
    # The yacht's parts come loose when it hits a "breaker": the doll's hands and feet are that here.
    for bone in ("LeftHand", "RightHand", "LeftFoot", "RightFoot"):
        the_doll["overrides"]["Puppet/" + make_character.path_of(bone)]["tag"] = "breaker"
    # The finger carries the doll in the yacht's lane, in front of the jetty.
    drag = the_doll["children"][-1]["components"][1]
    drag["cameraDistanceFromx"] = round((LANE - lv.camera.position[2]) / kit.math.cos(kit.math.radians(lv.camera.pitch)), 1)
    lv.finish("splinters")
    # Taken by the hips where it stands, the doll is carried to a point in the yacht's lane.
    lv.solution = Solution("Yacht: pull the doll off the jetty until the mooring line snaps, and hold it in the yacht's "
                           "way.", lv.camera).drag([spot[0], spot[1] + 1.0, spot[2]], [spot[0] + 1.4, spot[1] + 1.5, LANE],
                                                   duration=0.6, hold=2.4)
    return lv
