#!/usr/bin/env bash
# End-to-end run of the real program in a virtual X server: first launch, consent, editor, exit.
#
#   run_e2e.sh FACEWRIGHT_PROGRAM ARTWORK_LIBRARY_FOLDER
#
# The user's folders point into a fresh temporary home, so this is always a first launch. Clicks
# go to the centres of objects computed from the library's authored layout (locate.py), which is
# where the layouts put them in the default 1600 x 1000 window. Exits 77 (skipped) when the tools
# it needs are missing. On failure the log and screenshots are kept and their folder printed.
set -euo pipefail

program=$1
library=$2
here=$(cd "$(dirname "$0")" && pwd)
python=${PYTHON:-python3}
for tool in Xvfb xdotool import convert "$python"; do
    if ! command -v "$tool" >/dev/null; then
        echo "e2e: skipped, $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/facewright-e2e.XXXXXX")
log=$work/app.log
xvfb_pid=
app_pid=
passed=0
cleanup() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if ((passed)); then
        rm -rf "$work"
    else
        echo "e2e: log and screenshots kept in $work"
    fi
}
trap cleanup EXIT

fail() {
    echo "e2e: FAILED: $*"
    if [[ -s $log ]]; then
        echo "--- program log"
        cat "$log"
    fi
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed, while the program runs.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null; then
            return 1
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

logged() { grep -qF -- "$1" "$log"; }

# A virtual screen larger than the default window, so the window opens at its full size.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

home=$work/home
mkdir -p "$home"
sanitizer_env=()
if ldd "$program" 2>/dev/null | grep -q libasan; then
    # Under AddressSanitizer the leak check at exit would also see the caches of a GL driver,
    # which is unloaded by then so no suppression can name it: keep SDL from any GL behind the
    # window surface, and suppress the two system caches that remain.
    sanitizer_env=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
                   "LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp")
fi
start_ns=$(date +%s%N)
env "${sanitizer_env[@]}" HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config SDL_AUDIODRIVER=dummy \
    FACEWRIGHT_ARTWORK=$library "$program" >"$work/stdout.log" 2>"$log" &
app_pid=$!

window=$(timeout 60 xdotool search --sync --name '^Facewright$' | head -n1) || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH == 1600 && $HEIGHT == 1000 ]] || fail "the window opened at ${WIDTH}x${HEIGHT}, not 1600x1000"
wx=$X
wy=$Y

wait_until 60 logged "desktop: first frame shown" || fail "no frame was drawn"
first_ms=$((($(date +%s%N) - start_ns) / 1000000))
echo "e2e: window drawn ${first_ms} ms after launch ($(grep -o 'first frame shown [0-9]* ms' "$log"))"

locate() { "$python" "$here/locate.py" "$library/library.json" "$@"; }
click() {  # click FRAME PATH
    local x y
    read -r x y < <(locate "$1" "$2") || fail "cannot locate $2"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
# screenshot NAME: the whole virtual screen, as the user would see it.
screenshot() { import -window root "$work/$1.png"; }
# colours NAME X Y W H: distinct colours of a window area in a screenshot.
colours() {
    convert "$work/$1.png" -crop "${4}x${5}+$((wx + $2))+$((wy + $3))" +repage -format %k info:
}
# pixel NAME X Y: one window pixel of a screenshot.
pixel() { convert "$work/$1.png" -format "%[pixel:p{$((wx + $2)),$((wy + $3))}]" info:; }

# First launch: the stand-in service asks for consent, so the dialog shows over the title.
wait_until 60 logged "ad: consent required" || fail "the consent question was not answered"
dialog_shown() {
    screenshot title
    (($(colours title 440 0 720 1000) > 200))
}
wait_until 30 dialog_shown || fail "the title screen with its dialog looks blank"

store=$home/.local/share/facewright/FacewrightGDPR.json
[[ ! -e $store ]] || fail "a choice was stored before the user made one"
click 1 GDPR_Menu/optIn_Btn
consent_stored() {
    [[ -f $store ]] && "$python" -c 'import json,sys; sys.exit(json.load(open(sys.argv[1])).get("consentPicked") != 1)' "$store"
}
wait_until 30 consent_stored || fail "consentPicked is not 1 in $store"
logged "ad: opt-in recorded" || fail "the opt-in was not recorded with the service"

# Start: an advert is always ready from the stand-in, and the editor opens at once.
click 1 Firstassets/Firstbutton
wait_until 30 logged "ad: interstitial stand-in shown" || fail "the start button showed no interstitial"
avatar_drawn() {
    screenshot editor
    (($(colours editor 80 0 1000 1000) > 64))
}
wait_until 30 avatar_drawn || fail "the avatar area of the editor looks blank"

# A user's first edits: a nose from the item panel, then a random skin colour from the colour
# panel; each changes the avatar on screen.
# changed NAME_BEFORE NAME_AFTER: pixels of the avatar's area that differ between two screenshots.
changed() {
    compare -metric AE -crop "1000x1000+$((wx + 80))+$wy" "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true
}
edited() {  # edited BEFORE AFTER: the avatar's area changed
    screenshot "$2"
    (($(changed "$1" "$2") > 50))
}
click 2 Panels2/Nosebutton3
wait_until 30 edited editor nose || fail "pressing a nose on the item panel did not change the avatar"
click 2 Panels2color/Randomcolor1
wait_until 30 edited nose coloured || fail "the colour panel's random colour did not change the avatar"

# Save: the stand-in permission is granted for a writable pictures folder, so a PNG of the
# avatar's rectangle appears there.
click 2 Panels3landscape/Savepicbuttonlandscape
saved() { compgen -G "$home/Pictures/Facewright/*.png" >/dev/null; }
wait_until 30 saved || fail "no picture was saved in $home/Pictures/Facewright"
picture=$(compgen -G "$home/Pictures/Facewright/*.png" | head -n1)
[[ $(identify -format %wx%h "$picture") == 1000x1000 ]] || fail "the saved picture is not the avatar's 1000x1000 rectangle"

# Settings panel, then its exit button: the program ends by itself with status 0.
read -r ex ey < <(locate 2 Settingboxes/Settingbox/Exitgamebutton) || fail "cannot locate the exit button"
before=$(pixel editor "$ex" "$ey")
click 2 Panels3landscape/Settingbuttonlandscape
panel_shown() {
    screenshot settings
    [[ $(pixel settings "$ex" "$ey") != "$before" ]]
}
wait_until 30 panel_shown || fail "the settings panel did not show"
click 2 Settingboxes/Settingbox/Exitgamebutton

exited() { ! kill -0 "$app_pid" 2>/dev/null; }
deadline=$((SECONDS + 30))
until exited; do
    ((SECONDS < deadline)) || fail "the program did not end after the exit button"
    sleep 0.1
done
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program ended with status $status"
passed=1
echo "e2e: passed"
