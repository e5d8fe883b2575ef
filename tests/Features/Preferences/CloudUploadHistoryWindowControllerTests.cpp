#include "Features/Preferences/CloudUploadHistoryWindowController.h"

#include "Features/Preferences/Components/PreferencesCloudUploadHistoryView.h"
#include "Features/Preferences/Models/CloudUploadsRig.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// X keycodes: Escape, W.
constexpr quint32 kXEscape = 9, kXW = 25;
constexpr quint32 kLock = 0x2, kNumLock = 0x10;

QKeyEvent press(int key, quint32 scanCode, Qt::KeyboardModifiers modifiers = {}, quint32 nativeModifiers = 0)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, scanCode, 0, nativeModifiers);
}

struct Screens {
    QPoint pointer{100, 100};
    bool reduceMotion = false;
    HistoryPanelEnvironment environment()
    {
        return {
            .screens = [] {
                return QList<ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050), true},
                                             {QRect(1920, 0, 2560, 1440), QRect(1920, 0, 2560, 1400), false}};
            },
            .pointer = [this] { return pointer; },
            .reduceMotion = [this] { return reduceMotion; },
            .compositing = [] { return false; },
        };
    }
};

// A list that remembers nothing between openings: a search field.
QWidget* makeList(CloudUploadHistoryWindowController&)
{
    auto* view = new QWidget;
    auto* field = new QLineEdit(view);
    field->setObjectName(u"search"_s);
    (new QVBoxLayout(view))->addWidget(field);
    return view;
}

}  // namespace

TEST(CloudUploadsKeys, PlainEscapeAndCtrlWExactly)
{
    struct Case {
        const char* label;
        int key;
        quint32 scanCode;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeModifiers;
        bool escape, close;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, kXEscape, {}, 0, true, false},
        {"Escape with Num Lock", Qt::Key_Escape, kXEscape, {}, kNumLock, true, false},
        {"Escape with Caps Lock", Qt::Key_Escape, kXEscape, {}, kLock, false, false},
        {"Shift+Escape", Qt::Key_Escape, kXEscape, Qt::ShiftModifier, 0, false, false},
        {"Ctrl+Escape", Qt::Key_Escape, kXEscape, Qt::ControlModifier, 0, false, false},
        {"Alt+Escape", Qt::Key_Escape, kXEscape, Qt::AltModifier, 0, false, false},
        {"Super+Escape", Qt::Key_Escape, kXEscape, Qt::MetaModifier, 0, false, false},
        {"Ctrl+W", Qt::Key_W, kXW, Qt::ControlModifier, 0, false, true},
        {"Ctrl+W with Num Lock", Qt::Key_W, kXW, Qt::ControlModifier, kNumLock, false, true},
        {"Ctrl+Shift+W", Qt::Key_W, kXW, Qt::ControlModifier | Qt::ShiftModifier, 0, false, false},
        {"Ctrl+Alt+W", Qt::Key_W, kXW, Qt::ControlModifier | Qt::AltModifier, 0, false, false},
        {"Ctrl+W with Caps Lock", Qt::Key_W, kXW, Qt::ControlModifier, kLock, false, false},
        {"W", Qt::Key_W, kXW, {}, 0, false, false},
        {"no scan code", Qt::Key_Escape, 0, {}, 0, false, false},
    };
    for (const Case& c : cases) {
        const QKeyEvent event = press(c.key, c.scanCode, c.modifiers, c.nativeModifiers);
        const HistoryPanelKeyPress key = HistoryPanelKeyPress::from(event);
        EXPECT_EQ(isCloudUploadsPlainEscape(key), c.escape) << c.label;
        EXPECT_EQ(isCloudUploadsCloseShortcut(key), c.close) << c.label;
    }
}

TEST(CloudUploadHistoryWindowController, PlacesTheWindowOnTheScreenUnderThePointer)
{
    Screens screens;
    CloudUploadHistoryWindowController controller({.environment = screens.environment()});
    const QSize size = CloudUploadHistoryWindowController::panelSize;
    EXPECT_EQ(controller.frameFor(size, CloudUploadFloatingPosition::top), QRect(QPoint(440, 50), size));
    EXPECT_EQ(controller.frameFor(size, CloudUploadFloatingPosition::center), QRect(QPoint(440, 30 + (1050 - 680) / 2), size));
    EXPECT_EQ(controller.frameFor(size, CloudUploadFloatingPosition::bottom), QRect(QPoint(440, 1080 - 20 - 680), size));
    screens.pointer = QPoint(2500, 700);
    EXPECT_EQ(controller.frameFor(size, CloudUploadFloatingPosition::bottom), QRect(QPoint(1920 + 760, 1400 - 20 - 680), size));
}

