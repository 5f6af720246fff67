#!/usr/bin/env python3
"""make web-test: serves build/web on loopback, plays it in headless Chromium (tests/web/play.mjs)
and checks what a player would see: the consent panel, level 1 after Accept, the level won and
kept in the store, and the progress still there after a reload."""
import shutil
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORK = ROOT / "build" / "web-test"


def read_png(path):
    """8-bit RGB or RGBA, not interlaced (what Chromium writes): (width, height, rows of RGB)."""
    data = path.read_bytes()
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"{path}: unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def share(rows, box, test):
    """Share of the pixels in box (x0, y0, x1, y1; from the top left) that pass test."""
    x0, y0, x1, y1 = box
    pixels = [rows[y][x] for y in range(y0, y1) for x in range(x0, x1)]
    return sum(1 for p in pixels if test(p)) / len(pixels)


def white(p): return min(p) > 235
def green(p): return p[1] > 150 and p[1] > p[0] + 60 and p[1] > p[2] + 40


def stored_level(out, name):
    db = out / f"{name}-store.db"
    if not db.exists():
        return None
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copy(db, Path(tmp) / "store.db")
        wal = out / f"{name}-store.db-wal"
        if wal.exists():
            shutil.copy(wal, Path(tmp) / "store.db-wal")
        row = sqlite3.connect(Path(tmp) / "store.db").execute(
            "SELECT ivalue FROM prefs WHERE key = 'CurrentLevel'").fetchone()
        return row[0] if row else None


def main():
    if not (ROOT / "build/web/index.html").exists():
        sys.exit("web-test: no build/web; run make web")
    WORK.mkdir(parents=True, exist_ok=True)
    for f in ("package.json", "play.mjs"):
        shutil.copy(ROOT / "tests/web" / f, WORK / f)
    if not (WORK / "node_modules/puppeteer-core").exists():
        subprocess.run(["npm", "install", "--no-fund", "--no-audit", "--silent"], cwd=WORK, check=True)
    out, profile = WORK / "shots", WORK / "profile"
    shutil.rmtree(out, ignore_errors=True)
    shutil.rmtree(profile, ignore_errors=True)
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    server = subprocess.Popen([sys.executable, str(ROOT / "tools/web_serve.py"), "--quiet", "--host", "127.0.0.1",
                               "--port", str(port), str(ROOT / "build/web")], stdout=subprocess.DEVNULL)
    try:
        play = subprocess.run(["node", "play.mjs", f"http://127.0.0.1:{port}/index.html", str(out), str(profile)],
                              cwd=WORK, timeout=240)
    finally:
        server.terminate()
        server.wait()
    problems = [] if play.returncode == 0 else ["the page reported errors (above)"]

    _, _, consent = read_png(out / "consent.png")
    if share(consent, (120, 330, 420, 420), white) < 0.6:
        problems.append("consent.png: no white consent panel in the middle of the splash")
    if share(consent, (160, 620, 380, 650), green) < 0.5:
        problems.append("consent.png: no green Accept button")
    _, _, level1 = read_png(out / "level1.png")
    if share(level1, (120, 330, 420, 420), white) > 0.3:
        problems.append("level1.png: the consent panel is still up after Accept")
    if stored_level(out, "first") != 2:
        problems.append(f"after the win the store holds level {stored_level(out, 'first')}, not 2")
    if stored_level(out, "second") != 2:
        problems.append(f"after the reload the store holds level {stored_level(out, 'second')}, not 2")
    _, _, reloaded = read_png(out / "reloaded.png")
    if share(reloaded, (120, 330, 420, 420), white) > 0.3:
        problems.append("reloaded.png: the consent panel came back after the reload")

    for p in problems:
        print("web-test: " + p)
    print(f"web-test: {'FAILED' if problems else 'passed'} (screenshots in {out.relative_to(ROOT)})")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
