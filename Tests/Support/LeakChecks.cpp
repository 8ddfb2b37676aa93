// What the leak checker needs to tell our leaks from those of the system's libraries.
#if __has_feature(address_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the names are not ours.

/// The GL driver keeps its caches in globals, which would look leaked once it is unloaded.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1";
}

// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

#endif
