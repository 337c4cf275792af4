#include "framework/utils/web.h"

#include "engine/assets/bitmap.h"

namespace redoubt {
namespace {

Task<HttpResponse> Get(std::string url) {
    HttpResponse response = co_await Http::Send({.url = std::move(url)});
    if (!response.Succeeded()) throw HttpError(std::move(response));
    co_return response;
}

Task<std::string> Post(HttpRequest request) {
    HttpResponse response = co_await Http::Send(std::move(request));
    if (!response.Succeeded()) throw HttpPostException(response);
    co_return std::move(response.body);
}

}  // namespace

HttpPostException::HttpPostException(const HttpResponse& failed)
    : std::runtime_error(failed.body.empty() ? failed.error : failed.body),
      isHostAvailable(failed.outcome != HttpOutcome::ConnectionError) {}

namespace StaticUtils {

Task<HttpGetResult> GetHttpRequest(std::string url, bool returnText) {
    const std::string body = (co_await Get(url)).body;
    if (returnText) co_return HttpGetResult{.url = url, .resultAsText = body};
    co_return HttpGetResult{.url = url, .resultAsBinary = Bytes(body.begin(), body.end())};
}

Task<HttpGetResult> GetImageHttpRequest(std::string url) {
    HttpResponse response = co_await Get(url);
    if (const std::optional<Bitmap> image = DecodeImage(AsBytes(response.body))) {
        co_return HttpGetResult{.url = url, .resultAsBinary = EncodePng(*image)};
    }
    response.outcome = HttpOutcome::DataProcessingError;
    response.error = "the answer is not a picture";
    throw HttpError(std::move(response));
}

Task<std::string> PostHttpRequest(std::string url, const HttpFields& form) {
    return Post(HttpRequest::Form(std::move(url), form));
}

Task<std::string> PostHttpRequest(std::string url, HttpForm form) {
    HttpRequest request{.url = std::move(url), .method = HttpMethod::Post, .body = std::move(form.body)};
    if (!form.contentType.empty()) request.headers["Content-Type"] = form.contentType;
    return Post(std::move(request));
}

Task<std::string> PostHttpRequest(std::string url, std::string json) {
    return Post({.url = std::move(url),
                 .method = HttpMethod::Put,
                 .headers = {{"Content-Type", "application/json"}},
                 .body = std::move(json)});
}

}  // namespace StaticUtils
}  // namespace redoubt
