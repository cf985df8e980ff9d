// Preloaded into the window tests of the sanitized build. LeakSanitizer looks for leaks at exit,
// after SDL has closed the X display and Mesa has unloaded its GL driver: what the driver still
// held through its own globals would then show as leaks from an unknown module. With dlclose doing
// nothing every library stays mapped to the end, so the scan sees that memory as reachable, and
// what it reports is a real leak.
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) noexcept { return 0; }
