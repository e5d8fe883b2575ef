// The left sidebar over a real editor state and its clip, on the X server: real clicks and drags
// choose the background, commit the sliders, run the custom colour picker and the ratio row, and
// the details popover shows the clip's facts.

#include "App/VideoEditorViewRig.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Common/Components/AnnotateSidebarComponents.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/VideoEditor/Components/VideoEditorLeftSidebar.h"
#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarValues.h"
#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarView.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"
#include "support/Session.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers the open panel with the path it is given.
struct BackgroundScriptedDialogs final : AnnotateWindowDialogs {
    QStringList openPanelAnswer;
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return openPanelAnswer; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {}; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

QString writeBackgroundPicture(const QString& path, QColor color)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(color);
    picture.save(path, "PNG");
    return path;
}

BackgroundStyle backgroundWallpaper(const QString& path)
{
    return BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(path));
}

// The centre of a slider's handle, in the slider's coordinates.
QPoint backgroundHandleCentre(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// A sidebar over the editor state of a 2.5-second 320 × 180 clip, two packaged wallpapers, a
// custom one to add, stores of its own, and the pointer of the X server.
struct VideoEditorBackgroundX11 : testing::Test {
    QTemporaryDir dir;
    QString folder;
    QString clip;
    QStringList packaged;
    QString customPicture;
    std::unique_ptr<VideoEditorState> state;
    UserDefaults wallpaperDefaults{QString()};
    UserDefaults paletteDefaults{QString()};
    std::unique_ptr<SystemWallpaperManager> wallpapers;
    std::unique_ptr<AnnotateColorPaletteStore> palette;
    BackgroundScriptedDialogs dialogs;
    std::unique_ptr<VideoEditorLeftSidebar> sidebar;
    std::unique_ptr<XTestInput> input;

    void SetUp() override
    {
        DZ_REQUIRE_X11();
        if (!TestVideos::available())
            GTEST_SKIP() << "ffmpeg is not installed";
        folder = dir.filePath(u"a folder whose name is far too long for one line of the details popover"_s);
        QDir().mkpath(folder);
        clip = folder + u"/Background Clip.mp4"_s;
        ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(clip, 75, 30, QSize(320, 180)));
        const auto& bundled = SystemWallpaperManager::bundledDefaultWallpapers();
        packaged << writeBackgroundPicture(dir.filePath(u"resources/Wallpapers/"_s + bundled[0].fileName), QColor(200, 40, 40))
                 << writeBackgroundPicture(dir.filePath(u"resources/Wallpapers/"_s + bundled[1].fileName), QColor(40, 160, 60));
        customPicture = writeBackgroundPicture(dir.filePath(u"mine/Harbour.png"_s), QColor(30, 60, 200));
        state = loadedVideoEditorState(clip);
        ASSERT_TRUE(state);
        wallpapers = std::make_unique<SystemWallpaperManager>(wallpaperDefaults, dir.filePath(u"resources"_s));
        palette = std::make_unique<AnnotateColorPaletteStore>(paletteDefaults);
        sidebar = std::make_unique<VideoEditorLeftSidebar>(
            *state, VideoBackgroundSidebarView::Dependencies{*wallpapers, *palette, dialogs});
        sidebar->setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        sidebar->setGeometry(100, 30, VideoEditorLeftSidebar::sidebarWidth, 1000);
        sidebar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sidebar.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return view().defaultWallpaperButton(packaged[1]) != nullptr; }, 5000));
        input = std::make_unique<XTestInput>(qEnvironmentVariable("DISPLAY"));
        ASSERT_TRUE(input->isConnected());
    }
    void TearDown() override
    {
        // No button stays held for the tests after this one.
        if (input)
            input->button(1, false);
        QTest::qWait(20);
    }

    VideoBackgroundSidebarView& view() { return *sidebar->backgroundView(); }
    VideoEditorBackground& background() { return state->background(); }

    QPoint onScreen(QWidget* widget, std::optional<QPoint> local = std::nullopt)
    {
        if (widget->window() == sidebar.get()) {
            view().scrollArea()->ensureWidgetVisible(widget, 0, 0);
            QTest::qWait(30);
        }
        return widget->mapToGlobal(local.value_or(widget->rect().center()));
    }
    void click(QWidget* widget, std::optional<QPoint> local = std::nullopt)
    {
        input->move(onScreen(widget, local));
        QTest::qWait(50);
        input->button(1, true);
        QTest::qWait(30);
        input->button(1, false);
        QTest::qWait(150);
    }
    void start(const BackgroundStyle& style, double padding)
    {
        background().setBackgroundStyle(style);
        background().setBackgroundPadding(padding);
    }
};

} // namespace

