#include "platform/script/SessionHttpServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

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

}  // namespace

struct SessionHttpServer::Impl {
  enum class Mode { NotFound, Serving, Hanging };

  httplib::Server server;
  std::thread thread;
  std::string address;
  mutable std::mutex mutex;
  std::condition_variable release;
  Mode mode = Mode::NotFound;
  std::filesystem::path folder;
  std::string documentName = kDefaultDocument;
  std::atomic<int> held{0};
  bool stopping = false;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock<std::mutex> lock(mutex);
    if (mode == Mode::Hanging) {
      ++held;
      release.wait(lock, [this] { return stopping; });
      --held;
      response.status = 503;
      return;
    }
    std::string name = request.path.size() > 1 ? request.path.substr(1) : std::string();
    std::string body;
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
  impl.server.Get(R"(/.*)", [&impl](const httplib::Request& request, httplib::Response& response) {
    impl.Handle(request, response);
  });
  int port = impl.server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    Log::Error("the session's web server cannot bind on 127.0.0.1; every download will fail");
  } else {
    impl.address = "http://127.0.0.1:" + std::to_string(port);
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // A stop before the loop runs would be missed and the loop would never end.
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  current = this;
}

SessionHttpServer::~SessionHttpServer() {
  if (current == this) current = nullptr;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->release.notify_all();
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
  impl_->folder = file.parent_path();
  impl_->documentName = file.filename().string();
}

void SessionHttpServer::AnswerNotFound() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->mode = Impl::Mode::NotFound;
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
