// Downloads against a real server on 127.0.0.1: statuses, size caps,
// redirects, refused addresses, and the session's timing rules.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/services/CurlDownloads.h"

namespace tr {
namespace {

// A local HTTP server, a network switch and a hand-set clock are wired into one CurlDownloads in
// session mode. The fixture's Fetch starts a download and returns the Outcome its callback will
// fill, and results are read after a Poll. Time moves only when a test assigns now, so timeouts of
// 20 and 30 seconds are tested without waiting. The server counts the requests it is holding open
// and the session clock reads that count. The last test checks the loopback rule on addresses
// alone.
class FixedReach : public ReachabilityService {
 public:
  Reachability Current() const override { return on ? Reachability::ViaLocalArea : Reachability::NotReachable; }
  bool on = true;
};

// Handlers run on the server's own threads, so what they share with the test is either atomic
// (held) or guarded by the mutex (stopping).
class TestServer {
 public:
  TestServer() {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Get("/error", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // One byte over the document cap: 1,048,576 + 1.
      res.set_content(std::string((1u << 20) + 1, 'x'), "text/plain");
    });
    // The number is how many redirects are left: /hop/5 leads through 4, 3, 2 and 1 to 0, five
    // redirects before the text arrives.
    server.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      int left = std::stoi(req.matches[1]);
      if (left == 0) res.set_content("arrived", "text/plain");
      else res.set_redirect("/hop/" + std::to_string(left - 1));
    });
    server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      ++held;
      std::unique_lock<std::mutex> lock(mutex);
      // The predicate covers spurious wake-ups and a shutdown that began before this handler got
      // here.
      release.wait(lock, [this] { return stopping; });
      res.status = 503;
    });
    // The system picks a free port, so parallel runs do not collide. Binding happens before the
    // thread starts, so the port is known to Url as soon as the constructor ends.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Held handlers have to be let go first, since the listening thread ends only after its workers
  // do, and join would wait for ever on one stuck in /hang. The flag is set under the mutex so
  // that a handler about to wait cannot miss it.
  ~TestServer() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    release.notify_all();
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<int> held{0};
  std::mutex mutex;
  std::condition_variable release;
  bool stopping = false;
};

struct Outcome {
  bool arrived = false;
  DownloadResult result;
};

class CurlDownloadsTest : public ::testing::Test {
 protected:
  CurlDownloadsTest()
      : downloads(&reach, CurlDownloads::Mode::Session,
                  CurlDownloads::SessionClock{[this] { return now; }, [this] { return server.held.load(); }, {}}) {}

  Outcome& Fetch(const std::string& address, DownloadKind kind = DownloadKind::Document) {
    // Each Outcome has its own allocation, because the callback and the returned reference must
    // stay valid while later fetches grow the vector.
    outcomes.push_back(std::make_unique<Outcome>());
    Outcome* outcome = outcomes.back().get();
    downloads.Fetch(address, kind, [outcome](const DownloadResult& r) {
      outcome->arrived = true;
      outcome->result = r;
    });
    return *outcome;
  }

  // The server, reach and now come before downloads, so they exist when it is built and outlive
  // it; it keeps a pointer to reach and calls lambdas that read the other two.
  TestServer server;
  FixedReach reach;
  double now = 0;
  CurlDownloads downloads;
  std::vector<std::unique_ptr<Outcome>> outcomes;
};

TEST_F(CurlDownloadsTest, ASessionDeliversAtTheNextDownloadStepWithItsStatus) {
  Outcome& ok = Fetch(server.Url("/ok"));
  Outcome& missing = Fetch(server.Url("/missing"));
  Outcome& error = Fetch(server.Url("/error"));
  EXPECT_FALSE(ok.arrived) << "never inside the call";
  downloads.Poll();
  ASSERT_TRUE(ok.arrived && missing.arrived && error.arrived);
  EXPECT_TRUE(ok.result.ok);
  EXPECT_EQ(ok.result.body, "hello");
  EXPECT_FALSE(missing.result.ok);
  EXPECT_EQ(missing.result.status, 404);
  EXPECT_FALSE(error.result.ok);
  EXPECT_TRUE(error.result.body.empty());
}

