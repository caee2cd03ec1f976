#!/usr/bin/env python3
"""Serves the browser build (build/web/site) on 127.0.0.1.

Sends the isolation headers the game's threads need (a page can share
memory with its workers only when cross-origin isolated), and each file's
brotli or gzip copy to browsers that accept it. Every answer carries an
ETag and a Last-Modified date, and a conditional request for a file that
has not changed is answered 304 with no body. A file whose name carries a
content hash (name.0123abcd.ext) never changes under that name, so the
browser may keep it a year; every other file is checked with the server
on each use (the service worker keeps the game offline).

A connection that sends nothing for IDLE_SECONDS is closed, and at most
MAX_CONNECTIONS are served at once: one more is closed at once, so silent
connections cannot hold a thread each forever. Prints the address on its
first line; stops on Ctrl-C.

    web/serve.py [--port N] [--idle-seconds S] [--max-connections N] [SITE_DIR]
    (port 0, the default: any free port)
"""
import argparse
import email.utils
import http.server
import os
import re
import signal
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
}
# The compressed copies beside a file, best first: (suffix, Content-Encoding).
ENCODINGS = ((".br", "br"), (".gz", "gzip"))
HASHED = re.compile(r"\.[0-9a-f]{8,}\.[A-Za-z0-9]+$")
IDLE_SECONDS = 10
MAX_CONNECTIONS = 64


def accepted_encodings(header):
    names = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        if params.strip().replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            continue
        names.add(name.strip().lower())
    return names


class Handler(http.server.SimpleHTTPRequestHandler):
    # The socket's time limit: a read that waits longer ends the connection.
    timeout = IDLE_SECONDS
    protocol_version = "HTTP/1.1"

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        base = path
        encoding = None
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for suffix, name in ENCODINGS:
            copy = path + suffix
            if name in accepted and os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
                encoding, path = name, copy
                break
        f = open(path, "rb")
        stat = os.fstat(f.fileno())
        # One tag per file and per encoding: the copies are different bodies.
        etag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-" + encoding if encoding else ""}"'
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        cache = "public, max-age=31536000, immutable" if HASHED.search(base) else "no-cache"
        if self.not_modified(etag, stat.st_mtime):
            f.close()
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", cache)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(base)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", modified)
        self.send_header("Cache-Control", cache)
        self.end_headers()
        return f

    def not_modified(self, etag, mtime):
        match = self.headers.get("If-None-Match")
        if match is not None:
            return match.strip() == "*" or etag in [t.strip().removeprefix("W/") for t in match.split(",")]
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                return False
        return False

    def log_message(self, fmt, *args):
        if os.environ.get("LX_SERVE_LOG"):
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    """At most MAX_CONNECTIONS connections are served at a time; one more is closed unanswered."""

    daemon_threads = True
    request_queue_size = 128

    def __init__(self, address, handler, max_connections=MAX_CONNECTIONS):
        super().__init__(address, handler)
        self.slots = threading.BoundedSemaphore(max_connections)

    def process_request(self, request, client_address):
        if not self.slots.acquire(blocking=False):
            self.shutdown_request(request)
            return
        try:
            super().process_request(request, client_address)
        except Exception:
            self.slots.release()
            raise

    def handle_error(self, request, client_address):
        # A browser that closes a page drops its open connections: that is
        # not the server's fault, and no traceback is worth printing for it.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--idle-seconds", type=float, default=IDLE_SECONDS)
    parser.add_argument("--max-connections", type=int, default=MAX_CONNECTIONS)
    parser.add_argument("site", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "web", "site"))
    args = parser.parse_args()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        print(f"No browser build in {site}: run scripts/build web", file=sys.stderr)
        return 1

    Handler.timeout = args.idle_seconds

    def handler(*a, **kw):
        return Handler(*a, directory=site, **kw)

    # Ctrl-C (even when started from a script that ignores it) and a plain
    # kill both stop the server cleanly.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    server = Server(("127.0.0.1", args.port), handler, args.max_connections)
    print(f"Lexiweave is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
