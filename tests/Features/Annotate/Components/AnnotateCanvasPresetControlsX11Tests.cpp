// The preset list as a real popup on the X server: real clicks open it, apply a row, and close
// it from outside or from the preset button without opening it again.

#include "Features/Annotate/Components/AnnotateCanvasPresetControls.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "support/XTestInput.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SilentDialogs : AnnotateWindowDialogs {
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {}; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

void click(XTestInput& input, QPoint at)
{
    input.move(at);
    QTest::qWait(50);
    input.button(1, true);
    QTest::qWait(30);
    input.button(1, false);
    QTest::qWait(150);
}

} // namespace

TEST(AnnotateCanvasPresetControlsX11, ThePresetListOpensAppliesAndClosesWithRealClicks)
{
    AnnotateStateFixture f;
    auto state = f.withImage(200, 100);
    SilentDialogs dialogs;
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    window.setGeometry(200, 200, 260, 300);
    auto* column = new QVBoxLayout(&window);
    auto* controls = new AnnotateCanvasPresetControls(*state, dialogs, &window);
    controls->setNamePrompt([](QWidget*, const QString&, const QString&, const QString& proposed) {
        return std::optional(proposed);
    });
    column->addWidget(controls);
    column->addStretch(1);
    state->setPadding(10);
    controls->handleCreatePreset();
    state->setPadding(20);
    controls->handleCreatePreset();
    const QUuid first = state->canvasPresets().back().id;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    QAbstractButton* presetButton = controls->presetDropdownButton();
    const QPoint onPresetButton = presetButton->mapToGlobal(presetButton->rect().center());

    click(input, onPresetButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls->presetDropdown()->isVisible(); }, 3000));
    EXPECT_TRUE(controls->isPresetDropdownPresented());

    // A click outside the list closes it.
    click(input, window.mapToGlobal(QPoint(130, 280)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controls->presetDropdown()->isVisible(); }, 3000));
    EXPECT_FALSE(controls->isPresetDropdownPresented());

    // A click on the preset button while the list is open closes it and leaves it closed.
    click(input, onPresetButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls->presetDropdown()->isVisible(); }, 3000));
    click(input, onPresetButton);
    QTest::qWait(300);
    EXPECT_FALSE(controls->presetDropdown()->isVisible());
    EXPECT_FALSE(controls->isPresetDropdownPresented());

    // A row's apply button applies its preset and closes the list.
    click(input, onPresetButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls->presetDropdown()->isVisible(); }, 3000));
    QAbstractButton* apply = nullptr;
    for (const auto& row : controls->presetRows())
        if (row.id == first)
            apply = row.apply;
    ASSERT_NE(apply, nullptr);
    click(input, apply->mapToGlobal(apply->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controls->presetDropdown()->isVisible(); }, 3000));
    EXPECT_EQ(state->selectedCanvasPresetId(), first);
    EXPECT_DOUBLE_EQ(state->padding(), 10);
    EXPECT_EQ(controls->presetButtonTitle(), u"Preset 1"_s);
}
