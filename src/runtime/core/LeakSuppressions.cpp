// What the leak checker overlooks in a sanitized build. Only libraries' own allocations belong here.

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig links its patterns by offsets, which the checker cannot follow, so it takes live fonts for lost.
    // SDL's attempt to reach the desktop's message bus leaves one allocation behind.
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
