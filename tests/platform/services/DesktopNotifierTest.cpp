// Desktop notifications go to the notification service of the session bus:
// a private bus with a stand-in service shows what the game sends, and a
// bus without one says so, so the caller can fall back to a toast.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/DesktopNotifier.h"

namespace {

// A private bus started for each test carries calls from DesktopNotifier to StandInService, which
// claims the notification name and records what Notify receives. This XML tells GDBus the method's
// signature: eight inputs and one number returned. The service runs on its own thread, and its
// constructor returns only once that thread has asked for the name, so a test can send straight
// away. Tests then read a copy of the record and compare it with the request from Reminder.
constexpr const char* kInterface =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
    "<arg type='u' direction='out'/></method></interface></node>";

struct Shown {
  std::string appName, icon, summary, body, color;
};

// The stand-in notification service, on a thread of its own with its own main loop.
class StandInService {
 public:
  explicit StandInService(const std::string& address) {
    thread_ = std::thread([this, address] { Run(address); });
    std::unique_lock lock(mutex_);
    // Without this wait a test could send before the object and the name exist, and a refusal
    // would say nothing about the notifier.
    ready_.wait(lock, [this] { return started_; });
  }
  ~StandInService() {
    if (loop_) g_main_loop_quit(loop_);
    thread_.join();
  }
  // Returns a copy made under the lock, since OnCall may append on the service's thread while the
  // test looks at the result.
  std::vector<Shown> shown() {
    std::lock_guard lock(mutex_);
    return shown_;
  }
  // Read without the lock: it is written before started_ is set under the mutex, and the
  // constructor has waited for that.
  bool owned() const { return owned_; }

 private:
  static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer self) {
    const gchar *app, *icon, *summary, *body;
    guint32 replaces;
    GVariant* hints = nullptr;
    GVariantIter* actions = nullptr;
    gint32 timeout;
    // The "&s" fields point into parameters and are not freed. The "as" field yields an iterator
    // and "@a{sv}" a new reference to the hints, and both must be released below.
    g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                  &timeout);
    Shown note{app, icon, summary, body, {}};
    const gchar* color = nullptr;
    // The colour points into hints, so it is copied into the note before hints is released.
    // Without the hint the note's colour stays empty.
    if (g_variant_lookup(hints, "x-tether-icon-color", "&s", &color)) note.color = color;
    g_variant_iter_free(actions);
    g_variant_unref(hints);
    auto* service = static_cast<StandInService*>(self);
    {
      std::lock_guard lock(service->mutex_);
      service->shown_.push_back(note);
    }
    // Answered only after the note is stored, so a sender that has its reply will find the note in
    // shown().
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 7u));
  }

  void Run(const std::string& address) {
    GMainContext* context = g_main_context_new();
    // GDBus delivers an object's calls to the context that was the thread's default at
    // registration. Without this push they would go to the global context, whose loop nobody runs
    // here.
    g_main_context_push_thread_default(context);
    // The second flag makes GLib introduce itself to the bus daemon, which a connection opened by
    // address does not do by itself.
    auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                   G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    GDBusConnection* connection =
        g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable vtable{&OnCall, nullptr, nullptr, {}};
    // The object is registered before the name is requested, so whoever finds the name owned also
    // finds something answering at this path.
    g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0], &vtable, this,
                                      nullptr, nullptr);
    GVariant* reply =
        g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
                                    G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    owned_ = reply != nullptr;
    if (reply) g_variant_unref(reply);
    // Created before started_ is set, so the destructor finds the loop once the constructor has
    // returned.
    loop_ = g_main_loop_new(context, FALSE);
    {
      std::lock_guard lock(mutex_);
      started_ = true;
    }
    ready_.notify_all();
    g_main_loop_run(loop_);
    g_main_loop_unref(loop_);
    g_dbus_node_info_unref(node);
    g_object_unref(connection);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable ready_;
  bool started_ = false;
  bool owned_ = false;
  GMainLoop* loop_ = nullptr;
  std::vector<Shown> shown_;
};

class DesktopNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gchar* daemon = g_find_program_in_path("dbus-daemon");
    if (!daemon) GTEST_SKIP() << "no dbus-daemon to run a private bus";
    g_free(daemon);
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
    address_ = g_test_dbus_get_bus_address(bus_);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, where no bus was started and bus_ is still null.
    if (!bus_) return;
    g_test_dbus_down(bus_);
    g_object_unref(bus_);
  }
  static tr::NotificationRequest Reminder() {
    tr::NotificationRequest request;
    request.id = 2;
    request.title = "Tether Rush";
    request.text = "Come and play your favourite game.";
    request.smallIcon = "star";
    request.smallIconColor = {0, 0.6f, 1, 1};
    return request;
  }

  GTestDBus* bus_ = nullptr;
  std::string address_;
};

TEST_F(DesktopNotifierTest, TheSessionsNotificationServiceShowsIt) {
  StandInService service(address_);
  // Checked first so that a failing Show points at the notifier and not at a missing service.
  ASSERT_TRUE(service.owned());
  std::shared_ptr<tr::DesktopNotifier> notifier = tr::DesktopNotifier::OnBus(address_);
  ASSERT_TRUE(notifier);
  EXPECT_TRUE(notifier->Show(Reminder()));
  std::vector<Shown> shown = service.shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].summary, "Tether Rush");
  EXPECT_EQ(shown[0].body, "Come and play your favourite game.");
  // The notifier does not pass the game's icon name on: "star" arrives as "starred".
  EXPECT_EQ(shown[0].icon, "starred");
  // Each channel is scaled to 0–255 and written in hex: 0 gives 00, 0.6 gives 153 or 99, and 1
  // gives FF. The alpha is not part of the text.
  EXPECT_EQ(shown[0].color, "#0099FF");
}

// Two failures are kept apart: on a running bus without the service a notifier exists but Show
// returns false, while an address with no bus gives no notifier at all.
TEST_F(DesktopNotifierTest, ABusWithoutTheServiceRefusesIt) {
  std::shared_ptr<tr::DesktopNotifier> notifier = tr::DesktopNotifier::OnBus(address_);
  ASSERT_TRUE(notifier);
  EXPECT_FALSE(notifier->Show(Reminder()));
  EXPECT_FALSE(tr::DesktopNotifier::OnBus("unix:path=/nonexistent/bus"));
}

}  // namespace
