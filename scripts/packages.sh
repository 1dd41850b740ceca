# What the game needs of Debian 12. Sourced by ./play and ./test.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsqlite3-dev
    libharfbuzz-dev libicu-dev
    libcli11-dev libfmt-dev libglm-dev nlohmann-json3-dev libpugixml-dev libyaml-cpp-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-mplus fonts-noto-core fonts-noto-cjk
)
test_packages=(clang-format python3 xvfb xauth libgl1-mesa-dri)

install_missing() {
    # Elsewhere than on Debian, CMake names whatever it cannot find.
    command -v dpkg-query >/dev/null || return 0

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
