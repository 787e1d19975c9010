# Sourced by run.sh and test.sh: installs the Debian packages Kestrane needs.
KESTRANE_PACKAGES="g++ cmake ninja-build pkg-config qt6-base-dev libplist-dev libexpat1-dev libcanberra-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core ccache poppler-utils unrtf"
# Spell checking of the print note: the library and a dictionary to check with.
KESTRANE_PACKAGES="$KESTRANE_PACKAGES libhunspell-dev hunspell-en-us"
# The installation test checks the desktop entry and the MIME type with the
# desktop's own tools.
KESTRANE_PACKAGES="$KESTRANE_PACKAGES desktop-file-utils xdg-utils shared-mime-info libglib2.0-bin"
# The keys as the window system hands them over are read through Qt's own
# window system interface; the end-to-end keyboard tests run the program
# under an X server of their own with a window manager, typing through XTest.
KESTRANE_PACKAGES="$KESTRANE_PACKAGES qt6-base-private-dev xvfb openbox xdotool"
# The fuzz targets are built with clang and libFuzzer (fuzz/build.sh; CI
# builds them).
KESTRANE_FUZZ_PACKAGES="clang libclang-rt-14-dev"

# Installs the packages named (KESTRANE_PACKAGES when none is) that are
# missing.
kestrane_install_deps() {
    local missing=""
    for pkg in ${*:-$KESTRANE_PACKAGES}; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $pkg"
        fi
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing:$missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing
    else
        echo "Kestrane needs these packages. Please run:"
        echo "sudo apt-get install$missing"
        exit 1
    fi
}