TEST_F(VideoEditorBackgroundX11, AChosenGradientRaisesAZeroPaddingTo24AndNoneClearsBoth)
{
    const struct {
        BackgroundStyle style;
        double padding;
        double after;
    } cases[] = {
        {BackgroundStyle::none(), 0, 24},
        {BackgroundStyle::gradient(GradientPreset::bluePurple), 80, 80},
        {BackgroundStyle::solidColor(Qt::blue), 5, 5},
    };
    for (const auto& c : cases) {
        start(c.style, c.padding);
        click(view().gradientButton(GradientPreset::greenBlue));
        EXPECT_EQ(background().backgroundStyle(), BackgroundStyle::gradient(GradientPreset::greenBlue));
        EXPECT_EQ(background().backgroundPadding(), c.after);
        EXPECT_TRUE(view().gradientButton(GradientPreset::greenBlue)->isSelected());
        EXPECT_FALSE(view().gradientButton(GradientPreset::bluePurple)->isSelected());
        EXPECT_FALSE(view().colorGrid()->swatchButtons().first()->isSelected());
    }
    click(view().noneButton());
    EXPECT_EQ(background().backgroundStyle(), BackgroundStyle::none());
    EXPECT_EQ(background().backgroundPadding(), 0);
    EXPECT_FALSE(view().gradientButton(GradientPreset::greenBlue)->isSelected());
}

TEST_F(VideoEditorBackgroundX11, SlidersWriteTheStateOnlyWhenTheDragEnds)
{
    start(BackgroundStyle::none(), 0);
    const struct {
        CompactSliderRow* row;
        std::function<double()> value;
        bool percent;
    } rows[] = {
        {view().paddingRow(), [this] { return background().backgroundPadding(); }, false},
        {view().shadowRow(), [this] { return background().backgroundShadowIntensity(); }, true},
        {view().cornersRow(), [this] { return background().backgroundCornerRadius(); }, false},
    };
    for (const auto& r : rows) {
        QSlider* slider = r.row->slider();
        const QPoint from = onScreen(slider, backgroundHandleCentre(slider));
        input->drag(from, from + QPoint(90, 0), 9, false);
        QTest::qWait(150);
        // Mid-drag: the row moves, the state does not.
        EXPECT_TRUE(r.row->isDragging()) << r.row->label();
        EXPECT_GT(r.row->localValue(), 0) << r.row->label();
        EXPECT_EQ(r.value(), 0) << r.row->label();
        EXPECT_EQ(r.row->textValue(), CompactSliderRow::formattedValue(r.row->localValue(), r.row->fieldFormat()));
        EXPECT_EQ(r.row->textValue().endsWith(u'%'), r.percent) << r.row->textValue();
        if (r.row == view().paddingRow())
            EXPECT_EQ(background().backgroundStyle(), BackgroundStyle::none());
        input->button(1, false);
        QTest::qWait(150);
        EXPECT_FALSE(r.row->isDragging());
        EXPECT_EQ(r.value(), r.row->localValue()) << r.row->label();
    }
    // The padding, once positive, gave the empty canvas a white background.
    EXPECT_EQ(background().backgroundStyle(), BackgroundStyle::solidColor(Qt::white));
    EXPECT_LT(background().backgroundShadowIntensity(), 1);
    EXPECT_GT(background().backgroundShadowIntensity(), 0);
}

