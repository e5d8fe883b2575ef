#include "AnnotateStateFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Result = AnnotateState::CanvasPresetMutationResult;

namespace {

AnnotateCanvasPresetPayload framedPayload(double padding = 40)
{
    return {
        .backgroundStyle = *CodableBackgroundStyle::fromBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple)),
        .isBlurredBackgroundEnabled = false,
        .blurredBackgroundEffect = BlurredBackgroundEffect::soft,
        .padding = padding,
        .shadowIntensity = 0.5,
        .cornerRadius = 12,
        .aspectRatio = AspectRatioOption::auto_,
        .aspectRatioOrientation = AspectRatioOrientation::horizontal,
    };
}

AnnotateCanvasPreset storedPreset(AnnotateStateFixture& f, const QString& name, AnnotateCanvasPresetPayload payload)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    AnnotateCanvasPreset preset {QUuid::createUuid(), name, std::move(payload), now, now};
    auto list = f.presetStore.loadPresets();
    list.prepend(preset);
    EXPECT_TRUE(f.presetStore.savePresets(list));
    return preset;
}

QStringList presetNames(const QList<AnnotateCanvasPreset>& presets)
{
    QStringList result;
    for (const auto& preset : presets)
        result << preset.name;
    return result;
}

} // namespace

TEST(AnnotateStateCanvasEffects, TrackedAssignmentsMarkTheDocumentUnsavedOthersDoNot)
{
    const struct {
        const char* field;
        std::function<void(AnnotateState&)> assign;
        bool tracked;
    } cases[] = {
        {"padding", [](AnnotateState& s) { s.setPadding(s.padding()); }, true},
        {"shadow", [](AnnotateState& s) { s.setShadowIntensity(0.8); }, true},
        {"corners", [](AnnotateState& s) { s.setCornerRadius(4); }, true},
        {"alignment", [](AnnotateState& s) { s.setImageAlignment(ImageAlignment::topLeft); }, true},
        {"ratio", [](AnnotateState& s) { s.setAspectRatio(AspectRatioOption::square); }, true},
        {"orientation", [](AnnotateState& s) { s.setAspectRatioOrientation(AspectRatioOrientation::vertical); }, true},
        {"background", [](AnnotateState& s) { s.setBackgroundStyle(BackgroundStyle::none()); }, true},
        {"blur flag", [](AnnotateState& s) { s.setIsBlurredBackgroundEnabled(false); }, true},
        {"blur look", [](AnnotateState& s) { s.setBlurredBackgroundEffect(BlurredBackgroundEffect::dim); }, true},
        {"inset", [](AnnotateState& s) { s.setInset(5); }, false},
        {"auto balance", [](AnnotateState& s) { s.setAutoBalance(false); }, false},
        {"preview padding", [](AnnotateState& s) { s.setPreviewPadding(30); }, false},
        {"preview shadow", [](AnnotateState& s) { s.setPreviewShadowIntensity(0.1); }, false},
        {"preview corners", [](AnnotateState& s) { s.setPreviewCornerRadius(9); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        AnnotateStateFixture f;
        const auto state = f.withImage();
        state->setIsDefaultCanvasPresetAutoApplied(true);
        c.assign(*state);
        EXPECT_EQ(state->hasUnsavedChanges(), c.tracked);
        EXPECT_EQ(state->isDefaultCanvasPresetAutoApplied(), !c.tracked);
        // Canvas effects never record undo steps.
        EXPECT_EQ(state->undoStackDepth(), 0);
        EXPECT_FALSE(state->canUndo());
    }
}

TEST(AnnotateStateCanvasEffects, EffectiveValuesAndNoneEffects)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    EXPECT_FALSE(state->isNoneCanvasEffectsActive()); // shadow starts at 0.3
    EXPECT_EQ(state->nextSuggestedCanvasPresetName(), u"Preset 1"_s);

    state->setPadding(20);
    state->setPreviewPadding(35);
    EXPECT_EQ(state->effectivePadding(), 35);
    state->setPreviewPadding(std::nullopt);
    EXPECT_EQ(state->effectivePadding(), 20);

    state->resetCanvasEffectsToNone();
    EXPECT_TRUE(state->isNoneCanvasEffectsActive());
    EXPECT_EQ(state->shadowIntensity(), 0);
    const struct {
        std::function<void(AnnotateState&)> change;
        bool none;
    } cases[] = {
        {[](AnnotateState& s) { s.setPadding(0.0001); }, true},
        {[](AnnotateState& s) { s.setCornerRadius(0.00011); }, false},
        {[](AnnotateState& s) { s.setImageAlignment(ImageAlignment::right); }, true},
        {[](AnnotateState& s) { s.setIsBlurredBackgroundEnabled(true); }, true},
        {[](AnnotateState& s) { s.setAspectRatio(AspectRatioOption::square); }, false},
        {[](AnnotateState& s) { s.setBackgroundStyle(BackgroundStyle::solidColor(Qt::black)); }, false},
    };
    for (const auto& c : cases) {
        state->resetCanvasEffectsToNone();
        c.change(*state);
        EXPECT_EQ(state->isNoneCanvasEffectsActive(), c.none);
    }
}

TEST(AnnotateStateCanvasEffects, DirtinessFollowsTheSelectedPresetWithinTheTolerance)
{
    AnnotateStateFixture f;
    const auto preset = storedPreset(f, u"Framed"_s, framedPayload(40));
    const auto state = f.withImage();
    state->applyCanvasPreset(preset, true);
    ASSERT_EQ(state->selectedCanvasPresetId(), preset.id);
    ASSERT_FALSE(state->isSelectedCanvasPresetDirty());

    const struct {
        std::function<void(AnnotateState&)> change;
        bool dirty;
    } cases[] = {
        {[](AnnotateState& s) { s.setPadding(40.00005); }, false},
        {[](AnnotateState& s) { s.setShadowIntensity(0.49995); }, false},
        {[](AnnotateState& s) { s.setCornerRadius(12.0002); }, true},
        {[](AnnotateState& s) { s.setCornerRadius(12); }, false},
        {[](AnnotateState& s) { s.setPadding(41); }, true},
        {[](AnnotateState& s) { s.setPadding(40); }, false},
        {[](AnnotateState& s) { s.setImageAlignment(ImageAlignment::bottomRight); }, false},
        // A blur look is not compared while blurring is off.
        {[](AnnotateState& s) { s.setBlurredBackgroundEffect(BlurredBackgroundEffect::vivid); }, false},
        {[](AnnotateState& s) { s.setAspectRatio(AspectRatioOption::square); }, true},
        {[](AnnotateState& s) { s.setAspectRatio(AspectRatioOption::auto_); }, false},
        // No stored form for the colour: always dirty.
        {[](AnnotateState& s) { s.setBackgroundStyle(BackgroundStyle::solidColor(QColor())); }, true},
        {[](AnnotateState& s) { s.setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple)); }, false},
    };
    for (const auto& c : cases) {
        c.change(*state);
        EXPECT_EQ(state->isSelectedCanvasPresetDirty(), c.dirty);
        EXPECT_EQ(state->canUpdateSelectedCanvasPreset(), c.dirty);
    }
    EXPECT_TRUE(state->hasUnsavedChanges());
}

