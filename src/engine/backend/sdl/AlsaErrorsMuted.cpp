#include "engine/backend/sdl/AlsaErrorsMuted.h"

#include <dlfcn.h>

namespace Engine {
namespace {

// libasound's error handler type (alsa/error.h), declared here so the build
// needs no ALSA headers: SDL loads the library itself at run time.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

SetAlsaErrorHandler Setter(void* library) {
    return library ? reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The browser has no ALSA and no shared libraries to load.
AlsaErrorsMuted::AlsaErrorsMuted() : library_(nullptr) {}
#else
AlsaErrorsMuted::AlsaErrorsMuted() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    if (SetAlsaErrorHandler set = Setter(library_)) set(&IgnoreAlsaError);
}
#endif

AlsaErrorsMuted::~AlsaErrorsMuted() {
    if (!library_) return;
    // Back to ALSA's own printer (a null handler), then let the library go.
    if (SetAlsaErrorHandler set = Setter(library_)) set(nullptr);
    dlclose(library_);
}

}  // namespace Engine
