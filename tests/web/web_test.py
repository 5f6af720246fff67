#!/usr/bin/env python3
"""make web-test: serves build/web on loopback, plays it in headless Chromium (tests/web/play.mjs)
and checks what a player would see: the consent panel, level 1 after Accept, the level won and
kept in the store, and the progress still there after a reload.

The page plays with settings that point its remote configuration and its event export at a
second loopback server of another origin (ServicesServer). On the first visit that server holds
the configuration past the page's timeout and refuses the first batch of events; on the second it
answers the configuration and takes every batch. The page must fall back with a log line when the
configuration does not come, use it when it does, and in the end have every event of the first
visit taken by the collector, the refused batch included. (The checks on log lines look before
the level starts: the game turns the engine's log off when its gameplay scene loads.)"""
import http.server
import json
import shutil
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORK = ROOT / "build" / "web-test"
sys.path.insert(0, str(ROOT / "tools"))
import web_serve  # noqa: E402

# What the served configuration says: the shipped tuning with another rate-us level, so that the
# game's line "Remote data loaded" can only come from this answer.
SERVED_CONFIG = {**json.loads((ROOT / "config/tuning.json").read_text()), "RateUsOnLevel": "4"}


class ServicesServer(http.server.ThreadingHTTPServer):
    """GET /config: the remote configuration; POST /collect: the event collector. Another origin
    than the page's, so the browser asks first (CORS) and the answers allow it."""

    def __init__(self):
        super().__init__(("127.0.0.1", 0), ServicesHandler)
        self.lock = threading.Lock()
        self.visit = "first"
        self.config_requests = []   # (visit, Origin header)
        self.batches = []           # (visit, status answered, the batch's events)
        self.refuse_next_batch = True
        self.hold_config_seconds = 5.0


class ServicesHandler(http.server.BaseHTTPRequestHandler):
    def log_message(self, fmt, *args):
        pass

    def answer(self, status, body=b"", kind="application/json"):
        self.send_response(status)
        self.send_header("Access-Control-Allow-Origin", "*")
        self.send_header("Access-Control-Allow-Methods", "GET, POST")
        self.send_header("Access-Control-Allow-Headers", "Content-Type")
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_OPTIONS(self):
        self.answer(204)

    def do_GET(self):
        srv = self.server
        if self.path != "/config":
            return self.answer(404)
        with srv.lock:
            srv.config_requests.append((srv.visit, self.headers.get("Origin")))
            hold = srv.hold_config_seconds
        time.sleep(hold)
        try:
            self.answer(200, json.dumps(SERVED_CONFIG).encode())
        except OSError:
            pass  # the page gave up first

    def do_POST(self):
        srv = self.server
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path != "/collect":
            return self.answer(404)
        events = json.loads(body)["events"]
        with srv.lock:
            status = 503 if srv.refuse_next_batch else 200
            srv.refuse_next_batch = False
            srv.batches.append((srv.visit, status, events))
        self.answer(status, b"{}")


def settings_for(services_port):
    settings = json.loads((ROOT / "config/default.json").read_text())
    settings["remoteConfig"]["url"] = f"http://127.0.0.1:{services_port}/config"
    settings["analytics"]["collectorUrl"] = f"http://127.0.0.1:{services_port}/collect"
    return json.dumps(settings).encode()


def query_copy(out, file, sql):
    """The rows of `sql` in a copy of the database `file` (and its write-ahead log) saved from the
    page into `out`, or None when the page saved none: a copy, so that nothing is written back."""
    db = out / file
    if not db.exists():
        return None
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copy(db, Path(tmp) / "copy.db")
        wal = out / f"{file}-wal"
        if wal.exists():
            shutil.copy(wal, Path(tmp) / "copy.db-wal")
        return sqlite3.connect(Path(tmp) / "copy.db").execute(sql).fetchall()


def stored_events(out, name):
    """The events of the page's log copied out after a visit: [(eventId, exported)]."""
    return query_copy(out, f"{name}-events.db", "SELECT session || '-' || id, exported FROM events ORDER BY id")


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
    rows = query_copy(out, f"{name}-store.db", "SELECT ivalue FROM prefs WHERE key = 'CurrentLevel'")
    return rows[0][0] if rows else None


def taken_ids(services):
    with services.lock:
        return {e["eventId"] for _, status, events in services.batches if status == 200 for e in events}


