// The offscreen platform warns each time a window asks for something it
// cannot do (a window mask, raising, grabbing the mouse). Thousands of
// balloons make thousands of such lines, which would bury the test's own
// messages; this drops just those and passes everything else on.
#pragma once

#include <QtGlobal>

namespace quiet_offscreen {

inline QtMessageHandler g_next = nullptr;

inline void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_next(type, context, message);
}

// Call once the test framework has set up its own handler (initTestCase).
inline void Install()
{
    if (!g_next)
        g_next = qInstallMessageHandler(Handler);
}

} // namespace quiet_offscreen
