#!/usr/bin/env python3
"""A loopback HTTP(S) server for the framework's network tests.

Prints "port N" on standard output once it listens on 127.0.0.1, then
serves until standard input closes (the test ends it by closing the pipe or
killing it). Routes:

  /text               "plain text" as text/plain
  /json               {"name": "Kartta", "count": 3}
  /notjson            text that is no JSON, as application/json
  /files/NAME         the file NAME from the --files folder, typed by its suffix
  /status/CODE        that status with a short text body
  /echo               any method: JSON of the method, path, headers and body
  /big?size=N         N bytes of 'x' in 64 KiB pieces (default 1 MiB)
  /broken             announces 100000 bytes, sends 1000 and closes
  /hang               sends nothing and keeps the connection open
"""

import argparse
import base64
import json
import mimetypes
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlparse, parse_qs


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def send_body(self, code, body, content_type="text/plain; charset=utf-8"):
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def handle_any(self):
        url = urlparse(self.path)
        path = url.path
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""

        if path == "/text":
            self.send_body(200, b"plain text")
        elif path == "/json":
            self.send_body(200, b'{"name": "Kartta", "count": 3}', "application/json")
        elif path == "/notjson":
            self.send_body(200, b"<html>not json</html>", "application/json")
        elif path.startswith("/files/"):
            name = os.path.basename(path[len("/files/"):])
            try:
                with open(os.path.join(self.server.files, name), "rb") as f:
                    data = f.read()
            except OSError:
                self.send_body(404, b"no such file")
                return
            # Pages as pages (a browser would download anything else).
            self.send_body(200, data, mimetypes.guess_type(name)[0] or "application/octet-stream")
        elif path.startswith("/status/"):
            code = int(path[len("/status/"):])
            self.send_body(code, b"status body")
        elif path == "/echo":
            echo = {
                "method": self.command,
                "path": self.path,
                "headers": {k.lower(): v for k, v in self.headers.items()},
                "body": base64.b64encode(body).decode("ascii"),
            }
            self.send_body(200, json.dumps(echo).encode(), "application/json")
        elif path == "/big":
            size = int(parse_qs(url.query).get("size", ["1048576"])[0])
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            piece = b"x" * 65536
            sent = 0
            while sent < size:
                chunk = piece[: min(len(piece), size - sent)]
                self.wfile.write(chunk)
                sent += len(chunk)
        elif path == "/broken":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"y" * 1000)
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
        elif path == "/hang":
            # Until the client gives up or the server ends.
            while not self.server.ending.wait(0.1):
                pass
        else:
            self.send_body(404, b"unknown route")

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = handle_any


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--files", default=".")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.files = args.files
    server.ending = threading.Event()
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)

    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("port %d" % server.server_address[1], flush=True)
    sys.stdin.read()  # until the test closes the pipe
    server.ending.set()
    server.shutdown()


if __name__ == "__main__":
    main()
