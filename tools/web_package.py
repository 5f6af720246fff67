#!/usr/bin/env python3
"""Sorts the game's assets into the browser build's two data packages.

  web_package.py ASSETS OUT [FONT...]

OUT/start/ is what the page downloads before the game starts (index.data): the scenes of the
build list up to and including the first level, every prefab, animation, texture and material
they or the code can name, the models those use, the sounds any of it can name, and the build
list. OUT/rest/ is what it fetches once level 1 is on screen (rest.data): the other levels'
scenes with the models and sounds only they use. Left out: scenes outside the build list (the
engine's demo) and the prefabs and models only those use.

A name counts as used where any string of a start file equals it (a prefab's or a sound's name,
or "models/x.glb" with or without "#node"), or where the game's code has it as a literal. Sounds
that no file names go to the rest, as code can build a name.

Sounds become 4-bit IMA ADPCM WAV (sox; a quarter of the size, read by the same libsndfile
calls), except the ones any scene plays looped: ADPCM pads a clip to whole blocks, and the
silence would be heard at every turn of a loop. OUT/manifest.json lists where each file went.

Each FONT (an installed font file the game draws with) is cut down to the characters the game can
show (OUT/fonts/<its path>, fontTools' subsetter): Latin, Latin-1 and Latin Extended-A, the
general punctuation, currency, arrow, mathematical and symbol blocks, and every other character
in the assets, the settings and the game's code (the icons among them). The page holds no other
text.
"""
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]


def strings(node):
    """Every string value in a JSON document."""
    if isinstance(node, str):
        yield node
    elif isinstance(node, dict):
        for v in node.values():
            yield from strings(v)
    elif isinstance(node, list):
        for v in node:
            yield from strings(v)


def looped_clips(node, out):
    if isinstance(node, dict):
        if node.get("type") == "AudioSource" and node.get("loop") and isinstance(node.get("clip"), str):
            out.add(node["clip"])
        for v in node.values():
            looped_clips(v, out)
    elif isinstance(node, list):
        for v in node:
            looped_clips(v, out)


def code_literals():
    names = set()
    for f in list((ROOT / "src").rglob("*.cpp")) + list((ROOT / "src").rglob("*.h")):
        names.update(re.findall(r'"([A-Za-z0-9_]+)"', f.read_text(errors="replace")))
    return names


class Assets:
    def __init__(self, root):
        self.root = root
        self.docs = {}  # relative path -> parsed JSON
        for f in root.rglob("*.json"):
            self.docs[f.relative_to(root).as_posix()] = json.loads(f.read_text())
        self.prefabs = {Path(p).stem for p in self.docs if p.startswith("prefabs/")}
        self.sounds = {f.stem for f in (root / "audio").glob("*.wav")}

    def names(self, rel):
        return set(strings(self.docs[rel])) if rel in self.docs else set()

    def closure(self, roots, literals=()):
        """The files that the JSON files `roots`, and the names `literals`, reach through
        prefabs, models and sounds."""
        files, todo = set(), list(roots)
        found = set(literals)
        while todo or found:
            for s in found:
                if s in self.prefabs:
                    todo.append(f"prefabs/{s}.json")
                if s in self.sounds:
                    files.add(f"audio/{s}.wav")
                model = s.split("#")[0]
                if model.startswith("models/") and (self.root / model).is_file():
                    files.add(model)
            found = set()
            if todo:
                rel = todo.pop()
                if rel not in files:
                    files.add(rel)
                    found = self.names(rel)
        return files


# The blocks kept whole in the page's fonts.
KEPT_BLOCKS = ["U+0020-007E", "U+00A0-017F", "U+2000-206F", "U+20A0-20CF", "U+2190-22FF", "U+25A0-27BF"]


