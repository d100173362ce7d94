#pragma once
// A finished web request as its callback receives it.

#include <string>

struct HttpResponse {
  // The address that was asked for.
  std::string url;
  // Empty on success (a 2xx answer); otherwise what went wrong, in one line.
  std::string error;
  // The HTTP status of the last answer (0 when none came).
  long status = 0;
  std::string body;

  bool ok() const { return error.empty(); }
};
