#!/usr/bin/env bash
# Ten scanned pages (lag_bilder.py --sider 10), rendered at 300 dpi as PNG
# without a resolution (2480 × 3508, as the front end sends them), read one at
# a time on two cores. Goal: under 40 s in all.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build -j3 --target bench_ocr >/dev/null
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
/usr/bin/python3 tests/data/bilder/lag_bilder.py "$t" --sider 10
pdftoppm -r 300 -png "$t/skannet.pdf" "$t/side"
/usr/bin/python3 -c 'import sys; from PIL import Image
for p in sys.argv[1:]: Image.open(p).save(p)' "$t"/side-*.png
taskset -c 0,1 build/bench/bench_ocr "$t"/side-*.png