TEST(AnnotateStateCanvasEffects, ApplyingAPresetMarksUnsavedOnlyWhenTheLookChanges)
{
    AnnotateStateFixture f;
    const auto preset = storedPreset(f, u"Framed"_s, framedPayload());
    const struct {
        bool startFromPresetLook;
        bool marksUnsaved;
        bool unsaved;
        bool autoApplied;
    } cases[] = {
        {false, true, true, false},
        {true, true, false, false},
        {false, false, false, true},
        {true, false, false, false},
    };
    for (const auto& c : cases) {
        const auto state = f.withImage(AnnotateStateFixture::image(100, 100), false);
        state->setInset(7);
        state->setImageAlignment(ImageAlignment::top);
        state->setPreviewCornerRadius(3);
        if (c.startFromPresetLook) {
            state->applyCanvasPreset(preset, true);
            state->setSelectedCanvasPresetId(std::nullopt);
            state->markAsSaved();
        } else {
            state->markAsSaved();
        }
        state->setIsDefaultCanvasPresetAutoApplied(false);

        state->applyCanvasPreset(preset, c.marksUnsaved);
        EXPECT_EQ(state->selectedCanvasPresetId(), preset.id);
        EXPECT_FALSE(state->isSelectedCanvasPresetDirty());
        EXPECT_EQ(state->hasUnsavedChanges(), c.unsaved);
        EXPECT_EQ(state->isDefaultCanvasPresetAutoApplied(), c.autoApplied);
        EXPECT_EQ(state->padding(), 40);
        EXPECT_EQ(state->backgroundStyle(), BackgroundStyle::gradient(GradientPreset::bluePurple));
        // Values outside a preset stay; the previews go.
        EXPECT_EQ(state->inset(), 7);
        EXPECT_EQ(state->imageAlignment(), ImageAlignment::top);
        EXPECT_EQ(state->previewCornerRadius(), std::nullopt);
        EXPECT_EQ(state->undoStackDepth(), 0);
    }
}

