#!/usr/bin/env bash
# The sixth leak corpus (tests/data/lekkasje6/lag.py: the rarer kinds Vuzuv
# reads: a mailbox of many messages with encoded names, forwarded messages,
# attachments, winmail.dat and a calendar invite; Apple Mail's .emlx with its
# plist; RTF with its info group, hidden text, fields, bookmarks and
# annotations; .docm and .xlsm with a macro part; Word, Excel and PowerPoint
# templates and a slide show; JSON with names in keys; Markdown with front
# matter) through `vuzuv rens`, each copy read back by readers that share
# nothing with Vuzuv (tests/data/lesere.py). A planted value in a copy the
# answer calls clean, an ordinary word gone, a copy not made or a copy that
# does not open, fails.
#   lekkasje6.sh <vuzuv> <tests/data/lekkasje6>   (under xvfb-run)
vuzuv=$1 korpus=$2
. "$(dirname "$0")/lekkasje-felles.sh"
rens_og_les lekkasje6 "$korpus"
