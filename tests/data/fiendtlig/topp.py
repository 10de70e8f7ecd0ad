#!/usr/bin/env python3
"""Runs a program and measures the peak summed memory (RSS) of it and every
process under it while it runs.

    topp.py <fil> <program> [argumenter …]

Its stdout is passed through; the peak in bytes is written to <fil>."""
import os
import re
import subprocess
import sys
import threading
import time


def per_prosess(rot):
    """RSS in bytes of `rot` and every process under it, by (pid, name)."""
    barn, rss, navn = {}, {}, {}
    for p in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{p}/status") as f:
                s = f.read()
        except OSError:
            continue
        forelder = re.search(r"^PPid:\s+(\d+)", s, re.M)
        barn.setdefault(int(forelder.group(1)) if forelder else 0, []).append(int(p))
        m = re.search(r"^VmRSS:\s+(\d+) kB", s, re.M)
        rss[int(p)] = int(m.group(1)) * 1024 if m else 0
        n = re.search(r"^Name:\s+(.*)$", s, re.M)
        navn[int(p)] = n.group(1) if n else "?"
    ut, kø = {}, [rot]
    while kø:
        p = kø.pop()
        if p in rss:
            ut[(p, navn[p])] = rss[p]
        kø.extend(barn.get(p, []))
    return ut


def tre(rot):
    return sum(per_prosess(rot).values())


def main():
    prosess = subprocess.Popen(sys.argv[2:])
    topp = 0
    while prosess.poll() is None:
        topp = max(topp, tre(prosess.pid))
        time.sleep(0.05)
    with open(sys.argv[1], "w") as f:
        f.write(f"{topp}\n")
    sys.exit(prosess.returncode)


if __name__ == "__main__":
    main()
