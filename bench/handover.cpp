// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by `make bench`: writes the monotonic time, in ns, at which
// each verdict sound is handed to the sound server (pa_stream_write) to the file named
// by NUMORA_HANDOVER_LOG, one line each.
#include <dlfcn.h>
#include <pulse/stream.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" int pa_stream_write(pa_stream* stream, const void* data, std::size_t bytes,
    pa_free_cb_t free, std::int64_t offset, pa_seek_mode_t seek)
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* path = std::getenv("NUMORA_HANDOVER_LOG")) {
        if (std::FILE* log = std::fopen(path, "a")) {
            std::fprintf(log, "%lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
            std::fclose(log);
        }
    }
    // libpulse is opened by the sound plugin, privately: find the real call through it.
    using Write
        = int (*)(pa_stream*, const void*, std::size_t, pa_free_cb_t, std::int64_t, pa_seek_mode_t);
    static Write real = [] {
        void* pulse = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_NOLOAD);
        return pulse ? reinterpret_cast<Write>(dlsym(pulse, "pa_stream_write")) : nullptr;
    }();
    return real ? real(stream, data, bytes, free, offset, seek) : -1;
}
