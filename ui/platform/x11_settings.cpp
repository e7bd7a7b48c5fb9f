// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/x11_settings.h"

#include "ui/platform/x11_atom.h"

#include <QGuiApplication>
#include <memory>

namespace quorvel {
namespace {

// Far more than any desktop's settings, in 32-bit units.
constexpr uint32_t kLongestSettings = 1 << 16;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // xcb's replies are malloc'd
};
// Owns one xcb reply, so every early return below frees it; unique_ptr's default delete would not
// match malloc'd memory.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

} // namespace

QByteArray X11DesktopSettings() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return {};
    }
    // The settings manager owns the selection named by the first atom; the second names both the
    // property on its window and that property's type.
    const xcb_atom_t manager = InternAtom(connection, "_XSETTINGS_S0");
    const xcb_atom_t settings = InternAtom(connection, "_XSETTINGS_SETTINGS");
    if (manager == XCB_ATOM_NONE || settings == XCB_ATOM_NONE) {
        return {};
    }
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE) {
        return {};
    }
    // The 0 after the connection leaves the property in place for other readers. Length counts
    // 32-bit units, so up to 65536 * 4 = 262144 bytes come back.
    const ReplyPointer<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, owner->owner, settings, settings, 0, kLongestSettings),
        nullptr));
    // The reply is null if the owner's window vanished since the lookup, and format is 0 if it
    // lacks the property.
    if (!property || property->format != 8) {
        return {};
    }
    // Copies the bytes, since the reply holding them is freed on return.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                      xcb_get_property_value_length(property.get()));
}

} // namespace quorvel
