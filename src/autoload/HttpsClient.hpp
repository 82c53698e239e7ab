#pragma once
// One web request at a time over libcurl, driven from the frame loop: start()
// hands the request to curl and returns at once; poll() moves it on without
// blocking (or waits on its sockets for at most `wait_ms`, for tests) and
// answers the result once it has come.
//
// What it accepts: https addresses, and http only to a loopback host
// (localhost, 127.0.0.0/8, ::1). Certificates and host names are always
// verified, redirects are never followed (a 3xx comes back as it is), and an
// answer whose body passes MAX_BODY_BYTES is cut off and refused.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zt {

struct HttpsRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::string body;                  // sent with a POST
  double timeout_s = 20.0;
};

struct HttpsAnswer {
  long status = 0;  // 0 when no answer came (time-out, lost connection, refused)
  std::string body;
  bool too_large = false;
  std::string transport_error;  // curl's own words when status is 0
};

class HttpsClient {
public:
  static constexpr std::size_t MAX_BODY_BYTES = 1u << 20;

  HttpsClient();
  ~HttpsClient();
  HttpsClient(const HttpsClient&) = delete;
  HttpsClient& operator=(const HttpsClient&) = delete;

  // Whether an address may be called: https, or http to a loopback host.
  static bool allowed_address(const std::string& url);

  // A file of extra trusted certificates (PEM); empty for the system's.
  void set_ca_file(std::string path) { ca_file_ = std::move(path); }

  bool busy() const { return in_flight_ != nullptr; }
  // False when a request is in flight, the address is not allowed or curl
  // will not take it.
  bool start(const HttpsRequest& request);
  // The answer once the request has ended; nullopt while it runs (or when
  // nothing is in flight).
  std::optional<HttpsAnswer> poll(int wait_ms = 0);
  // Waits at most `ms` for the request's sockets to have something to do,
  // without moving the request on (tests, between frames).
  void wait(int ms);

private:
  struct Transfer;
  void finish();

  void* multi_ = nullptr;
  std::unique_ptr<Transfer> in_flight_;
  std::string ca_file_;
};

}  // namespace zt
