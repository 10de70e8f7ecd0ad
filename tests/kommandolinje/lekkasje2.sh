#!/usr/bin/env bash
# A slice of the corpus of shapes the other corpora lack (tests/data/lekkasje2/lag.py:
# text drawn glyph by glyph, spaced, invisible or under a picture; PDF form choices,
# notes and attached files; Word endnotes, hidden runs, moves, merge fields, comment
# replies, text boxes, SmartArt, HTML chunks, document variables; threaded comments,
# chart titles and far cells; CSV in Windows-1252, UTF-8 with BOM and UTF-16; HTML-only
# and forwarded e-mail; values over line breaks; names in file and folder names)
# through `vuzuv rens`, each copy read back by readers that share nothing with Vuzuv.
# A planted value in a copy the answer calls clean, an ordinary word gone, a copy not
# made or a copy that does not open, fails.
#   lekkasje2.sh <vuzuv> <tests/data/lekkasje2> [kodeform]   (under xvfb-run)
vuzuv=$1 korpus=$2 kodeform=${3:-lapp}
. "$(dirname "$0")/lekkasje-felles.sh"
rens_og_les lekkasje2 "$korpus" --kodeform "$kodeform"
