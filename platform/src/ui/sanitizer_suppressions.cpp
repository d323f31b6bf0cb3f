// Under the leak checker of sanitizer builds: fontconfig keeps caches for the
// life of the process that it never frees; they are not our leaks.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
