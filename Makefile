# The two commands of a newcomer: `make run` and `make test`. Both install what is
# missing first, then build with the CMake preset.
.PHONY: setup build run test clean

setup:
	@scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

test: build
	@ctest --preset default

clean:
	@rm -rf build
