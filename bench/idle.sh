#!/bin/bash
# How much of a core the real program takes on a virtual display with software GL: beside a bare window that
# clears and presents 60 times a second, the game showing the home (where only the marker over the next item
# moves), a level that waits for a tap, and the same level minimised. Each is measured over SECONDS, in
# ROUNDS rounds, with the game drawing only what changed and with it drawing every frame whole
# (`--full-redraw`), taking turns; the medians come last.
#
#     xvfb-run -a -s '-screen 0 800x1400x24' bench/idle.sh build/release/bin/tavik-solitaire [SECONDS [ROUNDS]]
#
# The driver and the bare window are taken from the program's folder. The player is past the tutorial, has
# every tool and has paid for no ads, and has won level 39: the driver writes that save, and the script
# taps Play and Play again on the real window, then the tip of level 40 away once its deal has landed.
set -eu
program=$1
seconds=${2:-5}
rounds=${3:-1}
ways=${WAYS:-changes whole}  # WAYS=changes measures a build that has no --full-redraw
shots=${SHOTS:-}              # a folder for pictures of the window after each figure
bin=$(dirname "$program")
work=$(mktemp -d)
game=
trap 'if [ -n "$game" ]; then kill $game 2>/dev/null; fi; rm -rf "$work"' EXIT

# The save, made once by the driver on simulated time.
mkdir "$work/save"
{
  echo 'wait 3'
  echo 'player {"noAds":true,"solitaireData":{"lastLevelPlay":39}}'
  for tool in 0 1 2 3 4 5; do echo "pref ToolLock$tool 1"; done
  echo 'home'
  echo 'wait 1'
  echo 'quit'
} | SPDLOG_LEVEL=off "$bin/tavik-driver" --data "$work/save" >/dev/null

# utime and stime, in clock ticks, of the process and its threads.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
share_of_a_core() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$seconds"
  after=$(cpu_ticks "$1")
  echo "scale=1; 100 * ($after - $before) / ($(getconf CLK_TCK) * $seconds)" | bc
}
window_of() { xdotool search --sync --name "$1" | head -1; }
tap() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
shoot() { if [ -n "$shots" ]; then import -window "$1" "$shots/$2.png"; fi; }

# Appends one figure to the list of its name, for the medians.
record() {
  echo "$1: $2 % of a core"
  echo "$2" >>"$work/figures-$(echo "$1" | tr ' ' '_')"
}

measure_bare() {
  "$bin/tavik-bench-bare-window" &
  game=$!
  window_of 'Bare window' >/dev/null
  sleep 2
  record "bare window clearing and presenting" "$(share_of_a_core $game)"
  kill $game
  wait $game 2>/dev/null || true
  game=
}

# Measures the game drawn one way: "changes" or "whole".
measure_game() {
  local way=$1 flags=() window
  [ "$way" = whole ] && flags=(--full-redraw)
  rm -rf "$work/data"
  cp -r "$work/save" "$work/data"
  # Offline, as on a plane, so that no ad is on screen: a player who paid for no ads still has the banner.
  SDL_AUDIODRIVER=dummy unshare --net "$program" --data "$work/data" "${flags[@]}" 2>"$work/log" &
  game=$!
  until grep -q 'Load assetbundle' "$work/log"; do sleep 0.1; done
  window=$(window_of 'Tavik Solitaire')
  sleep 3
  record "home, drawn $way" "$(share_of_a_core $game)"
  shoot "$window" "home-$way"
  if [ "$way" = changes ]; then
    awk '/^(VmRSS|RssAnon|RssFile)/ { printf "  %s %.1f MB\n", $1, $2 / 1024 }' "/proc/$game/status"
  fi

  tap "$window" 360 1108  # Play, which opens the level's popup
  sleep 2
  tap "$window" 360 810  # its Play
  sleep 10               # the curtain, the deal and the tip
  for tip in 1 2 3 4 5; do  # the tips go, one a tap, on a bare part of the table
    tap "$window" 360 620
    sleep 1.5
  done
  sleep 2
  record "level 40 waiting, drawn $way" "$(share_of_a_core $game)"
  shoot "$window" "level-$way"

  # A bare X server has no window manager to minimise a window, so the state that one would set is set here.
  xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
  sleep 1
  record "minimised, drawn $way" "$(share_of_a_core $game)"
  kill $game
  wait $game 2>/dev/null || true
  game=
}

for ((round = 1; round <= rounds; ++round)); do
  echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  measure_bare
  for way in $ways; do measure_game "$way"; done
done

if ((rounds > 1)); then
  echo "medians of $rounds rounds:"
  for file in "$work"/figures-*; do
    name=$(basename "$file" | sed 's/^figures-//; s/_/ /g')
    echo "  $name: $(sort -n "$file" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }') % of a core"
  done
fi
