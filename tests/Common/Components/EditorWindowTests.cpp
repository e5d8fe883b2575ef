#include "Common/Components/EditorWindow.h"
#include "Shared/Styles/WindowSurfacePalette.h"

#include <QApplication>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

// A close request the window answers at once counts as a close that succeeded: the application's
// quit closes windows one by one and stops at the first that refuses, leaving the others shown.
TEST(EditorWindow, ACloseRequestSucceedsOnlyWhenTheWindowClosesAtOnce)
{
    struct Case {
        const char* name;
        bool closesAtOnce;
    };
    for (const Case& c : {Case{"closes at once", true}, Case{"asks first", false}}) {
        SCOPED_TRACE(c.name);
        EditorWindow window;
        window.onCloseRequest = [&] {
            if (c.closesAtOnce)
                window.closeNow();
        };
        QSignalSpy willClose(&window, &EditorWindow::willClose);
        window.show();
        EXPECT_EQ(window.close(), c.closesAtOnce);
        EXPECT_EQ(window.isVisible(), !c.closesAtOnce);
        EXPECT_EQ(window.isClosed(), c.closesAtOnce);
        EXPECT_EQ(willClose.count(), c.closesAtOnce ? 1 : 0);
    }
}

TEST(EditorWindow, ClosingEveryWindowGoesPastAnEditorThatClosesAtOnce)
{
    EditorWindow editor;
    editor.onCloseRequest = [&] { editor.closeNow(); };
    QWidget other;
    editor.show();
    other.show();
    QApplication::closeAllWindows();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(other.isVisible());
}

// The first content rectangle: the preferred size where it fits the available area with the frame,
// limited to the area less the frame otherwise, the frame centred in the area.
TEST(EditorWindow, TheFirstContentRectFitsTheAvailableAreaWithItsFrame)
{
    struct Case {
        const char* name;
        std::optional<QRect> available;
        QMargins frame;
        QRect content;
    };
    const QSize preferred(1200, 768);
    for (const Case& c : {
             Case{"fits", QRect(0, 0, 1920, 1080), {}, QRect(360, 156, 1200, 768)},
             Case{"fits with its frame", QRect(0, 0, 1920, 1080), QMargins(1, 24, 1, 1), QRect(360, 167, 1200, 768)},
             Case{"too tall", QRect(0, 0, 1280, 720), {}, QRect(40, 0, 1200, 720)},
             Case{"too tall with its frame", QRect(0, 0, 1280, 720), QMargins(2, 30, 2, 2), QRect(40, 30, 1200, 688)},
             Case{"too wide and tall, on a second screen", QRect(1280, 40, 1000, 600), QMargins(1, 20, 1, 1), QRect(1281, 60, 998, 579)},
             Case{"no screen", std::nullopt, {}, QRect(0, 0, 1200, 768)},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditorWindow::fittedContentRect(preferred, c.available, c.frame), c.content);
    }
}

TEST(EditorWindow, FillsItselfWithTheSurfaceOfTheChosenAppearanceAndFollowsASwitch)
{
    const QPalette before = QApplication::palette();
    AppearanceMode mode = AppearanceMode::light;
    EditorWindow window;
    QWidget* child = new QWidget(&window);
    window.followAppearance([&mode] { return mode; });
    EXPECT_EQ(window.palette().color(QPalette::Window), WindowSurfacePalette::lightBase());
    EXPECT_EQ(child->palette().color(QPalette::Window), WindowSurfacePalette::lightBase());
    EXPECT_TRUE(window.autoFillBackground());

    // The theme switched while the window is open: the application's palette changes.
    const struct {
        AppearanceMode mode;
        QColor applicationWindow;
        QColor expected;
    } switches[] = {
        {AppearanceMode::dark, QColor(40, 40, 40), WindowSurfacePalette::darkBase()},
        {AppearanceMode::system, QColor(200, 210, 220), QColor(200, 210, 220)},
        {AppearanceMode::light, QColor(239, 239, 239), WindowSurfacePalette::lightBase()},
    };
    for (const auto& c : switches) {
        mode = c.mode;
        QPalette application = before;
        application.setColor(QPalette::Window, c.applicationWindow);
        QApplication::setPalette(application);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(window.palette().color(QPalette::Window), c.expected) << int(c.mode);
    }
    QApplication::setPalette(before);
}
