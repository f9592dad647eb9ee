# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a place of its own, where its settings folder is the test's, never the
# machine's.
source "$(dirname "${BASH_SOURCE[0]}")/facts.sh"
source "$(dirname "${BASH_SOURCE[0]}")/proof.sh"

# Sets namespace_root to what unshare needs to make the user root of a user namespace of
# its own, where the user's subordinate ids (/etc/subuid, /etc/subgid) stand for the
# other accounts, nobody among them; root needs nothing. With "system", the first
# subordinate id is root there instead, as in the systems that mmdebstrap makes for a
# user, and the user's own files are out of reach; without subordinate ids, that fails.
namespace_root_options() {
    namespace_root=()
    [ "$(id -u)" -eq 0 ] && return
    local name subuid subgid first=1 others=()
    [ "${1:-}" = system ] && first=0
    name=$(id -un)
    subuid=$(awk -F: -v u="$name" -v f=$first '$1 == u { print $2 "," f "," $3; exit }' /etc/subuid 2>/dev/null)
    subgid=$(awk -F: -v u="$name" -v f=$first '$1 == u { print $2 "," f "," $3; exit }' /etc/subgid 2>/dev/null)
    if [ -n "$subuid" ] && [ -n "$subgid" ] && command -v newuidmap >/dev/null; then
        others=(--map-users="$subuid" --map-groups="$subgid")
    fi
    if [ $first -eq 1 ]; then
        namespace_root=(--map-root-user "${others[@]}")
    else
        [ ${#others[@]} -gt 0 ] || return 1
        namespace_root=("${others[@]}" --setuid 0 --setgid 0)
    fi
}

# Runs the calling script again (its path and arguments given) with mounts of its own,
# which end with it: an ordinary user gets them from a user namespace, where the user is
# root of those mounts and of nothing else. Call before anything else, and before
# with_session_bus. A system that lets the user make no namespace (a package's build, in
# a namespace of its own that may make none) cannot run the proof.
with_private_mounts() {
    if [ -z "${NUMORA_PRIVATE_MOUNTS:-}" ]; then
        namespace_root_options
        unshare "${namespace_root[@]}" --mount true 2>/dev/null ||
            cannot_prove "$(id -un) may make no mounts of its own here"
        NUMORA_PRIVATE_MOUNTS=1 exec unshare "${namespace_root[@]}" --mount --propagation private -- bash "$@"
    fi
}

# A new folder, set in program_dir, that is a small filesystem of its own: a program put
# there keeps its settings in program_dir/Numora KQ, and never reads or writes the
# machine's own (a school's /Numora KQ). The script runs with_private_mounts first.
private_program_dir() {
    program_dir=$(mktemp -d)
    on_exit rm -rf "$program_dir"
    mount -t tmpfs -o size=256m tmpfs "$program_dir" ||
        cannot_prove "the program's own filesystem cannot be mounted"
    on_exit umount -l "$program_dir"
}

# Copies the built program (from the folder given) with its sound plugin into a private
# program_dir; there is no settings folder, so nothing is saved.
program_copy() {
    private_program_dir
    cp "$1/numora" "$1/numora-sounds.so" "$1/numora-speech.so" "$program_dir/"
}

# The same with its settings folder made: sets settings (the settings file's path).
program_with_settings_folder() {
    program_copy "$1"
    mkdir "$program_dir/$SettingsFolderName"
    settings="$program_dir/$SettingsFolderName/$SettingsFileName"
}
