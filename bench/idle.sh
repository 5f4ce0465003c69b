#!/bin/bash
# How much of a core the real program takes while it shows the home, and while it is minimised, on a
# virtual display with software GL. A game that sleeps between frames takes little; a minimised one that
# draws nothing takes less.
#
#     xvfb-run -a -s '-screen 0 800x1400x24' bench/idle.sh build/release/bin/tavik-solitaire [SECONDS]
set -eu
program=$1
seconds=${2:-5}
data=$(mktemp -d)
trap 'kill $game 2>/dev/null; rm -rf "$data"' EXIT

SDL_AUDIODRIVER=dummy "$program" --data "$data" 2>"$data/log" &
game=$!
until grep -q 'Load assetbundle' "$data/log"; do sleep 0.1; done
sleep 3

# utime and stime, in clock ticks, of the process and its threads.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
share_of_a_core() {
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  echo "scale=1; 100 * ($after - $before) / ($(getconf CLK_TCK) * $seconds)" | bc
}

echo "showing the home: $(share_of_a_core) % of a core"
awk '/^(VmRSS|RssAnon|RssFile)/ { printf "%s %.1f MB\n", $1, $2 / 1024 }' "/proc/$game/status"
# A bare X server has no window manager to minimise a window, so the state that one would set is set here.
window=$(xdotool search --name 'Tavik Solitaire' | head -1)
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 1
echo "minimised: $(share_of_a_core) % of a core"
