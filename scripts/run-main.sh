#!/usr/bin/env bash
# The main job: builds what it needs (the native packer; Setup.exe, the sample
# distribution and the GUI driver of the win64 build), then installs the product from the
# sample distribution under Wine through its windows: the main window,
# Install, the path dialog, OK, and the success message. Prints where the
# installed tree, its SoftCfg.ini, the shortcuts, the pictures and the run's
# log are, and the log itself.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
./scripts/wine-access.sh .
jobs=$(nproc)

printf '\n== build the packer, Setup.exe, the sample distribution and the GUI driver\n'
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs" --target setuppack
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs" --target Setup sample_dist guidriver

state=$(pwd)/build/win64/wine  # Wine wants an absolute prefix path
export WINE_CODE_PAGE=936  # Simplified Chinese Windows, as most users have it
out=$(pwd)/build/main-job
dist=build/win64/sample/dist
./scripts/wine-prefix.sh setup "$state"
trap './scripts/wine-prefix.sh cleanup "$state"' EXIT

rm -rf "$out"
mkdir -p "$out/install" "$out/pictures"
cp -r "$dist" "$out/dist"
[ "$(id -u)" -eq 0 ] && chown -R winetest: "$out"

# shellcheck disable=SC1003  # a backslash, not an escaped quote
windows_path() { echo "Z:$(realpath "$1" | tr '/' '\\')"; }
setup_exe=$(windows_path "$out/dist/Setup.exe")
install_path=$(windows_path "$out/install")
pictures=$(windows_path "$out/pictures")
links_before=$(mktemp)

printf '\n== install the product from %s under Wine\n' "$dist/Setup.exe"
# shellcheck source=gui-install.sh
. scripts/gui-install.sh
guidriver() { build/win64/wine-run.sh build/win64/tests/e2e/guidriver.exe "$@"; }
status=0
gui_install "$setup_exe" "screenshot $pictures\\main-window.bmp" -- \
  "type IDC_INSTALL_PATH $install_path" "screenshot $pictures\\install-path.bmp" || status=$?
gui_steps
message=$(gui_reply message-text)
if [ "$status" -ne 0 ] || [ "$message" != "ok 安装成功!" ]; then
  echo "the installation did not end in 安装成功! (the GUI driver's exit code $status, the message: $message)" >&2
  exit 1
fi
echo "installed: ${message#ok }"

for bmp in "$out"/pictures/*.bmp; do convert "$bmp" -strip "${bmp%.bmp}.png" && rm -f "$bmp"; done
product=$out/install/BeamDraft
printf '\n== installed\n'
echo "product tree:  $product ($(find "$product" -type f | wc -l) files)"
echo "settings:      $product/VRXCfg/SoftCfg.ini (Language=$(grep -a '^Language=' "$product/VRXCfg/SoftCfg.ini" | tr -d '\r' | cut -d= -f2))"
echo "shortcuts:"
find "$state/prefix/drive_c/users" "$state/home" -name '*.lnk' -newer "$links_before" 2>/dev/null | sed 's/^/  /'
echo "pictures:      $out/pictures/"
log=$(find "$state/prefix/drive_c/users" -name 'BeamDraft Setup *.log' -newer "$links_before" 2>/dev/null | sort | tail -n 1)
[ -n "$log" ] || { echo "Setup.exe wrote no log into its temporary folder" >&2; exit 1; }
echo "log:           $log"
sed 's/^/  /' "$log"
rm -f "$links_before"
