#include "Features/Annotate/Components/AnnotateToolbarView.h"

#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Shared/Styles/DesignTokens.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using T = AnnotationToolType;

namespace {

struct Alert {
    QString title, message, button;
    std::function<void()> dismiss;
};

// A toolbar in a window of its own, with a notification centre, alerts and save panel of the test's.
struct ToolbarHarness {
    AnnotateStateFixture fixture;
    std::function<void(ForegroundCutoutOutcome)> pendingCutout;
    std::unique_ptr<AnnotateState> state;
    NotificationCenter center;
    QWidget window;
    AnnotateWindowEventRouter router{&window, center};
    QList<Alert> alerts;
    QStringList suggestedNames;
    QStringList savePanelFolders;
    std::unique_ptr<AnnotateToolbarView> toolbar;

    explicit ToolbarHarness(std::optional<QImage> image = AnnotateStateFixture::image(400, 300))
    {
        fixture.extractForegroundResult = [this](const QImage&, std::function<void(ForegroundCutoutOutcome)> done) {
            pendingCutout = std::move(done);
        };
        state = image ? fixture.withImage(*image, false) : fixture.empty(false);
        AnnotateToolbarView::Dependencies deps{
            .exportEnvironment =
                [this] {
                    return AnnotateExportEnvironment{
                        .logger = fixture.logger,
                        .chooseSavePath = [this](const QString& directory, const QString& name,
                                                 const QStringList&) -> std::optional<QString> {
                            suggestedNames << name;
                            savePanelFolders << directory;
                            return std::nullopt;
                        },
                    };
                },
            .presentAlert = [this](QWidget*, const QString& title, const QString& message, const QString& button,
                                   std::function<void()> dismissed) {
                alerts.append({title, message, button, std::move(dismissed)});
            },
        };
        toolbar = std::make_unique<AnnotateToolbarView>(*state, router, fixture.standardDefaults, deps, &window);
    }

};

bool isDimmed(const QWidget* w) { return AnnotateChromeOpacity::of(w) == AnnotateToolbarView::dimmedOpacity; }

} // namespace

TEST(AnnotateToolbarView, ToolButtonsComeFromTheToolTableAndChooseTheStatesTool)
{
    ToolbarHarness h;
    const T expected[] = {T::selection, T::rectangle, T::oval, T::line, T::arrow, T::pencil,
                          T::text, T::counter, T::blur, T::highlighter, T::spotlight};
    for (T tool : expected) {
        ToolbarButton* button = h.toolbar->toolButton(tool);
        ASSERT_NE(button, nullptr) << toRaw(tool).toString();
        EXPECT_EQ(button->toolTip(), displayName(tool));
        EXPECT_EQ(button->options().icon, icon(tool).toString());
    }
    for (T absent : {T::crop, T::filledRectangle, T::watermark, T::mockup, T::tag})
        EXPECT_EQ(h.toolbar->toolButton(absent), nullptr) << toRaw(absent).toString();

    h.toolbar->toolButton(T::arrow)->click();
    EXPECT_EQ(h.state->selectedTool(), T::arrow);
    EXPECT_TRUE(h.toolbar->toolButton(T::arrow)->options().isSelected);
    EXPECT_FALSE(h.toolbar->toolButton(T::selection)->options().isSelected);
    h.state->activateTool(T::blur);
    EXPECT_TRUE(h.toolbar->toolButton(T::blur)->options().isSelected);
    EXPECT_FALSE(h.toolbar->toolButton(T::arrow)->options().isSelected);
}

TEST(AnnotateToolbarView, MockupModeDimsEveryToolButSelectionAndTheyIgnoreClicks)
{
    ToolbarHarness h;
    h.state->setEditorMode(AnnotateState::EditorMode::mockup);
    for (const auto& [tool, expectEnabled] : {std::pair{T::selection, true}, {T::rectangle, false}, {T::spotlight, false}}) {
        ToolbarButton* button = h.toolbar->toolButton(tool);
        EXPECT_EQ(button->isEnabled(), expectEnabled) << toRaw(tool).toString();
        EXPECT_EQ(isDimmed(button), !expectEnabled) << toRaw(tool).toString();
    }
    h.toolbar->toolButton(T::rectangle)->click();
    EXPECT_EQ(h.state->selectedTool(), T::selection);
    // The other groups keep their own rules.
    EXPECT_TRUE(h.toolbar->rotateLeftButton()->isEnabled());
    EXPECT_TRUE(h.toolbar->backgroundCutoutButton()->isEnabled());

    h.state->setEditorMode(AnnotateState::EditorMode::annotate);
    EXPECT_TRUE(h.toolbar->toolButton(T::rectangle)->isEnabled());
    EXPECT_EQ(AnnotateChromeOpacity::of(h.toolbar->toolButton(T::rectangle)), 1.0);
}