TEST(AnnotateStateCanvasEffects, DefaultPresetForANewImage)
{
    const struct {
        const char* name;
        bool defaultChangesLook;
        bool appliesDefault;
        bool openWithImage;
        bool autoApplied;
    } cases[] = {
        {"changes the look", true, true, true, true},
        {"same look", false, true, true, false},
        {"editor not applying defaults", true, false, true, false},
        {"first image loaded later", true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotateStateFixture f;
        AnnotateCanvasPresetPayload payload = framedPayload();
        if (!c.defaultChangesLook) {
            payload.backgroundStyle = {};
            payload.padding = 0;
            payload.shadowIntensity = 0.3;
            payload.cornerRadius = 0;
        }
        const auto preset = storedPreset(f, u"Default"_s, payload);
        f.presetStore.saveDefaultPresetId(preset.id);

        auto state = c.openWithImage ? f.withImage(AnnotateStateFixture::image(50, 50), c.appliesDefault) : f.empty(c.appliesDefault);
        if (!c.openWithImage) {
            EXPECT_EQ(state->selectedCanvasPresetId(), std::nullopt);
            state->loadImage(AnnotateStateFixture::image(50, 50), std::nullopt);
        }
        EXPECT_EQ(state->defaultCanvasPresetId(), preset.id);
        EXPECT_EQ(state->isDefaultCanvasPresetAutoApplied(), c.autoApplied);
        EXPECT_FALSE(state->hasUnsavedChanges());
        EXPECT_EQ(state->requiresRenderedOutputForSharing(), c.autoApplied);
        EXPECT_EQ(state->selectedCanvasPresetId() == preset.id, c.appliesDefault);

        // A hand edit turns the automatic look into an unsaved change.
        state->setPadding(state->padding());
        EXPECT_FALSE(state->isDefaultCanvasPresetAutoApplied());
        EXPECT_TRUE(state->hasUnsavedChanges());
        EXPECT_TRUE(state->requiresRenderedOutputForSharing());
    }
}

TEST(AnnotateStateCanvasEffects, SavingNamesAndLimits)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::greenBlue));
    state->markAsSaved();

    const struct {
        QString name;
        Result result;
        QString stored;
    } cases[] = {
        {u" \n\t "_s, Result::emptyName, {}},
        {u"  Card \n"_s, Result::success, u"Card"_s},
        {u"card"_s, Result::success, u"card 2"_s},
        {u"CARD"_s, Result::success, u"CARD 3"_s},
        {u"Card  2"_s, Result::success, u"Card  2"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const qsizetype before = state->canvasPresets().size();
        EXPECT_EQ(state->saveCurrentCanvasAsPreset(c.name), c.result);
        if (c.result != Result::success) {
            EXPECT_EQ(state->canvasPresets().size(), before);
            continue;
        }
        ASSERT_EQ(state->canvasPresets().size(), before + 1);
        EXPECT_EQ(state->canvasPresets().front().name, c.stored);
        EXPECT_EQ(state->selectedCanvasPresetId(), state->canvasPresets().front().id);
        EXPECT_EQ(f.presetStore.loadPresets().front().name, c.stored);
    }
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_EQ(state->nextSuggestedCanvasPresetName(), u"Preset 5"_s);

    while (state->canvasPresets().size() < AnnotateState::canvasPresetLimit)
        ASSERT_EQ(state->saveCurrentCanvasAsPreset(u"More"_s), Result::success);
    EXPECT_EQ(state->saveCurrentCanvasAsPreset(u"One too many"_s), Result::limitReached);
    state->setPadding(64);
    EXPECT_EQ(state->updateSelectedCanvasPreset(), Result::success);
    EXPECT_EQ(state->canvasPresets().front().payload.padding, 64);
    EXPECT_EQ(state->canvasPresets().size(), AnnotateState::canvasPresetLimit);

    // A colour without a stored form cannot become a preset.
    state->setBackgroundStyle(BackgroundStyle::solidColor(QColor()));
    EXPECT_EQ(state->updateSelectedCanvasPreset(), Result::unavailable);
    EXPECT_TRUE(state->deleteCanvasPreset(state->canvasPresets().back().id));
    EXPECT_EQ(state->saveCurrentCanvasAsPreset(u"Colour"_s), Result::unavailable);
}

