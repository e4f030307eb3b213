# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's source packages, for the libraries cross-built for Windows, and
# the cache folders those builds go to. Sourced after common.sh.

# cache_folder NAME VERSION RECIPE...: where NAME built from Debian's VERSION
# is cached; the version and a digest of the recipe's files name it, so that
# a changed recipe builds anew.
cache_folder() {
  local name=$1 version=$2 digest
  shift 2
  digest=$(cat "$@" | sha256sum | cut -c1-12)
  echo "${MORVALEN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvalen}/$name-${version//[:+~]/_}-win64-$digest"
}

# fetch_debian_source DIR PACKAGE VERSION: downloads PACKAGE's source at
# VERSION into DIR and unpacks it, without Debian's patches, in DIR/src.
fetch_debian_source() {
  local dir=$1 package=$2 version=$3 list=/etc/apt/sources.list.d/morvalen-source.sources
  (
    # A source list for as long as the download takes, removed on any exit.
    trap 'as_root rm -f "$list"; as_root apt-get update -qq' EXIT
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        as_root tee "$list" >/dev/null
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        as_root tee "${list%.sources}.list" >/dev/null
      list=${list%.sources}.list
    fi
    as_root apt-get update -qq
    cd "$dir" && apt-get source -qq --download-only "$package=$version"
  )
  dpkg-source --skip-patches -x "$dir/${package}_"*.dsc "$dir/src" >/dev/null
}
