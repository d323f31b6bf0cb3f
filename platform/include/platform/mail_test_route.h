// A route for tests of mail sending against a local SMTP server with TLS. It
// exists only in builds with the test hooks (SUITE_TEST_HOOKS); a shipped build
// has neither this function nor any other way to change whom the mail sending
// trusts.
#pragma once

#include <string>

namespace plat {

// Trusts the CA certificates in ca_file in place of the system's for the
// connections that follow; an empty string restores the plain behaviour.
// Checks of certificate and host name stay on.
void SetMailTestCaFile(const std::string& ca_file);

}  // namespace plat
