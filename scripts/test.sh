#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check:
#  0. the source checks (layers of the includes, formatting);
#  1. all tests of the Release build in build/, through CTest and then each
#     test program once more in a shuffled order (the seed is printed;
#     VELTAR_SHUFFLE_SEED repeats a run);
#  2. the Qt-free layers' tests again under AddressSanitizer and
#     UndefinedBehaviorSanitizer in build-asan/;
#  3. each libFuzzer target for 60 seconds from a copy of its seed corpus,
#     built with clang in build-fuzz/.
# Any failure, sanitizer report or fuzzer crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
fuzz_seconds=${VELTAR_FUZZ_SECONDS:-60}

./scripts/install-deps.sh
./scripts/check-sources.sh
./scripts/build.sh
ctest --test-dir build --output-on-failure --parallel 2

seed=${VELTAR_SHUFFLE_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
echo "== the test programs in a shuffled order, seed $seed (VELTAR_SHUFFLE_SEED=$seed repeats it) =="
for program in build/bin/*_tests; do
  QT_QPA_PLATFORM=offscreen "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
    || { echo "$(basename "$program") failed in the shuffled order of seed $seed" >&2; exit 1; }
done

echo "== sanitizer build (build-asan) =="
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTAR_ENGINE_ONLY=ON -DVELTAR_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build-asan --parallel 2
ctest --test-dir build-asan --output-on-failure --parallel 2

echo "== fuzz targets (build-fuzz) =="
# The whole-path target draws, so the fuzz build has the Qt layers; only the
# fuzz targets and the layers they link are built.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTAR_FUZZ=ON -DVELTAR_BENCH=OFF -DBUILD_TESTING=OFF
cmake --build build-fuzz --parallel 2 --target fuzz_targets
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  work=$(mktemp -d)
  cp -r "$seeds". "$work/corpus"
  echo "-- ${name}_fuzz for ${fuzz_seconds} s"
  # New corpus entries, crash reproducers and the log stay in the temporary folder.
  if (cd "$work" && "$repo/build-fuzz/bin/${name}_fuzz" -max_total_time="$fuzz_seconds" -max_len=4096 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" corpus \
        >"$work/fuzz.log" 2>&1); then
    tail -n 7 "$work/fuzz.log"
    rm -rf "$work"
  else
    tail -n 80 "$work/fuzz.log" >&2
    # The failing input, printed so that a log of a machine now gone still reproduces it.
    for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
      [ -f "$input" ] && { echo "-- $(basename "$input"), base64:" >&2; base64 "$input" >&2; }
    done
    echo "${name}_fuzz failed; its log and the failing input are kept in $work" >&2
    exit 1
  fi
done
echo "All checks passed."
