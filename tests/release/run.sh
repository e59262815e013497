#!/usr/bin/env bash
# run.sh [ARCH...]: the release suite. Boots the emulated machine once and runs
# tests/release/guest-suite.sh there for each Windows in it (win64 and win32 by
# default), both at once, on the win32 preset's build: the release sample
# distribution and the i686 test tools. Needs the image
# (scripts/emu/build-image.sh) and
# `cmake --build --preset win32 --target sample_dist release_tools`.
# RELEASE_CASES="driver ..." runs only the cases named; RELEASE_ONE_AT_A_TIME=1
# runs the Windows one after the other in the same boot.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../scripts/emu/common.sh
. "$root/scripts/emu/common.sh"
build=$root/build/win32
archs=("$@")
[ $# -gt 0 ] || archs=(win64 win32)
for needed in sample/dist/Setup.exe sample/payload tests/release/guidriver.exe tests/release/release_probe.exe; do
  [ -e "$build/$needed" ] || { echo "missing $build/$needed: build the win32 preset's sample_dist and release_tools" >&2; exit 2; }
done

start=$(now)
share=$EMU_DIR/runs/release
rm -rf "$share"
mkdir -p "$share/bin" "$share/scripts" "$share/tests/release" "$share/tests/e2e/planting"
cp -r "$build/sample/dist" "$share/dist"
cp -r "$build/sample/payload" "$share/payload"
cp "$build"/tests/release/*.exe "$build"/tests/release/planted_library.dll "$share/bin/"
# The scripts at their places in the checkout, so that they find each other as they do here.
for script in tests/release/guest-suite.sh tests/e2e/planting/planted_libraries.sh scripts/gui-install.sh; do
  cp "$root/$script" "$share/$script"
done

# One boot runs the suite for each Windows; each one's exit code in $share/rc-ARCH.
rm -f "$share"/rc-* "$share"/hung-* "$share"/suite-*.log
{
  # shellcheck disable=SC2016  # the job's own expansions
  # A fixed address layout, as on the host (scripts/wine-exec.sh says why).
  echo 'suite() { RELEASE_TRACE=$2 setarch "$(uname -m)" -R bash /share/tests/release/guest-suite.sh "$1" $3 >"/share/suite-$1.log" 2>&1; echo $? >"/share/rc-$1"; }'
  for arch in "${archs[@]}"; do
    if [ -n "${RELEASE_ONE_AT_A_TIME:-}" ]; then
      printf 'suite %s "%s" "%s"\n' "$arch" "${RELEASE_TRACE:-}" "${RELEASE_CASES:-}"
    else
      printf 'suite %s "%s" "%s" &\n' "$arch" "${RELEASE_TRACE:-}" "${RELEASE_CASES:-}"
    fi
  done
  echo 'wait'
} >"$share/job"
printf '\n== release suite in %s, in one boot\n' "${archs[*]}"
EMU_JOB_TIMEOUT=${EMU_JOB_TIMEOUT:-1500} "$root/scripts/emu/run-guest.sh" "$share" "$share/job" || true
status=0
for arch in "${archs[@]}"; do
  printf '\n== release suite in %s\n' "$arch"
  cat "$share/suite-$arch.log" 2>/dev/null || echo "(no output)"
  rc=$(cat "$share/rc-$arch" 2>/dev/null || true)
  [ -n "$rc" ] || rc=1  # the guest did not get to the end
  echo "== $arch: exit code $rc"
  [ "$rc" -eq 0 ] || status=1
done
echo "== release suite: $(seconds_since "$start") s"
exit "$status"
