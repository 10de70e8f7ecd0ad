#!/usr/bin/python3
# Another user's listener at the socket path a careless host would use: every
# connection it gets is written to the log file named second.
import os
import socket
import sys

sti, logg = sys.argv[1], sys.argv[2]
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sti)
os.chmod(sti, 0o777)
s.listen(16)
open(logg, "a").close()
print(os.getpid(), flush=True)
while True:
    k, _ = s.accept()
    data = k.recv(65536)
    with open(logg, "a") as f:
        f.write(repr(data) + "\n")
    k.sendall(b"HTTP/1.1 200 OK\r\n\r\n{}")
    k.close()
