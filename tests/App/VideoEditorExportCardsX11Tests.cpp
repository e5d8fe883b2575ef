#include "App/VideoEditorViewRig.h"

#include "Shared/Components/SidebarSectionHeader.h"
#include "Features/VideoEditor/Components/VideoEditorExportCardValues.h"
#include "Features/VideoEditor/Components/VideoEditorGIFSettingsPanel.h"
#include "Features/VideoEditor/Components/VideoEditorVideoExportSettingsPanel.h"
#include "Features/VideoEditor/Services/VideoEditorExporter.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "support/Session.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Evdev keycodes of the server's default keymap.
constexpr uint8_t kExportCardsReturnKey = 36;
constexpr uint8_t kExportCardsControlKey = 37;
constexpr uint8_t kExportCardsAKey = 38;

struct ExportCardsPointer {
    XTestInput input {QString::fromLocal8Bit(qgetenv("DISPLAY"))};

    // A real click at a point of `widget` (its centre by default), delivered before it returns.
    void click(QWidget* widget, std::optional<QPoint> local = std::nullopt)
    {
        input.move(widget->mapToGlobal(local.value_or(widget->rect().center())));
        QTest::qWait(30);
        input.button(1, true);
        input.button(1, false);
        QTest::qWait(80);
    }

    // Replaces the text of a focused field with `digits` and presses Return.
    void typeInto(QLineEdit* field, const QString& digits)
    {
        click(field);
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 3000))
            ADD_FAILURE() << "the field did not take the focus";
        input.keyState(kExportCardsControlKey, true);
        input.key(kExportCardsAKey);
        input.keyState(kExportCardsControlKey, false);
        for (const QChar digit : digits)
            input.key(uint8_t(digit == u'0' ? 19 : 9 + digit.digitValue()));
        input.key(kExportCardsReturnKey);
        QTest::qWait(80);
    }

    // Opens the menu and clicks the item of `preset`.
    void choose(QComboBox* menu, ExportDimensionPreset preset)
    {
        click(menu);
        QAbstractItemView* view = menu->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 3000));
        const QModelIndex index = menu->model()->index(menu->findData(int(preset)), 0);
        view->scrollTo(index);
        QTest::qWait(50);
        click(view->viewport(), view->visualRect(index).center());
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 3000));
    }
};

