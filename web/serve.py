#!/usr/bin/env python3
"""Serves the browser build (build/web/site) on 127.0.0.1.

Sends the isolation headers the game's threads need (a page can share
memory with its workers only when cross-origin isolated), and each file's
gzip copy to browsers that accept gzip. Prints the address on its first
line; stops on Ctrl-C.

    web/serve.py [--port N] [SITE_DIR]     (port 0, the default: any free port)
"""
import argparse
import http.server
import os
import signal
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".json": "application/json",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        gz = path + ".gz"
        encoding = None
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(gz) \
                and os.path.getmtime(gz) >= os.path.getmtime(path):
            encoding = "gzip"
            path = gz
        f = open(path, "rb")
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        base = path[:-3] if encoding else path
        self.send_header("Content-Type", TYPES.get(os.path.splitext(base)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        return f

    def log_message(self, fmt, *args):
        if os.environ.get("LX_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("site", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "web", "site"))
    args = parser.parse_args()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        print(f"No browser build in {site}: run scripts/build web", file=sys.stderr)
        return 1

    def handler(*a, **kw):
        return Handler(*a, directory=site, **kw)

    # Ctrl-C (even when started from a script that ignores it) and a plain
    # kill both stop the server cleanly.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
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
