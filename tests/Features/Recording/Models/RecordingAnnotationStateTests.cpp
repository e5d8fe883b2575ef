#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Platform/Core/Clock.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/Core/UserDefaults.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

AnnotationItem liveRectangleItem(QRectF bounds = {10, 10, 40, 20})
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), bounds,
                          AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 3});
}

RecordingAnnotationKeyPress typedKey(const QString& text)
{
    return {.charactersIgnoringModifiers = text, .characters = text};
}

struct LiveDrawingStateTest : ::testing::Test {
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc())};
    RecordingAnnotationState state{{.clock = clock, .shortcuts = shortcuts}};

    QList<AnnotationToolType> tools() const
    {
        QList<AnnotationToolType> out;
        for (const RecordingAnnotationEntry& e : state.annotations())
            out.append(e.createdByTool());
        return out;
    }
    QList<double> opacities() const
    {
        QList<double> out;
        for (const RecordingAnnotationEntry& e : state.annotations())
            out.append(e.opacity);
        return out;
    }
    void enableKeys()
    {
        state.setAnnotationEnabled(true);
        state.setShortcutModeActive(true);
    }
};

TEST_F(LiveDrawingStateTest, StartsWithTheInitialValues)
{
    EXPECT_TRUE(state.annotations().isEmpty());
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::selection);
    EXPECT_EQ(state.selectedAnnotationId(), std::nullopt);
    EXPECT_EQ(state.strokeColor(), QColor(255, 59, 48));
    EXPECT_EQ(state.strokeWidth(), 3.0);
    EXPECT_FALSE(state.isAnnotationEnabled());
    EXPECT_TRUE(state.toolClearModes().empty());
    EXPECT_FALSE(state.isShortcutModeActive());
    EXPECT_FALSE(state.isCleanupTimerRunning());
    EXPECT_EQ(state.clearMode(AnnotationToolType::pencil), AnnotationClearMode::persist());
}

TEST(AnnotationClearMode, DisplayNameEqualityAndHash)
{
    const struct {
        AnnotationClearMode mode;
        QString name;
    } cases[] = {
        {AnnotationClearMode::timeBased(3), u"3s"_s},   {AnnotationClearMode::timeBased(10), u"10s"_s},
        {AnnotationClearMode::timeBased(2.9), u"2s"_s}, {AnnotationClearMode::countBased(5), u"Last 5"_s},
        {AnnotationClearMode::persist(), u"Persist"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mode.displayName(), c.name);

    EXPECT_EQ(AnnotationClearMode::timeBased(3), AnnotationClearMode::timeBased(3));
    EXPECT_NE(AnnotationClearMode::timeBased(3), AnnotationClearMode::timeBased(5));
    // The same number under another case is another mode.
    EXPECT_NE(AnnotationClearMode::timeBased(3), AnnotationClearMode::countBased(3));
    const std::unordered_set<AnnotationClearMode> all(RecordingAnnotationState::clearModePresets.begin(),
                                                      RecordingAnnotationState::clearModePresets.end());
    EXPECT_EQ(all.size(), RecordingAnnotationState::clearModePresets.size());
}

TEST(RecordingAnnotationEntry, EqualByIdAndOpacityOnly)
{
    const AnnotationItem a = liveRectangleItem({0, 0, 10, 10});
    AnnotationItem moved = a.translatedBy(50, 50);
    const RecordingAnnotationEntry first(a, QDateTime::currentDateTimeUtc(), AnnotationToolType::rectangle);
    const RecordingAnnotationEntry second(moved, QDateTime::currentDateTimeUtc().addSecs(5), AnnotationToolType::oval);
    EXPECT_EQ(first.id(), a.id());
    EXPECT_EQ(first, second);
    RecordingAnnotationEntry faded = second;
    faded.opacity = 0.5;
    EXPECT_NE(first, faded);
}

// Entries that compare equal still are a change: a moved drawing must be redrawn.
TEST_F(LiveDrawingStateTest, EveryAssignmentIsPublishedAlsoWhenEqual)
{
    QSignalSpy annotations(&state, &RecordingAnnotationState::annotationsChanged);
    QSignalSpy tool(&state, &RecordingAnnotationState::selectedToolChanged);
    QSignalSpy changed(&state, &RecordingAnnotationState::changed);
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::rectangle);
    QList<RecordingAnnotationEntry> moved = state.annotations();
    moved[0].item = moved[0].item.translatedBy(30, 0);
    ASSERT_EQ(moved, state.annotations());
    state.setAnnotations(moved);
    EXPECT_EQ(annotations.count(), 2);
    EXPECT_EQ(state.annotations()[0].item.bounds.x(), 40);

    state.setSelectedTool(AnnotationToolType::selection);
    EXPECT_EQ(tool.count(), 1);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(LiveDrawingStateTest, SwitchingOffSelectsTheSelectionTool)
{
    state.setAnnotationEnabled(true);
    state.setSelectedTool(AnnotationToolType::pencil);
    state.setAnnotationEnabled(true);
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::pencil);
    state.setAnnotationEnabled(false);
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::selection);
}