TEST(AnnotateStateCanvasEffects, UpdatingAndSelectionOutcomes)
{
    AnnotateStateFixture f;
    const auto older = storedPreset(f, u"Older"_s, framedPayload(10));
    const auto newer = storedPreset(f, u"Newer"_s, framedPayload(20));
    const auto state = f.withImage();
    EXPECT_EQ(state->updateSelectedCanvasPreset(), Result::noSelection);
    state->setSelectedCanvasPresetId(QUuid::createUuid());
    EXPECT_EQ(state->updateSelectedCanvasPreset(), Result::noSelection);

    state->applyCanvasPreset(older, true);
    state->setPadding(15);
    ASSERT_TRUE(state->canUpdateSelectedCanvasPreset());
    EXPECT_EQ(state->updateSelectedCanvasPreset(), Result::success);
    EXPECT_EQ(presetNames(state->canvasPresets()), (QStringList {u"Older"_s, u"Newer"_s}));
    const auto updated = state->canvasPresets().front();
    EXPECT_EQ(updated.id, older.id);
    EXPECT_EQ(updated.createdAt, older.createdAt);
    EXPECT_GE(updated.updatedAt, older.updatedAt);
    EXPECT_EQ(updated.payload.padding, 15);
    EXPECT_FALSE(state->isSelectedCanvasPresetDirty());
    EXPECT_EQ(presetNames(f.presetStore.loadPresets()), (QStringList {u"Older"_s, u"Newer"_s}));
}

TEST(AnnotateStateCanvasEffects, BlurredBackgroundAlwaysSavesTheBlurFlag)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setBackgroundStyle(BackgroundStyle::blurred(BackgroundURL::fromLocalFile(u"/nonexistent/wall.png"_s)));
    state->setBlurredBackgroundEffect(BlurredBackgroundEffect::frosted);
    ASSERT_FALSE(state->isBlurredBackgroundEnabled());
    ASSERT_EQ(state->saveCurrentCanvasAsPreset(u"Blurred"_s), Result::success);
    const auto preset = state->canvasPresets().front();
    EXPECT_TRUE(preset.payload.isBlurredBackgroundEnabled);

    const auto other = f.withImage();
    other->applyCanvasPreset(preset, true);
    EXPECT_TRUE(other->isBlurredBackgroundEnabled());
    EXPECT_EQ(other->blurredBackgroundEffect(), BlurredBackgroundEffect::frosted);

    // A background without the blur option switches the flag off.
    other->setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::cyanBlue));
    EXPECT_FALSE(other->isBlurredBackgroundEnabled());
}

