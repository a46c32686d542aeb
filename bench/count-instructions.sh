#!/bin/sh
# Instructions per evaluation of the engine benchmark's cases, counted by
# callgrind over the evaluation passes only (set-up and warm-up excluded).
# Usage: bench/count-instructions.sh [BENCH] [CASES...]
#   BENCH  the veltar_bench binary (default build/bin/veltar_bench)
#   CASES  CASE/KIND names (default: E1..E5 with every kind)
set -eu
bench=${1:-build/bin/veltar_bench}
[ $# -gt 0 ] && shift
passes=4
columns=2514
if [ $# -eq 0 ]; then
    set --
    for e in E1 E2 E3 E4 E5; do
        for kind in Row Scalar Native Muparser MuparserPoint; do set -- "$@" "$e/$kind"; done
    done
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for name in "$@"; do
    valgrind --tool=callgrind --toggle-collect='*CountedPasses*' --callgrind-out-file="$out" \
        "$bench" --count="$name" --passes=$passes >/dev/null 2>&1
    total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out")
    echo "$name $total" | awk -v n=$((passes * columns)) '{ printf "%-20s %8.1f\n", $1, $2 / n }'
done
