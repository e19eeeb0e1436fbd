#!/usr/bin/env python3
"""A local HTTPS server for the download tests: 127.0.0.1 only, standard library only.

Usage: https_server.py CERT KEY LOG

Prints, one line each and flushed:
    PORT                 the HTTPS server (always the first line)
    plain PORT           a plain HTTP server with the same paths
    slow-handshake PORT  HTTPS that waits STALL_SECONDS before the TLS handshake
    closed PORT          bound but not listening, so connections are refused
and serves until its standard input closes, so it cannot outlive a crashed test.

Every accepted connection and every request is appended to LOG as "NAME connect" or
"NAME GET /path" before anything is answered. Once a client call has returned, the log
therefore shows whether it reached this server at all.

Whatever stalls gives up after STALL_SECONDS and then delivers the whole body: a client
that fails to give up on its own ends up with a success, which a test can see.
"""

import http.server
import select
import socket
import socketserver
import ssl
import sys
import threading
import time

STALL_SECONDS = 20

# Mac Roman letters (0x8A 0x9A 0x9F 0xA7), a NUL, a 0xFF and CR LF, so that any text
# conversion on the way changes the stored bytes.
OK_BODY = (b"Datum\tWtag\r\n01.01.2025\tMittwoch\tGr\x9f\xa7e \x8a\x9a\r\n"
           b"\x00\xff end\r\n")
# Far larger than one read of the client, with a period (251) that fits no buffer size,
# so that lost, doubled or reordered pieces show.
LARGE_BODY = bytes(i % 251 for i in range(1_000_000))
# One byte a second: takes this many seconds unless the client gives up first.
TRICKLE_BODY = b"0123456789abcdefghij"

log_lock = threading.Lock()
log_file = None
ports = {}


def log(line):
    with log_lock:
        log_file.write(line + "\n")
        log_file.flush()


def wait_for_hangup(sock, seconds):
    """Answers True as soon as the client closes the connection, False after seconds."""
    deadline = time.monotonic() + seconds
    while (left := deadline - time.monotonic()) > 0:
        readable, _, _ = select.select([sock], [], [], left)
        if readable:
            try:
                if not sock.recv(1):
                    return True
            except OSError:  # ssl.SSLError is one too
                return True
    return False


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass  # the request log is ours; stderr stays for real trouble

    def head(self, status, length, location=None):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(length))
        if location:
            self.send_header("Location", location)
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.flush()

    def answer(self, status, body):
        self.head(status, len(body))
        self.wfile.write(body)

    def redirect(self, location):
        self.head(302, 0, location)

    def do_GET(self):
        log(f"{self.server.name} GET {self.path}")
        route = ROUTES.get(self.path)
        if route is None:
            self.answer(404, b"no such path\n")
        else:
            route(self)

    # Behaviours, one per path.

    def ok(self):
        self.answer(200, OK_BODY)

    def large(self):
        self.answer(200, LARGE_BODY)

    def not_found(self):
        self.answer(404, b"not here\n")

    def server_error(self):
        self.answer(500, b"broken\n")

    def redirect_https(self):
        self.redirect(f"https://127.0.0.1:{ports['https']}/ok")

    def redirect_chain(self):
        self.redirect("/redirect-https")  # relative, then absolute

    def redirect_http(self):
        self.redirect(f"http://127.0.0.1:{ports['plain']}/ok")

    def redirect_not_found(self):
        self.redirect("/404")

    def redirect_loop(self):
        self.redirect("/redirect-loop")

    def cut(self):
        # Announces more than it sends, then hangs up.
        self.head(200, len(OK_BODY) * 4)
        self.wfile.write(OK_BODY)

    def stall_headers(self):
        self.head(200, len(OK_BODY))
        if not wait_for_hangup(self.connection, STALL_SECONDS):
            self.wfile.write(OK_BODY)

    def stall_silent(self):
        if not wait_for_hangup(self.connection, STALL_SECONDS):
            self.answer(200, OK_BODY)

    def trickle(self):
        self.head(200, len(TRICKLE_BODY))
        for i in range(len(TRICKLE_BODY)):
            self.wfile.write(TRICKLE_BODY[i:i + 1])
            time.sleep(1)


ROUTES = {
    "/ok": Handler.ok,
    "/large": Handler.large,
    "/404": Handler.not_found,
    "/500": Handler.server_error,
    "/redirect-https": Handler.redirect_https,
    "/redirect-chain": Handler.redirect_chain,
    "/redirect-http": Handler.redirect_http,
    "/redirect-404": Handler.redirect_not_found,
    "/redirect-loop": Handler.redirect_loop,
    "/cut": Handler.cut,
    "/stall-headers": Handler.stall_headers,
    "/stall-silent": Handler.stall_silent,
    "/trickle": Handler.trickle,
}


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def __init__(self, name, context=None, handshake_delay=0):
        self.name = name
        self.context = context
        self.handshake_delay = handshake_delay
        super().__init__(("127.0.0.1", 0), Handler)

    def finish_request(self, request, client_address):
        # Runs on the connection's own thread, so that a slow handshake holds up
        # nobody else.
        log(f"{self.name} connect")
        if self.context is None:
            super().finish_request(request, client_address)
            return
        time.sleep(self.handshake_delay)
        try:
            tls = self.context.wrap_socket(request, server_side=True)
        except OSError:
            return  # the client gave up or did not trust us
        try:
            super().finish_request(tls, client_address)
        finally:
            tls.close()

    def handle_error(self, request, client_address):
        pass  # clients that hang up early are what several paths are for


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def main():
    global log_file
    if len(sys.argv) != 4:
        sys.exit("usage: https_server.py CERT KEY LOG")
    cert, key, log_path = sys.argv[1:]
    log_file = open(log_path, "a", encoding="utf-8")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)

    ports["https"] = serve(Server("https", context))
    ports["plain"] = serve(Server("plain"))
    ports["slow-handshake"] = serve(Server("slow-handshake", context, STALL_SECONDS))
    closed = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    closed.bind(("127.0.0.1", 0))  # held, never listening: nobody else can take the port
    ports["closed"] = closed.getsockname()[1]

    print(ports["https"])
    for name in ("plain", "slow-handshake", "closed"):
        print(name, ports[name])
    sys.stdout.flush()

    sys.stdin.buffer.read()


if __name__ == "__main__":
    main()
