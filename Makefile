# The two commands of a newcomer: `make run` and `make test`. Both install what is
# missing first, then build with the CMake preset.
.PHONY: setup build run test screenshots bench clean

setup:
	@scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@build/ui/numora

test: build
	@ctest --preset default

# PNGs of every window and message box, from a scripted game under Xvfb.
screenshots: build
	@scripts/screenshots.sh build/screenshots

# Start, answer and memory figures beside a floor program, under Xvfb.
bench: build
	@scripts/bench.sh

clean:
	@rm -rf build
