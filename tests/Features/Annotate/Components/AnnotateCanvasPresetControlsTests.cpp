#include "Features/Annotate/Components/AnnotateCanvasPresetControls.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Dialogs answered by the test; each question is recorded.
struct AnsweringDialogs : AnnotateWindowDialogs {
    std::deque<std::optional<int>> alertAnswers;  // none left: dismissed
    QList<AnnotateAlertRequest> alerts;
    QList<std::pair<QString, QString>> errors;
    // Run while an alert's own window is up, as a real alert's is; none: no window.
    std::function<void()> whileAlertShown;

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts.append(request);
        if (whileAlertShown) {
            QDialog alert;
            alert.show();
            QCoreApplication::processEvents();
            whileAlertShown();
        }
        if (alertAnswers.empty())
            return {};
        const auto answer = alertAnswers.front();
        alertAnswers.pop_front();
        return {.button = answer};
    }
    void showError(QWidget*, const QString& message, const QString& informativeText) override
    {
        errors.append({message, informativeText});
    }
};

struct PresetControls {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(200, 100);
    AnsweringDialogs dialogs;
    std::unique_ptr<AnnotateCanvasPresetControls> controls =
        std::make_unique<AnnotateCanvasPresetControls>(*state, dialogs);
    // The name the prompt answers (none: cancelled) and the proposals it was shown.
    std::optional<QString> name;
    QStringList proposals;

    PresetControls()
    {
        controls->setNamePrompt([this](QWidget*, const QString& title, const QString&, const QString& proposed) {
            EXPECT_EQ(title, u"Save Preset"_s);
            proposals << proposed;
            // As the real dialog answers: trimmed, and none for a blank name.
            const QString trimmed = name.value_or(QString()).trimmed();
            return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
        });
    }

    void save(const QString& presetName, double padding)
    {
        state->setPadding(padding);
        name = presetName;
        controls->handleCreatePreset();
    }
    QStringList listNames() const
    {
        QStringList names;
        for (const auto& preset : state->canvasPresets())
            names << preset.name;
        return names;
    }
    const AnnotateCanvasPresetControls::PresetRow& row(const QString& presetName) const
    {
        for (const auto& preset : state->canvasPresets())
            if (preset.name == presetName)
                for (const auto& r : controls->presetRows())
                    if (r.id == preset.id)
                        return r;
        throw std::runtime_error("no row");
    }
};

} // namespace

TEST(AnnotateCanvasPresetControls, AnEmptyListShowsTheCreateRowAndNoPresetsYet)
{
    PresetControls c;
    EXPECT_EQ(c.controls->presetButtonTitle(), u"Select preset"_s);
    EXPECT_FALSE(c.controls->isUpdateButtonShown());
    c.controls->presetDropdownButton()->click();
    EXPECT_TRUE(c.controls->isPresetDropdownPresented());
    EXPECT_TRUE(c.controls->createPresetButton()->isEnabled());
    EXPECT_FALSE(c.controls->emptyListLabel()->isHidden());
    EXPECT_TRUE(c.controls->presetRows().isEmpty());
    c.controls->presetDropdownButton()->click();
    EXPECT_FALSE(c.controls->isPresetDropdownPresented());
}

