#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"

namespace redoubt {

/// Form fields or headers, in the order in which they are sent.
using HttpFields = OrderedMap<std::string, std::string>;

enum class HttpMethod { Get, Post, Put };

enum class HttpOutcome {
    Success,
    /// No whole answer came: a bad address or certificate, no route, a refusal, a time-out.
    ConnectionError,
    /// The server answered with a status of 400 or more.
    ProtocolError,
    /// The answer could not be taken in.
    DataProcessingError,
};

struct HttpRequest {
    /// A POST of URL-encoded fields.
    static HttpRequest Form(std::string url, const HttpFields& fields);

    /// Only http and https are spoken, and certificates are always verified.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpFields headers;
    std::string body;
    /// For the whole exchange, in real seconds.
    double timeout = 20;
};

struct HttpResponse {
    bool Succeeded() const { return outcome == HttpOutcome::Success; }

    HttpOutcome outcome = HttpOutcome::Success;
    /// 0 when the server never answered.
    int status = 0;
    /// Their names are in lower case.
    HttpFields headers;
    std::string body;
    /// What went wrong, for a log.
    std::string error;
};

/// A failed request as an exception.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(HttpResponse failed) : std::runtime_error(failed.error), response(std::move(failed)) {}

    HttpResponse response;
};

namespace Http {

/// Makes one attempt, without blocking, and ends in a later frame. A failure is an outcome, not an exception.
Task<HttpResponse> Send(HttpRequest request);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

/// For the frame loop: moves every transfer along as far as it can go without waiting.
void Poll();

/// For a virtual clock, which would outrun the network: whether a request is under way, and a real wait until none is.
/// Their tasks go on in the next frame. The wait is bounded by the requests' time-outs.
bool HasPendingRequests();
void WaitForPendingRequests();
/// The same, for no longer than that many real seconds.
void WaitForPendingRequests(double longestSeconds);

}  // namespace Http
}  // namespace redoubt
