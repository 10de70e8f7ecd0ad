#!/usr/bin/python3
"""A drag from another program: a small GTK window that offers text/html and
plain text, dragged by the X pointer (xdotool) onto a point of the screen.

    drakilde.py <html> <plain text> <x> <y>
    drakilde.py --sti <path under $HOME> <x> <y>

The second form offers the path as a file manager does: a text/uri-list only.

Puts itself in the background at once (the caller waits only for the start),
drags when its window is mapped, and ends when the drop is done or after 20 s."""
import os
import subprocess
import sys

if os.fork():
    sys.exit(0)
os.setsid()

import gi  # noqa: E402

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gdk, Gtk  # noqa: E402

som_fil = sys.argv[1] == "--sti"
html = sys.argv[1].encode()
tekst = sys.argv[2]
mål_x, mål_y = int(sys.argv[3]), int(sys.argv[4])
uri = GLib.filename_to_uri(os.path.join(os.environ["HOME"], tekst), None) if som_fil else ""

vindu = Gtk.Window(title="drakilde")
vindu.set_default_size(160, 100)
vindu.move(1400, 860)
boks = Gtk.EventBox()
boks.add(Gtk.Label(label="Dra meg"))
vindu.add(boks)
typer = [Gtk.TargetEntry.new("text/html", 0, 1), Gtk.TargetEntry.new("UTF8_STRING", 0, 0), Gtk.TargetEntry.new("text/plain", 0, 0)]
if som_fil:
    typer = [Gtk.TargetEntry.new("text/uri-list", 0, 2)]
boks.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, typer, Gdk.DragAction.COPY)


def data(_w, _ctx, sel, info, _tid):
    if info == 2:
        sel.set_uris([uri])
    elif info == 1:
        sel.set(Gdk.Atom.intern("text/html", False), 8, html)
    else:
        sel.set_text(tekst, -1)


boks.connect("drag-data-get", data)
boks.connect("drag-end", lambda *_: GLib.timeout_add(300, Gtk.main_quit))


def dra():
    x, y = vindu.get_position()
    b = vindu.get_allocation()
    sx, sy = x + b.width // 2, y + b.height // 2
    # One xdotool run with its own pauses: GTK sees the press, a move past the drag
    # threshold, and the target answers the pointer's positions before the release.
    steg = ["mousemove", sx, sy, "sleep", 0.3, "mousedown", 1, "sleep", 0.3, "mousemove", sx - 10, sy - 10, "sleep", 0.3]
    for i in (1, 2, 3):
        steg += ["mousemove", sx + (mål_x - sx) * i // 3, sy + (mål_y - sy) * i // 3, "sleep", 0.3]
    steg += ["mousemove", mål_x + 4, mål_y, "sleep", 0.4, "mousemove", mål_x, mål_y + 4, "sleep", 0.4, "mouseup", 1]
    subprocess.Popen(["xdotool", *map(str, steg)])
    return False


vindu.connect("map-event", lambda *_: GLib.timeout_add(400, dra) and False)
GLib.timeout_add_seconds(20, Gtk.main_quit)
vindu.show_all()
Gtk.main()
