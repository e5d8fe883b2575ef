#include "Platform/InlineSessionPlatform.h"

#include "Platform/QtScreenTopology.h"
#include "Platform/UnavailablePlatform.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/XcbHotKeyRegistrar.h"
#include "Platform/X11/XcbInlineSessionPlatform.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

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

std::unique_ptr<InlineSessionPlatform> InlineSessionPlatform::create(std::weak_ptr<HotKeyRegistrar> hotKeys)
{
    if (qGuiApp && QGuiApplication::platformName() == u"xcb"_s) {
        if (xcb_connection_t* connection = X11::applicationConnection(); connection && !xcb_connection_has_error(connection))
            if (const std::optional<uint32_t> root = defaultRoot(connection)) {
                auto offer = [hotKeys = std::move(hotKeys)](uint8_t keycode, uint16_t state) {
                    const std::shared_ptr<HotKeyRegistrar> registrar = hotKeys.lock();
                    auto* xcb = dynamic_cast<XcbHotKeyRegistrar*>(registrar.get());
                    return xcb && xcb->firePressSeenElsewhere(keycode, state);
                };
                return std::make_unique<XcbInlineSessionPlatform>(connection, *root, XcbInlineSessionPlatform::defaultWatchdogTimeout,
                                                                  std::move(offer));
            }
    }
    return std::make_unique<UnavailableInlineSessionPlatform>();
}

QPointF InlineSessionPlatform::qtPointerLocation()
{
    return pointerInBottomLeftPoints();
}

QPointF InlineSessionPlatform::fromQtGlobal(QPointF qtGlobal)
{
    return qtScreenTopology().bottomLeftFromQt(qtGlobal);
}
