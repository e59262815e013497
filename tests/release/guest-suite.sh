#!/bin/bash
# guest-suite.sh ARCH [CASE...]: the release suite in one Windows of the emulated machine
# (ARCH win64: a 32-bit program under WoW64; win32: 32-bit Windows). Runs in
# the guest with the share at /share: dist/ (the release sample distribution),
# payload/ (what it was packed from), bin/ (the i686 test tools), and the
# scripts it uses at their places in the checkout (tests/, scripts/). Both
# Windows may run at once: each has its own prefix, display and files. Prints
# one line per check; the exit code is the number of failed checks (at most 100).
set -u
[ -n "${RELEASE_TRACE:-}" ] && set -x
arch=$1
shift
cases=$*  # main_window product quiet plugins driver planted_libraries, by default all
export WINEPREFIX=/root/$arch WINEARCH=$arch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
drive_c=$WINEPREFIX/drive_c
windows=$drive_c/windows
payload=/share/payload
failures=0
up() { cut -d' ' -f1 /proc/uptime; }
suite_start=$(up)

check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok   $arch: $1"
  else
    echo "FAIL $arch: $1"; echo "       expected: $2"; echo "       actual:   $3"; failures=$((failures + 1))
  fi
}
same_file() {  # same_file NAME EXPECTED_FILE ACTUAL_FILE
  if cmp -s "$2" "$3"; then check "$1" same same; else check "$1" "the bytes of ${2#/share/}" "$( [ -e "$3" ] && echo other bytes || echo missing)"; fi
}
absent() { check "$1" absent "$( [ -e "$2" ] && echo present || echo absent)"; }
stage() { echo "-- $arch: $1 ($(awk -v a="$suite_start" -v b="$(up)" 'BEGIN { printf "%.0f", b - a }') s)"; }

hung=/share/hung-$arch
# shellcheck source=../../scripts/gui-install.sh
. "$(dirname "$0")/../../scripts/gui-install.sh"
# The GUI driver, bounded, so that one hung program fails its checks and not
# the whole job; what hung is listed in $hung.
guidriver() {
  local rc=0
  timeout 120 wine 'Z:\share\bin\guidriver.exe' "$@" 2>>"/tmp/guidriver-$arch.log" || rc=$?
  [ "$rc" -ne 124 ] || echo "guidriver $1" >>"$hung"
  return "$rc"
}
probe() { wine 'Z:\share\bin\release_probe.exe' "$@" 2>&1 | tr -d '\r'; }

# The LanguageCodes of SetupCfg.ini and SoftCfg.ini; a code's row in the Language list is one less.
SIMPLIFIED_CHINESE=1
ENGLISH=3

# A fresh copy of the distribution in C:\release\NAME, with its SetupCfg.ini's language.
distribution() {  # distribution NAME LANGUAGE_CODE -> prints the Windows path of its Setup.exe
  rm -rf "$drive_c/release/$1"; mkdir -p "$drive_c/release"
  timeout 120 cp -r /share/dist "$drive_c/release/$1"
  sed -i "s/^Language=.*/Language=$2\r/" "$drive_c/release/$1/SetupCfg.ini"
  printf '%s\n' "C:\\release\\$1\\Setup.exe"
}

