#pragma once
// The libcurl functions the web client calls, reached through one table. On a Linux desktop the
// library is opened when the first request is made (HEXPOP_CURL_OPENED_ON_FIRST_USE): curl and
// the TLS, compression and name libraries behind it are a third of the game's shared libraries,
// and most runs never make a request, so the game starts without them. Elsewhere (Android, where
// curl is linked into the game) the table holds the linked functions. Used only by
// http_client.cpp.

#include <curl/curl.h>

struct CurlLibrary {
  CURLcode (*globalInit)(long flags);
  CURL* (*easyInit)();
  void (*easyCleanup)(CURL* easy);
  CURLcode (*easySetopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easyGetinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easyStrerror)(CURLcode code);
  CURLM* (*multiInit)();
  CURLMcode (*multiCleanup)(CURLM* multi);
  CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy);
  CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy);
  CURLMcode (*multiPerform)(CURLM* multi, int* running);
  CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
};

namespace curl_library {
// The library, opened and initialised on the first call; nullptr (logged once) when it cannot be
// opened or lacks a function.
const CurlLibrary* Get();
// Whether Get has opened the library (for tests of start-up).
bool opened();
}  // namespace curl_library
