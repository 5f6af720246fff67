"""Prop clips: the animations of a prop's parts (a lid, a jaw, an arm, a wheel, a door, a heaving
surface), written by `make levels` to assets/animations/<Name>.json and played by the prop's
`Animation` clip player, which names them. Paths are the parts' names below the animated object."""
import json
import math
import os

_CLIPS = {}


def clip(name, length, tracks, wrap="loop", play=True, active=None, events=None):
    """Registers the clip and returns the clip player that plays it (from the start, unless `play` is False).
    `active`: switches of parts on and off; `events`: methods the clip calls on its object."""
    data = {"name": name, "length": length, "wrap": wrap, "bones": tracks}
    if active:
        data["active"] = active
    if events:
        data["events"] = events
    if name in _CLIPS and _CLIPS[name] != data:
        raise ValueError("two different prop clips named %s" % name)
    _CLIPS[name] = data
    player = {"type": "Animation", "clip": name}
    if not play:
        player["playAutomatically"] = False
    return player


def _keys(length, samples, value):
    return [[round(length * i / (samples - 1), 4), [round(v, 4) for v in value(length * i / (samples - 1))]]
            for i in range(samples)]


def heave(path, base, amplitude, period, samples=13):
    """A part rising and falling by `amplitude` about its place `base`, once a `period`."""
    def at(t):
        return [base[0], base[1] + amplitude * math.sin(2 * math.pi * t / period), base[2]]
    return {"path": path, "position": _keys(period, samples, at)}


def swing(path, axis, degrees, length, samples=9):
    """A part turning about one of its axes from 0 to `degrees` over `length`, eased at both ends."""
    def at(t):
        s = t / length
        angle = degrees * s * s * (3 - 2 * s)
        return [angle if axis == i else 0.0 for i in range(3)]
    return {"path": path, "rotation": _keys(length, samples, at)}


def write_all(root):
    """Writes every clip the levels asked for; returns their file paths."""
    out = []
    for name, data in sorted(_CLIPS.items()):
        path = os.path.join("assets", "animations", name + ".json")
        with open(os.path.join(root, path), "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")
        out.append(path)
    return out


def switches(player, active=(), enabled=(), events=()):
    """Adds object-active and component-enabled switches and method calls to the clip that `player`
    plays: `active` as (path, [[time, bool], ...]), `enabled` as (path, component type, keys),
    `events` as (time, method)."""
    data = _CLIPS[player["clip"]]
    if events:
        data["events"] = [{"time": t, "method": m} for t, m in events]
    if active:
        data["active"] = [{"path": p, "keys": k} for p, k in active]
    if enabled:
        data["enabled"] = [{"path": p, "component": c, "keys": k} for p, c, k in enabled]
    return player


def with_events(name, events):
    """Adds animation events (calls of a method by name at a time) to a registered clip; returns the clip's name."""
    _CLIPS[name]["events"] = [dict(e) for e in events]
    return name
def event_clip(name, length, events, tracks=(), play=True):
    """Registers a clip that calls methods of the animated object at set times (`events`: (time,
    method) pairs; a method at time 0 is called as the clip starts) and returns its clip player."""
    data = {"name": name, "length": length, "wrap": "clamp", "bones": list(tracks),
            "events": [{"time": t, "method": m} for t, m in events]}
    if name in _CLIPS and _CLIPS[name] != data:
        raise ValueError("two different prop clips named %s" % name)
    _CLIPS[name] = data
    player = {"type": "Animation", "clip": name}
    if not play:
        player["playAutomatically"] = False
    return player


# --- timelines: clips that switch parts on and off and call methods on the way -------------------

def timeline(name, length, tracks=(), active=(), events=(), wrap="clamp", play=True):
    """Registers a clip that also switches the parts at `active` ({path: [[t, on], ...]}) and calls
    `events` ([t, method]) on the animated object, and returns its clip player."""
    data = {"name": name, "length": length, "wrap": wrap, "bones": list(tracks)}
    if active:
        data["active"] = [{"path": p, "keys": keys} for p, keys in active.items()]
    if events:
        data["events"] = [{"time": t, "method": m} for t, m in events]
    if name in _CLIPS and _CLIPS[name] != data:
        raise ValueError("two different prop clips named %s" % name)
    _CLIPS[name] = data
    player = {"type": "Animation", "clip": name}
    if not play:
        player["playAutomatically"] = False
    return player


def path_along(path, points, length, samples_per_leg=2):
    """A part moving through `points` (its local positions) at an even pace over `length`."""
    legs = list(zip(points, points[1:]))
    sizes = [math.dist(a, b) for a, b in legs]
    total = sum(sizes) or 1.0
    keys, t = [[0.0, [round(v, 4) for v in points[0]]]], 0.0
    for (a, b), size in zip(legs, sizes):
        for k in range(1, samples_per_leg + 1):
            s = k / samples_per_leg
            keys.append([round(length * (t + size * s) / total, 4), [round(a[i] + (b[i] - a[i]) * s, 4) for i in range(3)]])
        t += size
    return {"path": path, "position": keys}
# --- clips with events and state machines (explosives) ------------------------------------------

def timed(name, length, tracks, events=(), active=(), wrap="clamp"):
    """Registers a clip whose `events` ((time, method) pairs) call the animated object's components
    and whose `active` ((path, [(time, on)...]) pairs) switch its parts on and off, and returns its
    name, for a state machine's state or a clip player."""
    data = {"name": name, "length": length, "wrap": wrap, "bones": tracks}
    if events:
        data["events"] = [{"time": t, "method": m} for t, m in events]
    if active:
        data["active"] = [{"path": path, "keys": [[t, on] for t, on in keys]} for path, keys in active]
    if name in _CLIPS and _CLIPS[name] != data:
        raise ValueError("two different prop clips named %s" % name)
    _CLIPS[name] = data
    return name


def keyed(path, channel, keys):
    """A track of a part's `channel` ("position", "rotation" or "scale") through (time, value) keys."""
    return {"path": path, channel: [[round(t, 4), [round(v, 4) for v in value]] for t, value in keys]}


def states(default, *entries):
    """A state machine that starts in `default`; each entry is (state, clip, loop)."""
    return {"type": "Animator", "defaultState": default,
            "states": [{"name": n, "clip": c, "loop": loop} for n, c, loop in entries]}