TEST(AnnotateToolbarView, RotateUndoAndRedoRunTheStateAndFollowItsAvailability)
{
    ToolbarHarness h(AnnotateStateFixture::image(400, 300));
    EXPECT_FALSE(h.toolbar->undoButton()->isEnabled());
    EXPECT_TRUE(isDimmed(h.toolbar->undoButton()));
    EXPECT_FALSE(h.toolbar->redoButton()->isEnabled());

    h.toolbar->rotateRightButton()->click();
    EXPECT_EQ(h.state->imageWidth(), 300);
    EXPECT_TRUE(h.toolbar->undoButton()->isEnabled());
    EXPECT_EQ(AnnotateChromeOpacity::of(h.toolbar->undoButton()), 1.0);

    h.toolbar->undoButton()->click();
    EXPECT_EQ(h.state->imageWidth(), 400);
    EXPECT_FALSE(h.toolbar->undoButton()->isEnabled());
    EXPECT_TRUE(h.toolbar->redoButton()->isEnabled());
    h.toolbar->redoButton()->click();
    EXPECT_EQ(h.state->imageWidth(), 300);

    h.toolbar->rotateLeftButton()->click();
    EXPECT_EQ(h.state->imageWidth(), 400);

    // Disabled while a crop is edited and while a removal runs.
    h.toolbar->cropButton()->click();
    EXPECT_FALSE(h.toolbar->rotateLeftButton()->isEnabled());
    EXPECT_TRUE(isDimmed(h.toolbar->rotateRightButton()));
    h.toolbar->cancelCropButton()->click();
    EXPECT_TRUE(h.toolbar->rotateLeftButton()->isEnabled());
    h.toolbar->backgroundCutoutButton()->click();
    EXPECT_FALSE(h.toolbar->rotateRightButton()->isEnabled());
}

TEST(AnnotateToolbarView, RotateIsDisabledWithoutAnImage)
{
    ToolbarHarness h(std::nullopt);
    EXPECT_FALSE(h.toolbar->rotateLeftButton()->isEnabled());
    EXPECT_TRUE(isDimmed(h.toolbar->rotateRightButton()));
    h.toolbar->rotateLeftButton()->click();
    EXPECT_FALSE(h.state->canUndo());
}

TEST(AnnotateToolbarView, CropActionsReplaceTheDocumentActionsWhileACropIsEdited)
{
    ToolbarHarness h(AnnotateStateFixture::image(400, 300));
    QWidget* annotate = h.toolbar->annotateActionGroup();
    QWidget* crop = h.toolbar->cropActionGroup();
    EXPECT_FALSE(annotate->isHidden());
    EXPECT_TRUE(crop->isHidden());

    h.toolbar->cropButton()->click();
    EXPECT_TRUE(h.state->isCropInteractionActive());
    EXPECT_TRUE(h.toolbar->cropButton()->options().isSelected);
    EXPECT_EQ(h.toolbar->activeActionRegistration(), AnnotateToolbarView::ActionRegistration::crop);
    EXPECT_TRUE(annotate->isHidden());
    EXPECT_FALSE(crop->isHidden());
    EXPECT_EQ(h.toolbar->restoreOriginalButton()->text(), u"Restore Original"_s);
    EXPECT_EQ(h.toolbar->restoreOriginalButton()->toolTip(), u"Restore Original"_s);

    // Apply keeps the edited rectangle and brings the tool back.
    h.state->updateCropRect(QRectF(10, 10, 100, 80));
    h.toolbar->applyCropButton()->click();
    EXPECT_EQ(h.state->cropRect(), QRectF(10, 10, 100, 80));
    EXPECT_FALSE(h.state->isCropActive());
    EXPECT_EQ(h.state->selectedTool(), T::selection);
    EXPECT_FALSE(annotate->isHidden());
    EXPECT_TRUE(crop->isHidden());

    // Cancel puts back the crop from before the edit; restore shows the whole image.
    h.toolbar->cropButton()->click();
    h.state->updateCropRect(QRectF(50, 50, 60, 60));
    h.toolbar->restoreOriginalButton()->click();
    EXPECT_EQ(h.state->cropRect(), QRectF(0, 0, 400, 300));
    EXPECT_TRUE(h.state->isCropActive());
    h.toolbar->cancelCropButton()->click();
    EXPECT_EQ(h.state->cropRect(), QRectF(10, 10, 100, 80));
    EXPECT_FALSE(annotate->isHidden());
}