TEST(AnnotateStateCanvasEffects, DeletingAndTheDefaultPreset)
{
    AnnotateStateFixture f;
    const auto a = storedPreset(f, u"A"_s, framedPayload(10));
    const auto b = storedPreset(f, u"B"_s, framedPayload(20));
    const auto state = f.withImage();
    state->applyCanvasPreset(a, true);
    state->markAsSaved();
    state->toggleDefaultCanvasPreset(a.id);
    EXPECT_TRUE(state->isDefaultCanvasPreset(a));
    EXPECT_EQ(f.presetStore.loadDefaultPresetId(f.presetStore.loadPresets()), a.id);

    state->setDefaultCanvasPreset(QUuid::createUuid());
    EXPECT_EQ(state->defaultCanvasPresetId(), a.id);
    EXPECT_FALSE(state->deleteCanvasPreset(QUuid::createUuid()));

    EXPECT_TRUE(state->deleteCanvasPreset(a.id));
    EXPECT_EQ(state->selectedCanvasPresetId(), std::nullopt);
    EXPECT_FALSE(state->isSelectedCanvasPresetDirty());
    EXPECT_EQ(state->defaultCanvasPresetId(), std::nullopt);
    EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateCanvasPresetStore::defaultPresetIdKey));
    EXPECT_EQ(state->padding(), 10);
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_EQ(presetNames(f.presetStore.loadPresets()), QStringList {u"B"_s});

    state->toggleDefaultCanvasPreset(b.id);
    state->toggleDefaultCanvasPreset(b.id);
    EXPECT_EQ(state->defaultCanvasPresetId(), std::nullopt);
    EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateCanvasPresetStore::defaultPresetIdKey));
}

TEST(AnnotateStateCanvasEffects, ResettingToNone)
{
    AnnotateStateFixture f;
    const auto preset = storedPreset(f, u"Framed"_s, framedPayload());
    const struct {
        bool fromPreset;
        bool unsaved;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        const auto state = f.withImage(AnnotateStateFixture::image(40, 40), false);
        state->resetCanvasEffectsToNone();
        if (c.fromPreset)
            state->applyCanvasPreset(preset, true);
        else
            state->setSelectedCanvasPresetId(preset.id);
        state->markAsSaved();
        state->setIsDefaultCanvasPresetAutoApplied(true);

        state->resetCanvasEffectsToNone();
        EXPECT_EQ(state->hasUnsavedChanges(), c.unsaved);
        EXPECT_EQ(state->selectedCanvasPresetId(), std::nullopt);
        EXPECT_FALSE(state->isDefaultCanvasPresetAutoApplied());
        EXPECT_TRUE(state->isNoneCanvasEffectsActive());
    }
}

TEST(AnnotateStateCanvasEffects, RestoringASessionsEffectsAndSelection)
{
    AnnotateStateFixture f;
    const auto a = storedPreset(f, u"A"_s, framedPayload(10));
    const auto b = storedPreset(f, u"B"_s, framedPayload(20));
    const AnnotationCanvasEffects effects {
        .backgroundStyle = BackgroundStyle::gradient(GradientPreset::bluePurple),
        .isBlurredBackgroundEnabled = true, // a gradient takes no blur
        .blurredBackgroundEffect = BlurredBackgroundEffect::dim,
        .padding = 10,
        .inset = 3,
        .autoBalance = false,
        .shadowIntensity = 0.5,
        .cornerRadius = 12,
        .imageAlignment = ImageAlignment::left,
        .aspectRatio = AspectRatioOption::auto_,
        .aspectRatioOrientation = AspectRatioOrientation::horizontal,
    };
    const struct {
        std::optional<QUuid> preferred;
        std::optional<bool> dirty;
        std::optional<QUuid> selected;
        bool selectedDirty;
    } cases[] = {
        {b.id, true, b.id, true},
        {b.id, std::nullopt, b.id, true},
        {a.id, std::nullopt, a.id, false},
        {QUuid::createUuid(), true, a.id, false},
        {std::nullopt, std::nullopt, a.id, false},
    };
    for (const auto& c : cases) {
        const auto state = f.withImage(AnnotateStateFixture::image(40, 40), false);
        state->setPreviewInset(4);
        state->setIsDefaultCanvasPresetAutoApplied(true);
        state->applyCanvasEffects(effects, c.preferred, c.dirty);
        EXPECT_EQ(state->selectedCanvasPresetId(), c.selected);
        EXPECT_EQ(state->isSelectedCanvasPresetDirty(), c.selectedDirty);
        EXPECT_FALSE(state->hasUnsavedChanges());
        EXPECT_FALSE(state->isDefaultCanvasPresetAutoApplied());
        EXPECT_EQ(state->previewInset(), std::nullopt);
        AnnotationCanvasEffects expected = effects;
        expected.isBlurredBackgroundEnabled = false;
        EXPECT_EQ(state->canvasEffectsSnapshot(), expected);
    }

    // Nothing matches a look without a stored form.
    AnnotationCanvasEffects unmatched = effects;
    unmatched.backgroundStyle = BackgroundStyle::solidColor(QColor());
    const auto state = f.withImage(AnnotateStateFixture::image(40, 40), false);
    state->applyCanvasEffects(unmatched, std::nullopt, std::nullopt);
    EXPECT_EQ(state->selectedCanvasPresetId(), std::nullopt);
}

