"""The browser tests' web server: a folder served on a free port of 127.0.0.1 from a thread of
the test, as a static host would serve it.

  server = SiteServer(folder, caching="last-modified")   # or "max-age": Cache-Control max-age=3600,
                                                         # or "no-store": nothing kept
  server.start(); ... server.root = other_folder ...; server.stop()

`override` answers chosen paths otherwise: {"/pipdesk.wasm": (404, b"")}, or with headers
{"/index.html": (200, None, {"Content-Security-Policy": "script-src 'self'"})} (None: the file).
"""
import http.server
import os
import threading


class SiteServer:
    def __init__(self, root, caching="last-modified"):
        self.root = root
        self.caching = caching
        self.override = {}
        self.httpd = None
        self.port = None

    @property
    def origin(self):
        return "http://127.0.0.1:%d" % self.port

    def start(self):
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=server.root, **kwargs)

            def do_GET(self):
                path = self.path.split("?")[0]
                if path in server.override:
                    self.answer(path, *server.override[path])
                else:
                    super().do_GET()

            def answer(self, path, status, body, headers=None):
                if body is None:
                    with open(os.path.join(server.root, path.lstrip("/")), "rb") as f:
                        body = f.read()
                self.send_response(status)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Length", str(len(body)))
                for name, value in (headers or {}).items():
                    self.send_header(name, value)
                self.end_headers()
                self.wfile.write(body)

            def end_headers(self):
                if server.caching == "max-age":
                    self.send_header("Cache-Control", "max-age=3600")
                elif server.caching == "no-store":
                    self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_message(self, *args):
                pass

        Handler.extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map)
        Handler.extensions_map.update({".wasm": "application/wasm", ".js": "text/javascript",
                                       ".webmanifest": "application/manifest+json"})
        # A port asked of the system, held from binding on: no race for it with anyone else.
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port or 0), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        """Stops serving; start() serves again on the same port."""
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None
