/*
 * Runs a small web server on its own thread and answers each request according to a mode the
 * script can change at any time. Impl holds the mode, folder and document name under one mutex,
 * which the handler takes for each request and the setters take for each change. Held requests
 * sleep on a condition variable, which frees the mutex meanwhile, and wake only when the server is
 * destroyed. Destruction therefore has an order: release the held requests, wait for the accept
 * loop to be running, stop it, then join.
 */
#include "platform/script/SessionHttpServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace tr {

namespace {

SessionHttpServer* current = nullptr;
constexpr const char* kDefaultDocument = "AdsetupXML.xml";

bool ReadWhole(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not expanded again: with X to XX, "aXbX" becomes "aXXbXX" and the loop ends. The searched text
// must not be empty.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Only plain names inside the served folder are served.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// A thread per connection, started when one arrives: a session asks for a
// handful of files, if any, so a pool of idle threads waiting from the
// first frame on would only cost its start-up and its join. A held request
// holds its own thread, so holding never starves the next request.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    std::lock_guard<std::mutex> lock(mutex_);
    // Reaps finished threads on each new connection, so the list does not grow with every request
    // of a long session.
    JoinFinished();
    // Shared between the list and the thread, because the Worker entry may move when the vector
    // grows while the thread still has to reach its flag.
    auto done = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back({std::thread([task = std::move(task), done] {
                          task();
                          done->store(true);
                        }),
                        done});
  }
  void shutdown() override {
    std::vector<Worker> all;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Takes the list out under the lock and joins outside it, so the mutex is not held while
      // tasks finish. This waits for every task, so held requests must have been released first.
      all.swap(workers_);
    }
    for (Worker& w : all) w.thread.join();
  }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void JoinFinished() {
    for (Worker& w : workers_) {
      // The flag is set as the thread's last step, so this join waits a moment at most. It also
      // leaves the thread unjoinable, which is how the erase below finds it.
      if (w.done->load()) w.thread.join();
    }
    std::erase_if(workers_, [](const Worker& w) { return !w.thread.joinable(); });
  }
  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace

struct SessionHttpServer::Impl {
  enum class Mode { NotFound, Serving, Hanging };

  httplib::Server server;
  std::thread thread;
  // Written only in the constructor, before the server thread starts, so it can be read without
  // the mutex.
  std::string address;
  mutable std::mutex mutex;
  std::condition_variable release;
  Mode mode = Mode::NotFound;
  std::filesystem::path folder;
  std::string documentName = kDefaultDocument;
  std::atomic<int> held{0};
  std::atomic<bool> listenEnded{false};
  bool stopping = false;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock<std::mutex> lock(mutex);
    if (mode == Mode::Hanging) {
      ++held;
      // Waits for the end of the server, not for a change of mode: a request held under Hang stays
      // held even if the script then serves a document.
      release.wait(lock, [this] { return stopping; });
      --held;
      response.status = 503;
      return;
    }
    std::string name = request.path.size() > 1 ? request.path.substr(1) : std::string();
    std::string body;
    // The name is checked before the disk is touched. "/" gives an empty name and "/a/b.png" gives
    // "a/b.png"; both are refused with 404.
    if (mode != Mode::Serving || !PlainName(name) || !ReadWhole(folder / name, body)) {
      response.status = 404;
      return;
    }
    if (name == documentName) body = ReplaceAll(body, "${SERVER}", address);
    response.set_content(body, name == documentName ? "text/xml" : "application/octet-stream");
  }
};

SessionHttpServer::SessionHttpServer() : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.server.new_task_queue = [] { return new ThreadPerConnection; };
  impl.server.Get(R"(/.*)", [&impl](const httplib::Request& request, httplib::Response& response) {
    impl.Handle(request, response);
  });
  int port = impl.server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    Log::Error("the session's web server cannot bind on 127.0.0.1; every download will fail");
  } else {
    impl.address = "http://127.0.0.1:" + std::to_string(port);
    // Started only after a successful bind, so a joinable thread also tells the destructor that
    // there is a loop to stop.
    impl.thread = std::thread([&impl] {
      impl.server.listen_after_bind();
      impl.listenEnded = true;
    });
  }
  current = this;
}

SessionHttpServer::~SessionHttpServer() {
  // Leaves the pointer alone if a newer server has already taken the place of this one.
  if (current == this) current = nullptr;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Set under the mutex so that a handler which has just tested the flag, but not yet gone to
    // sleep, cannot miss the notification.
    impl_->stopping = true;
  }
  impl_->release.notify_all();
  // A stop before the accept loop runs would be missed and the loop would never end; the
  // socket was listening from the start, so nothing waited for the loop before this.
  while (impl_->thread.joinable() && !impl_->server.is_running() && !impl_->listenEnded) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

const std::string& SessionHttpServer::Address() const { return impl_->address; }

std::string SessionHttpServer::DocumentAddress() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->address + "/" + impl_->documentName;
}

void SessionHttpServer::ServeDocument(const std::filesystem::path& file) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->mode = Impl::Mode::Serving;
  // The whole folder is served, not just the document, so the files it names can sit beside it.
  // "ads/x.xml" gives folder "ads" and document "x.xml".
  impl_->folder = file.parent_path();
  impl_->documentName = file.filename().string();
}

void SessionHttpServer::AnswerNotFound() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->mode = Impl::Mode::NotFound;
  // Back to the default name, so DocumentAddress no longer names a document served earlier.
  impl_->documentName = kDefaultDocument;
}

void SessionHttpServer::Hang() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->mode = Impl::Mode::Hanging;
  impl_->documentName = kDefaultDocument;
}

int SessionHttpServer::Held() const { return impl_->held.load(); }

SessionHttpServer* SessionHttpServer::Current() { return current; }

}  // namespace tr