TEST_F(VideoEditorBackgroundX11, CancellingTheCustomColourPickerKeepsTheColourItOpenedWith)
{
    const struct {
        const char* name;
        BackgroundStyle style;
        double padding;
    } cases[] = {
        {"no background", BackgroundStyle::none(), 0},
        {"a gradient without padding", BackgroundStyle::gradient(GradientPreset::orangeRed), 0},
        {"a wallpaper", backgroundWallpaper(packaged[0]), 80},
        {"a solid colour", BackgroundStyle::solidColor(Qt::blue), 12},
    };
    AnnotateCustomColorPickerControl* picker = view().colorGrid()->pickerControl();
    for (const auto& c : cases) {
        start(c.style, c.padding);
        click(picker);
        ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->panel() && picker->panel()->isVisible(); }, 3000)) << c.name;
        // The open picker shows its colour on the canvas at once: a solid colour shows as it is, any
        // other style gives way to the grid's draft (red in a new sidebar).
        const BackgroundStyle opened = background().backgroundStyle();
        const auto* solid = opened.as<BackgroundStyle::SolidColor>();
        ASSERT_TRUE(solid) << c.name;
        if (c.style.as<BackgroundStyle::SolidColor>())
            EXPECT_EQ(opened, c.style) << c.name;
        const double padding = videoBackgroundPaddingForChoice(c.padding);
        EXPECT_EQ(background().backgroundPadding(), padding) << c.name;
        // An edit in the panel shows too; Cancel writes back the colour read when it opened.
        picker->panel()->setComponents(0.5, 0.8, 0.6, 1);
        EXPECT_NE(background().backgroundStyle(), opened) << c.name;
        click(picker->panel()->cancelButton());
        ASSERT_TRUE(QTest::qWaitFor([picker] { return !picker->showsPicker(); }, 3000)) << c.name;
        EXPECT_EQ(background().backgroundStyle(), opened) << c.name;
        EXPECT_EQ(background().backgroundPadding(), padding) << c.name;
    }

    // Applying keeps the colour.
    start(BackgroundStyle::gradient(GradientPreset::cyanBlue), 0);
    click(picker);
    ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->panel() && picker->panel()->isVisible(); }, 3000));
    const QColor draft = view().colorGrid()->draftCustomColor();
    click(picker->panel()->applyButton());
    ASSERT_TRUE(QTest::qWaitFor([picker] { return !picker->showsPicker(); }, 3000));
    EXPECT_EQ(background().backgroundStyle(), BackgroundStyle::solidColor(draft));
    EXPECT_EQ(background().backgroundPadding(), 24);
}

TEST_F(VideoEditorBackgroundX11, WallpaperTilesSetTheStyleAndTheCustomOneComesAndGoes)
{
    start(BackgroundStyle::none(), 0);
    click(view().defaultWallpaperButton(packaged[0]));
    EXPECT_EQ(background().backgroundStyle(), backgroundWallpaper(packaged[0]));
    EXPECT_EQ(background().backgroundPadding(), 24);
    EXPECT_TRUE(QTest::qWaitFor([this] { return background().cachedBackgroundImage().has_value(); }, 5000));
    EXPECT_TRUE(view().defaultWallpaperButton(packaged[0])->isEnabled());

    background().setBackgroundPadding(80);
    click(view().defaultWallpaperButton(packaged[1]));
    EXPECT_EQ(background().backgroundStyle(), backgroundWallpaper(packaged[1]));
    EXPECT_EQ(background().backgroundPadding(), 80) << "a positive padding stays";

    dialogs.openPanelAnswer = {customPicture};
    click(view().addWallpaperButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return view().customWallpaperButton(customPicture) != nullptr; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return background().backgroundStyle() == backgroundWallpaper(customPicture); }, 3000));
    // Adding the same file again selects the tile that is there.
    start(BackgroundStyle::none(), 0);
    click(view().addWallpaperButton());
    EXPECT_TRUE(QTest::qWaitFor([this] { return background().backgroundStyle() == backgroundWallpaper(customPicture); }, 3000));
    EXPECT_EQ(wallpapers->customWallpapers().size(), 1);

    // Its remove badge shows while the pointer is over the tile, and removing the shown
    // wallpaper clears the canvas.
    CustomWallpaperButton* tile = view().customWallpaperButton(customPicture);
    input->move(onScreen(tile));
    ASSERT_TRUE(QTest::qWaitFor([tile] { return tile->removeBadge()->isVisible(); }, 3000));
    QTest::qWait(200);
    click(tile->removeBadge());
    ASSERT_TRUE(QTest::qWaitFor([this] { return wallpapers->customWallpapers().isEmpty(); }, 3000));
    EXPECT_EQ(background().backgroundStyle(), BackgroundStyle::none());
    EXPECT_EQ(background().backgroundPadding(), 0);
}

