#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (process start to the first painted frame) and peak RSS over
# the first second on screen of the program's window, beside three floors: a
# bare window of the same size, one with one widget of each kind the program
# uses, and the design floor, that one drawn in the window's seven faces with
# Qt's texts in Persian. The target is the design floor's. Runs under Xvfb.
#   bench/startup.sh [ROUNDS]
# Each round runs every probe a few times, in turn, so that the machine's
# drift over the run falls on all of them alike; medians are over all runs.
source "$(dirname "$0")/../scripts/lib/common.sh"

rounds=${1:-20}
ensure_packages hyperfine xvfb xauth x11-utils time python3
configure_and_build default

xvfb=""
results=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$results"' EXIT
start_xvfb 200 1024x768x24

probes=(startup_window startup_design_floor startup_widgets_floor startup_bare_floor)
for round in $(seq "$rounds"); do
  hyperfine -N --warmup 1 --runs 5 --export-json "$results/$round.json" \
    "${probes[@]/#/$build/bench/}" >/dev/null
  probes=("${probes[@]:1}" "${probes[0]}") # the next round starts with the next probe
done

# Peak RSS in KiB over the first second on screen: the median of a few runs
# of each probe.
rss() {
  for _ in 1 2 3 4 5 6 7; do
    MORVALEN_PROBE_STAY_MS=1000 /usr/bin/time -f '%M' "$build/bench/$1" 2>&1 >/dev/null | tail -1
  done |
    sort -n | sed -n 4p
}
declare -A peak
for probe in "${probes[@]}"; do peak[$probe]=$(rss "$probe"); done

python3 - "$results" "${peak[startup_window]}" "${peak[startup_design_floor]}" \
  "${peak[startup_widgets_floor]}" "${peak[startup_bare_floor]}" <<'PY'
import glob, json, statistics, sys
times = {}
for path in glob.glob(sys.argv[1] + "/*.json"):
    for result in json.load(open(path))["results"]:
        probe = result["command"].rsplit("/", 1)[-1]
        times.setdefault(probe, []).extend(result["times"])
order = ["startup_window", "startup_design_floor", "startup_widgets_floor", "startup_bare_floor"]
median = [statistics.median(times[p]) * 1000 for p in order]
rss = [int(v) / 1024 for v in sys.argv[2:6]]
names = ["window", "design floor", "one-of-each floor", "bare floor"]
for name, ms, mib in zip(names, median, rss):
    print(f"{name:18} start-up {ms:6.1f} ms   peak RSS {mib:6.1f} MiB")
for index, target in ((1, " (targets 1.05 x)"), (2, ""), (3, "")):
    print(f"window / {names[index] + ':':19} start-up {median[0] / median[index]:.2f} x, "
          f"peak RSS {rss[0] / rss[index]:.2f} x{target}")
PY