// Proposals count the presets; a taken name (any case) gets " 2"; a blank name saves nothing.
TEST(AnnotateCanvasPresetControls, SavingProposesANameAndSelectsTheNewPreset)
{
    PresetControls c;
    c.save(u"preset 4"_s, 4);
    c.save(u"Two"_s, 8);
    c.save(u"Three"_s, 12);
    c.name = u"Preset 4"_s;
    c.controls->presetDropdownButton()->click();
    c.controls->createPresetButton()->click();
    EXPECT_FALSE(c.controls->isPresetDropdownPresented());
    EXPECT_EQ(c.proposals.last(), u"Preset 4"_s);
    EXPECT_EQ(c.listNames().front(), u"Preset 4 2"_s);

    EXPECT_EQ(c.controls->presetButtonTitle(), u"Preset 4 2"_s);
    EXPECT_FALSE(c.controls->isUpdateButtonShown());
    c.controls->setPresetDropdownPresented(true);
    EXPECT_EQ(c.controls->presetRows().size(), 4);
    EXPECT_TRUE(c.controls->emptyListLabel()->isHidden());
    EXPECT_EQ(c.controls->presetRows().front().id, c.state->selectedCanvasPresetId());

    c.name = u"   "_s;
    c.controls->handleCreatePreset();
    c.name = std::nullopt;
    c.controls->handleCreatePreset();
    EXPECT_EQ(c.state->canvasPresets().size(), 4);
    EXPECT_TRUE(c.dialogs.errors.isEmpty());
    EXPECT_TRUE(c.dialogs.alerts.isEmpty());
}

TEST(AnnotateCanvasPresetControls, TwentyPresetsDisableTheCreateRowUntilOneIsDeleted)
{
    PresetControls c;
    for (int n = 1; n <= 20; ++n)
        c.save(u"P%1"_s.arg(n), n);
    ASSERT_EQ(c.state->canvasPresets().size(), 20);
    EXPECT_FALSE(c.controls->createPresetButton()->isEnabled());

    const int asked = int(c.proposals.size());
    c.controls->handleCreatePreset();
    EXPECT_EQ(c.proposals.size(), asked);
    ASSERT_EQ(c.dialogs.errors.size(), 1);
    EXPECT_EQ(c.dialogs.errors[0].first, u"Preset Limit Reached"_s);
    EXPECT_EQ(c.dialogs.errors[0].second, u"You can save up to 20 presets. Delete one to add a new preset."_s);

    c.controls->setPresetDropdownPresented(true);
    c.dialogs.alertAnswers = {0};
    c.row(u"P7"_s).remove->click();
    ASSERT_EQ(c.dialogs.alerts.size(), 1);
    EXPECT_EQ(c.dialogs.alerts[0].message, u"Delete Preset"_s);
    EXPECT_EQ(c.dialogs.alerts[0].informativeText, u"Delete \"P7\"?"_s);
    EXPECT_EQ(c.dialogs.alerts[0].buttons, (QStringList {u"Delete"_s, u"Cancel"_s}));
    EXPECT_TRUE(c.controls->isPresetDropdownPresented());
    EXPECT_EQ(c.state->canvasPresets().size(), 19);
    EXPECT_TRUE(c.controls->createPresetButton()->isEnabled());
}

TEST(AnnotateCanvasPresetControls, AChangedPresetCanBeUpdatedAndMovesToTheTop)
{
    PresetControls c;
    c.save(u"Wide"_s, 30);
    c.save(u"Tight"_s, 6);
    const auto wide = c.state->canvasPresets().back();
    c.controls->setPresetDropdownPresented(true);
    c.row(u"Wide"_s).apply->click();
    EXPECT_FALSE(c.controls->isPresetDropdownPresented());
    EXPECT_EQ(c.controls->presetButtonTitle(), u"Wide"_s);
    EXPECT_FALSE(c.controls->isUpdateButtonShown());

    c.state->setPadding(44);
    EXPECT_TRUE(c.controls->isUpdateButtonShown());
    // Cancelled: nothing changes.
    c.dialogs.alertAnswers = {1};
    c.controls->updatePresetButton()->click();
    EXPECT_TRUE(c.controls->isUpdateButtonShown());
    EXPECT_EQ(c.listNames(), (QStringList {u"Tight"_s, u"Wide"_s}));

    c.dialogs.alertAnswers = {0};
    c.controls->updatePresetButton()->click();
    ASSERT_EQ(c.dialogs.alerts.size(), 2);
    EXPECT_EQ(c.dialogs.alerts[1].message, u"Update Preset"_s);
    EXPECT_EQ(c.dialogs.alerts[1].informativeText, u"Replace \"Wide\" with current settings?"_s);
    EXPECT_EQ(c.dialogs.alerts[1].buttons, (QStringList {u"Update preset"_s, u"Cancel"_s}));
    EXPECT_FALSE(c.controls->isUpdateButtonShown());
    EXPECT_EQ(c.listNames(), (QStringList {u"Wide"_s, u"Tight"_s}));
    EXPECT_DOUBLE_EQ(c.state->canvasPresets().front().payload.padding, 44);
    EXPECT_EQ(c.state->canvasPresets().front().id, wide.id);
    // And so it was stored.
    EXPECT_DOUBLE_EQ(c.f.presetStore.loadPresets().front().payload.padding, 44);

    // Padding back to the preset's value hides the button by itself.
    c.state->setPadding(50);
    EXPECT_TRUE(c.controls->isUpdateButtonShown());
    c.state->setPadding(44);
    EXPECT_FALSE(c.controls->isUpdateButtonShown());
}

