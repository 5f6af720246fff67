"""Pitching machine: a machine on a ledge pitches hard balls over the doll's head at a net; the doll
lifted into their path is knocked apart."""
import kit
import launcher_props
import props
from solution import Solution

LEDGE = 1.6


def build():
    lv = kit.Level("Pitching machine", "#9fcf8a", "#e3f1d8", camera=kit.framed(-2.3, 2.5, 0, 3.4),
                   hazard="a pitching machine on a ledge firing hard balls over the doll's head at a target net",
                   components="`BallThrower` on the ball (pitched 0.9 s after the start, then every 2.25 s, put "
                              "back and turned back at the mouth each time); the ball is a \"breaker\" whose hit "
                              "(above 1 N·s here) breaks the part it meets, `Tween` (the wheels), `LevelManager`",
                   won="lift the doll straight up into the balls' path and hold it there until the next ball hits it")
    spot = [0.45, 0.0, 0]
    lv.add(props.stand("Ledge", "Ledge", [-1.65, 0, 0], [1.2, LEDGE, 1.4]))
    lv.hazard(*launcher_props.pitching_machine([-1.75, LEDGE, 0]))
    lv.add(launcher_props.target_net([2.05, 0, 0.1]))
    lv.add(kit.embers("Dust", [0.45, 2.6, 0], "#f2ead8", active=False, burst=60))
    # The ball's hit is what breaks this doll: every part gives way to it.
    kit.giving_way(lv.doll(spot), "breakerImpact", 1.0)
    lv.finish("dust", hint_height=2.2)
    lv.solution = Solution("Pitching machine: lift the doll into the balls' path.", lv.camera).drag_part(
        spot, [0.45, 3.0, 0], duration=1.0, hold=3.0)
    return lv
