// network on|off, config "FILE"|none|hang, ad NETWORK PLACEMENT SETTING.
#include <filesystem>

#include "platform/script/LineReader.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/SessionHttpServer.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdNetworks.h"

namespace tr {

namespace {

// Without a reachability service this command does nothing and the script goes on, whereas config
// and ad throw a CheckFailure when the thing they drive is absent.
class NetworkCommand : public ScriptCommand {
 public:
  explicit NetworkCommand(bool isOn) : on(isOn) {}
  void Run(ScriptSession&) const override {
    if (ReachabilityService* reach = Services::Current().reachability.get()) reach->SetReachable(on);
  }
  bool on;
};

std::unique_ptr<ScriptCommand> ParseNetwork(LineReader& in) {
  std::string word = in.Word("on or off");
  // A wrong word is refused while the line is parsed, so the comparison below can treat everything
  // other than "on" as off.
  if (word != "on" && word != "off") throw ScriptError("expected on or off, found \"" + word + "\"");
  return std::make_unique<NetworkCommand>(word == "on");
}

// Run switches the answer of the session's server first and then points the app at that server.
// The server is required for all three kinds, none included.
class ConfigCommand : public ScriptCommand {
 public:
  enum class Kind { File, None, Hang };
  Kind kind = Kind::None;
  std::string file;
  void Run(ScriptSession& session) const override {
    SessionHttpServer* server = SessionHttpServer::Current();
    if (!server) throw CheckFailure("the session's web server", "none running");
    if (kind == Kind::File) {
      // The name is taken relative to the folder of session.fileName(): with "scripts/a.txt" and
      // "cfg.json" the path is "scripts/cfg.json". An absolute name replaces the folder, as the
      // filesystem library's / operator does.
      std::filesystem::path path = std::filesystem::path(session.fileName()).parent_path() / file;
      // The file is looked for when the command runs, not when it is parsed. A directory of that
      // name fails the check too.
      if (!std::filesystem::is_regular_file(path)) throw CheckFailure("a configuration file at " + path.string(), "none");
      server->ServeDocument(path);
    } else if (kind == Kind::Hang) {
      server->Hang();
    } else {
      server->AnswerNotFound();
    }
    // The link is set for all three kinds, so none and hang also leave the app pointing at this
    // server. Without an app service the server's new answer still stands.
    if (AppService* app = Services::Current().app.get()) app->configLink = server->DocumentAddress();
  }
};

std::unique_ptr<ScriptCommand> ParseConfig(LineReader& in) {
  auto command = std::make_unique<ConfigCommand>();
  if (in.TakeWord("none")) command->kind = ConfigCommand::Kind::None;
  else if (in.TakeWord("hang")) command->kind = ConfigCommand::Kind::Hang;
  else {
    // TakeWord takes nothing unless the word matches, so the quoted text is still there to read. A
    // bare file name is an error, and "none" in quotes is a file name.
    command->kind = ConfigCommand::Kind::File;
    command->file = in.QuotedText("\"FILE\", none or hang");
  }
  return command;
}

// The setting stays as text and is only interpreted in Run. Run's last branch takes whatever is
// left as fails-to-load, so a setting added to ParseAd needs its own branch there.
class AdCommand : public ScriptCommand {
 public:
  AdNetworkId network = AdNetworkId::AdMob;
  AdPlacement placement = AdPlacement::Interstitial;
  std::string setting;
  void Run(ScriptSession&) const override {
    // The cast gives null both when no ad service is installed and when the installed one is of
    // another type; either way the check fails.
    auto* ads = dynamic_cast<SimulatedAdNetworks*>(Services::Current().ads.get());
    if (!ads) throw CheckFailure("the simulated ad networks", "none installed");
    // How an ad ends is set for the whole network, without the placement: "ad videonet rewarded
    // closes-early" passes true for VideoNet and "completes" passes false. The readiness settings
    // below go to one network and placement.
    if (setting == "completes" || setting == "closes-early") ads->SetClosesEarly(network, setting == "closes-early");
    else if (setting == "ready") ads->SetReadiness(network, placement, AdReadiness::Ready);
    else if (setting == "not-ready") ads->SetReadiness(network, placement, AdReadiness::NotReady);
    else ads->SetReadiness(network, placement, AdReadiness::FailsToLoad);
  }
};

std::unique_ptr<ScriptCommand> ParseAd(LineReader& in) {
  auto command = std::make_unique<AdCommand>();
  std::string network = in.Word("admob, videonet or ironsource");
  if (network == "admob") command->network = AdNetworkId::AdMob;
  else if (network == "videonet") command->network = AdNetworkId::VideoNet;
  else if (network == "ironsource") command->network = AdNetworkId::IronSource;
  else throw ScriptError("expected admob, videonet or ironsource, found \"" + network + "\"");
  std::string placement = in.Word("interstitial or rewarded");
  if (placement != "interstitial" && placement != "rewarded") {
    throw ScriptError("expected interstitial or rewarded, found \"" + placement + "\"");
  }
  command->placement = placement == "rewarded" ? AdPlacement::Rewarded : AdPlacement::Interstitial;
  command->setting = in.Word("ready, not-ready, fails-to-load, completes or closes-early");
  // The five settings fall into two groups: readiness fits both placements, while outcome is
  // accepted for rewarded only. So "ad admob interstitial ready" parses and "ad admob interstitial
  // completes" throws.
  bool readiness = command->setting == "ready" || command->setting == "not-ready" || command->setting == "fails-to-load";
  bool outcome = command->setting == "completes" || command->setting == "closes-early";
  if (!readiness && !outcome) {
    throw ScriptError("expected ready, not-ready, fails-to-load, completes or closes-early, found \"" +
                      command->setting + "\"");
  }
  if (outcome && command->placement != AdPlacement::Rewarded) {
    throw ScriptError("expected " + command->setting + " only for a rewarded placement, found interstitial");
  }
  return command;
}

// Initialising this constant is what adds the commands and trace kinds to the registry; its value
// carries no information, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
  ScriptRegistry& registry = ScriptRegistry::Get();
  registry.AddCommand("network", &ParseNetwork);
  registry.AddCommand("config", &ParseConfig);
  registry.AddCommand("ad", &ParseAd);
  registry.AddTraceKind("ad");
  registry.AddTraceKind("download");
  registry.AddTraceKind("network");
  registry.AddTraceKind("link-refused");
  return true;
}();

}  // namespace

}  // namespace tr