// The pen shows the palette without a drawing tool, also after one was used and switched off.
TEST_F(LiveDrawingStateTest, ThePenSwitchesOnWithoutADrawingTool)
{
    state.togglePen();
    EXPECT_TRUE(state.isAnnotationEnabled());
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::selection);
    state.setSelectedTool(AnnotationToolType::arrow);
    state.togglePen();
    EXPECT_FALSE(state.isAnnotationEnabled());
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::selection);
    state.togglePen();
    EXPECT_TRUE(state.isAnnotationEnabled());
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::selection);
}

TEST_F(LiveDrawingStateTest, AppendStampsTheEntry)
{
    const AnnotationItem item = liveRectangleItem();
    state.appendAnnotation(item, AnnotationToolType::rectangle);
    ASSERT_EQ(state.annotations().size(), 1);
    const RecordingAnnotationEntry& e = state.annotations()[0];
    EXPECT_EQ(e.id(), item.id());
    EXPECT_EQ(e.createdAt(), clock.now());
    EXPECT_EQ(e.createdByTool(), AnnotationToolType::rectangle);
    EXPECT_EQ(e.opacity, 1.0);
}

TEST_F(LiveDrawingStateTest, CountLimitRemovesTheOldestOfTheToolOnly)
{
    using T = AnnotationToolType;
    state.setToolClearMode(T::pencil, AnnotationClearMode::countBased(3));
    for (T t : {T::pencil, T::arrow, T::pencil, T::pencil})
        state.appendAnnotation(liveRectangleItem(), t);
    const QUuid oldestPencil = state.annotations()[0].id();
    state.appendAnnotation(liveRectangleItem(), T::pencil);
    EXPECT_EQ(tools(), (QList<T>{T::arrow, T::pencil, T::pencil, T::pencil}));
    for (const RecordingAnnotationEntry& e : state.annotations())
        EXPECT_NE(e.id(), oldestPencil);
}

TEST_F(LiveDrawingStateTest, ACountLimitChosenLaterActsAtTheNextDrawing)
{
    using T = AnnotationToolType;
    for (int i = 0; i < 10; ++i)
        state.appendAnnotation(liveRectangleItem(), T::line);
    QSignalSpy annotations(&state, &RecordingAnnotationState::annotationsChanged);
    state.setToolClearMode(T::line, AnnotationClearMode::countBased(3));
    EXPECT_EQ(state.annotations().size(), 10);
    const QUuid third = state.annotations()[8].id();
    state.appendAnnotation(liveRectangleItem(), T::line);
    ASSERT_EQ(state.annotations().size(), 3);
    EXPECT_EQ(state.annotations()[0].id(), third);
    // The append, then the removal in one change.
    EXPECT_EQ(annotations.count(), 2);
}

