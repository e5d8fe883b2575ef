#include "Platform/WindowList.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

TEST(WindowList, LayersFollowTheWindowTypeStateAndRedirection)
{
    const QString normal = u"_NET_WM_WINDOW_TYPE_NORMAL"_s, dialog = u"_NET_WM_WINDOW_TYPE_DIALOG"_s;
    const QString above = u"_NET_WM_STATE_ABOVE"_s;
    const struct {
        std::vector<QString> types;
        std::vector<QString> states;
        bool overrideRedirect;
        int layer;
    } cases[] = {
        {{}, {}, false, WindowLayer::normal},
        {{normal}, {}, false, WindowLayer::normal},
        {{dialog}, {u"_NET_WM_STATE_MODAL"_s}, false, WindowLayer::normal},
        {{normal}, {above}, false, WindowLayer::floating},
        {{u"_NET_WM_WINDOW_TYPE_UTILITY"_s}, {above}, false, WindowLayer::floating},
        {{u"_NET_WM_WINDOW_TYPE_DOCK"_s}, {above}, false, WindowLayer::dock},
        {{u"_NET_WM_WINDOW_TYPE_DESKTOP"_s}, {}, false, WindowLayer::desktop},
        {{u"_NET_WM_WINDOW_TYPE_NOTIFICATION"_s}, {}, true, WindowLayer::status},
        {{u"_NET_WM_WINDOW_TYPE_TOOLTIP"_s}, {}, true, WindowLayer::help},
        {{u"_NET_WM_WINDOW_TYPE_DND"_s}, {}, true, WindowLayer::dragging},
        {{u"_NET_WM_WINDOW_TYPE_POPUP_MENU"_s}, {}, true, WindowLayer::popUpMenu},
        {{u"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"_s}, {}, true, WindowLayer::popUpMenu},
        {{u"_NET_WM_WINDOW_TYPE_COMBO"_s}, {}, true, WindowLayer::popUpMenu},
        {{u"_NET_WM_WINDOW_TYPE_MENU"_s}, {}, false, WindowLayer::floating},  // a torn-off menu
        {{}, {}, true, WindowLayer::popUpMenu},                               // an untyped override-redirect window
        {{normal}, {above}, true, WindowLayer::popUpMenu},
        // The first type this list knows decides; unknown vendor types are skipped.
        {{u"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"_s, u"_NET_WM_WINDOW_TYPE_DOCK"_s, normal}, {}, false, WindowLayer::dock},
        {{QString(), normal}, {}, false, WindowLayer::normal},
    };
    for (const auto& c : cases) {
        QStringList types(c.types.begin(), c.types.end());
        EXPECT_EQ(layerForWindow(c.types, c.states, c.overrideRedirect), c.layer)
            << types.join(u',').toStdString() << " override-redirect " << c.overrideRedirect;
    }
}
