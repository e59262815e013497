#!/usr/bin/env bash
# Runs every test: shellcheck on the scripts, native (plain and under
# ASan/UBSan), a short fuzzing run, the Windows tests and end-to-end tests
# under Wine, and the 32-bit release build, also end to end in an emulated
# 64-bit and 32-bit Windows.
# The emulated machine works beside the other stages, which leave it cores
# while they wait: its image is made from the start (at once when the cache
# has it), and the release suite starts as soon as the 32-bit build is there.
# Each stage prints its time; the run ends with all of them and the total.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
./scripts/bootstrap.sh
./scripts/wine-access.sh .
jobs=$(nproc)
logs=build/test-all
mkdir -p "$logs"

times=() stage_name="" stage_started=0
end_stage() {
  [ -n "$stage_name" ] || return 0
  times+=("$(printf '%5d s  %s' $(($(date +%s) - stage_started)) "$stage_name")")
  echo "-- $stage_name: $(($(date +%s) - stage_started)) s"
  stage_name=""
}
stage() { end_stage; stage_name=$1 stage_started=$(date +%s); printf '\n== %s\n' "$1"; }

# The release suite has its own process group: a failed stage ends it.
release=""
stop_release() { [ -z "$release" ] || kill -- "-$release" 2>/dev/null || true; }
trap stop_release EXIT

# The image is the machine's, in its cache: a build stopped with this run is
# finished by the next one, which waits for a build still running.
echo "the emulated machine's image: building in the background when the cache lacks it ($logs/image.log)"
./scripts/emu/build-image.sh >"$logs/image.log" 2>&1 &

stage "shellcheck on every script"
./scripts/check-scripts.sh

stage "native build and tests"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

# After the native build: the Windows presets' configuration needs its packer.
stage "style: clang-format and clang-tidy"
./scripts/check-style.sh

stage "32-bit release build (checks its imports) and the release suite's tools"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
cmake --build --preset win32 -j "$jobs" --target release_tools
file build/win32/Setup.exe

end_stage
echo "the release suite in the emulated machine: starting in the background ($logs/release.log)"
release_started=$(date +%s)
rm -f "$logs/release.ended"
# shellcheck disable=SC2016  # expanded by that shell
setsid bash -c 'started=$(date +%s) status=0
  ./scripts/emu/build-image.sh && echo "emulated machine ready after $(($(date +%s) - started)) s" &&
    tests/release/run.sh || status=$?
  date +%s >"$1/release.ended"; exit "$status"' release "$logs" >"$logs/release.log" 2>&1 &
release=$!

stage "native tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset native-asan >/dev/null
cmake --build --preset native-asan -j "$jobs"
ctest --preset native-asan -j "$jobs"

stage "fuzzing every parser of outside input (each target FUZZ_SECONDS, default 10)"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"

# The Windows tests read the release Setup.exe too (RELEASE_SETUP_EXE in the preset).
stage "Windows tests and end-to-end tests under Wine"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs"
ctest --preset win64

end_stage
printf '\n== the release Setup.exe in the emulated machine: 64-bit and 32-bit Windows\n'
release_status=0
wait "$release" || release_status=$?
release=""
cat "$logs/release.log"
release_ended=$(cat "$logs/release.ended" 2>/dev/null || date +%s)
times+=("$(printf '%5d s  %s' $((release_ended - release_started)) \
  "the release suite in the emulated machine (waiting for its image included), beside the stages after the 32-bit build")")

printf '\n== times\n'
printf '%s\n' "${times[@]}"
printf '%5d s  in all\n' $(($(date +%s) - started))
[ "$release_status" -eq 0 ] || { echo "the release suite failed" >&2; exit 1; }
