// SPDX-License-Identifier: GPL-3.0-or-later
// The page's WebAssembly, and its modules loaded on demand (the QR codes, the teacher's
// bilan, the verdict sounds): each from a script of its own beside the page, or defined inside the one-file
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

const scripts = new Map<string, Promise<void>>();
const loaded = new Map<string, Promise<unknown>>();

// The script at `source`, run once.
export function loadScript(source: string): Promise<void> {
    let script = scripts.get(source);
    if (!script) {
        script = new Promise<void>((done, failed) => {
            const element = document.createElement("script");
            element.src = source;
            element.onload = () => done();
            element.onerror = () => {
                scripts.delete(source);
                failed(new Error(`${source} did not load`));
            };
            document.head.append(element);
        });
        scripts.set(source, script);
    }
    return script;
}

// The module that the script at `source` defines as window[name], its WebAssembly the
// .wasm beside it; or, with no source, the one the page defines already. Loaded once.
export function loadModule<M>(name: string, source: string | null): Promise<M> {
    let module = loaded.get(name);
    if (!module) {
        module = (source === null ? Promise.resolve() : loadScript(source)).then(() => {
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

// What a module of plain exports (the QR codes, the verdict sounds) has of emscripten's
// runtime: room in its memory, and UTF-8 texts written there. Each exports the views of
// its memory that it reads (web/CMakeLists.txt).
export interface ModuleMemory {
    _malloc(bytes: number): number;
    _free(pointer: number): void;
    stringToUTF8(text: string, pointer: number, room: number): void;
    lengthBytesUTF8(text: string): number;
}

// Runs `use` with room for `bytes` more bytes and the text written into the module's
// memory, both freed after.
export function withText<T>(
    module: ModuleMemory,
    text: string,
    bytes: number,
    use: (textAt: number, roomAt: number) => T,
): T {
    const room = module.lengthBytesUTF8(text) + 1;
    const textAt = module._malloc(room);
    const roomAt = module._malloc(bytes);
    try {
        module.stringToUTF8(text, textAt, room);
        return use(textAt, roomAt);
    } finally {
        module._free(roomAt);
        module._free(textAt);
    }
}
