#!/usr/bin/env python3
"""Prints the nodes of every model in assets/models/ as a Markdown table, in the game's space
(x right, y up, z away from the camera: glTF's z negated): each node's pivot relative to the
file's origin, the box its mesh fills around that pivot, and its triangles. tools/art/README.md
holds its output; run it again after changing a model.
"""
import glob
import json
import os
import struct


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    length = struct.unpack("<I", data[12:16])[0]
    return json.loads(data[20:20 + length])


def world_pivots(doc):
    """Each mesh node's origin in the file, its parents' translations added (no model here turns
    a node that carries a mesh)."""
    out = {}

    def walk(index, offset):
        node = doc["nodes"][index]
        t = node.get("translation", [0, 0, 0])
        here = [offset[i] + t[i] for i in range(3)]
        out[index] = here
        for child in node.get("children", []):
            walk(child, here)

    for root in doc["scenes"][doc.get("scene", 0)]["nodes"]:
        walk(root, [0, 0, 0])
    return out


def fmt(v):
    return "(" + ", ".join("%.2f" % (x + 0.0) for x in v) + ")"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    print("| file | node | pivot | box from | box to | triangles |")
    print("|---|---|---|---|---|---|")
    for path in sorted(glob.glob(os.path.join(root, "assets", "models", "*.glb"))):
        doc = read(path)
        pivots = world_pivots(doc)
        for i, node in enumerate(doc["nodes"]):
            if "mesh" not in node:
                continue
            acc = doc["accessors"]
            prims = doc["meshes"][node["mesh"]]["primitives"]
            lo = [min(acc[p["attributes"]["POSITION"]]["min"][k] for p in prims) for k in range(3)]
            hi = [max(acc[p["attributes"]["POSITION"]]["max"][k] for p in prims) for k in range(3)]
            tris = sum(acc[p["indices"]]["count"] // 3 for p in prims)
            pivot = pivots[i]
            print("| %s | %s | %s | %s | %s | %d |" % (
                os.path.basename(path), node["name"], fmt([pivot[0], pivot[1], -pivot[2]]),
                fmt([lo[0], lo[1], -hi[2]]), fmt([hi[0], hi[1], -lo[2]]), tris))


if __name__ == "__main__":
    main()