TEST(CloudUploadHistoryWindowController, ShrinksToAWorkAreaSmallerThanTheWindow)
{
    // 1920 x 1080 pixels at scale 2, a panel of 24 points at the top.
    HistoryPanelEnvironment small{
        .screens = [] { return QList<ScreenGeometry>{{QRect(0, 0, 960, 540), QRect(0, 24, 960, 516), true}}; },
        .pointer = [] { return QPoint(10, 10); },
    };
    CloudUploadsRig uploads;
    CloudUploadHistoryWindowController controller({
        .makeContent = [&](CloudUploadHistoryWindowController&) -> QWidget* {
            return new PreferencesCloudUploadHistoryView({.model = uploads.dependencies()});
        },
        .environment = small,
    });
    for (CloudUploadFloatingPosition position :
         {CloudUploadFloatingPosition::top, CloudUploadFloatingPosition::center, CloudUploadFloatingPosition::bottom})
        EXPECT_EQ(controller.frameFor(CloudUploadHistoryWindowController::panelSize, position), QRect(0, 24, 960, 516))
            << int(position);
    // The list fills the smaller window, its close button inside.
    controller.showWindow();
    ASSERT_TRUE(controller.panel());
    EXPECT_EQ(controller.panel()->geometry(), QRect(0, 24, 960, 516));
    auto* view = qobject_cast<PreferencesCloudUploadHistoryView*>(controller.panel()->contentView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSize(960, 516));
    const QRect close(view->closeButton().mapTo(controller.panel(), QPoint()), view->closeButton().size());
    EXPECT_TRUE(controller.panel()->rect().contains(close)) << close.x() << "," << close.y();
    controller.closeWindow();

    // Only as tall as the work area allows: the width stays and the window keeps inside.
    small.screens = [] { return QList<ScreenGeometry>{{QRect(0, 0, 1280, 700), QRect(0, 0, 1280, 690), true}}; };
    CloudUploadHistoryWindowController lower({.makeContent = makeList, .environment = small});
    EXPECT_EQ(lower.frameFor(CloudUploadHistoryWindowController::panelSize, CloudUploadFloatingPosition::top), QRect(120, 10, 1040, 680));
    EXPECT_EQ(lower.frameFor(CloudUploadHistoryWindowController::panelSize, CloudUploadFloatingPosition::bottom), QRect(120, 0, 1040, 680));
    lower.showWindow();
    ASSERT_TRUE(lower.panel());
    EXPECT_EQ(lower.panel()->geometry(), QRect(120, 5, 1040, 680));
    lower.closeWindow();

    // A monitor narrower than the toolbar (640 x 480 beside a larger one, or 1280 pixels at scale
    // 2): the window keeps inside it and the list scrolls, its close button within reach.
    const struct {
        QList<ScreenGeometry> screens;
        QPoint pointer;
        QRect frame;
    } narrow[] = {
        {{{QRect(0, 0, 1280, 1080), QRect(0, 0, 1280, 1080), true}, {QRect(1280, 0, 640, 480), QRect(1280, 0, 640, 480), false}},
         QPoint(1500, 200),
         QRect(1280, 0, 640, 480)},
        {{{QRect(0, 0, 640, 540), QRect(0, 0, 640, 540), true}, {QRect(640, 0, 320, 240), QRect(640, 0, 320, 240), false}},
         QPoint(100, 100),
         QRect(0, 0, 640, 540)},
    };
    for (const auto& c : narrow) {
        SCOPED_TRACE(c.frame.width());
        small.screens = [&] { return c.screens; };
        small.pointer = [&] { return c.pointer; };
        CloudUploadHistoryWindowController fitted({
            .makeContent = [&](CloudUploadHistoryWindowController&) -> QWidget* {
                return new PreferencesCloudUploadHistoryView({.model = uploads.dependencies()});
            },
            .environment = small,
        });
        fitted.showWindow();
        ASSERT_TRUE(fitted.panel());
        EXPECT_EQ(fitted.panel()->geometry(), c.frame);
        auto* list = qobject_cast<PreferencesCloudUploadHistoryView*>(fitted.panel()->contentView());
        ASSERT_TRUE(list);
        EXPECT_GE(list->width(), list->minimumSizeHint().width()) << "the toolbar keeps its room";
        auto* scroll = qobject_cast<QScrollArea*>(list->parentWidget() ? list->parentWidget()->parentWidget() : nullptr);
        ASSERT_TRUE(scroll);
        scroll->ensureWidgetVisible(&list->closeButton());
        const QRect shown(list->closeButton().mapTo(scroll->viewport(), QPoint()), list->closeButton().size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();
        fitted.closeWindow();
    }
}

TEST(CloudUploadHistoryWindowController, TogglesAFreshWindowAtTheStoredPlace)
{
    Screens screens;
    screens.reduceMotion = true;
    CloudUploadFloatingPosition stored = CloudUploadFloatingPosition::top;
    int built = 0;
    CloudUploadHistoryWindowController controller({
        .makeContent = [&](CloudUploadHistoryWindowController& c) { ++built; return makeList(c); },
        .storedPosition = [&] { return stored; },
        .environment = screens.environment(),
    });
    EXPECT_FALSE(controller.isVisible());
    controller.updatePosition(CloudUploadFloatingPosition::bottom);  // closed: nothing
    EXPECT_TRUE(controller.toggleWindow());
    ASSERT_TRUE(controller.panel());
    EXPECT_EQ(controller.panel()->geometry(), controller.frameFor(CloudUploadHistoryWindowController::panelSize, CloudUploadFloatingPosition::top));
    EXPECT_FALSE(controller.panel()->isTranslucent()) << "no compositing manager";
    EXPECT_FALSE(controller.panel()->mask().isEmpty()) << "the corners are cut";
    auto* field = controller.panel()->findChild<QLineEdit*>(u"search"_s);
    ASSERT_TRUE(field);
    field->setText(u"typed"_s);

    // Showing again keeps the window, moved to the stored place (at once: motion is reduced).
    stored = CloudUploadFloatingPosition::bottom;
    CloudUploadHistoryPanel* first = controller.panel();
    controller.showWindow();
    EXPECT_EQ(controller.panel(), first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->geometry().bottom() + 1, 1080 - 20);
    controller.updatePosition(CloudUploadFloatingPosition::center);
    EXPECT_EQ(first->geometry(), controller.frameFor(first->size(), CloudUploadFloatingPosition::center));

    EXPECT_FALSE(controller.toggleWindow());
    EXPECT_FALSE(controller.isVisible());
    EXPECT_TRUE(controller.toggleWindow());
    EXPECT_EQ(built, 2);
    field = controller.panel()->findChild<QLineEdit*>(u"search"_s);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QString()) << "a new list at every opening";
}