def wait_for_export(services, out, seconds=90):
    """Until the collector holds every event of the first visit's log (or `seconds` passed: the
    check then says which are missing)."""
    first = {i for i, _ in stored_events(out, "first") or []}
    until = time.monotonic() + seconds
    while time.monotonic() < until and not first <= taken_ids(services):
        time.sleep(0.1)


def check_services(services, out):
    problems = []
    console = (out / "console.txt").read_text() if (out / "console.txt").exists() else ""
    visits = [v for v, _ in services.config_requests]
    if visits.count("first") < 1 or visits.count("second") < 1:
        problems.append(f"the remote configuration was asked for on the visits {visits}, not on both")
    if any(origin is None for _, origin in services.config_requests):
        problems.append("a configuration request came with no Origin: not the page's own fetch")
    if "first: [info] remote configuration not fetched: timed out after 3 s" not in console:
        problems.append("first visit: no log line for the configuration that did not come in time")
    if "first: [info] [seams] Remote data loaded" in console:
        problems.append("first visit: the configuration that came too late was used")
    if "second: [info] [seams] Remote data loaded and ready" not in console:
        problems.append("second visit: the served configuration was not used (no 'Remote data loaded' line)")
    if not any(v == "first" and status == 503 for v, status, _ in services.batches):
        problems.append("first visit: the collector refused no batch (the test did not run its failure)")
    if "first: [info] analytics events not exported: the collector answered 503" not in console:
        problems.append("first visit: no log line for the refused batch")
    taken = taken_ids(services)
    refused = {e["eventId"] for _, status, events in services.batches if status != 200 for e in events}
    names = {e["name"] for _, status, events in services.batches if status == 200 for e in events}
    first, second = stored_events(out, "first"), stored_events(out, "second")
    if not first or not second:
        problems.append("no event log in the page after a visit")
    else:
        # The first visit's events all reached the collector by the end, and so did the refused
        # batch; an event is marked exported only once the collector took it. Events of the last
        # moment may still wait for their batch: they are stored, not lost.
        lost = [i for i, _ in first if i not in taken] + [i for i in refused if i not in taken]
        if lost:
            problems.append(f"{len(lost)} events never reached the collector: {lost[:5]}")
        wrongly = [i for i, exported in second if exported and i not in taken]
        if wrongly:
            problems.append(f"{len(wrongly)} events are marked exported that the collector never took")
        if not {i for i, _ in second} >= {i for i, _ in first}:
            problems.append("events of the first visit are gone from the page's log after the reload")
    if "Progression" not in names:
        problems.append(f"the collector got no level progression event (it got {sorted(names)})")
    return problems


def main():
    if not (ROOT / "build/web/index.html").exists():
        sys.exit("web-test: no build/web; run make web")
    web_serve.ready_driver(ROOT / "tests/web", WORK, "play.mjs")
    out, profile = WORK / "shots", WORK / "profile"
    shutil.rmtree(out, ignore_errors=True)
    shutil.rmtree(profile, ignore_errors=True)
    services = ServicesServer()
    threading.Thread(target=services.serve_forever, daemon=True).start()
    server = web_serve.make_server("127.0.0.1", 0, str(ROOT / "build/web"), quiet=True,
                                   extra={"/test-settings.json": settings_for(services.server_address[1])})
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    url = f"http://127.0.0.1:{port}/index.html?settings=test-settings.json"
    try:
        # play.mjs says "second visit" on its output before it opens the page again.
        # On "second visit: exporting" it waits for a line on its input before it leaves the page.
        play = subprocess.Popen(["node", "play.mjs", url, str(out), str(profile)], cwd=WORK,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        for line in play.stdout:
            if line.strip() == "second visit":
                with services.lock:
                    services.visit = "second"
                    services.hold_config_seconds = 0.0
                    services.refuse_next_batch = False
            elif line.strip() == "second visit: exporting":
                wait_for_export(services, out)
                play.stdin.write("go on\n")
                play.stdin.flush()
            else:
                print(line, end="")
        play.wait(timeout=600)
    finally:
        server.shutdown()
        services.shutdown()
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

    problems += check_services(services, out)

    for p in problems:
        print("web-test: " + p)
    print(f"web-test: {'FAILED' if problems else 'passed'} (screenshots in {out.relative_to(ROOT)})")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
