# Sourced by play and test: installs the Debian packages the game needs when they are missing.
set -euo pipefail

ORVANTA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVANTA_JOBS="$(nproc 2>/dev/null || echo 2)"

orvanta_install_packages() {
    local wanted=(g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-liberation "$@")
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure and build into the given folder; further arguments go to cmake's configure step
orvanta_build() {
    local dir="$1"
    shift
    cmake -S "$ORVANTA_ROOT" -B "$ORVANTA_ROOT/$dir" "$@" >/dev/null
    cmake --build "$ORVANTA_ROOT/$dir" -j "$ORVANTA_JOBS"
}
