// Sanitizer builds of the test programs: the libraries that the platform
// layer's parts load with dlopen (print system, TLS) hold thread-local data
// that the sanitizer runtime of GCC 12 can take for an old glibc's layout,
// and the leak checker then crashes at exit although nothing leaked. The
// runtime is told to leave such data alone; the environment's options still
// come on top.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif
