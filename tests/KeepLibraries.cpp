/// The graphics driver never frees its globals. Once it is unloaded the leak checker would take them for our leaks, so
/// in a test nothing is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// The leak checker can follow the thread-local blocks that libraries loaded at run time are handed, but in some builds
/// it then reads a block that is not there and crashes at exit. Without following them it still looks at each thread's
/// own storage.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
