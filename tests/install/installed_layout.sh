#!/usr/bin/env bash
# Installs the build as a package build does (DESTDIR, prefix /usr) into a temporary folder and
# checks what a packager and a user rely on: the program in usr/bin, its backdrop pictures, the
# very files of the sources, in usr/share/quorvelle and nothing else installed; and that the
# installed program looks for its backdrop there, though it runs far from /usr.
#
# Usage: installed_layout.sh BUILD_FOLDER RESOURCES_SOURCE_FOLDER
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 BUILD_FOLDER RESOURCES_SOURCE_FOLDER" >&2
    exit 2
fi
build=$1
sources=$2
root=$(mktemp -d)
program_pid=""
cleanup() {
    if [[ -n $program_pid ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    rm -rf "$root"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

if ! output=$(DESTDIR=$root cmake --install "$build" --prefix /usr 2>&1); then
    fail "cmake --install: $output"
fi

program=$root/usr/bin/quorvelle
resources=$root/usr/share/quorvelle
expected=$(printf '%s\n' usr/bin/quorvelle usr/share/quorvelle/background.png \
    usr/share/quorvelle/background@2x.png)
installed=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[[ $installed == "$expected" ]] ||
    fail "installed files differ; expected:"$'\n'"$expected"$'\n'"installed:"$'\n'"$installed"
[[ -x $program ]] || fail "$program is not executable"
for picture in background.png background@2x.png; do
    cmp -s "$sources/$picture" "$resources/$picture" ||
        fail "$resources/$picture is not the source's $picture"
done

# Without its picture, the program says in one line where it looked: at the installed place.
# It then opens its window; it is ended as soon as it has said so.
rm "$resources/background.png"
said=$root/said.txt
QT_QPA_PLATFORM=offscreen "$program" >"$said" 2>&1 &
program_pid=$!
wanted="Quorvelle: no backdrop picture could be read at $resources/background.png"
for ((tenths = 0; tenths < 300; tenths++)); do
    grep -qxF "$wanted" "$said" && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
grep -qxF "$wanted" "$said" ||
    fail "the installed program did not say '$wanted'; it said:"$'\n'"$(cat "$said")"
echo "installed as expected under $root/usr, and the program looks in $resources"
