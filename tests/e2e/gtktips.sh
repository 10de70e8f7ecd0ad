#!/bin/sh
# Exits 0 when a window of the tooltip type is shown on the display (a GTK tooltip).
for w in $(xwininfo -root -children | awk '/^ +0x/{print $1}'); do
  xwininfo -id "$w" | grep -q "Map State: IsViewable" && xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && exit 0
done
exit 1
