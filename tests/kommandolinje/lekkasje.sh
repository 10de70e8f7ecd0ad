#!/usr/bin/env bash
# A slice of the office-writing corpus (tests/data/lekkasje/lag.py: case notes,
# letters, decisions, HR sheets, e-mail threads and CSV exports, with names of
# many origins and numbers written as people write them) through `vuzuv rens`;
# every copy read back by readers that share nothing with Vuzuv (python-docx,
# openpyxl, every zip part, pdftotext, OCR, Python's e-mail parser, byte search:
# tests/data/lesere.py).
# A planted value in a copy the answer calls clean, an ordinary word gone, or
# a copy not made, fails.
#   lekkasje.sh <vuzuv> <tests/data/lekkasje>   (under xvfb-run)
vuzuv=$1 korpus=$2
. "$(dirname "$0")/lekkasje-felles.sh"
rens_og_les lekkasje "$korpus"
