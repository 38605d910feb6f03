#!/usr/bin/env python3
"""The end-to-end tests' own web server for the version page.

Serves on 127.0.0.1:PORT. What each request gets is read from MODE_FILE at
that moment (one word, "title" when the file is missing), so that a test can
switch the page between starts of the tool. Every request's raw bytes are
appended to LOG_FILE, each after a line "@ TIME" (seconds since the epoch)
and followed by a line "=====". Where the mode holds the connection open
(stall, trickle, held-open, length-over, slow-link), the moment the tool
closes it is noted too, as an entry "closed S s after the request" (S in
seconds from when the request had come), followed for a page with the
title by "and T s after the title"; or "not closed" when it was still
open after BOUND_SECONDS.

A connection that opens with a TLS handshake is answered over TLS on the
same port, with the server certificate that the mode names (tls-good,
tls-unknown, tls-other-host, tls-expired: the files NAME.pem and NAME.key
that make-tls-cases leaves in the folder "tls" beside MODE_FILE), and then
gets the page with the title.

    version_server.py PORT MODE_FILE LOG_FILE
"""
import os
import socket
import socketserver
import ssl
import sys
import time

TITLE = "TessavoID生成V1.0"


def page(text, encoding="utf-8"):
    return ("<html><head><title>" + text + "</title></head><body>" + text +
            "</body></html>").encode(encoding)


# mode -> (status line, body, announced length or None for the real one)
RESPONSES = {
    "title": ("200 OK", page(TITLE), None),
    "404-title": ("404 Not Found", page(TITLE), None),
    "empty": ("200 OK", b"", None),
    "gbk-title": ("200 OK", page(TITLE, "gbk"), None),
    "lower-v": ("200 OK", page("TessavoID生成v1.0"), None),
    "short-body": ("200 OK", page(TITLE), 100000),
    "after-utf8": ("200 OK", ("<p>版" + TITLE + "</p>").encode("utf-8"), None),
    "nul-before": ("200 OK", b"<p>\x00</p>" + TITLE.encode("utf-8"), None),
    "length-minus-one": ("200 OK", page(TITLE), -1),
}

# Redirects: "redirect-self" sends every request back to the page itself;
# "redirect-chain" leads through REDIRECT_CHAIN redirects, to absolute and
# relative addresses in turn, to the page with the title; "tls-to-http"
# sends a request over TLS to the same page without it, which has the title.
REDIRECT_CHAIN = 20

# Relative redirects from the version page: mode -> (Location, the address
# that RFC 3986 resolves it to, which has the title). Every other address
# gets a 404 without the title.
RELATIVE_REDIRECTS = {
    "redirect-up": ("../x", "/x"),
    "redirect-query": ("?q", "/version.html?q"),
    "redirect-dots": ("a/b/../../c/./x", "/c/x"),
}

# "redirect-long" sends the version page to an address of this many bytes,
# past the length that the tool follows and past where Wine cuts a header;
# every other address has the title, so only a redirect not followed fails.
LONG_LOCATION = 6000

# The certificates that make-tls-cases makes, by mode; other modes get "good".
TLS_CERTIFICATES = {"tls-good", "tls-unknown", "tls-other-host", "tls-expired"}

# Servers that never finish, each bounded in time so that a test run ends:
# "stall" reads the request and never answers; "trickle" answers with a
# page that comes one byte a second and never ends.
BOUND_SECONDS = 60

# "endless-headers" answers with header lines of 1 KiB each, 1 GiB of them
# unless the tool goes away first, and no body; the log notes how much was
# sent.
ENDLESS_HEADER_BYTES = 1 << 30
ENDLESS_HEADER_LINE = b"X-Filler: " + b"." * 1012 + b"\r\n"

# Pages with the title that do not end once it has come, each held open for
# BOUND_SECONDS: mode -> (announced length or None for no header, seconds
# between bytes or 0 for all at once). "slow-link" comes at 20 bytes a
# second, the title 15 s after the answer starts.
SLOW_LINK_TITLE_AT = 15
SLOW_LINK_BYTES_PER_SECOND = 20
HELD_OPEN = {
    "held-open": (None, 0),
    "length-over": (100, 0),
    "slow-link": (None, 1 / SLOW_LINK_BYTES_PER_SECOND),
}


def held_open_page(mode):
    body = page(TITLE)
    if mode == "slow-link":
        before = SLOW_LINK_TITLE_AT * SLOW_LINK_BYTES_PER_SECOND - body.index(TITLE.encode())
        body = b"<!--" + b"." * (before - 7) + b"-->" + body
    return body


