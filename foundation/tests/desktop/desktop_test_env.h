// Shared helpers of the desktop tests: a fresh folder per test program for the
// registry, the user's key and files.
#pragma once

#include <string>

namespace desktop_test {

// The test run's own folder (created at start, removed at the end).
const std::string& TestDir();

}  // namespace desktop_test
