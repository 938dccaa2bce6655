# The Debian 12 packages of ./run and ./check, and the way to install those that are missing.
# shellcheck shell=bash disable=SC2034

# libqt5gui5 holds Qt's xcb plug-in and libqt5svg5 its SVG plug-ins.
run_packages=(
    cmake g++ ninja-build libboost-dev
    qtbase5-dev qtdeclarative5-dev libqt5svg5-dev
    libqt5gui5 libqt5svg5 libqt5sql5-sqlite qttranslations5-l10n fonts-dejavu-core
)

check_packages=(
    "${run_packages[@]}"
    binutils clang-format libbenchmark-dev libgtest-dev libsqlite3-dev xauth xvfb
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}
