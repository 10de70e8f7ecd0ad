#!/usr/bin/env bash
# The fourth leak corpus (tests/data/lekkasje4/lag.py: Word, Excel and PowerPoint
# files in the shapes Microsoft Office writes, text as macOS writes it, a form
# PDF with outline, links, metadata, an attachment and turned pages) through
# `vuzuv rens`, each copy read back by readers that share nothing with Vuzuv
# (tests/data/lesere.py). A planted value in a copy the answer calls clean, an
# ordinary word gone, a copy not made or a copy that does not open, fails.
#   lekkasje4.sh <vuzuv> <tests/data/lekkasje4>   (under xvfb-run)
vuzuv=$1 korpus=$2
. "$(dirname "$0")/lekkasje-felles.sh"
rens_og_les lekkasje4 "$korpus"
