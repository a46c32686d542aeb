#!/usr/bin/env bash
# Times, as whole processes, the headless export of a drawing against gnuplot
# plotting the same at the same size (png), for two drawings:
#   twenty graphs   bench/data/twenty-graphs.vlt against twenty-graphs.gp
#   implicit        the relation x^2+y^2-4+sin(x y)=0 at ScanWidth 4
#                   (implicit-relation.vlt) against gnuplot's zero contour on
#                   a grid of one sample every 4 pixels (implicit-relation.gp)
# The runs are paired (one of ours, one of gnuplot's, in alternating order),
# and the ratio is the median of the pairs' ratios, so that the load of a
# shared machine falls on both sides alike.  Peak memory is the maximum
# resident size of one more run of each (GNU time).
# Usage: bench/compare-with-gnuplot.sh [pairs]   (needs gnuplot-nox and a build)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-21}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$out"

elapsed_us() {  # wall time of one run of "$@", in microseconds
    local start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    echo $(( ($(date +%s%N) - start) / 1000 ))
}

median() {  # the median of the numbers on standard input
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

peak_mib() {  # maximum resident size of one run of "$@", in MiB
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.1f", $1 / 1024 }'
}

compare() {  # name project gnuplot-script
    local name=$1 project=$2 script=$3 ours theirs
    local -a mine=() others=() ratios=()
    local ours_run=(build/bin/veltar --export "$out/veltar.png" "$project")
    local their_run=(gnuplot -c "$script" "$out/gnuplot.png")
    "${ours_run[@]}" >/dev/null 2>&1 && "${their_run[@]}" >/dev/null 2>&1  # warm the caches
    for ((i = 0; i < pairs; i++)); do
        if ((i % 2 == 0)); then
            ours=$(elapsed_us "${ours_run[@]}")
            theirs=$(elapsed_us "${their_run[@]}")
        else
            theirs=$(elapsed_us "${their_run[@]}")
            ours=$(elapsed_us "${ours_run[@]}")
        fi
        mine+=("$ours") others+=("$theirs")
        ratios+=("$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')")
    done
    printf '%s: veltar --export %.1f ms (%s MiB), gnuplot png %.1f ms (%s MiB), median of %d pairs;' \
        "$name" "$(printf '%s\n' "${mine[@]}" | median | awk '{ print $1 / 1000 }')" "$(peak_mib "${ours_run[@]}")" \
        "$(printf '%s\n' "${others[@]}" | median | awk '{ print $1 / 1000 }')" "$(peak_mib "${their_run[@]}")" "$pairs"
    printf ' ratio veltar/gnuplot %.2f (median of the pairwise ratios)\n' "$(printf '%s\n' "${ratios[@]}" | median)"
}

compare "twenty graphs" bench/data/twenty-graphs.vlt bench/data/twenty-graphs.gp
compare "implicit" bench/data/implicit-relation.vlt bench/data/implicit-relation.gp
