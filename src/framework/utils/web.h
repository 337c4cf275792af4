#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <stdexcept>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/task.h"
#include "engine/net/http.h"

namespace redoubt {

struct HttpGetResult {
    std::string url;
    /// Only the form that was asked for is filled.
    std::string resultAsText;
    Bytes resultAsBinary;
};

/// A failed post. Its message is the server's answer, or what went wrong if there was none.
class HttpPostException : public std::runtime_error {
public:
    explicit HttpPostException(const HttpResponse& failed);

    /// False when no connection was made or it timed out; true when the server refused.
    bool isHostAvailable;
};

/// A body that is already encoded, with its content type.
struct HttpForm {
    std::string contentType;
    std::string body;
};

/// Web requests of one attempt each. A failed GET throws `HttpError`, and a failed post `HttpPostException`.
namespace StaticUtils {

Task<HttpGetResult> GetHttpRequest(std::string url, bool returnText);
/// The picture comes as PNG bytes, whichever format the server sent.
Task<HttpGetResult> GetImageHttpRequest(std::string url);

/// The posts all yield the answer's text. This one sends URL-encoded fields.
Task<std::string> PostHttpRequest(std::string url, const HttpFields& form);
Task<std::string> PostHttpRequest(std::string url, HttpForm form);
/// Sends JSON text, and does so by PUT.
Task<std::string> PostHttpRequest(std::string url, std::string json);

/// Posts a document (see `ToJson`), with no content type.
template <std::same_as<nlohmann::ordered_json> Document>
Task<std::string> PostHttpRequest(std::string url, const Document& jsonData) {
    return PostHttpRequest(std::move(url), HttpForm{.body = jsonData.dump()});
}

}  // namespace StaticUtils
}  // namespace redoubt
