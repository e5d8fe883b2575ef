// Real wheel turns over the sidebar's controls, on an X server of the test's own (the pointer
// moves): a control that the user has not focused lets the sidebar scroll and keeps its value.

#include "Features/Annotate/Components/AnnotateCombineControlsView.h"
#include "Features/Annotate/Components/AnnotateSidebarFixture.h"
#include "Features/Annotate/Components/MockupControlsSection.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/XTestInput.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The shown controls of `root` that a wheel could change.
QList<QWidget*> wheelControls(QWidget& root)
{
    QList<QWidget*> found;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        const bool wheelable = (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w))
                               || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w);
        if (wheelable && w->isVisibleTo(&root))
            found << w;
    }
    return found;
}

QString valueOf(QWidget* control)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        return QString::number(slider->value());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    return QString::number(qobject_cast<QComboBox*>(control)->currentIndex());
}

QStringList valuesOf(const QList<QWidget*>& controls)
{
    QStringList values;
    for (QWidget* control : controls)
        values << valueOf(control);
    return values;
}

QString nameOf(QWidget* control)
{
    QStringList path;
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        path.prepend(QString::fromLatin1(w->metaObject()->className()));
    return path.join(u'/');
}

constexpr const char* kChildVariable = "DZ_SIDEBAR_WHEEL_CHILD";

void wheelOverEveryControl()
{
    const struct {
        const char* mode;
        std::function<void(AnnotateState&)> enter;
    } cases[] = {
        {"annotate", [](AnnotateState&) {}},
        {"mockup", [](AnnotateState& s) { s.setEditorMode(AnnotateState::EditorMode::mockup); }},
        {"combine",
         [](AnnotateState& s) { ASSERT_TRUE(s.addImportedImage(AnnotateStateFixture::image(100, 100), std::nullopt)); }},
    };
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QWidget window;
        AnnotateSidebarFixture f;
        AnnotateSidebarView& sidebar = f.make([](AnnotateState& s) -> QWidget* { return new MockupControlsSection(s); },
                                              [](AnnotateState& s) -> QWidget* { return new AnnotateCombineControlsView(s); });
        c.enter(*f.state);
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        sidebar.setParent(&window);
        column->addWidget(&sidebar);
        window.setGeometry(120, 120, 240, 320);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        const QList<QWidget*> controls = wheelControls(sidebar);
        ASSERT_FALSE(controls.isEmpty());
        QScrollBar* scroll = sidebar.verticalScrollBar();
        ASSERT_GT(scroll->maximum(), 0);
        for (QWidget* control : controls) {
            SCOPED_TRACE(nameOf(control).toStdString());
            sidebar.ensureWidgetVisible(control, 0, 40);
            QCoreApplication::processEvents();
            const QStringList values = valuesOf(controls);
            const qsizetype undoDepth = f.state->undoStackDepth();
            const int before = scroll->value();
            const bool down = before < scroll->maximum();
            input.move(control->mapToGlobal(control->rect().center()));
            input.button(down ? 5 : 4, true);
            input.button(down ? 5 : 4, false);
            EXPECT_TRUE(QTest::qWaitFor([&] { return scroll->value() != before; }, 5000));
            EXPECT_EQ(valuesOf(controls), values);
            EXPECT_EQ(f.state->undoStackDepth(), undoDepth);
            EXPECT_FALSE(control->hasFocus());
        }
    }
}

} // namespace

TEST(AnnotateSidebarWheelX11, AWheelOverAnUnfocusedControlScrollsTheSidebarAndChangesNothing)
{
    if (!ChildTestSession::entries(kChildVariable).isEmpty()) {
        wheelOverEveryControl();
        // A failure shows in what the child printed.
        if (!testing::Test::HasFailure())
            ChildTestSession::say(u"DONE 0 ok"_s);
        return;
    }
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    ChildTestSession child(server, {.variable = kChildVariable,
                                    .entries = {u"run"_s},
                                    .testFilter = u"AnnotateSidebarWheelX11.AWheelOverAnUnfocusedControlScrollsTheSidebarAndChangesNothing"_s});
    EXPECT_EQ(child.await(u"DONE"_s, 0, 120000), u"ok"_s);
    EXPECT_TRUE(child.finishedCleanly());
}
