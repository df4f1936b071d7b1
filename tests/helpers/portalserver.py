#!/usr/bin/env python3
"""A loopback portal for the portal sign-in and request tests.

Prints "port N" on standard output once it listens on 127.0.0.1, then
serves until standard input closes; with --cert and --key over HTTPS. It answers the portal REST interface
under /sharing/rest the way the tool windows use it, keeps its items and
tokens in memory, and records every request it was sent.

Sign-in (OAuth 2 with the out-of-band redirect):
  GET  /sharing/rest/oauth2/authorize/   a page titled "Sign In" with a form
                                         for the configured user; the form
                                         submits itself when "autoSubmit" is on
  POST /sharing/rest/oauth2/approve      the result page, titled
                                         "SUCCESS code=CODE", or
                                         "Denied error=access_denied" when
                                         "authorize" is "deny"
  POST /sharing/rest/oauth2/token        grant_type authorization_code (a code
                                         is good once) or refresh_token; a
                                         refused code, client or grant is a 400
                                         with a JSON error; any secret in the
                                         address is refused

Portal and user:
  POST /sharing/rest/portals/self                  the portal's description
  POST /sharing/rest/community/users/NAME          the user's description
  GET  /sharing/rest/community/users/NAME/info/F   the user's picture (PNG)

Items (a token of the owner is needed for anything not public):
  POST /sharing/rest/content/users/NAME[/FOLDER]/addItem
  POST /sharing/rest/content/users/NAME[/FOLDER]/items/ID/update
  POST /sharing/rest/content/users/NAME[/FOLDER]/items/ID/delete
  POST /sharing/rest/content/users/NAME[/FOLDER]/ID     {"item", "sharing"}
  POST /sharing/rest/content/items/ID                   the item
  GET  /sharing/rest/content/items/ID/data              the app package (zip)
  GET  /sharing/rest/content/items/ID/info/F            the thumbnail (PNG)
  GET|POST /sharing/rest/search?q=QUERY                 items matching QUERY

Errors of the portal's own come as status 200 with {"error": {...}}, the
way portals answer; the token endpoint answers refusals with status 400 and
a JSON body. /status/CODE answers CODE with a JSON body.

Test control (outside /sharing):
  POST /control/config     the form field "json", a JSON object merged into
                           the configuration (see DEFAULT_CONFIG)
  POST /control/reset      configuration, items, tokens and log as at start
  POST /control/expire     every access token stops working
  GET  /control/requests   the requests received under /sharing, oldest
                           first: method, path, query, form, user agent
  POST /control/command    form fields "to" and "command": queued for that
                           listener
  GET  /control/next?for=NAME
                           the next command queued for NAME, as text; waits
                           until there is one (a tool run by a test listens
                           here for what to do next)
"""

import argparse
import copy
import email.parser
import email.policy
import io
import json
import re
import ssl
import struct
import sys
import threading
import time
import uuid
import zipfile
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse, unquote

CLIENT_ID = "zadovuzevi"
REDIRECT_URI = "urn:ietf:wg:oauth:2.0:oob"
SECRET_NAMES = ("code", "refresh_token", "client_secret", "password")

DEFAULT_CONFIG = {
    "username": "ana",           # who signs in on the authorize page
    "expiresIn": 1800,           # seconds an access token lives; None leaves "expires_in" out
    "refreshTokenOnRefresh": False,  # a refresh_token grant also answers a new refresh token
    "authorize": "approve",      # or "deny"
    "autoSubmit": True,          # the authorize page submits itself
    "currentVersion": "11.2",
    "isPortal": False,
    "appsGroupId": "",           # the group of published apps
}

USERS = {
    "ana": {"username": "ana", "fullName": "Ana Lind", "firstName": "Ana", "lastName": "Lind",
            "orgId": "org1", "thumbnail": "ana.png", "role": "org_publisher"},
    "ben": {"username": "ben", "fullName": "Ben Okafor", "firstName": "Ben", "lastName": "Okafor",
            "orgId": "org2", "thumbnail": None, "role": "org_user"},
}


