#include "platform/services/DesktopNotifier.h"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace tr {

struct DesktopNotifier::Bus {
  GDBusConnection* connection = nullptr;
  ~Bus() {
    if (connection) g_object_unref(connection);
  }
};

namespace {

constexpr int kCallTimeoutMs = 2000;
constexpr guchar kNormalUrgency = 1;

// The desktop's themed icon for each of the game's small icons.
const char* ThemedIcon(const std::string& smallIcon) {
  struct Pair {
    const char* game;
    const char* themed;
  };
  static constexpr std::array<Pair, 3> kIcons{
      {{"heart", "emblem-favorite"}, {"star", "starred"}, {"bell", "preferences-system-notifications"}}};
  for (const Pair& pair : kIcons) {
    if (smallIcon == pair.game) return pair.themed;
  }
  return smallIcon.c_str();
}

std::string HexColor(const Color& color) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

GVariant* NotifyArguments(const NotificationRequest& r) {
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(kNormalUrgency));
  g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(!r.sound));
  // No standard hint tints an icon; servers ignore hints they do not know.
  g_variant_builder_add(&hints, "{sv}", "x-tether-icon-color",
                        g_variant_new_string(HexColor(r.smallIconColor).c_str()));
  std::string appName = Services::Current().app ? Services::Current().app->ProductName() : r.title;
  return g_variant_new("(susssasa{sv}i)", appName.c_str(), 0u, ThemedIcon(r.smallIcon), r.title.c_str(), r.text.c_str(),
                       nullptr, &hints, -1);
}

}  // namespace

DesktopNotifier::DesktopNotifier(std::unique_ptr<Bus> bus) : bus_(std::move(bus)) {}
DesktopNotifier::~DesktopNotifier() = default;

std::shared_ptr<DesktopNotifier> DesktopNotifier::ForSession() {
  // Without an address GLib would try to launch a bus of its own; a session without one has none.
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) {
    Log::Info("no desktop session bus: notifications show as toasts");
    return nullptr;
  }
  return OnBus(address);
}

std::shared_ptr<DesktopNotifier> DesktopNotifier::OnBus(const std::string& address) {
  GError* error = nullptr;
  auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  GDBusConnection* connection =
      g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, &error);
  if (!connection) {
    Log::Warn(std::string("cannot reach the desktop session bus: ") + (error ? error->message : "unknown error") +
              "; notifications show as toasts");
    if (error) g_error_free(error);
    return nullptr;
  }
  auto bus = std::make_unique<Bus>();
  bus->connection = connection;
  return std::shared_ptr<DesktopNotifier>(new DesktopNotifier(std::move(bus)));
}

bool DesktopNotifier::Show(const NotificationRequest& request) {
  GError* error = nullptr;
  GVariant* reply =
      g_dbus_connection_call_sync(bus_->connection, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", "Notify", NotifyArguments(request),
                                  G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
  if (!reply) {
    Log::Warn(std::string("the desktop did not take the notification: ") + (error ? error->message : "no reply"));
    if (error) g_error_free(error);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

}  // namespace tr