// The alert opens a window of its own over the open list; answered either way, the list is open.
TEST(AnnotateCanvasPresetControls, TheListIsOpenAgainOnceADeleteAlertIsAnswered)
{
    const struct {
        const char* answer;
        int button;
        QStringList left;
    } cases[] = {
        {"Delete", 0, {u"A"_s}},
        {"Cancel", 1, {u"B"_s, u"A"_s}},
    };
    for (const auto& k : cases) {
        PresetControls c;
        c.save(u"A"_s, 10);
        c.save(u"B"_s, 20);
        c.controls->setPresetDropdownPresented(true);
        ASSERT_TRUE(c.controls->presetDropdown()->isVisible());
        bool presentedDuringAlert = false;
        c.dialogs.whileAlertShown = [&] { presentedDuringAlert = c.controls->isPresetDropdownPresented(); };
        c.dialogs.alertAnswers = {k.button};
        c.row(u"B"_s).remove->click();
        EXPECT_TRUE(presentedDuringAlert) << k.answer;
        EXPECT_TRUE(c.controls->isPresetDropdownPresented()) << k.answer;
        EXPECT_TRUE(c.controls->presetDropdown()->isVisible()) << k.answer;
        EXPECT_EQ(c.listNames(), k.left) << k.answer;
        EXPECT_EQ(c.controls->presetRows().size(), k.left.size()) << k.answer;
        // It closes from its button as before.
        c.controls->presetDropdownButton()->click();
        EXPECT_FALSE(c.controls->presetDropdown()->isVisible()) << k.answer;
        EXPECT_FALSE(c.controls->isPresetDropdownPresented()) << k.answer;
    }
}