display=${arch#win}  # :64 or :32
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"/tmp/xvfb-$arch.log" 2>&1 &
xvfb=$!
export DISPLAY=:$display
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
# One server lasts through the whole job. The server a program starts by
# itself ends a few seconds after the last program, and Wine's services with
# it: a program started meanwhile could meet them going down, the way the
# first GUI program after the first one hung at random, the machine idle.
wineserver -p
trap 'wineserver -k; kill $xvfb 2>/dev/null' EXIT
# The first program starts Wine's services alone: two programs starting a
# cold prefix at once were seen to hang.
timeout 300 wine 'Z:\share\bin\release_probe.exe' >/dev/null 2>&1 || [ $? -ne 124 ] || echo "the first Wine program" >>"$hung"

main_window_case() {
stage "start-up and the main window"
# English, which the release build reaches only by reading SetupCfg.ini; every
# other case opens the window in Chinese.
code=$ENGLISH caption="Welcome to use"
exe=$(distribution "main-$code" "$code")
gui_run "start $exe" "wait-window \"$caption\" 120" "text IDC_INSTALL" "text IDC_USB_DRIVER" \
  "selected IDC_LANGUAGE_LIST" "key esc" "wait-exit 60"
check "main window, language $code: caption" "ok $caption" "$(gui_reply wait-window)"
check "main window, language $code: buttons" "ok Install|ok Install USB Driver" "$(gui_reply "text IDC_INSTALL")|$(gui_reply "text IDC_USB_DRIVER")"
check "main window, language $code: language row" "ok $((code - 1)) English" "$(gui_reply "selected IDC_LANGUAGE_LIST")"
check "main window, language $code: Esc ends the program" "ok 0" "$(gui_reply wait-exit)"
}

product_case() {
stage "the product installation, on Simplified Chinese Windows"
# Wine takes the ANSI code page (936) from LC_CTYPE. Both folders hold a character
# whose second byte in GBK is 0x5C, the byte of a backslash.
export LC_CTYPE=zh_CN.UTF-8
check "product: the ANSI code page" 936 "$(probe acp)"
setup_name=激光安装乗 installed=雕刻软件俓
exe=$(distribution "$setup_name" "$SIMPLIFIED_CHINESE")
rm -rf "$drive_c/release/$installed"; mkdir -p "$drive_c/release/$installed"
links_before=$(mktemp)
gui_install "$exe" -- "type IDC_INSTALL_PATH C:\\release\\$installed"
check "product: the success message" "ok 安装成功!" "$(gui_reply message-text)"
product=$drive_c/release/$installed/BeamDraft
for file in VRXPrograms/BeamDraft.exe $(cd "$payload" && find VRXFonts VRXDriver -type f | sort | head -n 5); do
  same_file "product: $file" "$payload/$file" "$product/$file"
done
for gone in VRXCad VRXCorel VrxAi; do absent "product: no $gone folder" "$product/$gone"; done
check "product: SoftCfg.ini's language" "Language=$SIMPLIFIED_CHINESE" "$(grep -a '^Language=' "$product/VRXCfg/SoftCfg.ini" | tr -d '\r')"
# The desktop may be a link to a Unix folder: look through it.
links=$( { find "$drive_c/users" -name '*.lnk' -newer "$links_before"
  find -L "$drive_c/users/root/Desktop/" -maxdepth 1 -name '*.lnk' -newer "$links_before"; } 2>/dev/null |
  xargs -r -d '\n' realpath | sort -u)
check "product: three shortcuts" 3 "$(grep -c . <<<"$links")"
while read -r link; do
  [ -n "$link" ] || continue
  target=$(probe link "Z:${link//\//\\}" | head -n 1)
  case ${link##*/} in
    Uninstall.lnk) expected="C:\\release\\$installed\\BeamDraft\\VRXPrograms\\Uninstall.exe" ;;
    *) expected="C:\\release\\$installed\\BeamDraft\\VRXPrograms\\BeamDraft.exe" ;;
  esac
  check "product: shortcut ${link##*/} points to" "$expected" "$target"
done <<<"$links"
# The run's log, in the temporary folder: what support reads of this Windows.
log=$(find "$drive_c/users" -name 'BeamDraft Setup *.log' -newer "$links_before" 2>/dev/null | sort | tail -n 1)
check "product: a log of the run" present "$( [ -n "$log" ] && echo present || echo absent)"
bits="32-bit Windows"; [ "$arch" = win64 ] && bits="64-bit Windows, a 32-bit program under WoW64"
log_has() { grep -qaF -- "$2" "$log" 2>/dev/null && echo yes || echo "no: $2"; }
check "product log: the version" yes "$(log_has version "BeamDraft Setup 1.0.0.1")"
check "product log: the Windows" yes "$(log_has windows ", $bits")"
check "product log: the setup folder" yes "$(log_has setup "setup folder: C:\\release\\$setup_name")"
check "product log: the request" yes "$(log_has request "install Product, language row 0, path \"C:\\release\\$installed\", auto no, version row ")"
check "product log: the outcome" yes "$(log_has outcome 'outcome: succeeded, says "安装成功!"')"
rm -f "$links_before"
unset LC_CTYPE
}

