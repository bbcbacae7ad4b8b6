#include "platform/services/DesktopNotifier.h"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/services/Services.h"

namespace tr {

namespace {

// GLib's bus client (gio, gobject, glib and the half-dozen libraries under
// them) is loaded when the game first looks for the desktop's bus, so a run
// that never notifies the desktop (every headless one) never maps it.
#define TR_GIO_FUNCTIONS(X)                                                                             \
  X(g_, object_unref) X(g_, error_free) X(g_, variant_builder_init) X(g_, variant_builder_add)          \
  X(g_, variant_new_byte) X(g_, variant_new_boolean) X(g_, variant_new_string) X(g_, variant_new)       \
  X(g_, variant_unref) X(g_, dbus_connection_new_for_address_sync) X(g_, dbus_connection_call_sync)

struct Gio {
  TR_LIBRARY_FUNCTIONS("libgio-2.0.so.0", TR_GIO_FUNCTIONS)
};

// GLib's own macro checks the type string through a function; the string is the type.
const GVariantType* VariantType(const char* text) { return reinterpret_cast<const GVariantType*>(text); }

}  // namespace

struct DesktopNotifier::Bus {
  const Gio* gio = nullptr;
  GDBusConnection* connection = nullptr;
  ~Bus() {
    if (connection) gio->object_unref(connection);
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

GVariant* NotifyArguments(const Gio& gio, const NotificationRequest& r) {
  GVariantBuilder hints;
  gio.variant_builder_init(&hints, VariantType("a{sv}"));
  gio.variant_builder_add(&hints, "{sv}", "urgency", gio.variant_new_byte(kNormalUrgency));
  gio.variant_builder_add(&hints, "{sv}", "suppress-sound", gio.variant_new_boolean(!r.sound));
  // No standard hint tints an icon; servers ignore hints they do not know.
  gio.variant_builder_add(&hints, "{sv}", "x-tether-icon-color",
                          gio.variant_new_string(HexColor(r.smallIconColor).c_str()));
  std::string appName = Services::Current().app ? Services::Current().app->ProductName() : r.title;
  return gio.variant_new("(susssasa{sv}i)", appName.c_str(), 0u, ThemedIcon(r.smallIcon), r.title.c_str(), r.text.c_str(),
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
  std::string missing;
  const Gio* gio = LoadOnce<Gio>(missing);
  if (!gio) {
    Log::Warn("no desktop notifications on this machine (" + missing + "); notifications show as toasts");
    return nullptr;
  }
  GError* error = nullptr;
  auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  GDBusConnection* connection =
      gio->dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, &error);
  if (!connection) {
    Log::Warn(std::string("cannot reach the desktop session bus: ") + (error ? error->message : "unknown error") +
              "; notifications show as toasts");
    if (error) gio->error_free(error);
    return nullptr;
  }
  auto bus = std::make_unique<Bus>();
  bus->gio = gio;
  bus->connection = connection;
  return std::shared_ptr<DesktopNotifier>(new DesktopNotifier(std::move(bus)));
}

bool DesktopNotifier::Show(const NotificationRequest& request) {
  const Gio& gio = *bus_->gio;
  GError* error = nullptr;
  GVariant* reply = gio.dbus_connection_call_sync(
      bus_->connection, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
      "org.freedesktop.Notifications", "Notify", NotifyArguments(gio, request), VariantType("(u)"),
      G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
  if (!reply) {
    Log::Warn(std::string("the desktop did not take the notification: ") + (error ? error->message : "no reply"));
    if (error) gio.error_free(error);
    return false;
  }
  gio.variant_unref(reply);
  return true;
}

}  // namespace tr