// The centre of a slider's handle, in the slider's coordinates.
QPoint exportCardsSliderHandle(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// The window the card sits in, shown on the screen.
std::unique_ptr<QWidget> exportCardsShow(QWidget* card, QSize size)
{
    auto window = std::make_unique<QWidget>();
    card->setParent(window.get());
    window->resize(size);
    card->setGeometry(QRect(QPoint(10, 10), size - QSize(20, 20)));
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// How many pixels of the picture differ clearly from its top-left corner.
int exportCardsInkPixels(const QImage& image)
{
    const QColor corner = image.pixelColor(1, 1);
    int count = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (std::abs(image.pixelColor(x, y).lightness() - corner.lightness()) > 40)
                ++count;
    return count;
}

} // namespace

// The export card over a recording with system and microphone sound, worked by the pointer: each
// control stores its whole changed value in the state, which the tabs and the estimate follow.
TEST(VideoEditorExportCards, TheVideoCardWritesEachChoiceToTheState)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recording.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 60, 30, QSize(320, 180), {440, 880}));
    auto state = loadedVideoEditorState(path);
    ASSERT_NE(state, nullptr);

    auto* panel = new VideoExportSettingsPanel(*state);
    auto window = exportCardsShow(panel, QSize(900, 300));
    ASSERT_NE(window, nullptr);
    ExportCardsPointer pointer;
    ASSERT_TRUE(pointer.input.isConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->estimatedFileSize() > 0; }, 5000));
    EXPECT_EQ(panel->tabButton(VideoEditorExportInspectorTab::dimensions)->summary(), u"320 × 180 (16:9)"_s);
    EXPECT_EQ(panel->tabButton(VideoEditorExportInspectorTab::audio)->summary(), u"Keep Original"_s);
    EXPECT_FALSE(panel->inspector()->isVisible());

    // Quality: the tab opens its inspector, a chip stores the quality and the estimate follows.
    pointer.click(panel->tabButton(VideoEditorExportInspectorTab::quality));
    ASSERT_EQ(panel->expandedTab(), VideoEditorExportInspectorTab::quality);
    EXPECT_TRUE(panel->inspector()->isVisible());
    const std::int64_t highEstimate = state->estimatedFileSize();
    const QString highText = panel->estimatedSizeText();
    pointer.click(panel->qualityChips()[0]);
    EXPECT_EQ(state->exportSettings().quality, ExportQuality::low);
    EXPECT_EQ(panel->tabButton(VideoEditorExportInspectorTab::quality)->summary(), u"Low"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->estimatedFileSize() < highEstimate; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->estimatedSizeText() != highText; }, 5000)) << highText.toStdString();
    EXPECT_FALSE(state->canUndo());

    // Dimensions, straight from Quality: a ratio chip, then Custom from the menu and a typed width.
    pointer.click(panel->tabButton(VideoEditorExportInspectorTab::dimensions));
    ASSERT_EQ(panel->expandedTab(), VideoEditorExportInspectorTab::dimensions);
    ExportCardDimensionsContent* dimensions = panel->dimensionsContent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dimensions->isVisible(); }, 2000));
    pointer.click(dimensions->ratioChips()[0]);
    EXPECT_EQ(state->exportSettings().dimensionPreset, ExportDimensionPreset::ratio1x1);
    EXPECT_EQ(dimensions->resolutionBadge()->text(), u"180 × 180 (1:1)"_s);
    EXPECT_TRUE(dimensions->reductionHint()->isVisible());
    pointer.choose(dimensions->presetMenu(), ExportDimensionPreset::custom);
    EXPECT_EQ(state->exportSettings().dimensionPreset, ExportDimensionPreset::custom);
    EXPECT_EQ(state->exportSettings().customWidth, 320);
    EXPECT_EQ(state->exportSettings().customHeight, 180);
    ASSERT_TRUE(dimensions->widthField()->isVisible());
    EXPECT_FALSE(dimensions->reductionHint()->isVisible());
    pointer.typeInto(dimensions->widthField(), u"1280"_s);
    EXPECT_EQ(state->exportSettings().customWidth, 1280);
    EXPECT_EQ(state->exportSettings().customHeight, 720);
    EXPECT_EQ(dimensions->heightField()->text(), QLocale().toString(720));
    EXPECT_EQ(dimensions->resolutionBadge()->text(), u"1280 × 720 (16:9)"_s);
    // Unlocked, a typed width below the floor is stored as 100 and the height stays.
    pointer.click(dimensions->lockButton());
    EXPECT_FALSE(state->exportSettings().aspectRatioLocked);
    pointer.typeInto(dimensions->widthField(), u"50"_s);
    EXPECT_EQ(state->exportSettings().customWidth, 100);
    EXPECT_EQ(state->exportSettings().customHeight, 720);
    EXPECT_EQ(dimensions->widthField()->text(), u"100"_s);

    // Audio: Custom Volume shows a row per track; a drag writes while it moves, stepped to 5 %.
    pointer.click(panel->tabButton(VideoEditorExportInspectorTab::audio));
    ASSERT_EQ(panel->expandedTab(), VideoEditorExportInspectorTab::audio);
    pointer.click(panel->audioModeChips()[1]);
    EXPECT_EQ(state->exportSettings().audioMode, AudioExportMode::mute);
    EXPECT_TRUE(state->isMuted());
    pointer.click(panel->audioModeChips()[0]);
    pointer.click(panel->audioModeChips()[2]);
    EXPECT_EQ(state->exportSettings().audioMode, AudioExportMode::custom);
    EXPECT_EQ(panel->tabButton(VideoEditorExportInspectorTab::audio)->summary(), u"Sys 100% · Mic 100%"_s);
    ASSERT_EQ(panel->volumeSliders().size(), 2);
    QSlider* microphone = panel->volumeSliders()[1];
    ASSERT_TRUE(QTest::qWaitFor([&] { return microphone->isVisible(); }, 2000));
    QSignalSpy writes(&state->exportOptions(), &VideoEditorExportOptions::exportSettingsChanged);
    const QPoint from = microphone->mapToGlobal(exportCardsSliderHandle(microphone));
    pointer.input.move(from);
    QTest::qWait(30);
    pointer.input.button(1, true);
    // Moves with a pause between them, so that none is folded into the next.
    for (int step = 1; step <= 10; ++step) {
        pointer.input.move(from - QPoint(step * microphone->width() / 40, 0));
        QTest::qWait(30);
    }
    EXPECT_TRUE(microphone->isSliderDown());
    EXPECT_GE(writes.size(), 5) << "writes while the handle moves";
    const float during = state->exportSettings().microphoneAudioVolume;
    EXPECT_LT(during, 1.0f);
    pointer.input.button(1, false);
    QTest::qWait(80);
    const float volume = state->exportSettings().microphoneAudioVolume;
    EXPECT_NEAR(volume / 0.05f, std::round(volume / 0.05f), 1e-3) << volume;
    EXPECT_FLOAT_EQ(state->exportSettings().systemAudioVolume, 1.0f);
    EXPECT_EQ(panel->tabButton(VideoEditorExportInspectorTab::audio)->summary(),
              u"Sys 100% · Mic "_s + QString::number(int(volume * 100.0f)) + u'%');

    const QImage shot = panel->grab().toImage();
    ASSERT_TRUE(shot.save(dir.filePath(u"export-card.png"_s)));
    EXPECT_GT(exportCardsInkPixels(shot), 200);

    // A click on the open tab closes the inspector.
    pointer.click(panel->tabButton(VideoEditorExportInspectorTab::audio));
    EXPECT_EQ(panel->expandedTab(), std::nullopt);
    EXPECT_FALSE(panel->inspector()->isVisible());
    EXPECT_FALSE(state->canUndo());
}

