/*
 * Drives HTTP exchanges through one libcurl multi handle without blocking the frame. Send builds a
 * Transfer and waits until it is done; Poll moves the transfers along and hands each result to
 * Finish, which fills in the response. The list of transfers under way and the multi handle change
 * together, and Poll relies on that to find the owner of a finished handle.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/text_tools.h"

namespace redoubt {
namespace {

constexpr std::size_t maxBodySize = 64 << 20;
constexpr long maxRedirects = 5;
constexpr long connectTimeoutSeconds = 8;

// A unique pointer with the library's own release function built into its type, so it needs no
// stored deleter.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

/// One exchange. It is under way from its construction until it is done or destroyed.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request);
    // The address must not change: libcurl writes into `response.body` and the network's list
    // points here.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Ending a waiting task early destroys its transfer, and this takes the handle out of the
    // network first.
    ~Transfer() { Detach(); }

    CURL* Handle() const { return easy.get(); }
    void Finish(CURLcode result);

    HttpResponse response;
    bool done = false;

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }
    void SetConnection(const HttpRequest& request);
    void SetMessage(const HttpRequest& request);
    void AddHeader(const std::string& line);
    void Detach();
    static std::size_t Receive(const char* data, std::size_t, std::size_t count, std::string* body);

    // Declared before `easy` and so destroyed after it, because the handle refers to this list
    // without copying it.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

struct Network {
    /// Made for the first request. It keeps connections open between requests.
    Owned<CURLM, curl_multi_cleanup> multi;
    // Not owned. Transfers enter in their constructor and leave through Detach.
    std::vector<Transfer*> underWay;
};

Global<Network> network;

Transfer::Transfer(const HttpRequest& request) {
    SetConnection(request);
    SetMessage(request);
    Set(CURLOPT_WRITEFUNCTION, Receive);
    Set(CURLOPT_WRITEDATA, &response.body);
    if (!network->multi) network->multi.reset(curl_multi_init());
    // On failure the transfer is done at once and never enters the list, so the waiting task ends
    // with an error like any other.
    if (curl_multi_add_handle(network->multi.get(), easy.get()) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
        return;
    }
    network->underWay.push_back(this);
}

void Transfer::SetConnection(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, maxRedirects);
    // A request that began with https cannot be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 also demands that the certificate names the host.
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps the library from using signals for time-outs, which would affect the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    // To libcurl 0 means no limit, so a timeout that rounds down to 0 becomes 1 millisecond.
    Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(request.timeout * 1000), 1L));
}

void Transfer::SetMessage(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    if (request.method != HttpMethod::Get) {
        // The size has to be set before the body: COPYPOSTFIELDS copies that many bytes, and
        // without a size it would stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        // A PUT is sent as a POST with another verb, so both take the body the same way.
        if (request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        // A header without a value keeps the library from adding its own.
        if (!request.headers.contains("Content-Type")) AddHeader("Content-Type:");
        // Stops libcurl from asking the server's leave before a larger body, which can cost a
        // wait.
        AddHeader("Expect:");
    }
    // Comes last, since the list has no head before the first header is added.
    Set(CURLOPT_HTTPHEADER, headers.get());
}

void Transfer::AddHeader(const std::string& line) {
    // A line break would let a value start a header of its own. The throw leaves the constructor
    // before the transfer is registered, so there is nothing to detach.
    if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a header holds a line break");
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
}

std::size_t Transfer::Receive(const char* data, std::size_t, std::size_t count, std::string* body) {
    // Accepting fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Finish
    // turns into DataProcessingError.
    if (body->size() + count > maxBodySize) return 0;
    body->append(data, count);
    return count;
}

void Transfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The -1 selects the last request of a redirect chain, so headers of the earlier answers are
    // left out. Where a name repeats, the later value replaces the earlier.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
        response.headers[ToLowerAscii(header->name)] = header->value;
    }

    if (result != CURLE_OK) {
        const bool badAnswer = result == CURLE_WRITE_ERROR || result == CURLE_BAD_CONTENT_ENCODING;
        response.outcome = badAnswer ? HttpOutcome::DataProcessingError : HttpOutcome::ConnectionError;
        response.error = curl_easy_strerror(result);
        // Drops a part that had already arrived, so a failed exchange never shows half a body. A
        // status of 400 or more keeps its body.
        response.body.clear();
    } else if (status >= 400) {
        response.outcome = HttpOutcome::ProtocolError;
        response.error = fmt::format("HTTP status {}", status);
    }
    done = true;
    Detach();
}

void Transfer::Detach() {
    // Runs after Finish and again on destruction. The second time nothing is erased, so the handle
    // is removed only once.
    if (std::erase(network->underWay, this) > 0) curl_multi_remove_handle(network->multi.get(), easy.get());
}

}  // namespace

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
    std::vector<std::string> pairs;
    // The fields a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
    for (const auto& [key, value] : fields) pairs.push_back(Http::UrlEncode(key) + '=' + Http::UrlEncode(value));
    return {.url = std::move(url),
            .method = HttpMethod::Post,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = JoinText(pairs, "&")};
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    // Lives in the coroutine's frame, which keeps its address fixed across the wait.
    Transfer transfer(request);
    co_await WaitUntil([&transfer] { return transfer.done; });
    co_return std::move(transfer.response);
}

std::string Http::UrlEncode(std::string_view text) {
    // For a length of 0 libcurl would measure the text itself, and a view need not end in a zero
    // byte.
    if (text.empty()) return {};
    return Owned<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

void Http::Poll() {
    // Also guards the first frames, when the multi handle has not been made yet.
    if (!HasPendingRequests()) return;
    int count = 0;
    curl_multi_perform(network->multi.get(), &count);
    // The result is passed by value because Finish removes the handle, and the message is no
    // longer valid after that.
    while (const CURLMsg* message = curl_multi_info_read(network->multi.get(), &count)) {
        (*std::ranges::find(network->underWay, message->easy_handle, &Transfer::Handle))->Finish(message->data.result);
    }
}

bool Http::HasPendingRequests() {
    return !network->underWay.empty();
}

void Http::WaitForPendingRequests() {
    constexpr int longestSleepMs = 100;
    // The sleep ends early when the network has something to do; the 100 milliseconds are only its
    // upper limit.
    for (Poll(); HasPendingRequests(); Poll())
        curl_multi_poll(network->multi.get(), nullptr, 0, longestSleepMs, nullptr);
}

void Http::WaitForPendingRequests(double longestSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(longestSeconds));
    for (Poll(); HasPendingRequests() && Clock::now() < end; Poll()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        // At least 1 millisecond, so that a remainder rounded down to 0 does not spin the loop.
        curl_multi_poll(network->multi.get(), nullptr, 0, static_cast<int>(std::max<long long>(left.count(), 1)),
                        nullptr);
    }
}

}  // namespace redoubt
