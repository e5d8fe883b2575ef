#include "Platform/InlineSessionPlatform.h"

#include "Platform/ScreenTopology.h"
#include "Platform/X11Connection.h"
#include "Platform/XcbInlineSessionPlatform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// Grabs and hides nothing: displays without an X server.
class InertInlineSessionPlatform : public InlineSessionPlatform {
public:
    QPointF pointerLocation() const override { return qtPointerLocation(); }
    void hideCursor(uint32_t) override {}
    void showCursor(uint32_t) override {}
    bool grabKeyboard(QWindow&) override { return false; }
    void releaseKeyboard() override {}
    bool isKeyboardGrabbed() const override { return false; }
    std::optional<uint32_t> activeWindow() const override { return std::nullopt; }
    void activateWindow(uint32_t) override {}
    void heartbeat() override {}
};

// The root window of the screen $DISPLAY names, on `connection`.
std::optional<uint32_t> defaultRoot(xcb_connection_t* connection)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < X11::defaultScreenNumber() && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return std::nullopt;
    return it.data->root;
}

}  // namespace

std::unique_ptr<InlineSessionPlatform> InlineSessionPlatform::create()
{
    if (qGuiApp && QGuiApplication::platformName() == u"xcb"_s) {
        if (xcb_connection_t* connection = X11::applicationConnection(); connection && !xcb_connection_has_error(connection))
            if (const std::optional<uint32_t> root = defaultRoot(connection))
                return std::make_unique<XcbInlineSessionPlatform>(connection, *root);
    }
    return std::make_unique<InertInlineSessionPlatform>();
}

QPointF InlineSessionPlatform::qtPointerLocation()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRectF origin = primary ? QRectF(primary->geometry()) : QRectF();
    return flippedPoint(QPointF(QCursor::pos()) - origin.topLeft(), origin.height());
}
