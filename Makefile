# The two commands of a newcomer: `make run` and `make test`. Both install what is
# missing first, then build with the CMake preset.
PREFIX ?= /usr/local

.PHONY: setup build run test install package screenshots bench clean

setup:
	@scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@build/ui/numora

# The figures that tests measure on the way (sounds heard, fuzz runs) close the run.
test: build
	@ctest --preset default
	@grep -ho 'Measured: .*' build/Testing/Temporary/LastTest.log || true

# Honours DESTDIR and PREFIX, like any other program.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# A .deb for Debian and Ubuntu, written into build/.
package: build
	@cd build && cpack

# PNGs of every window and message box, from a scripted game under Xvfb.
screenshots: build
	@scripts/screenshots.sh build/screenshots

# Start, answer and memory figures beside a floor program, under Xvfb.
bench: build
	@scripts/bench.sh

clean:
	@rm -rf build
