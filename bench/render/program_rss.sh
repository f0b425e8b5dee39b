#!/usr/bin/env bash
# Resident memory of the real program after many random-items + random-colours pairs under Xvfb
# (see program_rss.py).
exec "${PYTHON:-python3}" "$(dirname "$0")/program_rss.py" "$@"
