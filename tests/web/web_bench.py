#!/usr/bin/env python3
"""make web-bench: how much the page downloads and how soon level 1 is on screen.

Serves build/web on loopback as a web server would (tools/web_serve.py: gzip level 6 for the
page, its program and its data package) and opens it in Debian's headless Chromium
(tests/web/bench.mjs) several times, each in a new browser profile. Prints

  figure web_download_mb      what the page downloaded before level 1's first frame, gzip as
                              sent, in MB (10^6 bytes), headers included
  figure web_first_level_ms   opening the page to level 1's first frame on a first visit, the
                              consent panel accepted by touch the moment it shows
  figure web_later_level_ms   the same on a later visit (consent given before: no panel)

as medians over the runs, and a line with the parts (program ready, splash's first frame, the
bytes of each file). Loopback only; not part of make test.
"""
import argparse
import json
import statistics
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORK = ROOT / "build" / "web-test"
sys.path.insert(0, str(ROOT / "tools"))
import web_serve  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=3, help="page opens per visit kind (default 3)")
    parser.add_argument("--no-gzip", action="store_true", help="serve the files uncompressed")
    args = parser.parse_args()
    page = ROOT / "build/web"
    if not (page / "index.html").exists():
        sys.exit("web-bench: no build/web; run make web")
    web_serve.ready_driver(ROOT / "tests/web", WORK, "bench.mjs")

    server = web_serve.make_server("127.0.0.1", 0, str(page), quiet=True, compress=not args.no_gzip)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    # The gzip of each file is made once, before the first timed open.
    if not args.no_gzip:
        for f in page.iterdir():
            if f.suffix in web_serve.COMPRESSED:
                server.cache.get(str(f))

    visits = {"first": [], "later": []}
    try:
        for _ in range(args.runs):
            with tempfile.TemporaryDirectory() as profile:
                run = subprocess.run(["node", "bench.mjs", f"http://127.0.0.1:{port}/index.html", profile],
                                     cwd=WORK, capture_output=True, text=True, timeout=300)
            if run.returncode != 0:
                sys.exit("web-bench: the browser run failed:\n" + run.stdout + run.stderr)
            for line in run.stdout.splitlines():
                if line.startswith("{"):
                    v = json.loads(line)
                    if v["errors"] or "level1" not in v["firstFrames"]:
                        sys.exit(f"web-bench: the {v['visit']} visit did not reach level 1: {v}")
                    visits[v["visit"]].append(v)
    finally:
        server.shutdown()

    def median(kind, get):
        return statistics.median(get(v) for v in visits[kind])

    raw = sum(f.stat().st_size for f in page.iterdir() if f.is_file())
    first = visits["first"]
    files = {k: statistics.median(v["files"].get(k, 0) for v in first) for k in first[0]["files"]}
    print("web-bench: first visit, medians of %d: program ready %.0f ms, splash drawn %.0f ms, level 1 drawn %.0f ms"
          % (len(first), median("first", lambda v: v["runtimeAt"] or 0),
             median("first", lambda v: v["firstFrames"].get("splash", 0)),
             median("first", lambda v: v["firstFrames"]["level1"])))
    print("web-bench: bytes before level 1 (%s): %s; build/web holds %.2f MB uncompressed"
          % ("as sent" if args.no_gzip else "gzip -6",
             ", ".join(f"{k} {v / 1e6:.2f} MB" for k, v in sorted(files.items(), key=lambda kv: -kv[1])), raw / 1e6))
    level = lambda v: v["firstFrames"]["level1"]  # noqa: E731
    print("web-bench: level 1 drawn, each run: first visit %s ms, later visit %s ms"
          % (" ".join(f"{level(v):.0f}" for v in first), " ".join(f"{level(v):.0f}" for v in visits["later"])))
    print(f"figure web_download_mb {median('first', lambda v: v['bytes']) / 1e6:.2f} MB")
    print(f"figure web_first_level_ms {median('first', lambda v: v['firstFrames']['level1']):.0f} ms")
    print(f"figure web_later_level_ms {median('later', lambda v: v['firstFrames']['level1']):.0f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
