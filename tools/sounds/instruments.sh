# shellcheck shell=bash disable=SC2034
# What the recipes share. Each instrument takes START and PEAK first, as `layer` does.
# A PITCH is in hertz or a note's name (C6).

# General MIDI programs, for `notes`.
readonly celesta=8 glockenspiel=9 vibraphone=11 marimba=12 xylophone=13 pizzicato=45 harp=46
readonly timpani=47 strings=48 trumpet=56 brass=61 clarinet=71 flute=73

# ping START PEAK PITCH SECONDS: a pure tone, struck. PITCH may glide (400/900).
ping() { layer "$1" "$2" synth "$4" sine "$3" fade l 0 "$4" "$4" fade t 0.001; }

# burst START PEAK CENTRE SECONDS: a band of noise, struck.
burst() { layer "$1" "$2" synth "$4" whitenoise vol 0.5 bandpass "$3" 1.2q fade l 0 "$4" "$4"; }

# swish START PEAK CENTRE SECONDS: a band of noise that swells and falls.
swish() {
  local rise fall
  rise=$(calculate "$4 * 0.4")
  fall=$(calculate "$4 * 0.59")
  layer "$1" "$2" synth "$4" pinknoise vol 0.5 bandpass "$3" 1.4q fade q "$rise" fade h 0 "$4" "$fall"
}

# later START SECONDS: their sum.
later() { calculate "$1 + $2"; }

# whoosh START PEAK FROM TO SECONDS: air that moves from one band to another.
whoosh() {
  local half
  half=$(calculate "$5 / 2")
  swish "$1" "$2" "$3" "$half"
  swish "$(later "$1" "$5 / 5")" "$2" "$(calculate "sqrt($3 * $4)")" "$half"
  swish "$(later "$1" "$5 * 2 / 5")" $(($2 - 2)) "$4" "$half"
}

# knock START PEAK HERTZ: something small and wooden.
knock() {
  ping "$1" "$2" "$3/$(($3 / 2))" 0.22
  burst "$1" $(($2 - 7)) $(($3 * 4)) 0.05
}

# snap START PEAK CENTRE: a card's edge let go onto the table.
snap() {
  burst "$1" "$2" "$3" 0.09
  burst "$(later "$1" 0.011)" $(($2 - 4)) $(($3 / 2)) 0.12
  ping "$1" $(($2 - 6)) 260/130 0.14
}

# clink START PEAK HERTZ [SECONDS]: metal, with the uneven overtones of a small disc.
clink() {
  ping "$1" "$2" "$3" "${4:-1.2}"
  ping "$1" $(($2 - 9)) $(($3 * 173 / 100)) 0.4
  ping "$1" $(($2 - 13)) $(($3 * 233 / 100)) 0.25
  burst "$1" $(($2 - 12)) 7000 0.03
}

# coins START PEAK COUNT: a handful, dropped one on another.
coins() {
  local pitches=(2093 2637 2349 3136 2637 3520 2349 3136) i
  for ((i = 0; i < $3; i++)); do
    clink "$(later "$1" "$i * 0.06 + $i % 3 * 0.011")" $(($2 - i)) "${pitches[i % 8]}"
  done
}

# sparkle START PEAK: a scatter of tiny bells.
sparkle() {
  local pitches=(G7 C8 E7 A7 D8 G7 E8) i
  for i in "${!pitches[@]}"; do
    ping "$(later "$1" "$i * 0.055")" $(($2 - 2 * i)) "${pitches[i]}" 0.7
  done
}

# cymbal START PEAK
cymbal() { layer "$1" "$2" synth 2.6 whitenoise vol 0.4 highpass 5000 lowpass 11000 fade l 0 2.6 2.6; }

# combo NOTE PITCH: a step of the combo's scale, as an ABC note and as the pitch an octave above it.
combo() {
  notes 0 0 "$marimba" "${1}3"
  ping 0.004 -9 "$2" 0.9
}

# praise RUN CHORD: a run of four quick notes that lands on a chord, 0.27 s in.
praise() {
  notes 0 0 "$vibraphone" "(3:2:4$1 ${2}5"
  notes 0 -6 "$glockenspiel" "(3:2:4$1 ${2}3" fade h 0 1.3 0.8
}

# star CHORD: one of the three stars landing on the result.
star() {
  knock 0 -4 220
  notes 0 0 "$celesta" "${1}5"
  notes 0 -4 "$pizzicato" "${1}2"
  sparkle 0.06 -15
}
