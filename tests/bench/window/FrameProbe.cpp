#include <cstdio>
#include <ctime>

#include <dlfcn.h>

/// Preloaded into a program, this prints the monotonic time and the size of each frame that it has shown.
extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const auto measure =
        reinterpret_cast<int (*)(void*, int*, int*)>(dlsym(RTLD_NEXT, "SDL_GetRendererOutputSize"));
    present(renderer);

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    int width = 0, height = 0;
    measure(renderer, &width, &height);
    std::printf("frame %ld.%09ld %d %d\n", now.tv_sec, now.tv_nsec, width, height);
    std::fflush(stdout);
}
