#include "Common/Components/EditorWindow.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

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
