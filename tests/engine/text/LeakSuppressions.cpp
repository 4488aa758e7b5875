// Fontconfig keeps a few patterns of its match cache for the whole process, so the leak checker would fail every
// test that lays out text. Only that library's own allocations are let through.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