// The list opens beside the preset button: a list longer than the screen's room on either side is
// cut to the larger with every row reachable by scrolling; a short one low on the screen goes over
// the button.
TEST(AnnotateCanvasPresetControls, TheListFitsTheScreenOverTheButtonOrScrolling)
{
    PresetControls c;
    for (int n = 1; n <= 20; ++n)
        c.save(u"P%1"_s.arg(n), n);
    c.controls->resize(220, c.controls->sizeHint().height());
    c.controls->show();
    const QRect area = c.controls->screen()->availableGeometry();
    QWidget* list = c.controls->presetDropdown();
    QAbstractButton* button = c.controls->presetDropdownButton();
    const auto buttonFrame = [&] { return QRect(button->mapToGlobal(QPoint(0, 0)), button->size()); };

    // Half way down the screen, twenty rows fit neither below the button nor over it.
    c.controls->move(area.x() + 100, area.center().y() - button->mapTo(c.controls.get(), QPoint(0, 0)).y());
    c.controls->setPresetDropdownPresented(true);
    ASSERT_GT(list->sizeHint().height(), std::max(area.bottom() - buttonFrame().bottom(), buttonFrame().top() - area.top()));
    EXPECT_TRUE(area.contains(list->geometry()));
    EXPECT_TRUE(list->geometry().top() == buttonFrame().bottom() + 1 || list->geometry().bottom() + 1 == buttonFrame().top())
        << "beside the button, not over it";
    EXPECT_EQ(list->geometry().left(), buttonFrame().left());
    auto* scroll = list->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QAbstractButton* lastTrash = c.row(u"P1"_s).remove;
    scroll->ensureWidgetVisible(lastTrash);
    const QRect trash(lastTrash->mapTo(scroll->viewport(), QPoint(0, 0)), lastTrash->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(trash)) << "the last row can be scrolled to";
    c.controls->setPresetDropdownPresented(false);

    // Low on the screen, with a few presets: over the button.
    for (int n = 20; n > 3; --n) {
        c.dialogs.alertAnswers = {0};
        c.controls->handleDeletePreset(c.state->canvasPresets().front());
    }
    ASSERT_EQ(c.state->canvasPresets().size(), 3);
    c.controls->move(area.x() + 100, area.bottom() - c.controls->height());
    c.controls->setPresetDropdownPresented(true);
    EXPECT_TRUE(area.contains(list->geometry()));
    EXPECT_EQ(list->geometry().bottom() + 1, buttonFrame().top());
    EXPECT_EQ(list->height(), list->sizeHint().height()) << "whole where it fits";

    // A star leaves the list open and whole, its rows rebuilt in place.
    const int whole = list->height();
    c.row(u"P2"_s).makeDefault->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->height(), whole) << "the list shrank when its rows were rebuilt";
    EXPECT_TRUE(area.contains(list->geometry()));
}

TEST(AnnotateCanvasPresetControls, StarsMoveOrClearTheDefaultAndDeletingClearsIt)
{
    PresetControls c;
    c.save(u"A"_s, 10);
    c.save(u"B"_s, 20);
    c.controls->setPresetDropdownPresented(true);
    c.row(u"A"_s).makeDefault->click();
    EXPECT_TRUE(c.controls->isPresetDropdownPresented());
    EXPECT_EQ(c.state->defaultCanvasPresetId(), c.state->canvasPresets().back().id);
    c.row(u"B"_s).makeDefault->click();
    EXPECT_EQ(c.state->defaultCanvasPresetId(), c.state->canvasPresets().front().id);
    EXPECT_EQ(c.row(u"B"_s).makeDefault->toolTip(), u"Clear default preset"_s);
    EXPECT_EQ(c.row(u"A"_s).makeDefault->toolTip(), u"Use as default preset"_s);
    c.row(u"B"_s).makeDefault->click();
    EXPECT_EQ(c.state->defaultCanvasPresetId(), std::nullopt);

    // B is selected (saved last) and the default: deleting it clears both.
    c.row(u"B"_s).makeDefault->click();
    c.dialogs.alertAnswers = {1};
    c.row(u"B"_s).remove->click();
    EXPECT_EQ(c.state->canvasPresets().size(), 2);
    c.dialogs.alertAnswers = {0};
    c.row(u"B"_s).remove->click();
    EXPECT_EQ(c.listNames(), QStringList {u"A"_s});
    EXPECT_EQ(c.state->defaultCanvasPresetId(), std::nullopt);
    EXPECT_EQ(c.f.presetStore.loadDefaultPresetId(c.f.presetStore.loadPresets()), std::nullopt);
    EXPECT_EQ(c.controls->presetButtonTitle(), u"Select preset"_s);
    EXPECT_EQ(c.controls->presetRows().size(), 1);
}

