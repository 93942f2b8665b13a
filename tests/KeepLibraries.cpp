/// The graphics driver never frees its globals. Once it is unloaded the leak checker would take them for our leaks, so
/// in a test nothing is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