// The GIF card over an animated GIF: its facts in the info tab, and a preset, Custom and a typed
// width stored in the state with the GIF card's floor of 16.
// With a canvas background the card shows the size the export writes, the padding on every side
// of the picture included, and estimates the file for that size.
TEST(VideoEditorExportCards, WithABackgroundTheCardShowsTheSizeWritten)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recording.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 20, 10, QSize(320, 180)));
    auto state = loadedVideoEditorState(path);
    ASSERT_NE(state, nullptr);
    auto* panel = new VideoExportSettingsPanel(*state);
    auto window = exportCardsShow(panel, QSize(900, 300));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->estimatedFileSize() > 0; }, 5000));
    const double originalEstimate = double(state->estimatedFileSize());  // 320 × 180
    ExportSettings square = state->exportSettings();
    square.dimensionPreset = ExportDimensionPreset::ratio1x1;
    state->updateExportSettings(square);
    EXPECT_EQ(panel->tabButton(VideoEditorExportInspectorTab::dimensions)->summary(), u"180 × 180 (1:1)"_s);

    state->background().setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple));
    state->background().setBackgroundPadding(24);
    const QString shown = panel->tabButton(VideoEditorExportInspectorTab::dimensions)->summary();
    EXPECT_EQ(panel->dimensionsContent()->resolutionBadge()->text(), shown);

    const QString output = dir.filePath(u"Export.mp4"_s);
    auto future = VideoEditorExporter::exportTrimmed(videoEditorExporterDependencies(), *state, output);
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 120000));
    ASSERT_TRUE(future.result()) << future.result().error().description().toStdString();
    const QStringList written = TestVideos::probe(output, u"stream=width,height"_s).split(u'\n');
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written, (QStringList {u"228"_s, u"228"_s}));
    EXPECT_EQ(shown, u"%1 × %2 (1:1)"_s.arg(written[0], written[1]));
    // The estimate is the source's scaled by the written area.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::abs(double(state->estimatedFileSize()) / originalEstimate - (228.0 * 228) / (320.0 * 180)) < 0.01;
    }, 5000)) << state->estimatedFileSize() << " of " << originalEstimate;
}