TEST(CloudUploadHistoryWindowController, KeysInTheWindowCloseItAndOtherWindowsKeepTheirEscape)
{
    Screens screens;
    CloudUploadHistoryWindowController controller({.makeContent = makeList, .environment = screens.environment()});
    QWidget other;
    other.show();
    controller.showWindow();
    auto* field = controller.panel()->findChild<QLineEdit*>(u"search"_s);

    // Escape typed into another window of the program reaches it and leaves the uploads open.
    struct Catcher : QObject {
        int escapes = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
                ++escapes;
            return false;
        }
    } catcher;
    other.installEventFilter(&catcher);
    QKeyEvent escape = press(Qt::Key_Escape, kXEscape);
    QApplication::sendEvent(&other, &escape);
    EXPECT_EQ(catcher.escapes, 1);
    EXPECT_TRUE(controller.isVisible());

    QKeyEvent shifted = press(Qt::Key_Escape, kXEscape, Qt::ShiftModifier);
    QApplication::sendEvent(field, &shifted);
    EXPECT_TRUE(controller.isVisible());
    QKeyEvent inPanel = press(Qt::Key_Escape, kXEscape);
    QApplication::sendEvent(field, &inPanel);
    EXPECT_FALSE(controller.isVisible());

    controller.showWindow();
    QKeyEvent ctrlW = press(Qt::Key_W, kXW, Qt::ControlModifier);
    QApplication::sendEvent(controller.panel()->findChild<QLineEdit*>(u"search"_s), &ctrlW);
    EXPECT_FALSE(controller.isVisible());
}

TEST(CloudUploadHistoryWindowController, EscapeWaitsWhileAModalWindowRuns)
{
    Screens screens;
    CloudUploadHistoryWindowController controller({.makeContent = makeList, .environment = screens.environment()});
    controller.showWindow();
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
    QKeyEvent escape = press(Qt::Key_Escape, kXEscape);
    QApplication::sendEvent(controller.panel()->findChild<QLineEdit*>(u"search"_s), &escape);
    EXPECT_TRUE(controller.isVisible());
    modal.hide();
    QApplication::sendEvent(controller.panel()->findChild<QLineEdit*>(u"search"_s), &escape);
    EXPECT_FALSE(controller.isVisible());
}
