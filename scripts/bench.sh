#!/usr/bin/env bash
# Builds the benchmarks in release mode, generates the data, runs each goal's pair side by side
# and prints one table: goal, ours, reference, ratio, met or not. Figures are milliseconds unless
# a row says otherwise. Takes about ten minutes after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
bash scripts/install-dependencies.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNIX_BUILD_TESTS=OFF \
  -DVORNIX_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench
bin=build/bench/bench
data="$(mktemp -d)"
# What the Qt programs say on the way is shown only when something fails.
log="$data/log"
trap 'status=$?; if ((status != 0)) && [ -s "$log" ]; then cat "$log" >&2; fi; rm -rf "$data"' EXIT
"$bin/make_script" 64 "$data/script64.cfg"

rows=()
# row GOAL OURS REFERENCE LIMIT
row() {
  rows+=("$(awk -v g="$1" -v o="$2" -v r="$3" -v l="$4" 'BEGIN {
    ratio = o / r; printf "%s|%.2f|%.2f|%.2f|%s", g, o, r, ratio, (ratio <= l ? "met" : "NOT met") }')")
}

mib() { awk '{ printf "%.1f", $1 / 1024 }'; }

# The median real time in milliseconds of one Google Benchmark, by name.
benchmark_ms() {
  "$bin/core_bench" --benchmark_filter="^$1\$" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$1_median\"" '$1 == name { print $3 }'
}

