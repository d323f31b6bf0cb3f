// A route for tests of HTTPS clients against a local server. It exists only in
// builds with the test hooks (SUITE_TEST_HOOKS); a shipped build has neither this
// function nor any other way to change whom the HTTPS session trusts.
#pragma once

#include <string>

namespace plat {

// Trusts the CA certificates in ca_file in place of the system's, and sends
// connections for "host:port" to another address, in the form
// "host:port:address:port". Empty strings restore the plain behaviour. Checks of
// certificate and host name stay on.
void SetHttpsTestRoute(const std::string& ca_file, const std::string& connect_to);

}  // namespace plat
