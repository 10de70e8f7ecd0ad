#!/usr/bin/env bash
# The fifth leak corpus (tests/data/lekkasje5/lag.py: what old revisions, hidden
# layers and structure leave behind: a PDF's first revision, orphan and free
# objects, object streams, tags, layers, annotations, names, scripts and fonts
# without a text map; Word's deleted runs, field instructions, chunks and
# headers; a workbook's unused strings, cached values and revision log; the
# metadata of JPEG, PNG and TIFF pictures) through `vuzuv rens`, each copy read
# back by readers that share nothing with Vuzuv (tests/data/lesere.py). A
# planted value in a copy the answer calls clean, an ordinary word gone, a
# copy not made or a copy that does not open, fails.
#   lekkasje5.sh <vuzuv> <tests/data/lekkasje5>   (under xvfb-run)
vuzuv=$1 korpus=$2
. "$(dirname "$0")/lekkasje-felles.sh"
rens_og_les lekkasje5 "$korpus"
