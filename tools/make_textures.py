#!/usr/bin/env python3
"""Writes the pattern textures of assets/textures/: wood, fabric, tiles, stripes and a belt.

Plain Python (zlib PNG writing, a seeded hash for noise), so two runs write the same bytes. Wood,
fabric and tiles are light patterns that a material's colour tints; stripes and the belt carry
their own colours. Every texture tiles seamlessly. `make assets` runs it before the models, which
embed some of these.
"""
import math
import os
import struct
import zlib

SIZE = 128


def png(path, pixels):
    """pixels: SIZE rows of SIZE (r, g, b) tuples, 0..255."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hash01(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def noise(x, y, cell, seed):
    """Smooth value noise that wraps at the texture's edge."""
    cells = SIZE // cell
    gx, gy = x / cell, y / cell
    x0, y0 = int(gx), int(gy)
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return hash01(i % cells, j % cells, seed)

    top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx
    bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx
    return top * (1 - fy) + bottom * fy


def grey(v):
    v = max(0, min(255, round(v * 255)))
    return (v, v, v)


def wood(x, y):
    # Grain runs along x: rings bent by low noise, with fine fibres.
    bend = noise(x, y, 32, 1) * 3.0 + noise(x, y, 16, 2) * 0.8
    ring = 0.5 + 0.5 * math.sin((y / SIZE * 8 + bend) * 2 * math.pi)
    fibre = noise(x, y // 2 * 2, 4, 3)
    v = 0.78 + 0.14 * ring ** 3 + 0.06 * fibre
    r, g, b = v, v * 0.93, v * 0.85
    return (round(min(1, r) * 255), round(min(1, g) * 255), round(min(1, b) * 255))


def fabric(x, y):
    # A plain weave: alternating over-and-under threads, a little uneven.
    over = ((x // 2) + (y // 2)) % 2
    thread = 0.5 + 0.5 * math.cos((x if over else y) % 2 * math.pi)
    return grey(0.86 + 0.08 * thread + 0.05 * noise(x, y, 8, 4))


def tiles(x, y):
    tile = 32
    gx, gy = x % tile, y % tile
    edge = min(gx, gy, tile - 1 - gx, tile - 1 - gy)
    if edge < 1:
        return grey(0.62)
    bevel = min(1.0, edge / 4)
    shade = 0.8 + 0.12 * bevel + 0.06 * hash01(x // tile, y // tile, 5)
    return grey(shade)


def stripes(x, y):
    # Yellow and black warning stripes at 45 degrees, eight per tile.
    band = ((x + y) // (SIZE // 8)) % 2
    return (245, 184, 28) if band == 0 else (38, 40, 44)


def belt(x, y):
    # A rubber conveyor belt with ribs across it; it scrolls along x.
    rib = (x % 16)
    v = 0.17 if rib < 3 else 0.24 + 0.04 * noise(x, y, 8, 6)
    if rib == 3:
        v = 0.32
    return grey(v)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "textures")
    os.makedirs(out, exist_ok=True)
    for name, shade in (("wood", wood), ("fabric", fabric), ("tiles", tiles), ("stripes", stripes), ("belt", belt)) + MONITORS:
        path = os.path.join(out, name + ".png")
        png(path, [[shade(x, y) for x in range(SIZE)] for y in range(SIZE)])
        print("wrote", path)


# --- the intensive-care monitor's screens: a steady heart trace, and the one that runs flat ------

def _trace(x, beats):
    """Height (0..1) of the trace at column x: a beat every 32 columns while `beats(x)` holds."""
    if not beats(x):
        return 0.5
    k = x % 32
    return {10: 0.56, 11: 0.62, 12: 0.44, 13: 0.92, 14: 0.2, 15: 0.46, 16: 0.5, 20: 0.58, 21: 0.6, 22: 0.57}.get(k, 0.5)


def _screen(x, y, beats):
    """A dark green screen with a faint grid and the trace in bright green (y from the top)."""
    h = SIZE - 1 - y
    lo, hi = sorted((_trace(x, beats) * (SIZE - 1), _trace(max(x - 1, 0), beats) * (SIZE - 1)))
    if lo - 1.5 <= h <= hi + 1.5:
        return (120, 255, 150)
    if x % 16 == 0 or y % 16 == 0:
        return (22, 70, 52)
    return (10, 38, 30)


def ecg(x, y):
    return _screen(x, y, lambda c: True)


def heartbeat(x, y):
    return _screen(x, y, lambda c: c < 64)


MONITORS = (("ecg", ecg), ("heartbeat", heartbeat))


if __name__ == "__main__":
    main()
