#!/usr/bin/env python3
"""Writes every designed level from its file in tools/levels/ (levelNN_name.py, in the order of NN):
its scene (assets/scenes/levelN.json), the clips of its props (assets/animations/), its solution script (tests/playthrough/levelN.jsonl), the
whole run of every level in a row (tests/playthrough/whole_run.jsonl), the build list
(assets/scenes/build.json) and the levels table of docs/levels.md. `make levels` runs it.
"""
import glob
import importlib
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(ROOT, "tools", "levels"), os.path.join(ROOT, "tools")]

import clips  # noqa: E402
import solution  # noqa: E402

TABLE_HEAD = "| level | build index | name | hazard | components | how it is won |\n|---|---|---|---|---|---|\n"
FIRST_LEVEL_BUILD_INDEX = 2


def level_files():
    files = glob.glob(os.path.join(ROOT, "tools", "levels", "level[0-9][0-9]_*.py"))
    return sorted(os.path.splitext(os.path.basename(f))[0] for f in files)


def write(path, text):
    with open(os.path.join(ROOT, path), "w") as f:
        f.write(text)
    print("wrote", path)


def write_json(path, data):
    write(path, json.dumps(data, indent=1) + "\n")


def docs_table(levels):
    rows = ["| %d | %d | %s | %s | %s | %s |\n" % (n, n + FIRST_LEVEL_BUILD_INDEX - 1, lv.name, lv.hazard_text,
                                                     lv.components, lv.won)
            for n, lv in enumerate(levels, start=1)]
    path = os.path.join(ROOT, "docs", "levels.md")
    with open(path) as f:
        text = f.read()
    table = re.compile(re.escape(TABLE_HEAD) + r"(\|.*\n)*")
    if not table.search(text):
        sys.exit("make_levels: docs/levels.md has no levels table to replace")
    write("docs/levels.md", table.sub(lambda _: TABLE_HEAD + "".join(rows), text, count=1))


def main():
    levels = []
    for name in level_files():
        lv = importlib.import_module(name).build()
        if lv.solution is None:
            sys.exit("make_levels: %s has no solution" % name)
        levels.append(lv)
    scenes = ["scenes/splash.json", "scenes/Gameplay.json"]
    for n, lv in enumerate(levels, start=1):
        write_json("assets/scenes/level%d.json" % n, lv.scene())
        write("tests/playthrough/level%d.jsonl" % n, solution.level_script(lv.solution))
        scenes.append("scenes/level%d.json" % n)
    for path in clips.write_all(ROOT):
        print("wrote", path)
    write("tests/playthrough/whole_run.jsonl", solution.whole_run([lv.solution for lv in levels]))
    # The build list: the splash first, the gameplay scene, then the levels in order.
    write_json("assets/scenes/build.json", {"scenes": scenes})
    docs_table(levels)


if __name__ == "__main__":
    main()
