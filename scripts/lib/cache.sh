# SPDX-License-Identifier: GPL-3.0-or-later
# Where what a machine builds once for the project (Qt for Windows, the Debian systems)
# is kept: NUMORA_CACHE, default /var/cache/numora, or the user's own cache for a user who
# may not write there.

user_cache() { echo "${XDG_CACHE_HOME:-$HOME/.cache}/numora"; }

# The cache for NAME; an ordinary user uses the machine's copy of NAME when there is one.
machine_cache() {
    local name=$1
    if [ -n "${NUMORA_CACHE:-}" ]; then
        echo "$NUMORA_CACHE"
    elif [ -f "/var/cache/numora/$name/.complete" ] || [ -w /var/cache ]; then
        echo /var/cache/numora
    else
        user_cache
    fi
}

# The machine's own Debian archive, and no other, from its apt sources: a school's or a
# company's machine may reach only its own mirror.
debian_mirror() {
    local mirror
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 !~ /security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    if [ -z "$mirror" ]; then
        echo "this machine's apt sources name no Debian archive (/etc/apt/sources.list.d/debian.sources" \
            "or /etc/apt/sources.list), from which a Debian system would be made" >&2
        return 1
    fi
    echo "$mirror"
}