TEST_F(VideoEditorBackgroundX11, TheRatioRowWritesTheExportPresetAndFollowsIt)
{
    const auto preset = [this] { return state->exportSettings().dimensionPreset; };
    click(view().ratioButton(AspectRatioOption::ratio16x9));
    EXPECT_EQ(preset(), ExportDimensionPreset::ratio16x9);
    EXPECT_TRUE(state->exportSettings().aspectRatioLocked);
    EXPECT_TRUE(view().ratioButton(AspectRatioOption::ratio16x9)->isSelected());

    click(view().orientationSegment(AspectRatioOrientation::vertical));
    EXPECT_EQ(preset(), ExportDimensionPreset::ratio9x16);
    EXPECT_EQ(view().ratioButton(AspectRatioOption::ratio16x9)->displayName(), u"9:16"_s);

    // The export card choosing 4:3 turns the picker back to horizontal.
    ExportSettings elsewhere = state->exportSettings();
    elsewhere.dimensionPreset = ExportDimensionPreset::ratio4x3;
    state->updateExportSettings(elsewhere);
    EXPECT_EQ(view().aspectRatioOrientation(), AspectRatioOrientation::horizontal);
    EXPECT_TRUE(view().orientationSegment(AspectRatioOrientation::horizontal)->isChecked());
    EXPECT_TRUE(view().ratioButton(AspectRatioOption::ratio4x3)->isSelected());

    // Free takes the current output size (4:3 of 320 × 180) and unlocks it.
    click(view().ratioButton(AspectRatioOption::free));
    EXPECT_EQ(preset(), ExportDimensionPreset::custom);
    EXPECT_EQ(state->exportSettings().customWidth, 240);
    EXPECT_EQ(state->exportSettings().customHeight, 180);
    EXPECT_FALSE(state->exportSettings().aspectRatioLocked);

    // A percentage selects no button, and the orientation does not touch it.
    elsewhere = state->exportSettings();
    elsewhere.dimensionPreset = ExportDimensionPreset::percent50;
    state->updateExportSettings(elsewhere);
    for (const AspectRatioOption option : kAspectRatioOptions)
        EXPECT_FALSE(view().ratioButton(option)->isSelected()) << toRaw(option).toString();
    click(view().orientationSegment(AspectRatioOrientation::vertical));
    EXPECT_EQ(preset(), ExportDimensionPreset::percent50);

    click(view().ratioButton(AspectRatioOption::auto_));
    EXPECT_EQ(preset(), ExportDimensionPreset::original);
    EXPECT_FALSE(state->exportSettings().aspectRatioLocked) << "auto keeps the lock as it was";
}

