# shellcheck shell=bash
# shellcheck disable=SC2034  # the scripts that source this file use these
# Sourced by the scripts beside it: where the sources and the build trees are.
# QUORVELLE_BUILD_ROOT moves the build trees elsewhere (default: the repository root), and
# QUORVELLE_JOBS limits parallel compiling and testing (default: the number of processors).

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scripts_dir="$repo_root/scripts"
build_root="${QUORVELLE_BUILD_ROOT:-$repo_root}"
jobs="${QUORVELLE_JOBS:-$(nproc)}"

# build_dir program|normal|asan|fuzz: the build tree of that variant. Each variant has its own,
# so that none inherits another's options and going from one to another rebuilds nothing.
build_dir() {
    case "$1" in
    program) echo "$build_root/build" ;;
    normal | asan | fuzz) echo "$build_root/build-$1" ;;
    *)
        echo "unknown build variant '$1' (expected program, normal, asan or fuzz)" >&2
        return 1
        ;;
    esac
}
