# shellcheck shell=bash
# Settings of the emulated test machine, sourced by its scripts.
# The image (kernel, initrd, disk) lives outside the clone, in a machine-wide
# cache keyed by the hash of its recipe, so that every clone with the same
# recipe boots the same image and a changed recipe gets an image of its own.
# A job's shared folders live in the clone, in build/emu/runs.
emu_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
emu_root=$(cd "$emu_here/../.." && pwd)
EMU_DIR=${EMU_DIR:-$emu_root/build/emu}
now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
# What the image is made from: a change to any of these makes another image.
recipe_hash() {
  cat "$emu_here/guest-packages.txt" "$emu_here/build-image.sh" "$emu_here/guest-init" \
      "$emu_here/make-prefixes.sh" "$emu_root/scripts/wine-prefix.reg" | sha256sum | cut -d' ' -f1
}
# The cache: EMU_CACHE if set; else /var/cache/beamdraft-setup/emu for root,
# $XDG_CACHE_HOME/beamdraft-setup/emu (or ~/.cache/...) for anyone else.
if [ -z "${EMU_CACHE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then EMU_CACHE=/var/cache/beamdraft-setup/emu
  else EMU_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/beamdraft-setup/emu; fi
fi
# A finished image only: a build writes elsewhere and renames its folder to this when complete.
EMU_IMAGE=${EMU_IMAGE:-$EMU_CACHE/$(recipe_hash)}
export EMU_CACHE EMU_IMAGE
