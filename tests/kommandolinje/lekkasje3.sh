#!/usr/bin/env bash
# The third leak corpus (tests/data/lekkasje3/lag.py: Word files LibreOffice made
# from ODT and HTML, workbooks it made from ODS and CSV with typed numbers and
# dates, PDFs from Writer, ghostscript and cairo, JSON, Markdown with HTML,
# ISO-8859-1 text with Windows line ends; values in every written form) through
# `vuzuv rens`, each copy read back by readers that share nothing with Vuzuv
# (tests/data/lesere.py). A planted value in a copy the answer calls clean, an
# ordinary word gone, a copy not made or a copy that does not open, fails.
#   lekkasje3.sh <vuzuv> <tests/data/lekkasje3>   (under xvfb-run)
vuzuv=$1 korpus=$2
. "$(dirname "$0")/lekkasje-felles.sh"
rens_og_les lekkasje3 "$korpus"
