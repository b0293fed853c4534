#!/usr/bin/env bash
# Checks the library file as `cmake --install` leaves it.
# Usage: check_library.sh BUILD_FOLDER
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
library=$(find "$prefix" -name libquarrin.so)

expect() {
  [[ $3 =~ $2 ]] || { printf '%s does not match /%s/:\n%s\n' "$1" "$2" "$3"; exit 1; }
}

expect "The list of exports" '^LoadAddons$' "$(nm --dynamic --defined-only --just-symbols "$library")"
expect "The dynamic section" 'BIND_NOW' "$(readelf --dynamic "$library")"
segments=$(readelf --segments --wide "$library")
expect "The list of segments" 'GNU_RELRO' "$segments"
expect "The stack" ' RW ' "$(grep GNU_STACK <<<"$segments")"
expect "The count of segments that load the resources" '^0$' "$(grep -c quarrin.resources <<<"$segments")"
expect "The count of missing or SMB libraries" '^0$' "$(ldd "$library" | grep -c 'not found\|smb')"

objcopy --dump-section .quarrin.resources="$prefix/resources.zip" "$library" "$prefix/copy"
expect "The resource bundle" '^locales en/ en/strings.xml resource.xml$' "$(cmake -E tar tf "$prefix/resources.zip" | xargs)"
