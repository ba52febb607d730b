#!/usr/bin/env python3
"""Runs a command with a name server that never answers.

Usage: silent_resolver.py COMMAND [ARGS...]

The command runs in its own user, mount and network namespaces (made with `unshare`, no root
needed): loopback is up, /etc/resolv.conf names 127.0.0.1 only, and a server on 127.0.0.1:53 reads
every query (UDP and TCP) and answers none, so every name lookup hangs until the resolver gives up.
SILENT_RESOLVER_HOST in the command's environment holds a name to look up, and
SILENT_RESOLVER_LOOKUP_SECONDS how long the resolver tries before it gives up on a lookup (a
process that waited for a lookup cannot end sooner). Exits 77 (skipped) when the machine does not
allow the namespaces.
"""
import fcntl
import os
import socket
import struct
import subprocess
import sys
import tempfile
import threading

SKIPPED = 77
MARK = "SILENT_RESOLVER_INSIDE"
HOST = "hits.silent-resolver.test"
# The resolver's patience: each of its attempts waits this long for an answer.
TIMEOUT, ATTEMPTS = 30, 5


def loopback_up():
    SIOCGIFFLAGS, SIOCSIFFLAGS, IFF_UP = 0x8913, 0x8914, 0x1
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        request = struct.pack("16sH", b"lo", 0)
        flags = struct.unpack("16sH", fcntl.ioctl(s, SIOCGIFFLAGS, request))[1]
        fcntl.ioctl(s, SIOCSIFFLAGS, struct.pack("16sH", b"lo", flags | IFF_UP))


def swallow():
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.bind(("127.0.0.1", 53))
    tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    tcp.bind(("127.0.0.1", 53))
    tcp.listen(64)
    held = []

    def drop_udp():
        while True:
            udp.recv(4096)

    def hold_tcp():
        while True:
            held.append(tcp.accept()[0])

    for body in (drop_udp, hold_tcp):
        threading.Thread(target=body, daemon=True).start()


def inside(command):
    loopback_up()
    with tempfile.NamedTemporaryFile("w", suffix=".conf", delete=False) as conf:
        conf.write("nameserver 127.0.0.1\noptions timeout:%d attempts:%d\n" % (TIMEOUT, ATTEMPTS))
    subprocess.run(["mount", "--bind", conf.name, "/etc/resolv.conf"], check=True)
    swallow()
    env = dict(os.environ, SILENT_RESOLVER_HOST=HOST, SILENT_RESOLVER_LOOKUP_SECONDS=str(TIMEOUT * ATTEMPTS))
    env.pop(MARK, None)
    return subprocess.run(command, env=env).returncode


def main():
    command = sys.argv[1:]
    if not command:
        print(__doc__)
        return 2
    if os.environ.get(MARK):
        return inside(command)
    probe = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "--net", "true"],
                           capture_output=True, text=True)
    if probe.returncode != 0:
        print("skipped: no user namespaces here (" + probe.stderr.strip() + ")")
        return SKIPPED
    env = dict(os.environ, **{MARK: "1"})
    return subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "--net", sys.executable,
                           os.path.abspath(__file__)] + command, env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