// Each window starts from the stored list, so a preset saved by another window survives.
TEST(AnnotateStateCanvasEffects, WritesKeepPresetsOfOtherWindows)
{
    AnnotateStateFixture f;
    const auto first = f.withImage();
    const auto second = f.withImage();
    first->setPadding(10);
    ASSERT_EQ(first->saveCurrentCanvasAsPreset(u"From first"_s), Result::success);
    second->setPadding(20);
    ASSERT_EQ(second->saveCurrentCanvasAsPreset(u"From second"_s), Result::success);
    EXPECT_EQ(presetNames(f.presetStore.loadPresets()), (QStringList {u"From second"_s, u"From first"_s}));
    EXPECT_EQ(presetNames(second->canvasPresets()), (QStringList {u"From second"_s, u"From first"_s}));

    // A name taken in another window is made unique too.
    ASSERT_EQ(first->saveCurrentCanvasAsPreset(u"from second"_s), Result::success);
    EXPECT_EQ(first->canvasPresets().front().name, u"from second 2"_s);

    // Updating keeps the other window's presets.
    first->setPadding(11);
    ASSERT_EQ(first->updateSelectedCanvasPreset(), Result::success);
    EXPECT_EQ(f.presetStore.loadPresets().size(), 3);

    // Deleting in one window keeps the rest, including presets this window never saw.
    const QUuid fromSecond = second->canvasPresets().front().id;
    ASSERT_TRUE(first->deleteCanvasPreset(fromSecond));
    EXPECT_EQ(presetNames(f.presetStore.loadPresets()), (QStringList {u"from second 2"_s, u"From first"_s}));

    // The second window's selected preset is gone: updating it reports no selection and drops it.
    second->setPadding(21);
    EXPECT_EQ(second->updateSelectedCanvasPreset(), Result::noSelection);
    EXPECT_EQ(second->selectedCanvasPresetId(), std::nullopt);
    EXPECT_EQ(f.presetStore.loadPresets().size(), 2);
}

TEST(AnnotateStateCanvasEffects, AFailedWriteIsReported)
{
    QTemporaryDir folder;
    bool writable = true;
    UserDefaults defaults(folder.filePath(u"settings.json"_s),
        [&](const QString&, const QByteArray&) { return writable ? std::expected<void, QString> {} : std::unexpected(u"disk full"_s); });
    AnnotateStateFixture f;
    AnnotateCanvasPresetStore store(defaults, [](const QString&) {});
    AnnotateState state(f.dependencies(store), AnnotateState::OpeningImage {.image = AnnotateStateFixture::image(20, 20)}, false);
    ASSERT_EQ(state.saveCurrentCanvasAsPreset(u"Stored"_s), Result::success);

    writable = false;
    state.setPadding(30);
    EXPECT_EQ(state.saveCurrentCanvasAsPreset(u"Not stored"_s), Result::writeFailed);
    // The editor keeps the change it could not write.
    EXPECT_EQ(state.canvasPresets().front().name, u"Not stored"_s);
    EXPECT_EQ(state.selectedCanvasPresetId(), state.canvasPresets().front().id);
    state.setPadding(31);
    EXPECT_EQ(state.updateSelectedCanvasPreset(), Result::writeFailed);

    writable = true;
    state.setPadding(32);
    EXPECT_EQ(state.updateSelectedCanvasPreset(), Result::success);
}
