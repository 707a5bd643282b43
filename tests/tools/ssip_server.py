#!/usr/bin/env python3
"""A small speech service for the tests: it speaks the speech service's text protocol (SSIP) on a Unix socket.

    ssip_server.py SOCKET_PATH LOG_PATH [--mode answer|silent|die-after N] [--raw RAW_LOG_PATH]

It answers what a client of the speech service sends (SET, SPEAK with its data lines, CANCEL, QUIT and the rest)
and writes one line to LOG_PATH for each message, cancel and rate it receives, flushed at once so that a test can
read the order while it runs:

    speak TEXT     (a line break in TEXT written as \\n, a backslash as \\\\; the lines of a message are joined by
                    line breaks)
    cancel
    rate N

Modes: `answer` (the default) answers every command; `silent` accepts connections and reads, but never answers;
`die-after N` answers until N messages have arrived, then closes every connection and exits. --raw writes every
line received, as it came, to RAW_LOG_PATH. The socket file is made once it listens, so a test may wait for it.
"""

import argparse
import os
import socket
import sys
import threading


class Log:
    """Lines written in the order they happen, whichever connection's thread writes them."""

    def __init__(self, path):
        self._file = open(path, "a", encoding="utf-8", errors="surrogateescape") if path else None
        self._lock = threading.Lock()

    def write(self, line):
        if self._file is None:
            return
        with self._lock:
            self._file.write(line + "\n")
            self._file.flush()


def crlf_lines(connection):
    """The lines that arrive on a connection, each without its CR LF: the protocol ends a line with both, so a lone
    line feed stays inside a message's line."""
    pending = b""
    while True:
        chunk = connection.recv(65536)
        if not chunk:
            return
        pending += chunk
        *lines, pending = pending.split(b"\r\n")
        yield from lines


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


class Server:
    def __init__(self, mode, die_after, log, raw):
        self.mode = mode
        self.die_after = die_after
        self.log = log
        self.raw = raw
        self.messages = 0
        self.message_id = 0
        self.lock = threading.Lock()
        self.connections = []

    def serve(self, connection):
        with self.lock:
            self.connections.append(connection)
        data_lines = None  # the lines of a message while SPEAK's data arrives
        try:
            for raw_line in crlf_lines(connection):
                line = raw_line.decode("utf-8", errors="surrogateescape")
                self.raw.write(escape(line))
                if self.mode == "silent":
                    continue
                if data_lines is not None:
                    if line == ".":
                        self.message(connection, "\n".join(data_lines))
                        data_lines = None
                    else:
                        # A data line that starts with a dot comes with a second one before it.
                        data_lines.append(line[1:] if line.startswith("..") else line)
                    continue
                reply = self.command(line)
                if reply == "data":
                    data_lines = []
                    reply = "230 OK RECEIVING DATA"
                if reply is not None:
                    self.send(connection, reply)
                if line.upper() == "QUIT":
                    break
        except OSError:
            pass
        finally:
            connection.close()

    def send(self, connection, reply):
        connection.sendall((reply + "\r\n").encode("utf-8"))

    def message(self, connection, text):
        self.log.write("speak " + escape(text))
        with self.lock:
            self.messages += 1
            self.message_id += 1
            message_id = self.message_id
            dying = self.mode == "die-after" and self.messages >= self.die_after
        self.send(connection, "225-%d\r\n225 OK MESSAGE QUEUED" % message_id)
        if dying:
            with self.lock:
                for other in self.connections:
                    try:
                        other.shutdown(socket.SHUT_RDWR)
                    except OSError:
                        pass
            os._exit(0)

    def command(self, line):
        words = line.split()
        if not words:
            return "300 ERR UNKNOWN COMMAND"
        verb = words[0].upper()
        if verb == "SPEAK" or verb == "SOUND_ICON" or verb == "CHAR" or verb == "KEY":
            return "data" if verb == "SPEAK" else "225-%d\r\n225 OK MESSAGE QUEUED" % self.message_id
        if verb == "CANCEL":
            self.log.write("cancel")
            return "213 OK CANCELED"
        if verb == "STOP":
            return "210 OK STOPPED"
        if verb in ("PAUSE", "RESUME"):
            return "210 OK"
        if verb == "QUIT":
            return "231 HAPPY HACKING"
        if verb == "HISTORY" and len(words) >= 3 and words[2].upper() == "CLIENT_ID":
            return "240-1\r\n240 OK CLIENT ID SENT"
        if verb == "SET" and len(words) >= 4:
            what = words[2].upper()
            if what == "RATE":
                self.log.write("rate " + words[3])
                return "203 OK RATE SET"
            if what == "CLIENT_NAME":
                return "208 OK CLIENT NAME SET"
            if what == "PRIORITY":
                return "202 OK PRIORITY SET"
            if what == "NOTIFICATION":
                return "222 OK NOTIFICATION SET"
            return "200 OK %s SET" % what
        return "300 ERR UNKNOWN COMMAND"


def main():
    parser = argparse.ArgumentParser(description="A small speech service for the tests, on a Unix socket")
    parser.add_argument("socket_path")
    parser.add_argument("log_path")
    parser.add_argument("--mode", nargs="+", default=["answer"], metavar="MODE")
    parser.add_argument("--raw", default=None)
    options = parser.parse_args()
    mode, die_after = options.mode[0], 0
    if mode == "die-after" and len(options.mode) == 2 and options.mode[1].isdigit() and int(options.mode[1]) > 0:
        die_after = int(options.mode[1])
    elif mode not in ("answer", "silent") or len(options.mode) != 1:
        parser.error("--mode is answer, silent or die-after N (N at least 1)")

    log = Log(options.log_path)
    server = Server(mode, die_after, log, Log(options.raw))
    # Made under another name and renamed once it listens, so that its path appears when it can be connected to.
    partial = options.socket_path + ".partial"
    for path in (partial, options.socket_path):
        try:
            os.unlink(path)
        except FileNotFoundError:
            pass
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(partial)
    listener.listen(8)
    os.rename(partial, options.socket_path)
    try:
        while True:
            connection, _ = listener.accept()
            threading.Thread(target=server.serve, args=(connection,), daemon=True).start()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
