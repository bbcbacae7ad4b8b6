#pragma once
// The services of a real run, headless or in a window: web downloads on
// libcurl, analytics appended to a JSON Lines file in the data folder (and
// to the trace), links opened only for http, https and market addresses,
// sharing by clipboard with a toast, a reachability setting and the three
// simulated ad networks.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Services.h"
#include "platform/services/SimulatedAdNetworks.h"

namespace tr {



// Copies text for the share service; false when the copy did not happen.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool SetText(const std::string& text) = 0;
};

// Settings a player or tester may give: on the command line, or as
// `key = value` lines in the data folder's settings file.
struct DeviceSettings {
  std::string xmlLink;  // address of the configuration document
  bool network = true;  // reachability
  // Reads the settings file of the data folder over these values; unknown
  // keys and malformed lines are logged and skipped.
  void ReadFile(const std::string& dataFolder);
};

struct DeviceServiceParts {
  DeviceSettings settings;
  std::string dataFolder;
  bool session = false;  // a scripted session: its clock, its server, no outside network
  std::function<double()> sessionClock;
  std::function<int()> heldByServer;
  std::function<std::string(const std::string&)> traceAddress;
  std::unique_ptr<LinkOpener> linkHandler;  // what opens an accepted link (null: traced only)
  std::unique_ptr<Clipboard> clipboard;     // null: an in-memory clipboard
  std::unique_ptr<AdPresenter> adPresenter; // null: the session clock's timing
};

Services MakeDeviceServices(DeviceServiceParts parts);

// Whether a link may be opened: an http, https or market address with no
// blank or control character.
bool IsOpenableLink(const std::string& address);

// Opens a link with the desktop's opener, through an argument list (never a
// shell); the child is reaped on a thread of its own.
std::unique_ptr<LinkOpener> MakeDesktopLinkOpener();

}  // namespace tr
