#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source package as Debian takes it, with Debian's own tools, as an ordinary user: in
# a clean system of the release (bookworm or trixie, made once per machine by
# scripts/debian-chroot), sbuild builds it with no network, its build-time tests
# included; on trixie, that release's lintian judges the source and the build, pedantic
# tags included; then autopkgtest installs the package built into another clean system
# of the release and plays a game with it (packaging/debian/tests).
# Usage: source_package.sh SOURCE_DIR RELEASE JOBS (the build's parallel jobs)
set -euo pipefail
source_dir=$1
release=$2
jobs=$3
source "$source_dir/scripts/lib/builder.sh"
check_builder
tarball=$("$source_dir/scripts/debian-chroot" "$release")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
"$source_dir/scripts/debian-package" source "$work/in"
chmod -R a+rX "$work/in"
mkdir "$work/out"
[ "$(id -u)" -ne 0 ] || chown "$builder_account" "$work/out"
cd "$work/out"
changelog=$source_dir/packaging/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
lintian=(--no-run-lintian)
if [ "$release" = trixie ]; then
    lintian=(--run-lintian "--lintian-opts=-EIL +pedantic --tag-display-limit 0")
fi

status=0
as_builder sbuild --chroot-mode=unshare --chroot="$tarball" --jobs="$jobs" \
    --dist="$(dpkg-parsechangelog -l "$changelog" -S Distribution)" "${lintian[@]}" \
    --no-run-autopkgtest --no-run-piuparts --no-source-only-changes \
    "$work/in/numora_$version.dsc" >sbuild.out 2>&1 || status=$?
log=$work/out/numora_${version}_amd64.build
if [ "$status" -ne 0 ]; then
    tail -n 80 "$log" 2>/dev/null || tail -n 40 sbuild.out
    echo "sbuild could not build the source package on $release (status $status)" >&2
    exit 1
fi
tests=$(grep -E '^[0-9]+% tests passed' "$log") || {
    echo "the build on $release ran no test" >&2
    exit 1
}
skipped=$(sed -n 's/^\s*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log" | paste -sd ' ')
echo "Measured: the source package built by sbuild on $release with no network; its tests: $tests${skipped:+; skipped, for the build makes no mounts: $skipped}"

if [ "$release" = trixie ]; then
    tags=$(sed -n '/^Running lintian\.\.\./,/^I: Lintian run was/p' "$log" | grep -E '^[EWIPXNC]: ' |
        grep -v '^I: Lintian run was' || true)
    if [ -n "$tags" ]; then
        printf '%s\n' "$tags"
        echo "lintian on $release finds the tags above in the source package or its build" >&2
        exit 1
    fi
    grep -q '^I: Lintian run was successful' "$log" || {
        echo "lintian did not run to its end on $release" >&2
        exit 1
    }
    echo "Measured: lintian $(sed -n 's/^Setting up lintian (\(.*\)) \.\.\.$/\1/p' "$log") (--pedantic, experimental and info tags) on $release: no tag"
fi

as_builder autopkgtest --apt-upgrade "$work/out/numora_${version}_amd64.deb" "$work/in/numora_$version.dsc" \
    -- unshare --release "$release" --tarball "$tarball" >autopkgtest.out 2>&1 || status=$?
summary=$(sed -n '/@@@@ summary/,$p' autopkgtest.out | tail -n +2)
if [ "$status" -ne 0 ]; then
    tail -n 40 autopkgtest.out
    echo "autopkgtest fails on $release (status $status)" >&2
    exit 1
fi
echo "Measured: autopkgtest on $release: $(paste -sd ' ' <<<"$summary" | tr -s ' ')"
