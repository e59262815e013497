#!/usr/bin/env bash
# wine-exec.sh STATE_DIR PROGRAM [ARGS...]
# Runs PROGRAM under Wine with the prefix and display kept in STATE_DIR
# (made by wine-prefix.sh), as the unprivileged user when started as root.
set -euo pipefail
state=$(realpath -m "$1"); shift  # Wine needs an absolute prefix path
. "$(dirname "$0")/wine-tools.sh"
wine=$(wine_program)

# Wine takes the ANSI code page from the Unix LC_CTYPE: WINE_CODE_PAGE picks one
# of those our users have (1252, Western, when unset). Its own windows take
# their language from LC_MESSAGES, or from LC_CTYPE without it: English.
case ${WINE_CODE_PAGE:-1252} in
  1252) ctype=C.UTF-8 ;;
  936) ctype=zh_CN.UTF-8 ;;
  950) ctype=zh_TW.UTF-8 ;;
  65001) ctype=hi_IN.UTF-8 ;;  # no ANSI code page of its own: Windows' UTF-8 option
  *) echo "WINE_CODE_PAGE=$WINE_CODE_PAGE: one of 1252, 936, 950, 65001" >&2; exit 2 ;;
esac

vars=(WINEPREFIX="$state/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" HOME="$state/home"
  LC_CTYPE="$ctype" LC_MESSAGES=en_US.UTF-8)
[ -f "$state/display" ] && vars+=(DISPLAY=":$(head -n1 "$state/display")")

# Debian's Wine comes without its preloader, which would keep the low addresses
# free: a new Windows process whose randomly placed Unix mappings take the
# address of the shared user data ends at its start ("failed to map the shared
# user data"; its parent's CreateProcess fails with error 1359), about one start
# in 3,000 here. Wine's processes, and the ones they start, get a fixed layout.
fixed_layout=(setarch "$(uname -m)" -R)
if [ "$(id -u)" -eq 0 ]; then
  exec runuser -u winetest -- "${fixed_layout[@]}" env -u LC_ALL "${vars[@]}" "$wine" "$@"
fi
exec "${fixed_layout[@]}" env -u LC_ALL "${vars[@]}" "$wine" "$@"
