# Sourced by the command-line tests: $faktor, VUZUV_TIDSFAKTOR rounded up to
# a whole number (at least 1), for waits given for a quiet machine.
faktor=$(awk -v f="${VUZUV_TIDSFAKTOR:-1}" 'BEGIN { f += 0; if (f < 1) f = 1; printf "%d", f + 0.999 }')