TEST(AnnotateCanvasPresetControls, NoneResetsTheEffectsAndClearsTheSelection)
{
    PresetControls c;
    c.save(u"A"_s, 10);
    c.state->setHasUnsavedChanges(false);
    c.state->setPadding(0);
    c.state->setShadowIntensity(0);
    c.state->setCornerRadius(0);
    c.state->setHasUnsavedChanges(false);
    ASSERT_TRUE(c.state->isNoneCanvasEffectsActive());
    ASSERT_TRUE(c.state->selectedCanvasPresetId());

    // Nothing set: the unsaved flag stays as it was, the selection goes.
    c.controls->noneButton()->click();
    EXPECT_FALSE(c.state->hasUnsavedChanges());
    EXPECT_EQ(c.state->selectedCanvasPresetId(), std::nullopt);
    EXPECT_EQ(c.controls->presetButtonTitle(), u"Select preset"_s);

    c.state->setPadding(30);
    c.state->setHasUnsavedChanges(false);
    c.controls->noneButton()->click();
    EXPECT_DOUBLE_EQ(c.state->padding(), 0);
    EXPECT_TRUE(c.state->hasUnsavedChanges());
    EXPECT_EQ(c.controls->noneButton()->toolTip(), u"Reset background, padding, shadow, and corners"_s);
}

TEST(AnnotateCanvasPresetControls, AStyleThatCannotBeStoredIsRefused)
{
    PresetControls c;
    c.state->setBackgroundStyle(BackgroundStyle::solidColor(QColor()));
    c.save(u"Odd"_s, 10);
    EXPECT_TRUE(c.state->canvasPresets().isEmpty());
    ASSERT_EQ(c.dialogs.errors.size(), 1);
    EXPECT_EQ(c.dialogs.errors[0].first, u"Unable to Save Preset"_s);
    EXPECT_EQ(c.dialogs.errors[0].second, u"Current canvas style cannot be stored as a preset right now."_s);
}

// The settings file cannot be written: the preset holds in this window and the user is told why.
TEST(AnnotateCanvasPresetControls, APresetTheSettingsCouldNotStoreIsShownAsAnError)
{
    QTemporaryDir folder;
    bool writable = true;
    UserDefaults defaults(folder.filePath(u"defaults.json"_s), [&](const QString& path, const QByteArray& contents) {
        if (!writable)
            return std::expected<void, QString>(std::unexpected(u"Read-only file system"_s));
        return UserDefaults::writeAtomically(path, contents);
    });
    AnnotateStateFixture f;
    AnnotateCanvasPresetStore store(defaults, [](const QString&) {});
    AnnotateState state(f.dependencies(store), {.image = AnnotateStateFixture::image(20, 20)}, false);
    AnsweringDialogs dialogs;
    AnnotateCanvasPresetControls controls(state, dialogs);
    controls.setNamePrompt([](QWidget*, const QString&, const QString&, const QString&) { return u"Kept"_s; });

    writable = false;
    state.setPadding(12);
    controls.handleCreatePreset();
    EXPECT_EQ(controls.presetButtonTitle(), u"Kept"_s);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0].first, u"Unable to Save Preset"_s);
    EXPECT_TRUE(dialogs.errors[0].second.contains(u"Read-only file system"_s)) << dialogs.errors[0].second;

    UserDefaults reopened(folder.filePath(u"defaults.json"_s));
    EXPECT_TRUE(AnnotateCanvasPresetStore(reopened).loadPresets().isEmpty());
}

// The None button is as wide as its word: "Aucun" and "Keine" were drawn "Auc…" and "Kei…", the
// width rounded down from the text's advance.
TEST(AnnotateCanvasPresetControls, TheNoneButtonShowsItsWholeWordInEveryLanguage)
{
    PresetControls c;
    QAbstractButton* none = c.controls->noneButton();
    const QFontMetrics metrics(Typography::labelMedium());
    for (const QString& word : {u"None"_s, u"Aucun"_s, u"Keine"_s, u"Ninguno"_s, u"Нет"_s, u"Không"_s, u"なし"_s,
                                u"없음"_s, u"无"_s, u"Mmmmmmmmmmmmm"_s}) {
        none->setText(word);
        const int textRoom = none->sizeHint().width() - 2 * 8;  // less the padding on each side
        EXPECT_EQ(metrics.elidedText(word, Qt::ElideRight, textRoom), word) << word.toStdString();
    }
}
