#!/usr/bin/env bash
# Fails on any finding of clang-format (the house .clang-format, every C++
# source) or clang-tidy (.clang-tidy, every source of src/ and tools/).
# Portable sources are checked as the native preset compiles them; the *_win32
# sources as the win64 preset compiles them, with clang told the mingw target
# and where its headers are. Configures both presets (it builds nothing) and
# installs nothing: scripts/bootstrap.sh does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-2}

mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'src/*.inl' 'tools/*.cpp' 'tools/*.h' \
  'tests/*.cpp' 'tests/*.h' 'tests/*.inl' 'sample/*.cpp' 'sample/*.h')
echo "clang-format: ${#sources[@]} sources"
clang-format --dry-run -Werror "${sources[@]}"

cmake --preset native >/dev/null
cmake --preset win64 >/dev/null
mingw=x86_64-w64-mingw32
gcc_dir=$(dirname "$("$mingw-g++-posix" -print-libgcc-file-name)")
tidy() { run-clang-tidy -quiet -j "$jobs" "$@" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "clang-tidy: portable sources of src/ and tools/"
tidy -p build/native "^$root/(src|tools)/"
echo "clang-tidy: Win32 sources of src/ and tools/"
tidy -p build/win64 -extra-arg=--target=$mingw -extra-arg=-isystem"$gcc_dir/include/c++" \
  -extra-arg=-isystem"$gcc_dir/include/c++/$mingw" -extra-arg=-isystem"/usr/$mingw/include" \
  "^$root/(src|tools)/.*_win32\.cpp$"
echo "style: clean"
