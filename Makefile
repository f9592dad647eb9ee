# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of a newcomer: `make run` and `make test`. Both install what is
# missing first, then build with the CMake preset.
PREFIX ?= /usr/local

.PHONY: run program build check test fuzz install package source-package windows web screenshots bench bench-windows bench-web clean

# Only what builds and runs the program: its packages, and no test or tool target.
run:
	@scripts/setup run
	@cmake --preset default -DBUILD_TESTING=OFF >/dev/null
	@cmake --build --preset default --target numora numora_sounds numora_speech
	@build/ui/numora

# The program with its plugin and desktop files, without the tests or their tools.
program:
	@scripts/setup run
	@cmake --preset default -DBUILD_TESTING=OFF >/dev/null
	@cmake --build --preset default

# Tests run side by side, as many at a time as the machine has cores.
JOBS ?= $(shell nproc)

# The fast loop: the tests that need nothing but the build (the game's rules and texts,
# the class link, the settings file, the windows drawn offscreen), with the program's
# packages and one more. A later `make test` reuses what it built.
check:
	@scripts/setup check
	@cmake --preset default -DBUILD_TESTING=ON -DNUMORA_OUTSIDE_TESTS=OFF >/dev/null
	@cmake --build --preset default
	@ctest --preset quick -j $(JOBS)

# Every package the tests, the packages and the Windows program need, and a build with
# the tests; the browser version too, which its tests drive.
build:
	@scripts/setup test
	@cmake --preset default -DBUILD_TESTING=ON -DNUMORA_OUTSIDE_TESTS=ON >/dev/null
	@cmake --build --preset default
	@scripts/web.sh

# Every test twice: in the optimised build, then in the sanitizer build (AddressSanitizer,
# UndefinedBehaviorSanitizer), which also runs each fuzz target for a bounded time. The
# figures measured on the way (sounds heard, inputs fuzzed) close the run, and so does
# every proof skipped with NUMORA_ALLOW_SKIP=1.
test: build
	@ctest --preset default -j $(JOBS)
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@ctest --preset sanitize -j $(JOBS)
	@grep -ho 'Measured: .*\|Skipped proof: .*' build/Testing/Temporary/LastTest.log \
		build-sanitize/Testing/Temporary/LastTest.log || true

# The fuzz targets for longer: FUZZ_SECONDS each (default 600).
FUZZ_SECONDS ?= 600
fuzz: build
	@cmake --preset sanitize -DNUMORA_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build --preset sanitize
	@ctest --preset sanitize -R '^fuzz_' --verbose | grep -h 'Measured: '

# Honours DESTDIR and PREFIX, like any other program.
install: program
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# A .deb for Debian and Ubuntu, written into build/: built by dpkg-buildpackage from the
# packaging in packaging/debian, its build-time tests included (DEB_BUILD_OPTIONS=nocheck
# skips them).
package:
	@scripts/setup package
	@scripts/debian-package binary build

# The source package a distribution takes, written into build/: numora_VERSION.orig.tar.xz,
# numora_VERSION-REVISION.debian.tar.xz and numora_VERSION-REVISION.dsc (packaging/README).
source-package:
	@scripts/setup package
	@scripts/debian-package source build

# The Windows program in build-windows/: numora.exe, one file; the portable ZIP; the MSI and
# the "partage" MSI for a group policy. Qt for Windows is built from Debian's qt6-base
# source once per machine (about 12 minutes on 2 cores) and kept in /var/cache/numora.
windows: build
	@scripts/windows.sh

# The browser version in build-web/ (a folder for any static web server, and numora.html,
# the page in one file), then served on http://127.0.0.1:8080.
web:
	@scripts/setup web
	@scripts/web.sh serve

# PNGs of every window and message box, from a scripted game under Xvfb.
screenshots: build
	@scripts/screenshots.sh build/screenshots

# Start, answer and memory figures beside a floor program, under Xvfb.
bench: build
	@cmake --preset default -DNUMORA_BENCH=ON >/dev/null
	@cmake --build --preset default
	@scripts/bench.sh

# The Windows program's start and memory under wine, beside a bare Qt program.
bench-windows: build
	@cmake --preset default -DNUMORA_BENCH=ON >/dev/null
	@cmake --build --preset default
	@scripts/bench-windows.sh

# What the browser version loads, raw and gzipped, and how soon a question can be answered,
# in headless Chromium.
bench-web: build
	@scripts/bench-web.sh

clean:
	@rm -rf build build-sanitize build-windows build-web
