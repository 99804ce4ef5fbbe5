/*
 * Sends web requests to a loopback server, to handlers inside the process and to files, and checks
 * the status, body or error kind that comes back. Fetch sends one, requires that it is still open
 * when Send returns, then runs frames until it is done. The last two tests send with an owner and
 * from a worker thread instead; there the main thread keeps the frames going while the answers
 * come in.
 */
#include "engine/core/Time.h"
#include "engine/net/Web.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class WebTest : public EngineTest {
 protected:
  WebTest() { Web::Current().patience = std::chrono::seconds(20); }

  WebResponse Fetch(WebRequest request) {
    const auto transfer = Web::Send(std::move(request));
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
    return transfer->Response();
  }

  LoopbackServer server;
};

TEST_F(WebTest, AHandlerAnswersAlikeOverHttpAndInTheProcess) {
  server.Handle("/echo/", [](const ServedRequest& in) {
    return WebResponse{201, in.method + in.path + in.Query("q") + in.body, {{"X-Back", in.Header("x-key")}}};
  });
  server.ServeAsLocal("host");
  for (const std::string& base : {server.Url(), std::string("local://host")}) {
    WebRequest post = WebRequest::Post(base + "/echo/a b?q=%26", std::string("\0z", 2));
    post.headers["X-Key"] = "7";
    const auto frame = Time::Frame();
    const WebResponse response = Fetch(post);
    // Even the in-process answer takes exactly one frame, so both routes look the same to the
    // caller.
    EXPECT_EQ(Time::Frame(), frame + 1);
    EXPECT_EQ(response.status, 201);
    // The 16 bytes are 4 of method, 9 of path, the & that %26 stands for, and a body of 2 whose
    // zero byte must survive both ways.
    EXPECT_EQ(response.body, std::string("POST/echo/a b&\0z", 16));
    EXPECT_EQ(response.Header("x-back"), "7");
    EXPECT_EQ(Fetch({base + "/echo/"}).body, "GET/echo/");
    EXPECT_EQ(Fetch({base + "/missing"}).errorKind, WebError::Status);
    EXPECT_EQ(Fetch({.url = base + "/echo/", .sizeLimit = 3}).errorKind, WebError::TooLarge);
  }
}

TEST_F(WebTest, BrokenAndUnsafeExchangesFail) {
  WriteAsset("secret", "secret");
  const std::string file = "file://" + (assetFolder / "secret").string();
  server.Answer("/fine", "fine");
  server.Answer("/to-fine", "", 302, {{"Location", "/fine"}});
  // A file may be read when asked for directly, but not as the place a web server sends the
  // request on to.
  server.Answer("/to-file", "", 302, {{"Location", file}});
  server.CutOff("/cut", "0123456789");
  EXPECT_EQ(Fetch({file}).body, "secret");
  EXPECT_EQ(Fetch({server.Url("/to-fine")}).body, "fine");

  // The server made here is gone by the end of the statement, which leaves an address where nobody
  // listens.
  const std::string closedPort = LoopbackServer().Url();
  for (const std::string& url :
       std::vector<std::string>{server.Url("/to-file"), server.Url("/cut"), closedPort, "ftp://127.0.0.1/",
                                "local://nobody/", "file:///dev/zero"}) {
    const WebResponse response = Fetch({url});
    EXPECT_EQ(response.errorKind, WebError::Network) << url;
    EXPECT_EQ(response.body, "") << url;
  }
  // The line break would turn the rest of the value into a header of its own, so the request has
  // to fail.
  EXPECT_FALSE(Fetch({.url = server.Url("/fine"), .headers = {{"A", "b\r\nC: d"}}}).Ok());
}

TEST_F(WebTest, CertificatesAreChecked) {
  LoopbackServer secure(LoopbackServer::Security::Tls);
  secure.Answer("/", "hello");
  EXPECT_FALSE(Fetch({secure.Url("/")}).Ok());
  Web::Current().trustedCertificates = secure.Certificate();
  EXPECT_EQ(Fetch({secure.Url("/")}).body, "hello");
}

TEST_F(WebTest, ASlowAnswerShowsProgressAndASilentServerTimesOut) {
  Web::Current().patience = {};
  server.Hold("/slow", std::string(1000, 'x'));
  const auto transfer = Web::Send({server.Url("/slow")});
  ASSERT_TRUE(RunUntil([&] { return transfer->Progress() == 0.5f; }, 300));
  server.Release();
  ASSERT_TRUE(RunUntil([&] { return transfer->IsDone(); }, 300));
  EXPECT_EQ(transfer->Response().body.size(), 1000u);

  server.Stall("/silent");
  const double start = Time::RealNow();
  EXPECT_EQ(Fetch({.url = server.Url("/silent"), .timeoutSeconds = 1}).errorKind, WebError::TimedOut);
  EXPECT_NEAR(Time::RealNow() - start, 1, kFrame);
}

TEST_F(WebTest, ACallbackEndsWithItsOwnerOrAnAbort) {
  server.Answer("/", "");
  int calls = 0;
  const auto count = [&](const WebResponse&) { ++calls; };
  SceneObject& owner = NewObject();
  Web::Send({server.Url("/")}, owner, count);
  Web::Send({server.Url("/")}, *this, count)->Abort();
  Web::Send({server.Url("/")}, *this, count);
  owner.DestroyNow();
  Frames(3);
  // Only the third request counts: the first loses its owner before a frame runs, and the second
  // is aborted.
  EXPECT_EQ(calls, 1);
}

TEST_F(WebTest, AWorkerWaitsForItsAnswerOrItsStop) {
  server.Answer("/", "hello");
  std::atomic<bool> answered = false;
  WebResponse first, second;
  {
    const std::jthread worker([&](std::stop_token stop) {
      first = Web::SendAndWait({server.Url("/")}, stop);
      answered = true;
      // The handler gives no answer to this one. Leaving the block destroys the jthread, which
      // asks for a stop and joins, and the stop ends the wait.
      second = Web::SendAndWait({"local://silent/"}, stop);
    });
    Web::Serve("silent", [](const ServedRequest&) { return std::nullopt; });
    while (!answered) Frames();
  }
  EXPECT_EQ(first.body, "hello");
  EXPECT_EQ(second.errorKind, WebError::Aborted);
}

}  // namespace
