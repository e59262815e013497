#!/usr/bin/env bash
# check-reproducible.sh [PRESET...]: builds Setup.exe and the sample distribution
# of each Windows preset (default: win32 win64) in two fresh clones of HEAD at
# paths of different lengths, and compares them byte for byte. The test-signed
# sample is left out: its key is made afresh for every build.
set -euo pipefail
cd "$(dirname "$0")/.."
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(win32 win64)
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clones=("$work/a" "$work/second-clone")

for clone in "${clones[@]}"; do
  git clone -q . "$clone"
  (
    cd "$clone"
    cmake --preset native >/dev/null
    cmake --build --preset native -j "$jobs" --target setuppack >/dev/null
    for preset in "${presets[@]}"; do
      cmake --preset "$preset" >/dev/null
      cmake --build --preset "$preset" -j "$jobs" --target Setup sample_dist >/dev/null
    done
  )
done

status=0
for preset in "${presets[@]}"; do
  for artifact in Setup.exe sample/dist sample/payload; do
    if diff -r "${clones[0]}/build/$preset/$artifact" "${clones[1]}/build/$preset/$artifact" >/dev/null; then
      echo "same bytes: $preset $artifact"
    else
      echo "DIFFERENT:  $preset $artifact" >&2
      diff -r "${clones[0]}/build/$preset/$artifact" "${clones[1]}/build/$preset/$artifact" >&2 || true
      status=1
    fi
  done
done
exit "$status"
