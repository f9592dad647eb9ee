#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version into build-web/: the core in WebAssembly (the "web" preset,
# Debian's emscripten), which makes the verdict sounds too, the picture tool for the
# home-screen icons, the page's tools from package-lock.json, then the page itself
# (web/build.mjs).
#   scripts/web.sh          build
#   scripts/web.sh serve    build, then serve build-web/ on http://127.0.0.1:8080
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=build-web

# Debian's emscripten runs its JavaScript optimiser with Debian's acorn, which a Node.js
# from elsewhere does not look for by itself.
export NODE_PATH=/usr/share/nodejs

# The build and test tools, as pinned; installed again only when the pins change.
if ! cmp -s package-lock.json node_modules/.package-lock.json.numora 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.package-lock.json.numora
fi

cmake --preset web >/dev/null
cmake --build --preset web

# The program's picture tool, which draws the home-screen icons, and the tool that writes
# the page's titles and captions and its types of what crosses between it and its core,
# from the program's C++, built for this machine.
cmake -S . -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/host" --target render_pictures print_forms >/dev/null
mkdir -p "$out/types"
"$out/host/forms/print_forms" boundary >"$out/types/boundary.d.ts"

npx --no-install tsc -p web/tsconfig.json
npx --no-install tsc -p web/worker/tsconfig.json
node web/build.mjs "$root" "$out/core/web" "$out/host/ui/render_pictures" \
    "$out/host/forms/print_forms" "$out"
echo "The page: $out/index.html (to serve), $out/numora.html (one file)"

if [ "${1:-}" = serve ]; then
    echo "Numora in the browser: http://127.0.0.1:8080/ (Ctrl+C to stop)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$out"
fi
