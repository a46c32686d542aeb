#!/usr/bin/env bash
# Checks of the sources that need no build:
#  - every include of a project header points to the same layer or one below
#    it (engine <- document <- plot, engine <- script; ui and app above all);
#    the engine includes no Qt header;
#  - every C++ file is formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [engine]="engine"
  [document]="engine document"
  [plot]="engine document plot"
  [script]="engine document script"
  [ui]="engine document plot script ui"
  [app]="engine document plot script ui app"
  [bench]="engine document plot script ui bench"
  [fuzz]="engine document plot script ui app fuzz"
)

status=0
while IFS= read -r file; do
  layer=${file%%/*}
  [[ -n "${allowed[$layer]+set}" ]] || continue
  while IFS= read -r target; do
    [[ "$target" == */* ]] || continue
    upper=${target%%/*}
    [[ -n "${allowed[$upper]+set}" ]] || continue
    if [[ " ${allowed[$layer]} " != *" $upper "* ]]; then
      echo "layer check: $file includes $target (points up from $layer to $upper)" >&2
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  if [[ $layer == engine ]] && grep -q '^#include <Q' "$file"; then
    echo "layer check: $file includes a Qt header (the engine is standard C++ only)" >&2
    status=1
  fi
done < <(git ls-files '*.cpp' '*.h')

if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror 2>/tmp/veltar-format.log; then
  grep -m 20 'error:' /tmp/veltar-format.log >&2 || true
  echo "format check: files differ from .clang-format (run clang-format -i on them)" >&2
  status=1
fi
[[ $status -eq 0 ]] && echo "Source checks passed."
exit $status
