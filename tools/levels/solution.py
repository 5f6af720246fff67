"""Solution scripts: the scripted touches that win a level, written through the level's camera.

A Solution is a list of steps on a clock that starts when the level is up; each helper moves the
clock on by what its touch takes, so the steps read in the order a player does them.
"""
import json

import make_character

# When the consent panel of a first launch is answered, and when the first level's doll can be picked up.
ACCEPT = {"t": 0.5, "tap": [270, 323]}
FIRST_TOUCH = 3.5
# A level is won and the next one loaded well within this many seconds of its first touch.
LEVEL_SPACING = 12.0

# Where each part a drag can take sits above the doll's spot when it stands (metres).
_BONES = {b[0]: b for b in make_character.BONES}


def part_height(part):
    """Height of a bone of the standing doll above its feet (the hips: 1 m)."""
    y, name = 0.0, part
    while name:
        bone = _BONES[name]
        y += bone[2][1]
        name = bone[1]
    return y


class Solution:
    def __init__(self, what, camera):
        self.what = what
        self.camera = camera
        self.steps = []
        self.clock = 0.0

    def _at(self, step):
        self.steps.append(dict(step, t=round(self.clock, 3)))

    def drag(self, start, to, duration=1.5, hold=1.2):
        """Press at the world point `start`, carry the finger to `to` over `duration`, hold it there
        for `hold` seconds and let go."""
        self._at({"drag": {"from": self.camera.screen(start), "to": self.camera.screen(to), "duration": duration,
                           "hold": hold}})
        self.clock += duration + hold
        return self

    def drag_part(self, spot, to, part="Hips", duration=1.5, hold=1.2):
        """Take the standing doll at `spot` by a part (the hips unless said) and carry it to `to`."""
        return self.drag([spot[0], spot[1] + part_height(part), spot[2]], to, duration, hold)

    def throw(self, spot, to, part="Hips", duration=0.3):
        """A quick flick from the part to `to`, let go at once: the doll flies on."""
        return self.drag_part(spot, to, part, duration, hold=0.0)

    def pull_until_snaps(self, start, direction, distance=1.5, seconds=2.0):
        """Pull from `start` away along `direction` and keep pulling until the joint that holds it gives."""
        to = [start[i] + direction[i] * distance for i in range(3)]
        return self.drag(start, to, duration=0.6, hold=seconds)

    def tap(self, point):
        """A tap on what shows at the world point (a machine's button, a lever)."""
        self._at({"tap": self.camera.screen(point)})
        self.clock += 0.2
        return self

    def wait_for(self, what, seconds):
        """Give the level `seconds` for something it does by itself (a ram's stroke, a fuse) before the next touch."""
        self.steps.append({"wait": what, "t": round(self.clock, 3)})
        self.clock += seconds
        return self

    def lines(self, start):
        """The steps as script lines, the first at `start` seconds of the run."""
        out = []
        for s in self.steps:
            step = dict(s)
            t = round(start + step.pop("t"), 3)
            if "wait" in step:
                out.append("# from %g s: %s\n" % (t, step["wait"]))
            else:
                out.append(json.dumps(dict({"t": t}, **step)) + "\n")
        return out


def level_script(solution):
    """One level's script from a first launch: consent, then its touches."""
    return "# %s\n" % solution.what + json.dumps(ACCEPT) + "\n" + "".join(solution.lines(FIRST_TOUCH))


def whole_run(solutions):
    """Every level in a row from a first launch, each one's touches LEVEL_SPACING after the last's."""
    text = "# Every designed level in a row from a first launch.\n" + json.dumps(ACCEPT) + "\n"
    for i, s in enumerate(solutions):
        text += "".join(s.lines(FIRST_TOUCH + i * LEVEL_SPACING))
    return text


def carry(solution, spot, waypoints, part="Hips", leg=0.8, hold=1.0, step=0.05):
    """Takes the standing doll at `spot` by a part and carries it through `waypoints` (world points,
    each reached in `leg` seconds, the finger moving smoothly), holds it at the last and lets go:
    for a drop that must first clear something tall."""
    cam = solution.camera
    start = [spot[0], spot[1] + part_height(part), spot[2]]
    solution._at({"down": cam.screen(start)})
    here = start
    for there in waypoints:
        moves = max(1, round(leg / step))
        for i in range(1, moves + 1):
            solution.clock += leg / moves
            p = [here[k] + (there[k] - here[k]) * i / moves for k in range(3)]
            solution._at({"move": cam.screen(p)})
        here = there
    solution.clock += hold
    solution._at({"up": cam.screen(here)})
    solution.clock += 0.1
    return solution


def carry_pausing(s, spot, legs, part="Hips", hold=1.0, step=0.05):
    """Like `carry`, with a time and a pause of its own for each leg: takes the doll at `spot` by a
    part and carries it along `legs`, each (to, seconds, pause): the finger glides to `to` in
    `seconds` and stays there `pause` seconds; after `hold` at the last point it lets go."""
    at = [spot[0], spot[1] + part_height(part), spot[2]]
    s._at({"down": s.camera.screen(at)})
    for to, seconds, pause in legs:
        n = max(1, int(round(seconds / step)))
        for i in range(1, n + 1):
            s.clock += seconds / n
            s._at({"move": s.camera.screen([at[k] + (to[k] - at[k]) * i / n for k in range(3)])})
        s.clock += pause
        at = to
    s.clock += hold
    s._at({"up": s.camera.screen(at)})
    s.clock += 0.2
    return s
