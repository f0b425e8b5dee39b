#!/usr/bin/env bash
# Start-up of the real program in a virtual X server: 11 fresh starts, each to the title's first
# frame (the program's own "first frame shown N ms after start" line), the resident memory on the
# title, and the phases the program logs on the way; then 11 starts with a stored consent choice
# in which the start button is pressed (the program's "first click answered on screen N ms after
# it" line, the editor's first frame). Writes the medians as figures.
#
#   startup.sh [FACEWRIGHT_PROGRAM [ARTWORK_LIBRARY_FOLDER]]
#
# Skips (exit 0, no figures) when Xvfb is missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$root/build/default/src/desktop/facewright}
library=${2:-$root/build/default/artwork/library}
runs=${FW_STARTUP_RUNS:-11}
if ! command -v Xvfb >/dev/null; then
    echo "startup: skipped, Xvfb is not installed"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/facewright-startup.XXXXXX")
xvfb_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
[[ -s $work/display ]] || { echo "startup: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

# One start in a fresh home (so the consent question is due, as on a first launch); prints the
# first-frame time, the title's RSS in kB and the phase line, tab-separated. With "press", the
# consent choice is stored and the start button pressed once the title shows; prints the time
# from that click to the editor's first frame instead.
one_start() {
    local home=$work/home log=$work/app.log
    rm -rf "$home" && mkdir -p "$home"
    if [[ ${1:-} == press ]]; then
        mkdir -p "$home/.local/share/facewright"
        echo '{"consentPicked": 1}' >"$home/.local/share/facewright/FacewrightGDPR.json"
    fi
    HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config SDL_AUDIODRIVER=dummy \
        FACEWRIGHT_ARTWORK=$library "$program" >/dev/null 2>"$log" &
    app_pid=$!
    local ms=
    for _ in $(seq 600); do
        ms=$(grep -o 'first frame shown [0-9]* ms' "$log" | grep -o '[0-9]*' || true)
        [[ -n $ms ]] && break
        kill -0 "$app_pid" 2>/dev/null || { cat "$log"; echo "startup: the program ended"; exit 1; }
        sleep 0.02
    done
    [[ -n $ms ]] || { echo "startup: no first frame in 12 s"; exit 1; }
    # The title as the user sees it, once the consent dialog had its turn.
    sleep 0.5
    if [[ ${1:-} == press ]]; then
        local window answered=
        window=$(xdotool search --name '^Facewright$' | head -n1)
        read -r x y < <(python3 "$root/tests/e2e/locate.py" "$library/library.json" 1 Firstassets/Firstbutton)
        xdotool mousemove --window "$window" "$x" "$y"
        sleep 0.2
        xdotool click 1
        for _ in $(seq 300); do
            answered=$(grep -o 'first click answered on screen [0-9]* ms' "$log" | grep -o '[0-9]*' || true)
            [[ -n $answered ]] && break
            sleep 0.02
        done
        kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
        app_pid=
        # A program that does not log its answer to the press gives no figure for it.
        [[ -n $answered ]] && printf '%s\t%s\n' "$answered" "$(grep -o 'first click phases:.*' "$log" || true)"
        [[ -n $answered ]] || echo "startup: no answer to the start press logged" >&2
        return
    fi
    local rss
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status")
    kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
    app_pid=
    printf '%s\t%s\t%s\n' "$ms" "$rss" "$(grep -o 'start-up phases:.*' "$log" || true)"
}

for i in $(seq "$runs"); do
    one_start >>"$work/runs.tsv"
done
touch "$work/presses.txt"
if command -v xdotool >/dev/null; then
    for i in $(seq "$runs"); do
        one_start press >>"$work/presses.txt"
    done
fi

python3 - "$work/runs.tsv" "${FW_BENCH_FIGURES:-}" "$work/presses.txt" <<'EOF'
import json, pathlib, statistics, sys

rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1]) if line.strip()]
press_rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[3]) if line.strip()]
presses = [float(r[0]) for r in press_rows]
first = [float(r[0]) for r in rows]
rss = [float(r[1]) / 1024 for r in rows]


# "<title>: name 12 ms, other name 3 ms" of every run, by name.
def phases_of(runs, title):
    phases = {}
    for r in runs:
        line = r[-1] if len(r) > 1 else ""
        for phase in line.removeprefix(title + ":").split(","):
            name, _, rest = phase.strip().rpartition(" ")[0].rpartition(" ")
            if name:
                phases.setdefault(name, []).append(float(rest))
    return phases


phases = phases_of(rows, "start-up phases")
press_phases = phases_of(press_rows, "first click phases")

total = statistics.median(first)
print(f"startup: first frame after start, {len(first)} runs: median {total:.0f} ms "
      f"(min {min(first):.0f}, max {max(first):.0f}); title RSS median {statistics.median(rss):.1f} MB")
figures = [
    {"name": "start-up: title on screen (real program, Xvfb, median of %d)" % len(first),
     "ms": total, "goal": "<= 150 ms", "met": total <= 150},
    {"name": "start-up: RSS on the title", "mb": statistics.median(rss),
     "goal": "<= 100 MB", "met": statistics.median(rss) <= 100},
]
# Each phase against the whole start, measured in the same runs.
for name, values in phases.items():
    value = statistics.median(values)
    print(f"startup:   {name}: median {value:.1f} ms")
    figures.append({"name": f"start-up phase: {name}", "ms": value, "anchor": total,
                    "anchor_name": "title on screen", "ratio": value / total if total else 0})
if presses:
    press = statistics.median(presses)
    print(f"startup: start press to the editor's first frame, {len(presses)} runs: median {press:.0f} ms")
    figures.append({"name": "start-up: start press to the editor on screen (real program)", "ms": press,
                    "anchor": total, "anchor_name": "title on screen", "ratio": press / total if total else 0,
                    "goal": "<= 30 ms", "met": press <= 30})
    for name, values in press_phases.items():
        value = statistics.median(values)
        print(f"startup:   press {name}: median {value:.1f} ms")
        figures.append({"name": f"start press phase: {name}", "ms": value, "anchor": press,
                         "anchor_name": "start press to the editor on screen",
                         "ratio": value / press if press else 0})
if sys.argv[2]:
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    (out / "startup.json").write_text(json.dumps({"figures": figures}, indent=2) + "\n")
EOF