def shown_characters(assets):
    """Every character beyond ASCII in the assets, the settings and the code, as U+XXXX."""
    chars = set()

    def walk(node):
        for text in strings(node):
            chars.update(c for c in text if ord(c) > 127)
    for f in list(assets.rglob("*.json")) + list((ROOT / "config").glob("*.json")):
        walk(json.loads(f.read_text(encoding="utf-8")))
    for f in list((ROOT / "src").rglob("*.cpp")) + list((ROOT / "src").rglob("*.h")):
        text = f.read_text(encoding="utf-8", errors="replace")
        chars.update(c for c in text if ord(c) > 127 and c != "\ufffd")
        chars.update(chr(int(h, 16)) for h in re.findall(r"\\u([0-9a-fA-F]{4})", text))
    return sorted(f"U+{ord(c):04X}" for c in chars)


def subset_fonts(fonts, assets, out):
    """The page's copies of the fonts, cut down to what the game shows."""
    unicodes = ",".join(KEPT_BLOCKS + shown_characters(assets))
    # fontTools is Debian's python3-fonttools, which another python on the path may not see.
    python = sys.executable
    if subprocess.run([python, "-c", "import fontTools"], capture_output=True).returncode != 0:
        python = "/usr/bin/python3"
    shutil.rmtree(out / "fonts", ignore_errors=True)
    sizes = []
    for font in fonts:
        dst = out / "fonts" / font.lstrip("/")
        dst.parent.mkdir(parents=True, exist_ok=True)
        run = subprocess.run([python, "-m", "fontTools.subset", font, f"--unicodes={unicodes}",
                              f"--output-file={dst}", "--layout-features=*", "--no-hinting", "--desubroutinize"],
                             capture_output=True, text=True)
        if run.returncode != 0:  # its warnings (tables it drops) are not worth a line otherwise
            sys.exit(f"web-package: cannot cut down {font}:\n{run.stderr}")
        sizes.append(f"{Path(font).name} {Path(font).stat().st_size} -> {dst.stat().st_size}")
    return sizes


def main():
    assets, out = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    fonts = sys.argv[3:]
    a = Assets(assets)
    build = a.docs["scenes/build.json"]["scenes"]
    first_level = next(i for i, s in enumerate(build) if Path(s).stem.startswith("level"))
    literals = code_literals()
    everywhere = set()  # the small kinds: all of them start with the game
    for rel in (f.relative_to(assets).as_posix() for f in assets.rglob("*") if f.is_file()):
        if rel.split("/")[0] in ("animations", "textures", "materials"):
            everywhere.add(rel)
    start = a.closure(["scenes/build.json", *build[:first_level + 1], *sorted(everywhere)], literals)
    start |= everywhere
    rest = a.closure(build[first_level + 1:]) - start
    rest |= {f"audio/{s}.wav" for s in a.sounds} - start

    looped = set()
    for doc in a.docs.values():
        looped_clips(doc, looped)

    shutil.rmtree(out / "start", ignore_errors=True)
    shutil.rmtree(out / "rest", ignore_errors=True)
    manifest = {"start": {}, "rest": {}, "left out": []}
    for rel in sorted(f.relative_to(assets).as_posix() for f in assets.rglob("*") if f.is_file()):
        part = "start" if rel in start else "rest" if rel in rest else None
        if part is None:
            manifest["left out"].append(rel)
            continue
        src, dst = assets / rel, out / part / rel
        dst.parent.mkdir(parents=True, exist_ok=True)
        if rel.startswith("audio/") and Path(rel).stem not in looped:
            subprocess.run(["sox", str(src), "-e", "ima-adpcm", str(dst)], check=True)
            how = "IMA ADPCM"
        else:
            shutil.copyfile(src, dst)
            how = "as is"
        manifest[part][rel] = f"{how}, {src.stat().st_size} -> {dst.stat().st_size} bytes"
    manifest["fonts"] = subset_fonts(fonts, assets, out)
    (out / "manifest.json").write_text(json.dumps(manifest, indent=1) + "\n")
    size = {p: sum(f.stat().st_size for f in (out / p).rglob("*") if f.is_file()) for p in ("start", "rest")}
    print(f"web-package: start {len(manifest['start'])} files {size['start'] / 1e6:.2f} MB, rest "
          f"{len(manifest['rest'])} files {size['rest'] / 1e6:.2f} MB, left out {len(manifest['left out'])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