def seed_items(apps_group):
    """The portal's items at start: apps the gallery query selects and some it must not."""
    def item(item_id, title, item_type, owner, access, tags, org, groups=()):
        return {"id": item_id, "title": title, "type": item_type, "owner": owner, "access": access,
                "tags": list(tags), "orgId": org, "groups": list(groups),
                "snippet": "", "description": "", "thumbnail": "thumbnail/" + item_id + ".png",
                "created": 1767225600000, "modified": 1767312000000, "ownerFolder": None}
    items = [
        item("a0000000000000000000000000000001", "Trail Notes", "Native Application", "ana", "private", ["app"], "org1"),
        item("a0000000000000000000000000000002", "Harbour Map", "Code Sample", "ben", "public", ["app", "qml"], "org2",
             [apps_group] if apps_group else []),
        item("a0000000000000000000000000000003", "Trail Notes Setup", "Native Application Installer", "ana", "private",
             ["app"], "org1"),
        item("a0000000000000000000000000000004", "Tide Table", "Code Sample", "ben", "public", ["app"], "org1"),
        item("a0000000000000000000000000000005", "Field Survey", "Native Application", "ana", "org", ["app"], "org1"),
        item("a0000000000000000000000000000006", "Ferry Times", "Native Application", "ben", "public", ["app"], "org2"),
        item("a0000000000000000000000000000007", "Bus Stops", "Native Application", "ben", "public", ["app"], "org1"),
    ]
    return {entry["id"]: entry for entry in items}


# Thumbnail colours, one per item by the last digit of its id.
THUMBNAIL_COLOURS = [(40, 120, 200), (46, 139, 87), (205, 133, 63), (106, 90, 205), (199, 21, 133), (0, 139, 139),
                     (218, 165, 32), (70, 130, 180)]


def png_bytes(rgb, size=8):
    """A small PNG of one colour."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    row = b"\x00" + bytes(rgb) * size
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * size)) + chunk(b"IEND", b""))


def thumbnail_bytes(entry):
    """The item's thumbnail: a square in a colour of its own (by the last digit of its id)."""
    return png_bytes(THUMBNAIL_COLOURS[int(entry["id"][-1], 16) % len(THUMBNAIL_COLOURS)])