TEST(AnnotateToolbarView, CropToolWithoutAnEditKeepsTheDocumentActions)
{
    ToolbarHarness h(std::nullopt);
    h.toolbar->cropButton()->click();
    EXPECT_TRUE(h.toolbar->cropButton()->options().isSelected);
    EXPECT_FALSE(h.state->isCropActive());
    EXPECT_FALSE(h.toolbar->annotateActionGroup()->isHidden());
    EXPECT_TRUE(h.toolbar->cropActionGroup()->isHidden());
}

TEST(AnnotateToolbarView, SidebarButtonTogglesTheSidebar)
{
    ToolbarHarness h;
    const bool before = h.state->showSidebar();
    h.toolbar->sidebarButton()->click();
    EXPECT_EQ(h.state->showSidebar(), !before);
    EXPECT_EQ(h.toolbar->sidebarButton()->options().isSelected, !before);
}

TEST(AnnotateToolbarView, SaveAndAddImagePostThroughTheirOwnWindowsRouterOnly)
{
    ToolbarHarness h;
    QWidget otherWindow;
    AnnotateWindowEventRouter otherRouter(&otherWindow, h.center);
    QObject context;
    QStringList own, other;
    for (const QString& name : {AnnotateNotification::save, AnnotateNotification::addImage}) {
        h.router.subscribe(name, &context, [&own, name](const QVariantMap&) { own << name; });
        otherRouter.subscribe(name, &context, [&other, name](const QVariantMap&) { other << name; });
    }

    h.toolbar->doneButton()->click();
    EXPECT_EQ(own, QStringList{AnnotateNotification::save});

    // Outside combine mode "Save as..." opens the save panel and posts nothing.
    h.toolbar->saveAsButton()->click();
    EXPECT_EQ(own.size(), 1);
    ASSERT_EQ(h.suggestedNames.size(), 1);
    // Beside the source file, under its name with its extension.
    EXPECT_EQ(h.suggestedNames[0], u"shot_annotated.png"_s);
    EXPECT_EQ(h.savePanelFolders[0], u"/tmp"_s);

    // While combining it behaves like "Done", and the add-image button appears.
    EXPECT_TRUE(h.toolbar->addImageGroup()->isHidden());
    ASSERT_TRUE(h.state->addImportedImage(AnnotateStateFixture::image(100, 100), std::nullopt));
    ASSERT_TRUE(h.state->isCombineMode());
    EXPECT_FALSE(h.toolbar->addImageGroup()->isHidden());
    EXPECT_EQ(h.toolbar->addImageButton()->toolTip(), u"Choose Images to Combine"_s);
    h.toolbar->saveAsButton()->click();
    h.toolbar->addImageButton()->click();
    EXPECT_EQ(own, (QStringList{AnnotateNotification::save, AnnotateNotification::save, AnnotateNotification::addImage}));
    EXPECT_EQ(h.suggestedNames.size(), 1);
    EXPECT_TRUE(other.isEmpty());

    h.state->setIsCombineMode(false);
    EXPECT_TRUE(h.toolbar->addImageGroup()->isHidden());
}

