# shellcheck shell=bash
# The product installation through Setup.exe's windows, and the reading of the
# GUI driver's replies, for the scenarios written in shell: scripts/run-main.sh,
# tests/release/guest-suite.sh and tests/e2e/planting/planted_libraries.sh.
# Sourced. The caller defines `guidriver`, which runs the GUI driver with its
# arguments as commands (under Wine, in its prefix); see tests/e2e/guidriver/README.md.

# gui_run COMMAND...: runs the commands. The driver answers each with one line,
# in order, and stops at the first failure: gui_reply then finds the reply to
# a command by the command. Returns the driver's exit code.
gui_run() {
  local out status=0
  gui_commands=("$@")
  out=$(guidriver "$@") || status=$?
  mapfile -t gui_replies < <(tr -d '\r' <<<"$out")
  return "$status"
}

# gui_reply COMMAND: the reply to the first command that is COMMAND or begins
# with COMMAND and a blank ("message-text", "checked IDC_AUTO_INSTALL",
# "wait-window"); "no reply" when the driver stopped before it or it was not sent.
gui_reply() {
  local i
  for i in "${!gui_commands[@]}"; do
    case ${gui_commands[$i]} in
      "$1" | "$1 "*) echo "${gui_replies[$i]:-no reply}"; return ;;
    esac
  done
  echo "no reply"
}

# gui_install SETUP_EXE [STEP...] [-- STEP...]: installs with the Chinese main
# window's Install command: the steps before -- in the main window, the others
# in the install path dialog, then OK, the message (its reply: gui_reply
# message-text) answered, and Esc in the main window, which must end Setup.exe.
gui_install() {
  local exe=$1 main=() path=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do main+=("$1"); shift; done
  [ $# -eq 0 ] || shift
  path=("$@")
  gui_run "start $exe" "wait-window 欢迎使用 120" ${main[@]+"${main[@]}"} "click IDC_INSTALL" \
    "wait-window 选择安装目录 60" ${path[@]+"${path[@]}"} "click IDOK" "wait-message-box 300" "message-text" \
    "press-ok" "wait-closed 30" "wait-window 欢迎使用 30" "key esc" "wait-exit 60"
}

# gui_steps: what the last run did, one step a line, in words.
gui_steps() {
  local i command reply words
  for i in "${!gui_commands[@]}"; do
    command=${gui_commands[$i]} reply=${gui_replies[$i]:-}
    [ -n "$reply" ] || break
    if [ "${reply%% *}" != ok ]; then echo "failed: $command: ${reply#fail }"; break; fi
    reply=${reply#ok}; reply=${reply# }
    case $command in
      start*) words="Setup.exe started (process $reply)" ;;
      "wait-window 欢迎使用"*) words="main window open" ;;
      "wait-window 选择安装目录"*) words="install path dialog open" ;;
      wait-window*) words="window open: $reply" ;;
      "click IDC_INSTALL") words="Install pressed" ;;
      "click IDOK") words="OK pressed" ;;
      click*) words="${command#click } pressed" ;;
      "type IDC_INSTALL_PATH "*) words="install path typed: ${command#type IDC_INSTALL_PATH }" ;;
      screenshot*) words="picture taken: ${command#screenshot } ($reply)" ;;
      wait-message-box*) words="message box open: $reply" ;;
      message-text) words="message: $reply" ;;
      press-ok) words="message answered with OK" ;;
      wait-closed*) words="window closed" ;;
      "key esc") words="Esc pressed" ;;
      wait-exit*) words="Setup.exe ended (exit code $reply)" ;;
      *) words="$command: $reply" ;;
    esac
    echo "$words"
  done
}
