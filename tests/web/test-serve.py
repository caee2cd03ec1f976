#!/usr/bin/env python3
"""web/serve.py against a small site in a temporary folder, on 127.0.0.1:
conditional requests, the cache lifetimes, the compressed copies, and what
silent connections cost it."""
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.TemporaryDirectory()
        files = {
            "index.html": b"<!doctype html><title>x</title>",
            "game.js": b"console.log('game');" * 50,
            "game.js.gz": b"gzip body",
            "game.js.br": b"brotli body",
            "icon.0123abcd.png": b"\x89PNG",
        }
        for name, body in files.items():
            with open(os.path.join(cls.site.name, name), "wb") as f:
                f.write(body)
        cls.server = subprocess.Popen(
            [sys.executable, SERVE, "--port", "0", "--idle-seconds", "1", "--max-connections", "8", cls.site.name],
            stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.split("127.0.0.1:")[1].split("/")[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.site.cleanup()

    def get(self, path, headers=None):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)
        conn.request("GET", path, headers=headers or {})
        r = conn.getresponse()
        body = r.read()
        conn.close()
        return r, body

    def test_conditional_requests(self):
        first, body = self.get("/index.html")
        self.assertEqual(first.status, 200)
        etag, modified = first.getheader("ETag"), first.getheader("Last-Modified")
        self.assertTrue(etag and modified)
        cases = [
            ({"If-None-Match": etag}, 304),
            ({"If-None-Match": f'"other", {etag}'}, 304),
            ({"If-None-Match": f"W/{etag}"}, 304),
            ({"If-None-Match": '"other"'}, 200),
            ({"If-Modified-Since": modified}, 304),
            ({"If-Modified-Since": "Thu, 01 Jan 1970 00:00:00 GMT"}, 200),
            ({"If-Modified-Since": "not a date"}, 200),
            # The tag wins over the date when both are sent.
            ({"If-None-Match": '"other"', "If-Modified-Since": modified}, 200),
        ]
        for headers, status in cases:
            with self.subTest(headers=headers):
                r, b = self.get("/index.html", headers)
                self.assertEqual(r.status, status)
                if status == 304:
                    self.assertEqual(b, b"")
                else:
                    self.assertEqual(b, body)
                self.assertEqual(r.getheader("Cross-Origin-Embedder-Policy"), "require-corp")

    def test_a_changed_file_has_a_new_tag(self):
        path = os.path.join(self.site.name, "changing.json")
        with open(path, "w") as f:
            f.write("[1]")
        r, _ = self.get("/changing.json")
        etag = r.getheader("ETag")
        with open(path, "w") as f:
            f.write("[1, 2]")
        os.utime(path, (time.time() + 5, time.time() + 5))
        r, body = self.get("/changing.json", {"If-None-Match": etag})
        self.assertEqual((r.status, body), (200, b"[1, 2]"))

    def test_cache_lifetimes(self):
        for path, cache in [("/icon.0123abcd.png", "public, max-age=31536000, immutable"),
                            ("/index.html", "no-cache"), ("/", "no-cache"), ("/game.js", "no-cache")]:
            with self.subTest(path=path):
                r, _ = self.get(path)
                self.assertEqual(r.getheader("Cache-Control"), cache)

    def test_compressed_copies(self):
        cases = [("br, gzip", "br", b"brotli body"), ("gzip", "gzip", b"gzip body"),
                 ("gzip, br;q=0", "gzip", b"gzip body"), ("", None, b"console.log('game');" * 50)]
        tags = set()
        for accept, encoding, body in cases:
            with self.subTest(accept=accept):
                r, b = self.get("/game.js", {"Accept-Encoding": accept})
                self.assertEqual((r.getheader("Content-Encoding"), b), (encoding, body))
                self.assertEqual(r.getheader("Content-Type"), "text/javascript; charset=utf-8")
                tags.add(r.getheader("ETag"))
        self.assertEqual(len(tags), 3, "each encoding of a file has its own tag")

    def test_silent_connections_are_bounded_and_closed(self):
        silent = [socket.create_connection(("127.0.0.1", self.port)) for _ in range(100)]
        time.sleep(0.3)
        threads = len(os.listdir(f"/proc/{self.server.pid}/task"))
        self.assertLessEqual(threads, 8 + 2, "one thread per silent connection")
        # After the idle time every one of them has been closed by the server.
        time.sleep(1.5)
        for s in silent:
            s.settimeout(2)
            try:
                self.assertEqual(s.recv(1), b"")
            except ConnectionResetError:
                pass
            s.close()
        r, _ = self.get("/index.html")
        self.assertEqual(r.status, 200)


if __name__ == "__main__":
    unittest.main()