# The best of five wall times in milliseconds of a command.
best_ms() {
  local best=""
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

row "1 find, 64 MiB, vs grep -c -w -i -F" "$(benchmark_ms findAbsentBindHead/64)" \
  "$(best_ms grep -c -w -i -F 'bind "PAUSE"' "$data/script64.cfg")" 1.0
row "1 alias in use, 64 MiB, vs grep -c -w -i -F" "$(benchmark_ms inUse/absentAlias/64)" \
  "$(best_ms grep -c -w -i -F 'buy_mp5' "$data/script64.cfg")" 1.0
row "1 key in use, 64 MiB, vs grep -c -w -i -F" "$(benchmark_ms inUse/absentKey/64)" \
  "$(best_ms grep -c -w -i -F 'PAUSE' "$data/script64.cfg")" 1.0
row "1 key in use, every bind read, 64 MiB, vs grep -c -w -i -F" \
  "$(benchmark_ms inUse/everyBindRead/64)" "$(best_ms grep -c -w -i -F 'e' "$data/script64.cfg")" 1.0
row "6 key map and script check refresh, 16 MiB, vs reading both" \
  "$(benchmark_ms toolWindowTables/16)" "$(benchmark_ms readBothScripts/16)" 3.0
row "8 play of every bound key, 16 MiB, vs reading both" "$(benchmark_ms keyPlays/16)" \
  "$(benchmark_ms readBothScripts/16)" 3.0
row "2 insertion, 2 x 64 MiB, vs one copy of each" "$(benchmark_ms insertWeaponsOnly/64)" \
  "$(benchmark_ms copyBothDocuments/64)" 1.5

# The panes against a bare QPlainTextEdit, measured side by side in one process; each line of its
# output reads: KEY ours FIGURE reference FIGURE UNIT.
"$bin/pane_bench" >"$data/panes" 2>>"$log"
pane_row() {
  local ours reference
  read -r ours reference < <(awk -v key="$1" '$1 == key { print $3, $5 }' "$data/panes")
  row "$2" "$ours" "$reference" "$3"
}
pane_row insert_top_pane_ms "2 pane follows the alias line, 64 MiB, vs QPlainTextEdit" 1.5
pane_row insert_end_pane_ms "2 pane follows the bind line, 64 MiB, vs QPlainTextEdit" 1.5
pane_row key_press_1MiB_us "3 key press, 1 MiB pane, vs QPlainTextEdit (us)" 1.2
pane_row key_press_16MiB_us "3 key press, 16 MiB pane, vs QPlainTextEdit (us)" 1.2
pane_row open_file_ms "3 open a 64 MiB file into its pane, vs setPlainText" 1.5
pane_row key_press_100MiB_us "3 key press, 100 MiB pane, vs QPlainTextEdit (us)" 1.2
pane_row open_100MiB_ms "3 open a 100 MiB file into its pane, vs setPlainText" 1.5
# One line of 1 MiB, against a bare editor that does not wrap lines either.
pane_row key_press_line_1MiB_us "3 key press, a 1 MiB line, vs QPlainTextEdit (us)" 1.2
pane_row open_line_1MiB_ms "3 open a file of one 1 MiB line, vs setPlainText" 1.5

# Start-up, timed from outside: from just before the process is created to its window's first
# show event, the best of seven runs; then the resident memory at idle, the median.
{
  "$bin/startup_launcher" 7 "$bin/startup_probe" >"$data/ours"
  "$bin/startup_launcher" 7 "$bin/minimal_window" >"$data/minimal"
  # The floor of idle memory: what Qt costs for one widget of each kind the main window shows.
  "$bin/startup_launcher" 7 "$bin/widget_kinds_window" >"$data/kinds"
} 2>>"$log"
field() { awk -v name="$2" -v column="$3" '$1 == name { print $column }' "$data/$1"; }
row "4 start-up to the splash shown, vs a minimal Qt window" "$(field ours startup_ms 2)" \
  "$(field minimal startup_ms 2)" 1.2
row "4 idle memory, vs a minimal Qt window (MiB)" "$(field ours idle_rss_kib 2 | mib)" \
  "$(field minimal idle_rss_kib 2 | mib)" 1.2
row "4 idle memory, vs a window of the same widget kinds (MiB)" \
  "$(field ours idle_rss_kib 2 | mib)" "$(field kinds idle_rss_kib 2 | mib)" 1.2
pane_row memory_holding_file_mib "5 memory holding 64 MiB, vs QPlainTextEdit (MiB)" 1.3
pane_row memory_scroll_bar_on_mib "5 the same, vs QPlainTextEdit, scroll bar always on" 1.3
pane_row memory_holding_100MiB_mib "5 memory holding 100 MiB, vs QPlainTextEdit (MiB)" 1.3
pane_row memory_scroll_bar_on_100MiB_mib "5 the same, vs QPlainTextEdit, scroll bar always on" 1.3

# vornix-check from outside on the 64 MiB script, against a program that only reads the file whole
# once: the best of five wall times, and the median of the peak resident memory as the kernel
# accounts it, against the file's size.
"$bin/run_figures" 5 build/bench/check/vornix-check --autoexec "$data/script64.cfg" \
  >"$data/check" 2>>"$log"
"$bin/run_figures" 5 "$bin/read_once" "$data/script64.cfg" >"$data/read_once" 2>>"$log"
row "7 vornix-check, 64 MiB, vs reading the file once" "$(field check wall_ms 2)" \
  "$(field read_once wall_ms 2)" 2.0
script_kib=$(($(stat -c %s "$data/script64.cfg") / 1024))
row "7 vornix-check peak memory, 64 MiB, vs the file's size (MiB)" \
  "$(field check peak_rss_kib 2 | mib)" "$(echo "$script_kib" | mib)" 2.0

# The longest the window's thread went without answering while a few dozen characters were typed
# into the main window, its Key Map and Check Scripts open, and then in the big script while Edit,
# Move to key and Unbind were chosen on the Key Map: figures without a limit.
"$bin/typing_stalls" >"$data/stalls" 2>>"$log"

printf '\n%-58s %10s %10s %7s  %s\n' goal ours reference ratio result
for line in "${rows[@]}"; do
  IFS='|' read -r goal ours reference ratio result <<<"$line"
  printf '%-58s %10s %10s %7s  %s\n' "$goal" "$ours" "$reference" "$ratio" "$result"
done
printf '\n%-58s %10s\n' "longest stall of the window: typing, Key Map changes" ours
awk '{ printf "%-58s %10.2f\n", $1, $3 }' "$data/stalls"