quiet_case() {
stage "an unattended installation"
exe=$(distribution quiet "$SIMPLIFIED_CHINESE")
rm -rf "$drive_c/release/unattended"
# A shell sees only the low 8 bits of an exit code; 0 is 0. The user's desktop
# may be one Unix folder for both Windows, whose product case reads its
# shortcuts meanwhile: these go to the all-users folders of this Windows.
status=0
timeout 120 wine "$exe" /quiet /type=product /lang=3 /allusers '/dir=C:\release\unattended\Laser' || status=$?
[ "$status" -ne 124 ] || echo "the unattended Setup.exe" >>"$hung"
check "quiet: exit code" 0 "$status"
same_file "quiet: VRXPrograms/BeamDraft.exe" "$payload/VRXPrograms/BeamDraft.exe" \
  "$drive_c/release/unattended/Laser/BeamDraft/VRXPrograms/BeamDraft.exe"
check "quiet: the shortcut on this Windows' own all-users desktop" "a file" \
  "$( [ -f "$drive_c/users/Public/Desktop/BeamDraft.lnk" ] && [ ! -L "$drive_c/users/Public/Desktop" ] && echo "a file")"
check "quiet: SoftCfg.ini's language" "Language=$ENGLISH" \
  "$(grep -a '^Language=' "$drive_c/release/unattended/Laser/BeamDraft/VRXCfg/SoftCfg.ini" 2>/dev/null | tr -d '\r')"
}

plugins_case() {
stage "plug-ins, found automatically"
# reg_set VIEW KEY VALUE DATA: a key where a real host puts it (VIEW 32 or 64; one view on 32-bit Windows).
reg_set() {
  local view=()
  [ "$arch" = win64 ] && view=("/reg:$1")
  wine reg add "HKLM\\$2" /v "$3" /d "$4" /f "${view[@]}" >/dev/null 2>&1
}
# plugin NAME TYPE_ROW VERSION_ROW: Install with the Auto box as it opens; the message it ends with in $message.
plugin() {  # sets message
  local exe; exe=$(distribution "$1" 1)
  local in_dialog=("checked IDC_AUTO_INSTALL")
  [ -n "${3:-}" ] && in_dialog+=("select IDC_VERSION_LIST $3")
  gui_install "$exe" "select IDC_TYPE_LIST $2" -- "${in_dialog[@]}"
  check "$1: the Auto box is checked" "ok 1" "$(gui_reply "checked IDC_AUTO_INSTALL")"
  message=$(gui_reply message-text)
}
host() {  # host FOLDER SUBFOLDER...: a host's folders, under C:\release\hosts
  for sub in "${@:2}"; do mkdir -p "$drive_c/release/hosts/$1/$sub"; done
  printf '%s\n' "C:\\release\\hosts\\$1"
}
hosts=$drive_c/release/hosts
rm -rf "$hosts"
corel32=$(host corel32 Programs Draw)
reg_set 32 'SOFTWARE\Corel\Setup\CorelDRAW Graphics Suite 16' Destination "$corel32"
if [ "$arch" = win64 ]; then
  # Both editions of CorelDRAW X6: each row installs into its own.
  corel64=$(host corel64 Programs64 Draw)
  reg_set 64 'SOFTWARE\Corel\Setup\CorelDRAW Graphics Suite 16' Destination "$corel64"
  plugin corel-x6-64 1 6
  check "CorelDRAW X6 64-bit: the success message" "ok 安装成功!" "$message"
  same_file "CorelDRAW X6 64-bit: its macro in the 64-bit edition" "$payload/VRXCorel/VRXCorelEx64.gms" "$hosts/corel64/Draw/GMS/VRXCorel.gms"
  absent "CorelDRAW X6 64-bit: nothing in the 32-bit edition" "$hosts/corel32/Draw/GMS/VRXCorel.gms"
fi
plugin corel-x6-32 1 5
check "CorelDRAW X6 32-bit: the success message" "ok 安装成功!" "$message"
same_file "CorelDRAW X6 32-bit: its macro in the 32-bit edition" "$payload/VRXCorel/VRXCorelEx.gms" "$hosts/corel32/Draw/GMS/VRXCorel.gms"
same_file "CorelDRAW X6 32-bit: the product in its program folder" "$payload/VRXPrograms/BeamDraft.exe" "$hosts/corel32/Programs/VRXPrograms/BeamDraft.exe"

acad_a=$(host acad-a Fonts)
reg_set 32 'SOFTWARE\Autodesk\AutoCAD\R18.2\ACAD-A001:804' AcadLocation "$acad_a"
acad_dirs=(acad-a)
if [ "$arch" = win64 ]; then
  acad_b=$(host acad-b Fonts)
  reg_set 64 'SOFTWARE\Autodesk\AutoCAD\R24.3\ACAD-7101:409' AcadLocation "$acad_b"
  acad_dirs+=(acad-b)
fi
plugin autocad 2
check "AutoCAD: the success message" "ok 安装成功!" "$message"
for dir in "${acad_dirs[@]}"; do
  same_file "AutoCAD: the Chinese start-up file in $dir" "$payload/VRXCad/acad_CH.lsp" "$hosts/$dir/acad.lsp"
  same_file "AutoCAD: the fonts in $dir" "$payload/VRXFonts/gbcbig.shx" "$hosts/$dir/Fonts/gbcbig.shx"
done
}

