#pragma once
// Limits every web request runs under, so that no answer can hang a request or fill the memory.

#include <cstddef>

struct HttpLimits {
  // Seconds to reach the server (name lookup, connection and TLS handshake).
  float connectTimeoutSeconds = 10;
  // Seconds for the whole request, redirects included.
  float totalTimeoutSeconds = 30;
  // The largest body taken; a longer one fails the request.
  size_t maxBodyBytes = 8u << 20;
  // Redirects followed before the request fails.
  int maxRedirects = 5;
};
