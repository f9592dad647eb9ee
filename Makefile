# The two commands of a newcomer: `make run` and `make test`. Both install what is
# missing first, then build with the CMake preset.
.PHONY: setup build run test screenshots clean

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

clean:
	@rm -rf build
