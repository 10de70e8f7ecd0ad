#!/usr/bin/python3
"""A bare WebKitGTK program: an offscreen window with one web view loads a
small page and quits when the page has run its script. bench/oppstart times it
beside a window-less `vuzuv rens`, as the floor a web-view program can start in."""
import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

vindu = Gtk.OffscreenWindow()
vindu.set_default_size(800, 600)
visning = WebKit2.WebView()
behandler = visning.get_user_content_manager()
behandler.register_script_message_handler("ferdig")
behandler.connect("script-message-received::ferdig", lambda *_: Gtk.main_quit())
vindu.add(visning)
vindu.show_all()
visning.load_html("<!doctype html><p>Hei</p><script>webkit.messageHandlers.ferdig.postMessage('ja')</script>", "about:blank")
Gtk.main()
