# SPDX-License-Identifier: GPL-3.0-or-later
# Where what a machine builds once for the project (Qt for Windows, the Debian 13 system)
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
