// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/XWayland.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace ui {

// Sets Qt's platform variable to xcb when nothing below rules it out.
void PreferXWayland(int argc, const char* const* argv)
{
    // Set but empty, QT_QPA_PLATFORM still counts as a choice; an empty display variable counts as
    // absent.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}

}