TLS_HANDSHAKE = b"\x16"


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        data = b""
        self.request.settimeout(10)
        mode = self.read_mode()
        if not self.start_tls(mode):
            return
        try:
            while b"\r\n\r\n" not in data:
                chunk = self.request.recv(4096)
                if not chunk:
                    break
                data += chunk
        except socket.timeout:
            pass
        self.request_came = time.monotonic()
        self.title_sent = None
        with open(self.server.log_file, "ab") as log:
            log.write(b"@ %.6f\n" % time.time() + data + b"\n=====\n")
        if self.redirect(mode, data):
            return
        if mode == "stall":
            self.note_close(self.closed_within(BOUND_SECONDS))
            return
        if mode == "trickle":
            end = time.monotonic() + BOUND_SECONDS
            closed = False
            try:
                self.request.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n")
                while not closed and time.monotonic() < end:
                    self.request.sendall(b".")
                    closed = self.closed_within(1)
            except OSError:
                closed = True  # the tool gave up and closed the connection
            self.note_close(closed)
            return
        if mode == "endless-headers":
            self.endless_headers()
            return
        if mode in HELD_OPEN:
            self.hold_open(mode)
            return
        status, body, announced = RESPONSES.get(mode, RESPONSES["title"])
        length = len(body) if announced is None else announced
        head = ("HTTP/1.0 %s\r\nContent-Type: text/html; charset=utf-8\r\n"
                "Content-Length: %d\r\nConnection: close\r\n\r\n" % (status, length))
        self.request.sendall(head.encode("ascii") + body)
        # short-body closes here, before the announced length has been sent

    def redirect(self, mode, request):
        """Answers with a redirect when the mode has one here; False when
        the page itself follows."""
        lines = request.decode("latin-1").split("\r\n")
        path = lines[0].split(" ")[1] if lines[0].count(" ") >= 2 else "/"
        host = next((line.split(":", 1)[1].strip() for line in lines[1:]
                     if line.lower().startswith("host:")), "127.0.0.1")
        if mode == "redirect-self":
            location = "/version.html"
        elif mode in RELATIVE_REDIRECTS:
            location, target = RELATIVE_REDIRECTS[mode]
            if path == target:
                return False
            if path != "/version.html":
                body = page("not here")
                self.request.sendall(("HTTP/1.0 404 Not Found\r\nContent-Length: %d\r\n"
                                      "Connection: close\r\n\r\n" % len(body)).encode("ascii")
                                     + body)
                return True
        elif mode == "redirect-long":
            if path != "/version.html":
                return False
            location = "/long/" + "x" * (LONG_LOCATION - len("/long/"))
        elif mode == "redirect-chain":
            hop = int(path[len("/hop/"):]) if path.startswith("/hop/") else 0
            if hop >= REDIRECT_CHAIN:
                return False
            hop += 1
            if hop % 2:
                location = "http://%s/hop/%d" % (host, hop)
            else:
                location = str(hop)  # relative to /hop/N
        elif mode == "tls-to-http" and self.tls:
            location = "http://%s/version.html" % host
        else:
            return False
        self.request.sendall(("HTTP/1.0 302 Found\r\nLocation: %s\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n" % location).encode("ascii"))
        return True

    def read_mode(self):
        try:
            with open(self.server.mode_file) as f:
                return f.read().strip() or "title"
        except OSError:
            return "title"

    def start_tls(self, mode):
        """Wraps the connection in TLS when the client asks for it; False
        when the handshake fails (the client refused the certificate)."""
        self.tls = False
        try:
            if self.request.recv(1, socket.MSG_PEEK) != TLS_HANDSHAKE:
                return True
        except OSError:
            return False
        name = mode[len("tls-"):] if mode in TLS_CERTIFICATES else "good"
        folder = os.path.join(os.path.dirname(self.server.mode_file), "tls")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(folder, name + ".pem"),
                                os.path.join(folder, name + ".key"))
        try:
            self.request = context.wrap_socket(self.request, server_side=True)
        except (ssl.SSLError, OSError) as error:
            with open(self.server.log_file, "ab") as log:
                log.write(b"TLS handshake failed: %s\n=====\n" % str(error).encode())
            return False
        self.tls = True
        return True

    def closed_within(self, seconds):
        """Waits until the tool closes the connection, reading and dropping
        whatever it sends; False when it is still open after `seconds`."""
        end = time.monotonic() + seconds
        try:
            while True:
                left = end - time.monotonic()
                if left <= 0:
                    return False
                self.request.settimeout(left)
                if not self.request.recv(4096):
                    return True
        except socket.timeout:
            return False
        except OSError:
            return True  # reset

    def note_close(self, closed):
        """Notes in the log when the tool closed the connection, from when
        the request came and from when the title was sent."""
        now = time.monotonic()
        if not closed:
            entry = b"not closed"
        else:
            entry = b"closed %.3f s after the request" % (now - self.request_came)
            if self.title_sent is not None:
                entry += b" and %.3f s after the title" % (now - self.title_sent)
        with open(self.server.log_file, "ab") as log:
            log.write(entry + b"\n=====\n")

    def endless_headers(self):
        chunk = ENDLESS_HEADER_LINE * 1024
        sent = 0
        try:
            self.request.sendall(b"HTTP/1.0 200 OK\r\n")
            while sent < ENDLESS_HEADER_BYTES:
                self.request.sendall(chunk)
                sent += len(chunk)
        except OSError:
            pass  # the tool closed the connection
        with open(self.server.log_file, "ab") as log:
            log.write(b"sent %d bytes of header lines\n=====\n" % sent)

    def hold_open(self, mode):
        extra, pause = HELD_OPEN[mode]
        body = held_open_page(mode)
        title_end = body.index(TITLE.encode()) + len(TITLE.encode())
        head = "HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
        if extra is not None:
            head += "Content-Length: %d\r\n" % (len(body) + extra)
        end = time.monotonic() + BOUND_SECONDS
        try:
            self.request.sendall(head.encode("ascii") + b"\r\n")
            if pause:
                for i in range(len(body)):
                    self.request.sendall(body[i:i + 1])
                    if i + 1 == title_end:
                        self.title_sent = time.monotonic()
                    time.sleep(pause)
            else:
                self.request.sendall(body)
                self.title_sent = time.monotonic()
        except OSError:
            self.note_close(True)
            return
        # The connection stays open after the page; the tool closes it.
        self.note_close(self.closed_within(max(0, end - time.monotonic())))


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def main():
    port, mode_file, log_file = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    with Server(("127.0.0.1", port), Handler) as server:
        server.mode_file = mode_file
        server.log_file = log_file
        server.serve_forever()


if __name__ == "__main__":
    main()
