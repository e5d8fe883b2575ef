#include "Shared/Components/BackingStoreSettler.h"

#include "support/Session.h"
#include "support/X11TestClient.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A field in a scrolled page of a plain window on the test's X server.
class BackingStoreSettlerX11 : public testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_X11();
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        auto* lines = new QVBoxLayout(page);
        lines->addSpacing(60);
        field = new QLineEdit(u"dadevoviza-{dateCompact}"_s);
        lines->addWidget(field);
        lines->addSpacing(600);
        scroll = new QScrollArea(&window);
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        (new QVBoxLayout(&window))->addWidget(scroll);
        window.setGeometry(120, 120, 400, 240);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        settler = BackingStoreSettler::attach(field);
        ASSERT_NE(settler, nullptr);
        QTest::qWait(50);
    }

    // Requests Qt's own connection sends while `work` runs.
    static int requestsDuring(const std::function<void()>& work)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11->connection();
        const unsigned before = xcb_no_operation(c).sequence;
        work();
        return int(xcb_no_operation(c).sequence - before) - 1;
    }

    // What the server shows of the window against what Qt painted.
    bool serverShowsWhatWasPainted()
    {
        QCoreApplication::processEvents();
        const QRect frame(window.mapToGlobal(QPoint(0, 0)), window.size());
        return QTest::qWaitFor([&] { return client.grabRoot(frame) == window.grab().toImage().convertToFormat(QImage::Format_RGB32); },
                               2000);
    }

    QWidget window;
    QScrollArea* scroll = nullptr;
    QLineEdit* field = nullptr;
    BackingStoreSettler* settler = nullptr;
    X11TestClient client;
};

TEST_F(BackingStoreSettlerX11, ASettledWindowRepaintsWithoutWaitingForTheServer)
{
    field->repaint();
    // Repainting what was just sent waits for the server: one request more than once settled.
    const int unsettled = requestsDuring([&] { field->repaint(); });
    ASSERT_TRUE(settler->settle());
    EXPECT_FALSE(settler->settle()) << "nothing painted since";
    const int settled = requestsDuring([&] { field->repaint(); });
    EXPECT_EQ(settled, unsettled - 1);
    EXPECT_TRUE(serverShowsWhatWasPainted());

    // Typing settles a frame after the last paint.
    QSignalSpy settles(settler, &BackingStoreSettler::settled);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_TRUE(settles.wait(2000));
    EXPECT_EQ(field->text(), u"dadevoviza-{dateCompact}x"_s);
    EXPECT_TRUE(serverShowsWhatWasPainted());
}

TEST_F(BackingStoreSettlerX11, AScrollAfterThePaintLeavesTheWindowAlone)
{
    field->repaint();
    scroll->verticalScrollBar()->setValue(25);
    QCoreApplication::processEvents();
    EXPECT_FALSE(settler->settle()) << "the field moved since it painted";
    EXPECT_TRUE(serverShowsWhatWasPainted());

    // Painted again where it is now, it settles, and a later scroll still shows right.
    field->repaint();
    EXPECT_TRUE(settler->settle());
    scroll->verticalScrollBar()->setValue(40);
    EXPECT_TRUE(serverShowsWhatWasPainted());
}

} // namespace
