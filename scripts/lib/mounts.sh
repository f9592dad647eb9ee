# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a place of its own, where its settings folder is the test's, never the
# machine's.

# Runs the calling script again (its path and arguments given) with mounts of its own,
# which end with it: an ordinary user gets them from a user namespace, where the user is
# root of those mounts and of nothing else. Call before anything else, and before
# with_session_bus.
with_private_mounts() {
    if [ -z "${NUMORA_PRIVATE_MOUNTS:-}" ]; then
        local user=() name subuid subgid
        if [ "$(id -u)" -ne 0 ]; then
            user=(--map-root-user)
            # The user's subordinate ids (/etc/subuid, /etc/subgid) stand for the other
            # accounts there, nobody among them.
            name=$(id -un)
            subuid=$(awk -F: -v u="$name" '$1 == u { print $2 "," 1 "," $3; exit }' /etc/subuid 2>/dev/null)
            subgid=$(awk -F: -v u="$name" '$1 == u { print $2 "," 1 "," $3; exit }' /etc/subgid 2>/dev/null)
            if [ -n "$subuid" ] && [ -n "$subgid" ] && command -v newuidmap >/dev/null; then
                user+=(--map-users="$subuid" --map-groups="$subgid")
            fi
        fi
        NUMORA_PRIVATE_MOUNTS=1 exec unshare "${user[@]}" --mount --propagation private -- bash "$@"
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
    cp "$1/numora" "$1/numora-sounds.so" "$program_dir/"
}

# The same with its settings folder made: sets settings (the settings file's path).
program_with_settings_folder() {
    program_copy "$1"
    mkdir "$program_dir/Numora KQ"
    settings="$program_dir/Numora KQ/parametres.qdv"
}
