// SDL 2.26 keeps a few bytes of its own when a window's renderer goes (once a
// process). The system library has no frame pointers, so the sanitizer's
// stacks of those bytes end inside SDL and cannot be told apart by caller:
// only the window tests, which make real windows and nothing else of SDL's,
// pass over leaks that SDL allocated.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
