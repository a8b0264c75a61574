# Sourced by ./run and ./test from the project's root: installs what is missing and builds.

PACKAGES="g++ cmake ninja-build pkg-config ccache mold clang-format libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
    qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models
    qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-shapes
    libsndfile1-dev libzip-dev zlib1g-dev nlohmann-json3-dev libcpp-httplib-dev libsqlite3-dev libfmt-dev libssl-dev
    xvfb xauth xdotool fonts-noto-color-emoji"

install_packages() {
    local missing=() as_root=() package
    for package in $PACKAGES; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER SANITIZE [TARGET...]
build() {
    local folder=$1 sanitize=$2
    shift 2
    install_packages
    [ -f "$folder/build.ninja" ] || cmake -B "$folder" -G Ninja -DFABLEKIT_SANITIZE="$sanitize" --log-level=WARNING
    ninja -C "$folder" "$@"
}
