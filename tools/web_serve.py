#!/usr/bin/env python3
"""Serves the browser build (build/web) over HTTP.

Loopback by default; --host 0.0.0.0 (make web-serve WEB_HOST=0.0.0.0) lets a phone on the same
network open the page at http://<this machine's address>:<port>/. Pages are sent with no caching,
so a rebuilt game is what the next reload gets. The page's files are sent gzip-compressed to a
browser that accepts it, as a web server would send them (level 6, the usual default); --no-gzip
sends them as they are.
"""
import argparse
import functools
import gzip
import http.server
import os
import shutil
import subprocess
import sys
import threading

# What a web server compresses: text, the program and the data package. Pictures are compressed
# already.
COMPRESSED = {".html", ".js", ".wasm", ".data", ".json", ".css", ".txt"}
GZIP_LEVEL = 6


class GzipCache:
    """The gzip of each file, made once per version of the file (its size and time)."""

    def __init__(self):
        self.lock = threading.Lock()
        self.entries = {}

    def get(self, path):
        st = os.stat(path)
        key = (st.st_size, st.st_mtime_ns)
        with self.lock:
            hit = self.entries.get(path)
            if hit and hit[0] == key:
                return hit[1]
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), GZIP_LEVEL, mtime=0)
        with self.lock:
            self.entries[path] = (key, body)
        return body


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".html": "text/html"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def send_head(self):
        extra = self.server.extra.get(self.path.split("?")[0])
        if extra is not None:
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(extra)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(extra)
            return None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if (not self.server.gzip or not accepts or os.path.splitext(path)[1] not in COMPRESSED
                or not os.path.isfile(path)):
            return super().send_head()
        body = self.server.cache.get(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)
        return None

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def make_server(host, port, directory, quiet=False, compress=True, extra=None):
    """extra: {"/path": bytes} served beside the directory's files (a test's settings file)."""
    handler = functools.partial(Handler, directory=directory)
    server = http.server.ThreadingHTTPServer((host, port), handler)
    server.quiet = quiet
    server.gzip = compress
    server.cache = GzipCache()
    server.extra = extra or {}
    return server


def ready_driver(tests, work, script):
    """Copies the browser driver's script and package file from tests into work and installs its
    npm packages there once, for the web test and the web benchmark."""
    work.mkdir(parents=True, exist_ok=True)
    for f in ("package.json", script):
        shutil.copy(tests / f, work / f)
    if not (work / "node_modules/puppeteer-core").exists():
        subprocess.run(["npm", "install", "--no-fund", "--no-audit", "--silent"], cwd=work, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory", help="the built page, e.g. build/web")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port (default 8080; 0: any free port)")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("--no-gzip", action="store_true", help="send the files uncompressed")
    args = parser.parse_args()
    server = make_server(args.host, args.port, args.directory, args.quiet, not args.no_gzip)
    host, port = server.server_address[:2]
    print(f"web-serve: http://{host}:{port}/ serving {args.directory}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
