/*
 * Passes notifications to libnotify and addresses to GIO; failures of either come back as a
 * GError, which is logged and then freed.
 */
#include "platform/Desktop.h"

#include "base/Log.h"

#include <gio/gio.h>
#include <libnotify/notify.h>

namespace ironshoal::desktop {
namespace {

constexpr const char* APPLICATION_NAME = "Ironshoal";

// Takes ownership of the error. Null means that the call succeeded.
void logFailure(GError* error) {
    if (error) {
        ASSERT(std::string("<Desktop> ") + error->message, DEBUG_WARN);
        g_error_free(error);
    }
}

} // namespace

void showNotification(const std::string& text) {
    // Without a session bus there is nobody to show the notification, so libnotify is not even
    // started.
    if (!g_getenv("DBUS_SESSION_BUS_ADDRESS") || !notify_init(APPLICATION_NAME)) {
        return;
    }
    // The text is the summary, which unlike the body is never read as markup.
    NotifyNotification* notification = notify_notification_new(text.c_str(), nullptr, nullptr);
    GError* error = nullptr;
    notify_notification_show(notification, &error);
    g_object_unref(notification);
    logFailure(error);
}

void browse(const std::string& url) {
    GError* error = nullptr;
    g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error);
    logFailure(error);
}

} // namespace ironshoal::desktop
