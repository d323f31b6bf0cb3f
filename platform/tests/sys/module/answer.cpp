// A tiny library that the dynamic-library tests load from the executable's folder.
extern "C" __attribute__((visibility("default"))) int PlatTestAnswer() { return 42; }
