#!/usr/bin/env bash
# Times, as whole processes, the headless export of the twenty-graph drawing
# against gnuplot plotting the same functions at the same size (png).
# Usage: bench/compare-with-gnuplot.sh [runs]   (needs gnuplot-nox and a build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$out"

median_ms() {  # median wall time of "$@" over $runs runs, in milliseconds
    local times=()
    for ((i = 0; i < runs; i++)); do
        local start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        times+=($(( ($(date +%s%N) - start) / 1000000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

ours=$(median_ms build/bin/veltar --export "$out/veltar.png" bench/data/twenty-graphs.vlt)
theirs=$(median_ms gnuplot -c bench/data/twenty-graphs.gp "$out/gnuplot.png")
echo "veltar --export: ${ours} ms, gnuplot png: ${theirs} ms (median of $runs runs)"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio veltar/gnuplot: %.2f\n", a / b }'
