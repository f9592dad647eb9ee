# SPDX-License-Identifier: GPL-3.0-or-later

# A proof that cannot run here fails, saying why: scripts/setup installs every tool the
# tests need. A developer who really cannot run it sets NUMORA_ALLOW_SKIP=1; the proof is
# then skipped (status 77), and `make test` lists it at the end of the run.
cannot_prove() {
    if [ "${NUMORA_ALLOW_SKIP:-}" = 1 ]; then
        echo "Skipped proof: $(basename "$0"): $*"
        exit 77
    fi
    echo "cannot prove it here: $*" >&2
    exit 1
}
