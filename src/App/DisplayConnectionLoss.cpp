#include "App/DisplayConnectionLoss.h"

#include <QtGlobal>

#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler g_previousHandler = nullptr;
std::function<void()> g_beforeEnd;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    if (type != QtWarningMsg || !isLostDisplayWarning(message))
        return;
    if (std::function<void()> beforeEnd = std::exchange(g_beforeEnd, {}))
        beforeEnd();
    std::_Exit(1);
}

} // namespace

bool isLostDisplayWarning(const QString& message)
{
    return message.startsWith(u"The X11 connection broke"_s) || message.startsWith(u"The Wayland connection broke"_s);
}

void endAtOnceOnLostDisplay(std::function<void()> beforeEnd)
{
    g_beforeEnd = std::move(beforeEnd);
    g_previousHandler = qInstallMessageHandler(handleMessage);
}
