#pragma once
// What the last web request learned about the network: on a desktop, a request that could not
// reach its server counts as being offline until a later request reaches one.

class NetReachability {
 public:
  static bool lastConnectionFailed() { return failed_; }
  static void ConnectionFailed() { failed_ = true; }
  static void Connected() { failed_ = false; }

 private:
  static inline bool failed_ = false;
};
