// SPDX-License-Identifier: GPL-3.0-or-later
// The page's WebAssembly, and its modules loaded on demand (the QR codes, the teacher's
// bilan): each from a script of its own beside the page, or defined inside the one-file
// page. A module's WebAssembly is compiled as it arrives where it is served as
// WebAssembly; where it is not (a school's platform serves it as any file, with nosniff),
// from its bytes once they have all come.

export function compileWasm(address: string): Promise<WebAssembly.Module> {
    return fetch(address).then((response) => {
        if (!response.ok) throw new Error(`${address}: ${response.status}`);
        const type = response.headers.get("Content-Type")?.split(";")[0].trim();
        return "compileStreaming" in WebAssembly && type === "application/wasm"
            ? WebAssembly.compileStreaming(response)
            : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    });
}

// What emscripten's loader is told: instantiate with its imports the module compiled.
export const instantiating = (compiled: Promise<WebAssembly.Module>) => ({
    instantiateWasm(
        imports: WebAssembly.Imports,
        done: (instance: WebAssembly.Instance) => void,
    ): object {
        compiled.then((module) => WebAssembly.instantiate(module, imports)).then(done);
        return {};
    },
});

const loaded = new Map<string, Promise<unknown>>();

// The module that the script at `source` defines as window[name], its WebAssembly the
// .wasm beside it; or, with no source, the one the page defines already. Loaded once.
export function loadModule<M>(name: string, source: string | null): Promise<M> {
    let module = loaded.get(name);
    if (!module) {
        module = new Promise<void>((done, failed) => {
            if (source === null) {
                done();
                return;
            }
            const script = document.createElement("script");
            script.src = source;
            script.onload = () => done();
            script.onerror = () => failed(new Error(`${source} did not load`));
            document.head.append(script);
        }).then(() => {
            const make = (window as unknown as Record<string, (options?: object) => Promise<M>>)[
                name
            ];
            return source === null
                ? make()
                : make(instantiating(compileWasm(source.replace(/\.js$/, ".wasm"))));
        });
        loaded.set(name, module);
    }
    return module as Promise<M>;
}