def package_bytes(entry):
    """The app package of an item: a zip with a manifest, a main file and the thumbnail in one top folder."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        manifest = {"formatVersion": 1, "title": entry["title"], "main": "main.qml", "thumbnail": "thumbnail.png",
                    "settings": {"talvikRuntime": {"version": {"major": 1}}}}
        archive.writestr("app/pellionapp.json", json.dumps(manifest))
        archive.writestr("app/thumbnail.png", thumbnail_bytes(entry))
        archive.writestr("app/main.qml", "import QtQuick 2.15\nItem { objectName: %s }\n" % json.dumps(entry["title"]))
    return buffer.getvalue()


# --- a small evaluator of the portal's search syntax -------------------------
# Terms are field:value or field:"value"; AND, OR, NOT and parentheses combine
# them (AND binds tighter than OR; NOT applies to the term after it).

TOKEN = re.compile(r'\s*(?:(\()|(\))|(AND|OR|NOT)\b|([A-Za-z]+):(?:"([^"]*)"|([^\s()]*)))')


def parse_query(text):
    tokens = []
    position = 0
    text = text.strip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match or match.end() == position:
            raise ValueError("cannot read the query at %d: %r" % (position, text[position:position + 20]))
        position = match.end()
        if match.group(1):
            tokens.append(("(",))
        elif match.group(2):
            tokens.append((")",))
        elif match.group(3):
            tokens.append((match.group(3),))
        else:
            value = match.group(5) if match.group(5) is not None else match.group(6)
            tokens.append(("term", match.group(4).lower(), value))
        while position < len(text) and text[position].isspace():
            position += 1

    def parse_or(index):
        left, index = parse_and(index)
        while index < len(tokens) and tokens[index][0] == "OR":
            right, index = parse_and(index + 1)
            left = ("or", left, right)
        return left, index

    def parse_and(index):
        left, index = parse_not(index)
        while index < len(tokens) and tokens[index][0] == "AND":
            right, index = parse_not(index + 1)
            left = ("and", left, right)
        return left, index

    def parse_not(index):
        if index < len(tokens) and tokens[index][0] == "NOT":
            inner, index = parse_not(index + 1)
            return ("not", inner), index
        return parse_atom(index)

    def parse_atom(index):
        if index >= len(tokens):
            raise ValueError("the query ends too soon")
        token = tokens[index]
        if token[0] == "(":
            inner, index = parse_or(index + 1)
            if index >= len(tokens) or tokens[index][0] != ")":
                raise ValueError("a parenthesis is not closed")
            return inner, index + 1
        if token[0] == "term":
            return token, index + 1
        raise ValueError("unexpected %s" % token[0])

    tree, end = parse_or(0)
    if end != len(tokens):
        raise ValueError("unexpected %s" % tokens[end][0])
    return tree


def matches(tree, entry, user):
    kind = tree[0]
    if kind == "or":
        return matches(tree[1], entry, user) or matches(tree[2], entry, user)
    if kind == "and":
        return matches(tree[1], entry, user) and matches(tree[2], entry, user)
    if kind == "not":
        return not matches(tree[1], entry, user)
    _, field, value = tree
    if field == "type":
        return entry["type"].lower() == value.lower()
    if field == "tags":
        return value.lower() in (tag.lower() for tag in entry["tags"])
    if field == "group":
        return value != "" and value in entry["groups"]
    if field == "orgid":
        return value != "" and entry["orgId"] == value
    if field == "owner":
        return entry["owner"] == value
    if field == "title":
        return value.lower() in entry["title"].lower()
    if field == "access":
        if value == "public":
            return entry["access"] == "public"
        if user is None:
            return False
        if value == "private":
            return entry["access"] == "private" and entry["owner"] == user["username"]
        if value == "org":
            return entry["access"] == "org" and entry["orgId"] == user["orgId"]
        if value == "shared":
            return entry["access"] == "shared" and entry["orgId"] == user["orgId"]
        return False
    return False


def visible(entry, user):
    """Whether the signed-in user (or nobody) may see the item at all."""
    if entry["access"] == "public":
        return True
    if user is None:
        return False
    if entry["owner"] == user["username"]:
        return True
    return entry["access"] in ("org", "shared") and entry["orgId"] == user["orgId"]


class Portal:
    def __init__(self):
        self.lock = threading.Condition()
        self.reset()

    def reset(self):
        self.config = copy.deepcopy(DEFAULT_CONFIG)
        self.items = seed_items("")
        self.codes = {}          # code -> username, each good once
        self.refresh_tokens = {}  # refresh token -> username
        self.access_tokens = {}   # access token -> username
        self.requests = []
        self.commands = {}        # listener -> queued commands

    def next_command(self, listener):
        """Waits (the lock held by the caller is a Condition) for a command for listener."""
        while not self.commands.get(listener):
            self.lock.wait()
        return self.commands[listener].pop(0)

    def configure(self, changes):
        self.config.update(changes)
        group = self.config.get("appsGroupId") or ""
        for entry in self.items.values():
            if entry["id"] == "a0000000000000000000000000000002":
                entry["groups"] = [group] if group else []

    def new_secret(self, prefix):
        return prefix + uuid.uuid4().hex


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    # --- answers ---

    def send_body(self, code, body, content_type):
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def send_json(self, value, code=200):
        self.send_body(code, json.dumps(value).encode(), "application/json; charset=utf-8")

    def send_html(self, html):
        self.send_body(200, html.encode(), "text/html; charset=utf-8")

    def send_error_member(self, code, message):
        """A portal error: status 200 with an error member."""
        self.send_json({"error": {"code": code, "message": message, "details": []}})

    # --- requests ---

    def read_form(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        content_type = self.headers.get("Content-Type") or ""
        form = {}
        files = {}
        if content_type.startswith("multipart/form-data"):
            message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
                b"Content-Type: " + content_type.encode() + b"\r\n\r\n" + body)
            for part in message.iter_parts():
                name = part.get_param("name", header="content-disposition")
                filename = part.get_param("filename", header="content-disposition")
                payload = part.get_payload(decode=True) or b""
                if filename:
                    files[name] = {"fileName": filename, "size": len(payload)}
                    form[name] = filename
                else:
                    form[name] = payload.decode("utf-8")
        elif body:
            for name, values in parse_qs(body.decode("utf-8"), keep_blank_values=True).items():
                form[name] = values[-1]
        return form, files

    def handle_any(self):
        url = urlparse(self.path)
        path = unquote(url.path)
        query = {name: values[-1] for name, values in parse_qs(url.query, keep_blank_values=True).items()}
        form, files = self.read_form()
        portal = self.server.portal

        if path.startswith("/control/"):
            self.control(path, query, form)
            return

        with portal.lock:
            portal.requests.append({
                "time": time.time(), "method": self.command, "path": path, "query": query,
                "form": form, "files": files, "userAgent": self.headers.get("User-Agent") or "",
            })

        if path.startswith("/status/"):
            code = int(path[len("/status/"):])
            self.send_json({"status": code, "note": "a JSON body with a status other than 200"}, code)
            return
        if not path.startswith("/sharing/rest/"):
            self.send_body(404, b"unknown route", "text/plain")
            return

        rest = path[len("/sharing/rest/"):].rstrip("/")
        fields = dict(query)
        fields.update(form)
        with portal.lock:
            token_user = portal.access_tokens.get(fields.get("token", ""))
            token_given = bool(fields.get("token"))
        user = USERS.get(token_user) if token_user else None

        if rest == "oauth2/authorize":
            self.authorize_page(query)
        elif rest == "oauth2/approve":
            self.approve_page(form)
        elif rest == "oauth2/token":
            self.token(query, form)
        elif token_given and user is None:
            # Whatever was asked, a token that is not (or no longer) good.
            self.send_error_member(498, "Invalid token.")
        elif rest == "portals/self":
            self.portal_self(user)
        elif rest.startswith("community/users/"):
            self.community_user(rest[len("community/users/"):].split("/"), user)
        elif rest.startswith("content/users/"):
            self.user_content(rest[len("content/users/"):].split("/"), form, user)
        elif rest.startswith("content/items/"):
            self.item_content(rest[len("content/items/"):].split("/"), user)
        elif rest == "search":
            self.search(fields, user)
        else:
            self.send_error_member(400, "Unknown route " + rest)

    do_GET = do_POST = do_HEAD = handle_any

    # --- test control ---

    def control(self, path, query, form):
        portal = self.server.portal
        with portal.lock:
            if path == "/control/config":
                try:
                    changes = json.loads(form.get("json", "{}"))
                except ValueError:
                    self.send_body(400, b"the json field is no JSON", "text/plain")
                    return
                portal.configure(changes)
                self.send_json(portal.config)
            elif path == "/control/reset":
                portal.reset()
                self.send_json({"reset": True})
            elif path == "/control/expire":
                portal.access_tokens.clear()
                self.send_json({"expired": True})
            elif path == "/control/requests":
                self.send_json(portal.requests)
            elif path == "/control/command":
                portal.commands.setdefault(form.get("to", ""), []).append(form.get("command", ""))
                portal.lock.notify_all()
                self.send_json({"queued": True})
            elif path == "/control/next":
                command = portal.next_command(query.get("for", ""))
                self.send_body(200, command.encode(), "text/plain; charset=utf-8")
            else:
                self.send_body(404, b"unknown control", "text/plain")

    # --- sign-in ---

    def authorize_page(self, query):
        problems = []
        if query.get("client_id") != CLIENT_ID:
            problems.append("unknown client_id")
        if query.get("response_type") != "code":
            problems.append("response_type must be code")
        if query.get("redirect_uri") != REDIRECT_URI:
            problems.append("unexpected redirect_uri")
        if problems:
            self.send_html("<html><head><title>Error %s</title></head><body></body></html>" % "; ".join(problems))
            return
        portal = self.server.portal
        with portal.lock:
            username = portal.config["username"]
            auto = portal.config["autoSubmit"]
        script = "<script>window.addEventListener('load', function () { document.forms[0].submit(); });</script>" if auto else ""
        self.send_html(
            "<html><head><title>Sign In</title>%s</head><body>"
            "<form method='post' action='/sharing/rest/oauth2/approve'>"
            "<input name='username' value='%s'><input name='locale' type='hidden' value='%s'>"
            "<button type='submit'>Sign In</button></form></body></html>"
            % (script, username, query.get("locale", "")))

    def approve_page(self, form):
        portal = self.server.portal
        with portal.lock:
            deny = portal.config["authorize"] == "deny"
            username = form.get("username") or portal.config["username"]
            if not deny:
                code = portal.new_secret("code-")
                portal.codes[code] = username
        if deny:
            self.send_html("<html><head><title>Denied error=access_denied</title></head><body>Denied</body></html>")
        else:
            self.send_html("<html><head><title>SUCCESS code=%s</title></head><body>Signed in</body></html>" % code)

    def token(self, query, form):
        def refuse(error, message):
            self.send_json({"error": {"code": 400, "error": error, "message": message, "details": []}}, 400)

        if self.command != "POST":
            refuse("invalid_request", "The token is asked for with POST")
            return
        if any(name in query for name in SECRET_NAMES):
            refuse("invalid_request", "Secrets do not belong in the address")
            return
        if form.get("client_id") != CLIENT_ID:
            refuse("invalid_client_id", "Invalid client_id")
            return
        portal = self.server.portal
        grant = form.get("grant_type")
        with portal.lock:
            config = portal.config
            if grant == "authorization_code":
                if form.get("redirect_uri") != REDIRECT_URI:
                    refuse("invalid_request", "Invalid redirect_uri")
                    return
                username = portal.codes.pop(form.get("code", ""), None)
                if username is None:
                    refuse("invalid_request", "Invalid authorization code")
                    return
                refresh = portal.new_secret("rt-")
                portal.refresh_tokens[refresh] = username
            elif grant == "refresh_token":
                username = portal.refresh_tokens.get(form.get("refresh_token", ""))
                if username is None:
                    refuse("invalid_request", "Invalid refresh_token")
                    return
                refresh = None
                if config["refreshTokenOnRefresh"]:
                    refresh = portal.new_secret("rt-")
                    portal.refresh_tokens[refresh] = username
            else:
                refuse("unsupported_grant_type", "Unsupported grant_type")
                return
            access = portal.new_secret("at-")
            portal.access_tokens[access] = username
            answer = {"access_token": access, "username": username, "ssl": False}
            if config["expiresIn"] is not None:
                answer["expires_in"] = config["expiresIn"]
            if refresh:
                answer["refresh_token"] = refresh
        self.send_json(answer)

    # --- portal and users ---

    def portal_self(self, user):
        portal = self.server.portal
        with portal.lock:
            config = dict(portal.config)
        answer = {"name": "Loopback Portal", "isPortal": config["isPortal"],
                  "currentVersion": config["currentVersion"], "id": "org1"}
        if user:
            answer["user"] = user
        self.send_json(answer)

    def community_user(self, parts, user):
        name = parts[0]
        if name not in USERS:
            self.send_error_member(400, "User not found")
            return
        if len(parts) >= 3 and parts[1] == "info":
            self.send_body(200, png_bytes((200, 120, 40)), "image/png")
            return
        if user is None or user["username"] != name:
            self.send_error_member(403, "You do not have permissions to access this resource or perform this operation.")
            return
        self.send_json(USERS[name])

    # --- items ---

    def user_content(self, parts, form, user):
        name = parts[0]
        rest = parts[1:]
        if user is None or user["username"] != name:
            self.send_error_member(403, "You do not have permissions to access this resource or perform this operation.")
            return
        folder = None
        if rest and rest[0] not in ("addItem", "items") and len(rest) > 1:
            folder, rest = rest[0], rest[1:]
        portal = self.server.portal
        with portal.lock:
            if rest == ["addItem"]:
                entry = {"id": uuid.uuid4().hex, "owner": name, "access": "private", "orgId": user["orgId"],
                         "groups": [], "ownerFolder": folder, "created": int(time.time() * 1000),
                         "type": "", "title": "", "thumbnail": None}
                entry.update(form)
                entry["tags"] = [tag.strip() for tag in form.get("tags", "").split(",") if tag.strip()]
                entry["modified"] = entry["created"]
                portal.items[entry["id"]] = entry
                self.send_json({"success": True, "id": entry["id"], "folder": folder})
                return
            if len(rest) == 3 and rest[0] == "items" and rest[2] in ("update", "delete"):
                entry = portal.items.get(rest[1])
                if entry is None or entry["owner"] != name:
                    self.send_error_member(400, "Item does not exist or is inaccessible.")
                    return
                if rest[2] == "delete":
                    del portal.items[rest[1]]
                    self.send_json({"success": True, "itemId": rest[1]})
                    return
                for key, value in form.items():
                    if key not in ("token", "f", "id"):
                        entry[key] = value
                if "tags" in form:
                    entry["tags"] = [tag.strip() for tag in form["tags"].split(",") if tag.strip()]
                entry["modified"] = int(time.time() * 1000)
                self.send_json({"success": True, "id": rest[1]})
                return
            if len(rest) == 1:
                entry = portal.items.get(rest[0])
                if entry is None or entry["owner"] != name:
                    self.send_error_member(400, "Item does not exist or is inaccessible.")
                    return
                self.send_json({"item": entry, "sharing": {"access": entry["access"], "groups": entry["groups"]}})
                return
        self.send_error_member(400, "Unknown route")

    def item_content(self, parts, user):
        portal = self.server.portal
        with portal.lock:
            entry = portal.items.get(parts[0])
            entry = copy.deepcopy(entry) if entry else None
        if entry is None or not visible(entry, user):
            self.send_error_member(400, "Item does not exist or is inaccessible.")
            return
        if len(parts) == 1:
            self.send_json(entry)
        elif parts[1:] == ["data"]:
            self.send_body(200, package_bytes(entry), "application/zip")
        elif len(parts) >= 3 and parts[1] == "info":
            self.send_body(200, thumbnail_bytes(entry), "image/png")
        else:
            self.send_error_member(400, "Unknown route")

    def search(self, fields, user):
        try:
            tree = parse_query(fields.get("q", ""))
        except ValueError as problem:
            self.send_error_member(400, "Unable to perform query: %s" % problem)
            return
        portal = self.server.portal
        with portal.lock:
            found = [copy.deepcopy(entry) for entry in portal.items.values()
                     if visible(entry, user) and matches(tree, entry, user)]
        found.sort(key=lambda entry: entry["title"])
        self.send_json({"query": fields.get("q", ""), "total": len(found), "start": 1, "num": len(found),
                        "nextStart": -1, "results": found})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", help="serve HTTPS with this certificate")
    parser.add_argument("--key", help="the certificate's key")
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.portal = Portal()
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("port %d" % server.server_address[1], flush=True)
    sys.stdin.read()  # until the test closes the pipe
    server.shutdown()


if __name__ == "__main__":
    main()
