# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's builders (sbuild, autopkgtest in their unshare modes) run as an ordinary user
# with subordinate ids, who gets root only inside namespaces of its own: the user who
# runs the tests, or for root the account that `scripts/setup test` makes.
source "$(dirname "${BASH_SOURCE[0]}")/proof.sh"

builder_account=numora-builder

# as_builder COMMAND...: runs the command as that user, in the current folder.
as_builder() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u "$builder_account" -- env -C "$PWD" HOME="$(getent passwd "$builder_account" | cut -d: -f6)" "$@"
    else
        "$@"
    fi
}

# Fails unless that user may build: an account with subordinate ids, and the tools.
check_builder() {
    local name
    name=$(id -un)
    if [ "$(id -u)" -eq 0 ]; then
        id "$builder_account" >/dev/null 2>&1 ||
            cannot_prove "no account $builder_account to build as (scripts/setup test makes it)"
        name=$builder_account
    fi
    grep -q "^$name:" /etc/subuid && grep -q "^$name:" /etc/subgid ||
        cannot_prove "$name has no subordinate ids (/etc/subuid, /etc/subgid) for sbuild's namespaces"
    command -v sbuild >/dev/null && command -v autopkgtest >/dev/null ||
        cannot_prove "sbuild and autopkgtest are not installed (scripts/setup test)"
}