# The USB driver run under one Windows version: what it stages below the
# Windows folder, on the Unix side of the prefix. VERSION: Wine's name, or "" for the prefix's own.
system32=$windows/system32 syswow64=$windows/syswow64
store=DriverStore/FileRepository/mdmcpq.inf_amd64_neutral_b53453733bd795bc
staged=(system32/WdfCoInstaller01011.dll system32/winusbcoinstaller2.dll system32/drivers/usbser.sys
  "system32/$store" inf/mdmcpq.inf inf/usbser.sys inf/Usbvcommtp.inf inf/Usbvcommtp.cat)
driver_run() {  # driver_run VERSION
  local label=${1:-the prefix\'s own Windows version} exe log=$drive_c/release/driver-log
  if [ -n "$1" ]; then wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1
  else wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1; fi
  for file in "${staged[@]}"; do rm -rf "${windows:?}/$file" "${windows:?}/${file/system32/syswow64}"; done
  rm -rf "$system32/LXDriver" "$system32/VRXDriver" "$syswow64/LXDriver" "$syswow64/VRXDriver" "$log"
  mkdir -p "$log" "$system32/DriverStore/FileRepository"
  [ -d "$syswow64" ] && mkdir -p "$syswow64/DriverStore/FileRepository"
  printf '>>>  [Device Install]\r\n     inf:      Driver store entry: C:\\Windows\\System32\\%s\\mdmcpq.inf\r\n' \
    "${store//\//\\}" >"$windows/inf/setupapi.dev.log"
  exe=$(distribution driver "$SIMPLIFIED_CHINESE")
  # Not through a pipe: the program it leaves running would hold the pipe open.
  RECORDER_LOG_DIR='C:\release\driver-log' wine 'Z:\share\bin\guidriver.exe' "start $exe" \
    "wait-window 欢迎使用 120" "click IDC_USB_DRIVER" detach >/dev/null 2>&1
  local root=$system32; [ "$arch" = win64 ] && root=$syswow64  # the driver root, as reported to a 32-bit program
  for _ in $(seq 600); do
    grep -qs InstallDriver.exe "$log/recorder.log" && [ ! -e "$root/LXDriver/vrx246u2.006" ] && break
    sleep 0.2
  done
  check "driver, $label: both installers started" "UsbDriver.exe InstallDriver.exe" "$(tr -d '\r' <"$log/recorder.log" 2>/dev/null | xargs)"
  check "driver, $label: the co-installer images stay in the driver root" "VrxWdf0.d VrxWdf1.d VrxWin0.d VrxWin1.d" \
    "$(find "$root/LXDriver" -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null | LC_ALL=C sort | xargs)"
  gui_run "wait-window 欢迎使用 30" "key esc" "wait-closed 60"
}
expect_staged() {  # expect_staged LABEL BITS MODEM_SOURCE SERIAL_SOURCE STORE(yes|no) SERIAL_IN_DRIVERS(yes|no)
  local lx=$payload/LXDriver
  local wdf=$lx/VrxWdf0.d win=$lx/VrxWin0.d
  [ "$2" = 64 ] && wdf=$lx/VrxWdf1.d win=$lx/VrxWin1.d
  same_file "driver, $1: WdfCoInstaller01011.dll is the $2-bit build" "$wdf" "$system32/WdfCoInstaller01011.dll"
  same_file "driver, $1: winusbcoinstaller2.dll is the $2-bit build" "$win" "$system32/winusbcoinstaller2.dll"
  same_file "driver, $1: the serial-port INF" "$lx/Usbvcommtp.inf" "$windows/inf/Usbvcommtp.inf"
  if [ -n "$3" ]; then
    same_file "driver, $1: mdmcpq.inf" "$lx/$3" "$windows/inf/mdmcpq.inf"
    same_file "driver, $1: system32\\drivers\\usbser.sys" "$lx/$4" "$system32/drivers/usbser.sys"
  else
    absent "driver, $1: no mdmcpq.inf" "$windows/inf/mdmcpq.inf"
    absent "driver, $1: no system32\\drivers\\usbser.sys" "$system32/drivers/usbser.sys"
  fi
  if [ "$5" = yes ]; then
    same_file "driver, $1: the driver store's usbser.sys" "$lx/$4" "$system32/$store/usbser.sys"
  else
    absent "driver, $1: no driver store folder" "$system32/$store"
  fi
  if [ -d "$syswow64" ]; then
    for file in WdfCoInstaller01011.dll winusbcoinstaller2.dll drivers/usbser.sys "$store"; do
      absent "driver, $1: nothing staged in syswow64\\$file" "$syswow64/$file"
    done
  fi
}
driver_case() {
stage "the USB driver, the prefix's own Windows version"
driver_run ""
if [ "$arch" = win64 ]; then
  expect_staged "Windows 7" 64 vrx246m2.006 vrx246u2.006 yes
  stage "the USB driver, Windows 10"
  driver_run win10
  expect_staged "Windows 10" 64 "" "" no
else
  expect_staged "Windows 7" 32 vrx246m.006 vrx246u.006 yes
  stage "the USB driver, Windows XP"
  driver_run winxp
  expect_staged "Windows XP" 32 vrx246m.005 vrx246u.005 no
fi
wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
}

# Libraries with system names beside Setup.exe: the 32-bit loader searches
# differently, so the host's check runs here too.
planted_libraries_case() {
  stage "planted libraries"
  local out rc=0
  out=$(bash "$(dirname "$0")/../e2e/planting/planted_libraries.sh" wine /share/dist /share/bin "$drive_c/release/planted" 2>&1) || rc=$?
  local lines; mapfile -t lines <<<"$out"
  printf '     %s\n' "${lines[@]}"
  check "planted libraries: Setup.exe loads none that the control loads" 0 "$rc"
}

for case in ${cases:-main_window product quiet plugins driver planted_libraries}; do "${case}_case"; done
echo "$failures" >"/share/failures-$arch"
stage "done"
# What hung is named, to tell a hang from a wrong result.
[ ! -s "$hung" ] || sed 's/^/hung: /' "$hung"
exit $((failures > 100 ? 100 : failures))
