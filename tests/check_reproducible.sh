#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release from this commit twice and compares the two byte for
# byte: the Debian package (build-package/) and the Windows zip and
# installer (build-windows/). The first build is this work tree's, brought
# up to date (little to do when the packaging scripts have just run; with
# --built it is taken as it is, so that other checks may read it meanwhile).
# The second build runs in a fresh clone in another folder, later, with
# another umask, locale and time zone; the Windows one also without the
# tests. A difference fails the check, and diffoscope shows where it lies.
source "$(dirname "$0")/../scripts/lib/common.sh"
source "$root/scripts/lib/checks.sh"

if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "check_reproducible: the work tree has uncommitted changes; commit them first" >&2
  exit 2
fi
if [ "${1:-}" != --built ]; then
  "$root/scripts/package" >/dev/null
  "$root/scripts/package-windows" >/dev/null
fi

other=$(mktemp -d /tmp/morvalen-rebuild.XXXXXX)
trap 'report_if_ended_early reproducible; rm -rf "$other"' EXIT
git clone -q "$root" "$other/source"
(
  cd "$other/source"
  umask 002
  export LC_ALL=C.UTF-8 TZ=Asia/Tehran
  scripts/package >/dev/null
  scripts/package-windows -DBUILD_TESTING=OFF -DMORVALEN_BENCHMARKS=OFF >/dev/null
)

# same FOLDER: every artefact that FOLDER/SHA256SUMS names is the same in both builds.
same() {
  local folder=$1 name
  for name in $(awk '{print $2}' "$root/$folder/SHA256SUMS"); do
    if cmp -s "$root/$folder/$name" "$other/source/$folder/$name"; then
      check "$name rebuilds bit for bit" true
    else
      check "$name rebuilds bit for bit" false
      ensure_packages diffoscope
      diffoscope --text - "$root/$folder/$name" "$other/source/$folder/$name" | head -100 || true
    fi
  done
  check "$folder/SHA256SUMS is the same" cmp -s "$root/$folder/SHA256SUMS" "$other/source/$folder/SHA256SUMS"
}
same build-package
same build-windows
report reproducible
