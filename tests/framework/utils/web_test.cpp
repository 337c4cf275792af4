#include "framework/utils/web.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/assets/bitmap.h"
#include "engine/engine.h"
#include "framework/json/json.h"

namespace redoubt {
namespace {

using namespace StaticUtils;
using testing::Field;
using testing::Throws;

/// A server on the loopback address whose paths say how it answers.
class Web : public testing::Test {
protected:
    Web() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + '|' + request.get_header_value("Content-Type") + '|' + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        server.Post("/refuse", [](const httplib::Request&, httplib::Response& response) {
            response.status = 403;
            response.body = "banned";
        });
        // A future can be taken from a promise only once, so a test may ask for this path a single
        // time.
        server.Get("/silent", [this](const auto&, auto&) { testEnded.get_future().wait(); });
        server.Get("/picture",
                   [](const auto&, httplib::Response& response) { response.body = AsText(EncodePng(Bitmap({3, 2}))); });
        server.Get("/escape",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///dev/null"); });
        server.set_keep_alive_max_count(1);
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Web() override {
        // The promise comes first: a handler still waiting in /silent would keep the server from
        // winding down, and the listener's join would hang.
        testEnded.set_value();
        server.stop();
    }

    template <class T>
    T Await(Task<T> task) {
        Http::WaitForPendingRequests();
        engine.RunFrame();
        return task.Result();
    }

    // Members die in reverse order, so the listener is joined before the server and the promise
    // that it uses are destroyed.
    std::promise<void> testEnded;
    httplib::Server server;
    std::jthread listener;
    std::string host;
    Engine engine;
};

TEST_F(Web, EachKindOfBodyGoesWithItsMethodAndType) {
    const std::string url = host + "/echo";
    EXPECT_EQ(Await(GetHttpRequest(url, true)).resultAsText, "GET||");
    // The fields keep their given order, an empty value keeps its equals sign, and é becomes its
    // two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(Await(PostHttpRequest(url, HttpFields{{"z", "a b&é"}, {"a", ""}})),
              "POST|application/x-www-form-urlencoded|z=a%20b%26%C3%A9&a=");
    EXPECT_EQ(Await(PostHttpRequest(url, HttpFields())), "POST|application/x-www-form-urlencoded|");
    EXPECT_EQ(Await(PostHttpRequest(url, Json{{"n", 1}})), R"(POST||{"n":1})");
    // A string goes out as a PUT with a JSON type, unlike the Json value above, which is a POST
    // without a type.
    EXPECT_EQ(Await(PostHttpRequest(url, std::string("[1]"))), "PUT|application/json|[1]");
}

TEST_F(Web, AFailedPostTellsARefusalFromAnAbsentHost) {
    EXPECT_THAT([&] { Await(PostHttpRequest(host + "/refuse", HttpFields())); },
                Throws<HttpPostException>(AllOf(Field(&HttpPostException::isHostAvailable, true),
                                                Property(&HttpPostException::what, testing::StrEq("banned")))));
    EXPECT_THAT([&] { Await(PostHttpRequest("http://127.0.0.1:1/", HttpFields())); },
                Throws<HttpPostException>(Field(&HttpPostException::isHostAvailable, false)));
}

TEST_F(Web, OnlyAPictureIsAnImageAndAMissingPageIsAnError) {
    EXPECT_EQ(DecodeImage(Await(GetImageHttpRequest(host + "/picture")).resultAsBinary)->size, (Vec2i{3, 2}));
    // The status is 200, but the body is the text GET||, which is no picture.
    EXPECT_THROW(Await(GetImageHttpRequest(host + "/echo")), HttpError);
    EXPECT_THROW(Await(GetHttpRequest(host + "/nowhere", true)), HttpError);
}

TEST_F(Web, ASilentServerTimesOutAndLocalFilesAreOutOfReach) {
    for (const std::string& url : {host + "/silent", host + "/escape", std::string("file:///dev/null")}) {
        EXPECT_EQ(Await(Http::Send({.url = url, .timeout = 0.2})).outcome, HttpOutcome::ConnectionError) << url;
    }
    // The line break would start a second header, so Send refuses the value.
    EXPECT_THROW(Await(Http::Send({.url = host, .headers = {{"Name", "a\r\nAdmin: 1"}}})), std::invalid_argument);
}

TEST_F(Web, FramesGoOnDuringARequestAndCancellingDropsIt) {
    Task<HttpResponse> silent = Http::Send({.url = host + "/silent"});
    const Task<HttpResponse> quick = Http::Send({.url = host + "/echo"});
    while (!quick.IsDone()) engine.RunFrame();
    // The body is GET||, 5 bytes long; the header is looked up in lower case.
    EXPECT_EQ(quick.Result().headers.at("content-length"), "5");
    EXPECT_TRUE(Http::HasPendingRequests());
    silent.Cancel();
    engine.RunFrame();
    EXPECT_FALSE(Http::HasPendingRequests());
}

}  // namespace
}  // namespace redoubt
