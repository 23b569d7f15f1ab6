#!/usr/bin/python3
# GTK's own icon lookup in one theme: reads "NAME SIZE SCALE" lines and prints the file
# GTK chose for each, or "none".
import sys
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

theme = Gtk.IconTheme.new()
theme.set_search_path([sys.argv[1]])
theme.set_custom_theme(sys.argv[2])
for line in sys.stdin:
    name, size, scale = line.split()
    # Exact sizes only: a scaled neighbour would hide a missing size.
    info = theme.lookup_icon_for_scale(name, int(size), int(scale), Gtk.IconLookupFlags.FORCE_SIZE)
    print(info.get_filename() if info else "none")
