#!/usr/bin/env bash
# check-scripts.sh: shellcheck on every shell script of the repository (the
# files ending in .sh or .sh.in and those whose first line starts a shell);
# fails on any finding. Settings: .shellcheckrc.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts=()
while IFS= read -r -d '' file; do
  case $file in
    *.sh | *.sh.in) scripts+=("$file") ;;
    *) if head -n 1 -- "$file" | grep -qE '^#!.*[/ ](ba|da)?sh( |$)'; then scripts+=("$file"); fi ;;
  esac
done < <(git ls-files -z)
shellcheck --external-sources "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no findings"
