# Shared by ./run and ./test: installs what packages.txt lists and is missing, then configures and builds a preset.
# Sourced, not run: it sets GORB_BUILD to the build folder.

gorb_install_packages() {
    local missing=()
    local package
    for package in $(grep -v '^#' "$GORB_ROOT/packages.txt"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null; then
        echo "Please install these packages: ${missing[*]}" >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please install these packages as root: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q >/dev/null &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

gorb_build() {
    local preset="$1"
    shift
    GORB_BUILD="$GORB_ROOT/build/$preset"
    if [ ! -f "$GORB_BUILD/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null || return 1
    fi
    cmake --build "$GORB_BUILD" "$@"
}
