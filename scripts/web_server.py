#!/usr/bin/env python3
"""Serves the browser edition's folder as a real deployment would.

Files named by their content (NAME.HASH.EXT, scripts/web_site.mjs) never
change: they are kept by the browser for a year without asking again. The
page (index.html) and its service worker (sw.js) are asked again on every
visit, answered "not modified" (304) when they have not changed. Text and
the WebAssembly module are sent compressed (gzip) to a browser that takes it.

Each answer is written to the standard error as one line,
"METHOD PATH STATUS BYTES", BYTES those sent (headers and body), which the
start-up benchmark adds up.

    python3 scripts/web_server.py FOLDER [--port 8023] [--bind 127.0.0.1]
"""

import argparse
import gzip
import hashlib
import http.server
import os
import re
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
    ".wasm": "application/wasm",
    ".json": "application/json",
    ".png": "image/png",
}
COMPRESSED = {".html", ".js", ".mjs", ".css", ".svg", ".wasm", ".json"}
NAMED_BY_CONTENT = re.compile(r"\.[0-9a-f]{12}\.[a-z0-9]+$")
IMMUTABLE = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


class Files:
    """The folder's files as sent: bytes, compressed bytes and tag, kept
    while the file's size and time stay the same."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.kept = {}
        self.lock = threading.Lock()

    def get(self, url_path):
        path = urllib.parse.unquote(url_path.split("?", 1)[0])
        if path.endswith("/"):
            path += "index.html"
        full = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not full.startswith(self.root + os.sep) or not os.path.isfile(full):
            return None
        stat = os.stat(full)
        key = (full, stat.st_size, stat.st_mtime_ns)
        with self.lock:
            if key in self.kept:
                return self.kept[key]
        with open(full, "rb") as f:
            body = f.read()
        ext = os.path.splitext(full)[1]
        entry = {
            "body": body,
            "gzip": gzip.compress(body, 9) if ext in COMPRESSED else None,
            "type": TYPES.get(ext, "application/octet-stream"),
            "etag": '"%s"' % hashlib.sha256(body).hexdigest()[:16],
            "cache": IMMUTABLE if NAMED_BY_CONTENT.search(full) else REVALIDATE,
        }
        with self.lock:
            self.kept[key] = entry
        return entry


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "zoltera-web"
    sys_version = ""

    def do_GET(self):
        self.answer(head=False)

    def do_HEAD(self):
        self.answer(head=True)

    def answer(self, head):
        entry = self.server.files.get(self.path)
        if entry is None:
            self.send(404, {"Content-Type": "text/plain; charset=utf-8", "Cache-Control": REVALIDATE},
                      "No existe.\n".encode("utf-8"), head)
            return
        headers = {"Content-Type": entry["type"], "Cache-Control": entry["cache"], "ETag": entry["etag"]}
        if entry["gzip"] is not None:
            headers["Vary"] = "Accept-Encoding"
        if entry["etag"] in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send(304, headers, b"", True)
            return
        body = entry["body"]
        accepted = self.headers.get("Accept-Encoding", "")
        if entry["gzip"] is not None and re.search(r"\bgzip\b", accepted):
            headers["Content-Encoding"] = "gzip"
            body = entry["gzip"]
        self.send(200, headers, body, head)

    def send(self, status, headers, body, head):
        self.send_response_only(status)
        self.send_header("Date", self.date_time_string())
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        lines = b"".join(self._headers_buffer) + b"\r\n"
        self.end_headers()
        if not head:
            self.wfile.write(body)
        sent = len(lines) + (0 if head else len(body))
        sys.stderr.write("%s %s %d %d\n" % (self.command, self.path, status, sent))
        sys.stderr.flush()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8023)
    parser.add_argument("--bind", default="127.0.0.1")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer((args.bind, args.port), Handler)
    server.daemon_threads = True
    server.files = Files(args.folder)
    # The port chosen (with --port 0, the system's), for whoever started it.
    print("http://%s:%d/" % (args.bind, server.server_address[1]), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