TEST_F(CurlDownloadsTest, ADocumentOverOneMebibyteFailsAPictureMayBeLarger) {
  // The same body of 1,048,577 bytes is fetched twice, so the kind alone decides the outcome.
  Outcome& document = Fetch(server.Url("/big"), DownloadKind::Document);
  Outcome& picture = Fetch(server.Url("/big"), DownloadKind::Picture);
  downloads.Poll();
  EXPECT_FALSE(document.result.ok);
  EXPECT_TRUE(document.result.body.empty());
  EXPECT_TRUE(picture.result.ok);
}

TEST_F(CurlDownloadsTest, RedirectsAreFollowedAtMostFiveTimes) {
  Outcome& five = Fetch(server.Url("/hop/5"));
  Outcome& six = Fetch(server.Url("/hop/6"));
  downloads.Poll();
  EXPECT_TRUE(five.result.ok);
  EXPECT_EQ(five.result.body, "arrived");
  EXPECT_FALSE(six.result.ok);
}

TEST_F(CurlDownloadsTest, OnlyWebAddressesOfThisMachineAreFetchedInASession) {
  // Three different refusals: a scheme that is not for the web, a web address on another host, and
  // no address. Each still reaches its callback, so a caller is not left waiting.
  Outcome& file = Fetch("file:///etc/passwd");
  Outcome& outside = Fetch("https://example.invalid/config.xml");
  Outcome& empty = Fetch("");
  downloads.Poll();
  for (Outcome* o : {&file, &outside, &empty}) {
    EXPECT_TRUE(o->arrived);
    EXPECT_FALSE(o->result.ok);
  }
  EXPECT_TRUE(file.result.body.empty());
}

TEST_F(CurlDownloadsTest, WithoutNetworkEveryDownloadFailsAtOnce) {
  reach.on = false;
  Outcome& ok = Fetch(server.Url("/ok"));
  downloads.Poll();
  EXPECT_TRUE(ok.arrived);
  EXPECT_FALSE(ok.result.ok);
}

TEST_F(CurlDownloadsTest, AHungServerTimesOutOnTheSessionClock) {
  Outcome& document = Fetch(server.Url("/hang"), DownloadKind::Document);
  Outcome& picture = Fetch(server.Url("/hang"), DownloadKind::Picture);
  // A document is given 20 seconds and a picture 30, both counted from the fetch at time 0. At
  // 19.9 the document is still pending, and at 20 only the document has ended.
  now = 19.9;
  downloads.Poll();
  EXPECT_FALSE(document.arrived);
  now = 20;
  downloads.Poll();
  EXPECT_TRUE(document.arrived);
  EXPECT_TRUE(document.result.timedOut);
  EXPECT_FALSE(picture.arrived);
  now = 30;
  downloads.Poll();
  EXPECT_TRUE(picture.result.timedOut);
}

TEST(WebAddressTest, Loopback) {
  EXPECT_TRUE(IsLoopbackAddress("http://127.0.0.1:8080/x"));
  EXPECT_TRUE(IsLoopbackAddress("http://LOCALHOST/x"));
  EXPECT_TRUE(IsLoopbackAddress("http://[::1]:80/"));
  // The host has to match as a whole. A longer name that starts with the loopback address, the
  // address inside a query, and the address as user name before an @ all point to another host.
  EXPECT_FALSE(IsLoopbackAddress("http://127.0.0.1.example.com/"));
  EXPECT_FALSE(IsLoopbackAddress("http://evil.com/?127.0.0.1"));
  EXPECT_FALSE(IsLoopbackAddress("http://127.0.0.1@evil.com/"));
}

}  // namespace
}  // namespace tr