TEST_F(LiveDrawingStateTest, NothingGoesByItselfWithoutAMode)
{
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::rectangle);
    clock.advance(3'600'000);
    state.removeExpired();
    EXPECT_EQ(opacities(), QList<double>{1.0});
}

TEST_F(LiveDrawingStateTest, TimeBasedModeFadesOverTheLastHalfSecondThenRemoves)
{
    state.setToolClearMode(AnnotationToolType::arrow, AnnotationClearMode::timeBased(3));
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::arrow);
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::oval);  // persist
    const struct {
        qint64 atMs;
        QList<double> opacities;
    } ticks[] = {
        {2'499, {1.0, 1.0}}, {2'500, {1.0, 1.0}}, {2'700, {0.6, 1.0}}, {2'999, {0.002, 1.0}}, {3'000, {1.0}},
    };
    const QDateTime start = clock.now();
    for (const auto& t : ticks) {
        clock.set(start.addMSecs(t.atMs));
        state.removeExpired();
        const QList<double> got = opacities();
        ASSERT_EQ(got.size(), t.opacities.size()) << t.atMs;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], t.opacities[i], 1e-9) << t.atMs;
    }
}

TEST_F(LiveDrawingStateTest, ATickPublishesEveryTimeAndChangeTwiceWhenItFades)
{
    state.setToolClearMode(AnnotationToolType::pencil, AnnotationClearMode::timeBased(5));
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::pencil);
    QSignalSpy annotations(&state, &RecordingAnnotationState::annotationsChanged);
    QSignalSpy changed(&state, &RecordingAnnotationState::changed);
    state.removeExpired();
    EXPECT_EQ(annotations.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    clock.advance(4'700);
    state.removeExpired();
    EXPECT_EQ(annotations.count(), 2);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(LiveDrawingStateTest, ATimeModeChosenLaterRemovesOldEntriesAtOnceWithoutFade)
{
    for (int i = 0; i < 3; ++i)
        state.appendAnnotation(liveRectangleItem(), AnnotationToolType::highlighter);
    clock.advance(6'000);
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::highlighter);
    state.setToolClearMode(AnnotationToolType::highlighter, AnnotationClearMode::timeBased(5));
    state.removeExpired();
    EXPECT_EQ(opacities(), QList<double>{1.0});
}

TEST_F(LiveDrawingStateTest, TheCleanupTimerTicksUntilStopped)
{
    state.setToolClearMode(AnnotationToolType::rectangle, AnnotationClearMode::timeBased(3));
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::rectangle);
    clock.advance(3'000);
    state.startCleanupTimer();
    state.startCleanupTimer();  // restarts, one timer
    EXPECT_TRUE(state.isCleanupTimerRunning());
    QTRY_VERIFY_WITH_TIMEOUT(state.annotations().isEmpty(), 5000);
    state.stopCleanupTimer();
    EXPECT_FALSE(state.isCleanupTimerRunning());
    QSignalSpy annotations(&state, &RecordingAnnotationState::annotationsChanged);
    EXPECT_FALSE(annotations.wait(RecordingAnnotationState::cleanupIntervalMs * 2));
}

TEST_F(LiveDrawingStateTest, ToolKeysWorkOnlyWhileOnAndHeld)
{
    using T = AnnotationToolType;
    EXPECT_FALSE(state.selectTool(typedKey(u"p"_s)));
    state.setAnnotationEnabled(true);
    EXPECT_FALSE(state.selectTool(typedKey(u"p"_s)));
    state.setAnnotationEnabled(false);
    state.setShortcutModeActive(true);
    EXPECT_FALSE(state.selectTool(typedKey(u"p"_s)));
    EXPECT_EQ(state.selectedTool(), T::selection);

    enableKeys();
    const struct {
        RecordingAnnotationKeyPress key;
        std::optional<T> tool;
    } cases[] = {
        {typedKey(u"p"_s), T::pencil},
        // Shift types upper case.
        {{.charactersIgnoringModifiers = u"R"_s, .characters = u"R"_s}, T::rectangle},
        // Without modifiers first: Alt or Ctrl may type something else.
        {{.charactersIgnoringModifiers = u"o"_s, .characters = u"ø"_s}, T::oval},
        {{.charactersIgnoringModifiers = QString(), .characters = u"A"_s}, T::arrow},
        {typedKey(u"hx"_s), T::highlighter},
        // The editor's crop key, not a tool of live drawing.
        {typedKey(u"c"_s), std::nullopt},
        {typedKey(u"z"_s), std::nullopt},
        {typedKey(QString()), std::nullopt},
    };
    for (const auto& c : cases) {
        state.setSelectedTool(T::line);
        EXPECT_EQ(state.selectTool(c.key), c.tool.has_value()) << c.key.characters;
        EXPECT_EQ(state.selectedTool(), c.tool.value_or(T::line)) << c.key.characters;
    }
}

TEST_F(LiveDrawingStateTest, ToolKeysFollowTheEditorsSettings)
{
    enableKeys();
    shortcuts.setShortcut(u"k"_s, AnnotationToolType::pencil);
    EXPECT_FALSE(state.selectTool(typedKey(u"p"_s)));
    EXPECT_TRUE(state.selectTool(typedKey(u"k"_s)));
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::pencil);
    shortcuts.setShortcutEnabled(false, AnnotationToolType::oval);
    EXPECT_FALSE(state.selectTool(typedKey(u"o"_s)));
}

TEST_F(LiveDrawingStateTest, KeyPressesFromQtAndFromTheGlobalMonitor)
{
    enableKeys();
    const QKeyEvent shifted(QEvent::KeyPress, Qt::Key_L, Qt::ShiftModifier, u"L"_s);
    EXPECT_TRUE(state.selectTool(shifted));
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::line);

    // Control types no character; the keysym still names the key.
    const GlobalKeyPress control{.keysym = 'a', .modifiers = Qt::ControlModifier, .text = QString()};
    EXPECT_TRUE(state.selectTool(RecordingAnnotationKeyPress::from(control)));
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::arrow);
    const GlobalKeyPress shiftedV{.keysym = 'V', .modifiers = Qt::ShiftModifier, .text = u"V"_s};
    EXPECT_TRUE(state.selectTool(RecordingAnnotationKeyPress::from(shiftedV)));
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::selection);
    const GlobalKeyPress shiftKey{.keysym = 0xffe1, .modifiers = Qt::ShiftModifier, .text = QString()};
    EXPECT_FALSE(state.selectTool(RecordingAnnotationKeyPress::from(shiftKey)));
}

TEST_F(LiveDrawingStateTest, DeleteSelectedAndClearAll)
{
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::rectangle);
    state.appendAnnotation(liveRectangleItem(), AnnotationToolType::oval);
    QSignalSpy annotations(&state, &RecordingAnnotationState::annotationsChanged);
    state.deleteSelected();
    EXPECT_EQ(annotations.count(), 0);
    EXPECT_EQ(state.annotations().size(), 2);

    state.setSelectedAnnotationId(state.annotations()[0].id());
    state.deleteSelected();
    EXPECT_EQ(tools(), QList<AnnotationToolType>{AnnotationToolType::oval});
    EXPECT_EQ(state.selectedAnnotationId(), std::nullopt);

    state.setToolClearMode(AnnotationToolType::oval, AnnotationClearMode::countBased(5));
    state.setSelectedAnnotationId(state.annotations()[0].id());
    state.clearAll();
    EXPECT_TRUE(state.annotations().isEmpty());
    EXPECT_EQ(state.selectedAnnotationId(), std::nullopt);
    EXPECT_EQ(state.clearMode(AnnotationToolType::oval), AnnotationClearMode::countBased(5));
}

}  // namespace