TEST(VideoEditorExportCards, TheGIFCardShowsTheGIFAndWritesItsSize)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Clip.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(path, 0.2, 10, QSize(640, 360)));
    auto state = loadedVideoEditorState(path);
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->isGIF());
    ASSERT_EQ(state->naturalSize(), QSizeF(640, 360));

    auto* panel = new VideoEditorGIFSettingsPanel(*state);
    auto window = exportCardsShow(panel, QSize(900, 280));
    ASSERT_NE(window, nullptr);
    ExportCardsPointer pointer;
    ASSERT_TRUE(pointer.input.isConnected());
    EXPECT_EQ(panel->tabButton(VideoEditorGIFInspectorTab::info)->summary(),
              gifInfoSummary(state->gifFrameCount(), state->gifDuration(), state->naturalSize()));
    ASSERT_GE(state->gifFrameCount(), 2);
    EXPECT_TRUE(panel->tabButton(VideoEditorGIFInspectorTab::info)->summary().startsWith(
        L10n::VideoEditor::framesCount(state->gifFrameCount()) + u" • "_s));
    EXPECT_EQ(panel->currentSizeText(), state->fileSizeString());
    EXPECT_TRUE(panel->estimatedSizeText().isEmpty()) << "no estimate for the original size";

    pointer.click(panel->tabButton(VideoEditorGIFInspectorTab::info));
    ASSERT_EQ(panel->expandedTab(), VideoEditorGIFInspectorTab::info);
    EXPECT_EQ(panel->infoBadges()[0]->text(), u"640 × 360"_s);
    EXPECT_TRUE(panel->infoBadges()[1]->isVisible());

    pointer.click(panel->tabButton(VideoEditorGIFInspectorTab::dimensions));
    ExportCardDimensionsContent* dimensions = panel->dimensionsContent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dimensions->isVisible(); }, 2000));
    pointer.choose(dimensions->presetMenu(), ExportDimensionPreset::percent90);
    EXPECT_EQ(state->exportSettings().dimensionPreset, ExportDimensionPreset::percent90);
    EXPECT_EQ(dimensions->resolutionBadge()->text(), u"576 × 324 (16:9)"_s);
    EXPECT_EQ(dimensions->reductionHint()->text(), u"~18% smaller file size"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->estimatedSizeText().isEmpty(); }, 5000));
    EXPECT_TRUE(panel->estimatedSizeText().startsWith(u'~'));

    pointer.click(dimensions->ratioChips()[0]);
    EXPECT_EQ(state->exportSettings().dimensionPreset, ExportDimensionPreset::ratio1x1);
    pointer.choose(dimensions->presetMenu(), ExportDimensionPreset::custom);
    EXPECT_EQ(state->exportSettings().customWidth, 640);
    EXPECT_EQ(state->exportSettings().customHeight, 360);
    pointer.typeInto(dimensions->widthField(), u"16"_s);
    EXPECT_EQ(state->exportSettings().customWidth, 16);
    EXPECT_EQ(state->exportSettings().customHeight, 9);
    EXPECT_EQ(dimensions->resolutionBadge()->text(), u"16 × 8 (2:1)"_s);
    pointer.click(dimensions->lockButton());
    EXPECT_FALSE(state->exportSettings().aspectRatioLocked);
    EXPECT_EQ(state->exportSettings().customWidth, 16);

    const QImage shot = panel->grab().toImage();
    ASSERT_TRUE(shot.save(dir.filePath(u"gif-card.png"_s)));
    EXPECT_GT(exportCardsInkPixels(shot), 200);
    EXPECT_FALSE(state->canUndo());
}