TEST_F(VideoEditorBackgroundX11, TheDetailsPopoverShowsTheClipsFactsAndCloses)
{
    const QUuid first = state->addZoom(0.5);
    state->addZoom(1.5);
    state->toggleZoomEnabled(first);

    QPointer<QWidget> popup = showVideoDetailsPopover(*state, QRect(600, 60, 320, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.data()));
    EXPECT_TRUE(state->isVideoInfoSidebarVisible());
    EXPECT_EQ(popup->size(), QSize(320, 380));
    auto* details = popup->findChild<VideoDetailsSidebarView*>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->shownSectionTitles(),
              (QStringList{L10n::Common::file().toUpper(), L10n::Common::video().toUpper(), L10n::Common::dates().toUpper(),
                           L10n::VideoEditor::zoomEffects().toUpper()}));
    QHash<QString, VideoDetailRowView*> rows;
    for (VideoDetailRowView* row : details->rowViews())
        rows.insert(row->row().label, row);
    const struct {
        QString label;
        QString value;
    } facts[] = {
        {L10n::Common::name(), u"Background Clip.mp4"_s},
        {L10n::Common::path(), folder},
        {L10n::Common::size(), state->fileSizeString()},
        {L10n::Common::format(), u"MP4"_s},
        {L10n::Common::resolution(), u"320 × 180"_s},
        {L10n::VideoEditor::aspectRatio(), u"16:9"_s},
        {L10n::Common::duration(), u"00:02"_s},
        {L10n::VideoEditor::segments(), u"2"_s},
        {L10n::Common::enabled(), u"1"_s},
    };
    for (const auto& f : facts) {
        ASSERT_TRUE(rows.contains(f.label)) << f.label;
        EXPECT_EQ(rows[f.label]->row().value, f.value) << f.label;
    }
    EXPECT_TRUE(rows.contains(L10n::Common::modified()));
    EXPECT_NE(state->fileSizeString(), u"—"_s);
    // The long folder is shortened in the middle, and whole in the tooltip.
    VideoDetailRowView* path = rows[L10n::Common::path()];
    EXPECT_TRUE(path->shownValue().contains(u'…')) << path->shownValue();
    EXPECT_TRUE(path->shownValue().endsWith(u"popover"_s)) << path->shownValue();
    EXPECT_EQ(path->toolTip(), folder);

    // The counts follow an edit while it is open.
    state->toggleZoomEnabled(first);
    EXPECT_TRUE(QTest::qWaitFor([details] {
        for (VideoDetailRowView* row : details->rowViews())
            if (row->row().label == L10n::Common::enabled())
                return row->row().value == u"2"_s;
        return false;
    }, 2000));
    // The rebuilt rows are on screen, not only in the layout.
    for (VideoDetailRowView* row : details->rowViews())
        EXPECT_TRUE(row->isVisible()) << row->row().label;

    const QImage shot = popup->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(dir.filePath(u"details.png"_s));
    if (qEnvironmentVariableIsSet("DZ_KEEP_SCREENSHOTS"))
        shot.save(qEnvironmentVariable("DZ_KEEP_SCREENSHOTS") + u"/video-details.png"_s);

    click(details->closeButton());
    EXPECT_TRUE(QTest::qWaitFor([&popup] { return popup.isNull(); }, 3000));
    EXPECT_FALSE(state->isVideoInfoSidebarVisible());

    // A click outside closes it too, and the flag follows.
    popup = showVideoDetailsPopover(*state, QRect(600, 60, 320, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.data()));
    input->move(QPoint(1500, 900));
    QTest::qWait(50);
    input->button(1, true);
    input->button(1, false);
    EXPECT_TRUE(QTest::qWaitFor([&popup] { return popup.isNull(); }, 3000));
    EXPECT_FALSE(state->isVideoInfoSidebarVisible());
}

TEST_F(VideoEditorBackgroundX11, TheDetailsPopoverOpensOverItsControlWhereTheScreenEndsBelow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect control(area.x() + 600, area.bottom() - 40, 32, 20);
    QPointer<QWidget> popup = showVideoDetailsPopover(*state, control);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.data()));
    EXPECT_TRUE(area.contains(popup->geometry()));
    EXPECT_EQ(popup->geometry().bottom() + 1, control.top());
    EXPECT_EQ(popup->geometry().center().x(), control.center().x());
    popup->close();
    EXPECT_TRUE(QTest::qWaitFor([&popup] { return popup.isNull(); }, 3000));
}

TEST_F(VideoEditorBackgroundX11, TheSidebarDrawsItsChoices)
{
    start(BackgroundStyle::gradient(GradientPreset::purplePink), 40);
    background().setBackgroundShadowIntensity(0.45);
    ExportSettings settings = state->exportSettings();
    settings.dimensionPreset = ExportDimensionPreset::ratio16x9;
    state->updateExportSettings(settings);
    QTest::qWait(300);
    EXPECT_EQ(sidebar->width(), 240);
    EXPECT_EQ(view().shadowRow()->textValue(), u"45%"_s);
    EXPECT_EQ(view().paddingRow()->textValue(), u"40"_s);

    const QImage shot = sidebar->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(dir.filePath(u"sidebar.png"_s));
    if (qEnvironmentVariableIsSet("DZ_KEEP_SCREENSHOTS"))
        shot.save(qEnvironmentVariable("DZ_KEEP_SCREENSHOTS") + u"/background-sidebar.png"_s);
    // The selected gradient tile is ringed in the accent colour.
    GradientPresetButton* tile = view().gradientButton(GradientPreset::purplePink);
    const QRectF square = fittedSquare(QRectF(tile->rect()));
    const QPoint edge = tile->mapTo(sidebar.get(), QPoint(int(square.center().x()), int(square.top()) + 1));
    const QColor ring = shot.pixelColor(edge * shot.devicePixelRatio());
    const QColor accent = sidebar->palette().color(QPalette::Highlight);
    EXPECT_LT(std::abs(ring.hue() - accent.hue()), 20) << ring.name().toStdString();
}