TEST(AnnotateToolbarView, BackgroundRemovalButtonShowsProgressThenTheAppliedCutout)
{
    // A 2× capture: 2000 × 1200 pixels, 1000 × 600 points.
    ToolbarHarness h(AnnotateStateFixture::image(1000, 600, 2.0));
    EXPECT_EQ(h.toolbar->backgroundCutoutToolTip(), u"Remove Background (Auto-crops when safe)"_s);
    EXPECT_EQ(h.toolbar->backgroundCutoutButton()->options().icon, u"wand.and.stars"_s);

    h.toolbar->backgroundCutoutButton()->click();
    ASSERT_TRUE(h.pendingCutout);
    ToolbarButton* busy = h.toolbar->backgroundCutoutButton();
    EXPECT_EQ(busy->options().icon, u"hourglass"_s);
    EXPECT_FALSE(busy->isEnabled());
    EXPECT_EQ(AnnotateChromeOpacity::of(busy), 1.0);

    QImage subject(2000, 1200, QImage::Format_ARGB32_Premultiplied);
    subject.fill(Qt::transparent);
    h.pendingCutout(ForegroundCutoutResult{.fullCanvasImage = subject,
                                           .suggestedAutoCropRect = QRectF(200, 100, 800, 600),
                                           .autoCropDecision = ForegroundAutoCropDecision::suggested});
    ToolbarButton* applied = h.toolbar->backgroundCutoutButton();
    EXPECT_EQ(applied->options().icon, u"wand.and.stars"_s);
    EXPECT_TRUE(applied->isEnabled());
    EXPECT_TRUE(applied->options().isSelected);
    EXPECT_EQ(applied->toolTip(), u"Background Removed (Click to restore)"_s);
    EXPECT_TRUE(h.state->isCutoutApplied());
    EXPECT_EQ(h.state->effectiveSourceImage()->deviceIndependentSize(), QSizeF(1000, 600));
    EXPECT_EQ(h.state->cropRect(), QRectF(100, 250, 400, 300));
    EXPECT_TRUE(h.state->hasUnsavedChanges());

    // Clicking again restores the original and drops the crop the removal chose.
    h.state->setHasUnsavedChanges(false);
    applied->click();
    EXPECT_FALSE(h.state->isCutoutApplied());
    EXPECT_FALSE(h.state->cropRect().has_value());
    EXPECT_TRUE(h.state->hasUnsavedChanges());
    EXPECT_FALSE(h.toolbar->backgroundCutoutButton()->options().isSelected);
}

TEST(AnnotateToolbarView, BackgroundRemovalWithoutAutoCropOrImage)
{
    ToolbarHarness h(AnnotateStateFixture::image(200, 100));
    h.fixture.standardDefaults.set(AnnotateState::backgroundCutoutAutoCropKey, false);
    EXPECT_EQ(h.toolbar->backgroundCutoutButton()->toolTip(), u"Remove Background (Auto-crop disabled in Settings)"_s);
    h.toolbar->backgroundCutoutButton()->click();
    ASSERT_TRUE(h.pendingCutout);
    h.pendingCutout(ForegroundCutoutResult{.fullCanvasImage = QImage(200, 100, QImage::Format_ARGB32_Premultiplied),
                                           .suggestedAutoCropRect = QRectF(10, 10, 50, 50),
                                           .autoCropDecision = ForegroundAutoCropDecision::suggested});
    EXPECT_TRUE(h.state->isCutoutApplied());
    EXPECT_FALSE(h.state->cropRect().has_value());

    ToolbarHarness empty(std::nullopt);
    ToolbarButton* button = empty.toolbar->backgroundCutoutButton();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(isDimmed(button));
    button->click();
    EXPECT_FALSE(empty.pendingCutout);
}

TEST(AnnotateToolbarView, FailedRemovalRaisesOneAlertWhoseDismissalClearsTheMessage)
{
    ToolbarHarness h;
    h.toolbar->backgroundCutoutButton()->click();
    ASSERT_TRUE(h.pendingCutout);
    h.pendingCutout(std::unexpected(ForegroundCutoutError{.kind = ForegroundCutoutError::Kind::noSubjectDetected, .underlyingDescription = {}}));
    ASSERT_EQ(h.alerts.size(), 1);
    EXPECT_EQ(h.alerts[0].title, u"Background Cutout"_s);
    EXPECT_EQ(h.alerts[0].message, u"No foreground subject was detected in the selected area."_s);
    EXPECT_EQ(h.alerts[0].button, u"OK"_s);
    EXPECT_TRUE(h.toolbar->backgroundCutoutButton()->isEnabled());
    EXPECT_FALSE(h.state->isCutoutApplied());

    // A second message while the alert is up raises no second alert.
    h.state->setCutoutErrorMessage(u"again"_s);
    EXPECT_EQ(h.alerts.size(), 1);
    h.alerts[0].dismiss();
    EXPECT_FALSE(h.state->cutoutErrorMessage().has_value());
}
