#pragma once
// The web server a scripted session runs on 127.0.0.1 (port chosen by the
// system, so sessions run side by side), for the configuration document and
// the pictures and links it names. `config "FILE"` serves FILE's folder, by
// name, with `${SERVER}` in FILE replaced by this server's address; `config
// none` answers everything with 404; `config hang` accepts and never
// answers. Until a `config` command, it answers 404.
#include <filesystem>
#include <memory>
#include <string>

namespace tr {

class SessionHttpServer {
 public:
  SessionHttpServer();
  ~SessionHttpServer();
  SessionHttpServer(const SessionHttpServer&) = delete;
  SessionHttpServer& operator=(const SessionHttpServer&) = delete;

  // "http://127.0.0.1:PORT"; empty when the server could not start.
  const std::string& Address() const;
  // The address the loader fetches its document from, for the current set-up.
  std::string DocumentAddress() const;

  void ServeDocument(const std::filesystem::path& file);
  void AnswerNotFound();
  void Hang();
  // Requests accepted and held unanswered now.
  int Held() const;

  // The server of the running session, if any.
  static SessionHttpServer* Current();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tr
