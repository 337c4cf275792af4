/*
 * Puts GameApi behind an HTTP server on loopback. The constructor registers the routes,
 * AddTestHooks may add more, Bind opens the port and fixes the base address, and Run serves; Bind
 * must come before Run, since the promotion lists carry that address. Requests run on many
 * workers, so one mutex lets them into GameApi one at a time. The action, time and list routes
 * first ask ApplyFault, which can delay a request or answer in its place.
 */
#include "http_host.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"

namespace redoubt::server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* loopback = "127.0.0.1";
/// An upload sends its sixteen saves at once, and each kept-alive connection holds a worker.
constexpr int workers = 48;
// 8 MiB, applied by the library's own limit and again by the reader in OnPost.
constexpr std::size_t largestPost = 8 << 20;

void Send(Response& response, const Json& json) {
    // Stored texts may hold invalid UTF-8, for which a plain dump would throw; the handler puts
    // replacement characters instead.
    response.set_content(json.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

Form ParseForm(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    // A Form holds one value per name, though the parsed parameters may hold several.
    return {{params.begin(), params.end()}};
}

}  // namespace

HttpHost::HttpHost(GameApi& api, Promotion promotion) : api(api), promotion(std::move(promotion)) {
    http.new_task_queue = [] { return new httplib::ThreadPool(workers); };
    http.set_payload_max_length(largestPost);
    http.set_tcp_nodelay(true);

    OnPost("/((?:user|game|coin|leaderboard)/\\w+)",
           [this](const std::string& action, const Form& form, Response& response) {
               // Must come before the lock: ApplyFault takes the same mutex, which is not
               // recursive, and may sleep.
               if (ApplyFault(action, response)) return;
               const std::scoped_lock lock(mutex);
               if (const auto answer = this->api.Answer(action, form)) return Send(response, *answer);
               response.status = 404;
           });
    http.Get("/ts", [this](const Request&, Response& response) {
        if (ApplyFault("ts", response)) return;
        const std::scoped_lock lock(mutex);
        response.set_content(std::to_string(this->api.Now()), "text/plain");
    });
    http.Get("/moregame/(main|strategy)\\.json", [this](const Request& request, Response& response) {
        // The fault's name is the path without its leading slash, such as "moregame/main.json".
        if (ApplyFault(request.path.substr(1), response)) return;
        Send(response,
             request.matches[1] == "main" ? this->promotion.MainList(baseUrl) : this->promotion.GameList(baseUrl));
    });
    http.set_mount_point("/moregame/pictures", this->promotion.pictures);
}

void HttpHost::AddTestHooks() {
    OnPost("/test/(ban|clock|fault)", [this](const std::string& hook, const Form& form, Response& response) {
        const auto numberOr = [&](const char* name, int fallback) {
            return form.fields.contains(name) ? form.Number(name) : fallback;
        };
        const std::scoped_lock lock(mutex);
        if (hook == "ban") api.Ban(form.Text("user_id"), form.Number("until"));
        if (hook == "clock") api.SetNow(form.Number("now"));
        if (hook == "fault") {
            // Replaces any fault set for the same action, so its counters start afresh. Only
            // `times` is required; the defaults spoil nothing by themselves.
            Fault fault{numberOr("skip", 0), form.Number("times"), numberOr("delay_ms", 0),
                        static_cast<int>(numberOr("status", 200))};
            if (form.fields.contains("body")) fault.body = form.Text("body");
            faults[form.Text("action")] = fault;
        }
        Send(response, {{"result_code", 1}});
    });
}

std::string HttpHost::Bind(int port) {
    // The library's backlog of five would drop most of a burst of connections, so the socket is noted for later.
    int listener = -1;
    // Notes the socket as the library creates it. This callback replaces the library's default
    // options, so it sets SO_REUSEADDR itself.
    http.set_socket_options([&listener](int socket) {
        const int yes = 1;
        setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, port) ? port : -1;
    // The callback refers to the local `listener` and must not outlive this call.
    http.set_socket_options(nullptr);
    // Listening again on the bound socket raises its backlog.
    if (bound < 0 || ::listen(listener, SOMAXCONN) != 0) Fail("cannot listen on {}:{}", loopback, port);
    return baseUrl = fmt::format("http://{}:{}", loopback, bound);
}

// The body is read here because the library refuses to parse a form of more than 8 kB.
void HttpHost::OnPost(const std::string& path, std::function<void(const std::string&, const Form&, Response&)> handle) {
    // `handle` is captured by value because the library keeps the route after OnPost has returned.
    http.Post(path, [handle](const Request& request, Response& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, std::size_t size) {
            // Returning false stops the reading, and the request ends in a 400.
            return body.append(data, size).size() <= largestPost;
        };
        if (!request.is_multipart_form_data() && read(append))
            return handle(request.matches[1], ParseForm(body), response);
        response.status = 400;
    });
}

bool HttpHost::ApplyFault(const std::string& action, Response& response) {
    std::unique_lock lock(mutex);
    // A fault set for the action itself hides the one for "*", even once it is used up, as entries
    // are not removed.
    const auto found = faults.find(faults.contains(action) ? action : "*");
    // The order of the tests matters: `times` is touched only after `skip` has run out. With skip
    // 1 and times 2, the first request passes, the next two are spoiled and the rest pass.
    if (found == faults.end() || found->second.skip-- > 0 || found->second.times-- <= 0) return false;
    const Fault fault = found->second;
    // Unlocked before the sleep so that other requests go on; the copy is needed because a test
    // may replace the entry meanwhile.
    lock.unlock();

    std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    // A fault with status 200 and no body is a mere delay, after which the route answers as usual.
    if (fault.status == 200 && !fault.body) return false;
    response.status = fault.status;
    response.set_content(fault.body.value_or(""), "application/json");
    return true;
}

}  // namespace redoubt::server
