#include "Common/Components/AnnotateSidebarComponents.h"

#include "Shared/Styles/SystemColors.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"

#include <QApplication>
#include <QFile>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void sendEnter(QWidget* widget)
{
    QEnterEvent enter(QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// An editor state with an image, over the shared fixture's in-memory stores.
struct SidebarComponentsTest : testing::Test {
    AnnotateStateFixture fixture;
    std::unique_ptr<AnnotateState> state = fixture.withImage();
};

// Alignment grid -----------------------------------------------------------------------------------

struct AlignmentGridTest : SidebarComponentsTest {
    std::vector<std::pair<ImageAlignment, ImageAlignment>> reports;  // (told, bound value when told)
    Binding<ImageAlignment> binding{[this] { return state->imageAlignment(); },
                                    [this](ImageAlignment a) { state->setImageAlignment(a); }};
};

TEST_F(AlignmentGridTest, ACellClickWritesTheStateThenTellsTheCallback)
{
    AlignmentGrid grid(binding, [this](ImageAlignment a) { reports.emplace_back(a, state->imageAlignment()); });
    EXPECT_EQ(grid.size(), QSize(72, 72));
    ASSERT_EQ(grid.cells().size(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(grid.cells()[i]->alignment(), AlignmentGrid::naturalRows[i / 3][i % 3]) << i;
    EXPECT_TRUE(grid.cells()[4]->isSelected()) << "center at first";

    QTest::mouseClick(grid.cells()[2], Qt::LeftButton);
    EXPECT_EQ(state->imageAlignment(), ImageAlignment::topRight);
    EXPECT_TRUE(state->hasUnsavedChanges());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::pair(ImageAlignment::topRight, ImageAlignment::topRight));
    EXPECT_TRUE(grid.cells()[2]->isSelected());
    EXPECT_FALSE(grid.cells()[4]->isSelected());

    // The selected cell again: written and told again.
    QTest::mouseClick(grid.cells()[2], Qt::LeftButton);
    EXPECT_EQ(reports.size(), 2u);

    // A change from elsewhere moves the highlight.
    state->setImageAlignment(ImageAlignment::bottomLeft);
    grid.selectedDidChange();
    EXPECT_TRUE(grid.cells()[6]->isSelected());
    EXPECT_FALSE(grid.cells()[2]->isSelected());
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(AlignmentGridTest, WithoutACallbackAClickOnlyWritesTheBinding)
{
    int writes = 0;
    QObject::connect(state.get(), &AnnotateState::imageAlignmentChanged, [&] { ++writes; });
    AlignmentGrid grid(binding);
    QTest::mouseClick(grid.cells()[7], Qt::LeftButton);
    EXPECT_EQ(state->imageAlignment(), ImageAlignment::bottom);
    EXPECT_EQ(writes, 1);
}

TEST(AlignmentCell, Fill)
{
    const ColorToken accent{ColorToken::Source::accent, 1};
    const ColorToken resting = ColorToken{ColorToken::Source::secondaryLabel, 1}.withOpacity(0.3);
    const struct {
        bool selected, hovering;
        ColorToken fill;
    } cases[] = {
        {true, true, accent},
        {true, false, accent},
        {false, true, SidebarColors::itemHover},
        {false, false, resting},
    };
    for (const auto& c : cases) {
        AlignmentCell cell(ImageAlignment::center, c.selected, {});
        if (c.hovering)
            sendEnter(&cell);
        EXPECT_EQ(cell.isHovering(), c.hovering);
        EXPECT_EQ(cell.fill(), c.fill) << c.selected << c.hovering;
        sendLeave(&cell);
        EXPECT_FALSE(cell.isHovering());
    }
}

// Compact slider row ----------------------------------------------------------------------------------

struct SliderRowTest : SidebarComponentsTest {
    std::vector<std::pair<bool, double>> reports;
    int paddingWrites = 0;
    QWidget host;
    QLineEdit* elsewhere = new QLineEdit(&host);

    SliderRowTest()
    {
        QObject::connect(state.get(), &AnnotateState::paddingChanged, [this] { ++paddingWrites; });
        new QVBoxLayout(&host);
        host.layout()->addWidget(elsewhere);
    }

    // A row over the state's padding, told of outside changes the way its section tells it.
    CompactSliderRow* row(CompactSliderRow::Range range = {0, 100}, bool reporting = true)
    {
        auto* made = new CompactSliderRow(
            u"Padding"_s, Binding<double>{[this] { return state->padding(); }, [this](double v) { state->setPadding(v); }},
            range, reporting ? CompactSliderRow::DragHandler([this](bool d, double v) { reports.emplace_back(d, v); })
                             : CompactSliderRow::DragHandler(),
            &host);
        host.layout()->addWidget(made);
        QObject::connect(state.get(), &AnnotateState::paddingChanged, made, &CompactSliderRow::boundValueDidChange);
        return made;
    }
    bool focusField(CompactSliderRow* row)
    {
        host.show();
        host.activateWindow();
        if (!QTest::qWaitForWindowActive(&host))
            return false;
        row->numberField()->setFocus();
        return QTest::qWaitFor([row] { return row->isTextFieldFocused(); });
    }
    void type(CompactSliderRow* row, const QString& text)
    {
        row->numberField()->selectAll();
        row->numberField()->del();
        QTest::keyClicks(row->numberField(), text);
    }
    bool leaveField()
    {
        elsewhere->setFocus();
        return QTest::qWaitFor([this] { return elsewhere->hasFocus(); });
    }
    // Slider positions from a value of the row's range.
    static int position(const CompactSliderRow* row, double value)
    {
        const auto r = row->range();
        return int(std::lround((value - r.lower) / (r.upper - r.lower) * CompactSliderRow::sliderResolution));
    }
};

TEST_F(SliderRowTest, ADragWritesTheStateOnceAtItsEnd)
{
    state->setPadding(10);
    paddingWrites = 0;
    CompactSliderRow* r = row();
    EXPECT_EQ(r->label(), u"Padding"_s);
    EXPECT_EQ(r->localValue(), 10);
    EXPECT_EQ(r->textValue(), u"10"_s);

    r->slider()->setSliderDown(true);
    EXPECT_TRUE(r->isDragging());
    for (double v : {20.0, 30.0, 40.0})
        r->slider()->setValue(position(r, v));
    EXPECT_EQ(paddingWrites, 0) << "nothing written in between";
    EXPECT_EQ(state->padding(), 10);
    EXPECT_EQ(r->textValue(), u"40"_s) << "the text follows the drag";
    r->slider()->setSliderDown(false);

    EXPECT_EQ(paddingWrites, 1);
    EXPECT_DOUBLE_EQ(state->padding(), 40);
    const std::vector<std::pair<bool, double>> expected{{true, 10}, {true, 20}, {true, 30}, {true, 40}, {false, 40}};
    EXPECT_EQ(reports, expected);
}

TEST_F(SliderRowTest, AnOutsideChangeDuringADragIsOverwrittenAtItsEnd)
{
    CompactSliderRow* r = row();
    state->setPadding(50);
    EXPECT_EQ(r->localValue(), 50) << "idle: follows";
    r->slider()->setSliderDown(true);
    r->slider()->setValue(position(r, 60));
    state->setPadding(70);
    EXPECT_EQ(r->localValue(), 60);
    EXPECT_EQ(r->slider()->value(), position(r, 60)) << "the slider does not move";
    r->slider()->setSliderDown(false);
    EXPECT_DOUBLE_EQ(state->padding(), 60);
}

TEST_F(SliderRowTest, ARowWithoutReportsWritesTheSame)
{
    CompactSliderRow* r = row({0, 100}, false);
    r->slider()->setSliderDown(true);
    r->slider()->setValue(position(r, 25));
    r->slider()->setSliderDown(false);
    EXPECT_DOUBLE_EQ(state->padding(), 25);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SliderRowTest, TypedNumbers)
{
    const struct {
        CompactSliderRow::Range range;
        QString typed;
        bool withReturn;
        double bound;
        QString shown;
    } cases[] = {
        {{0, 60}, u"150"_s, true, 60, u"60"_s},
        {{0, 300}, u"-5"_s, true, 0, u"0"_s},
        {{0, 300}, u"1e2"_s, true, 100, u"100"_s},
        {{0, 300}, u"inf"_s, true, 300, u"300"_s},
        {{0, 300}, u"12.7"_s, true, 12.7, u"13"_s},  // committed, shown 13; the focus loss after changes nothing
        {{0, 300}, u"12.7"_s, false, 12.7, u"13"_s},  // committed once
        {{0, 1}, u"0.6"_s, true, 0.6, u"1"_s},
        // Not numbers: the field shows the local value again, the state keeps its value.
        {{0, 300}, u"abc"_s, false, 42, u"42"_s},
        {{0, 300}, u"12,5"_s, false, 42, u"42"_s},
        {{0, 300}, u" 12"_s, false, 42, u"42"_s},
        {{0, 300}, u"12 "_s, false, 42, u"42"_s},
        {{0, 300}, u""_s, false, 42, u"42"_s},
        {{0, 300}, u"nan"_s, true, 42, u"42"_s},
    };
    for (const auto& c : cases) {
        state->setPadding(42);
        CompactSliderRow* r = row(c.range);
        ASSERT_TRUE(focusField(r)) << qPrintable(c.typed);
        type(r, c.typed);
        reports.clear();
        if (c.withReturn)
            QTest::keyClick(r->numberField(), Qt::Key_Return);
        else
            ASSERT_TRUE(leaveField());
        EXPECT_FALSE(r->isTextFieldFocused()) << qPrintable(c.typed);
        EXPECT_DOUBLE_EQ(state->padding(), c.bound) << qPrintable(c.typed);
        EXPECT_EQ(r->textValue(), c.shown) << qPrintable(c.typed);
        EXPECT_TRUE(reports.empty()) << "typing is never reported";
        delete r;
    }
}

TEST_F(SliderRowTest, WhileTheFieldHasFocusTheSliderLeavesTheTypedTextAlone)
{
    CompactSliderRow* r = row();
    ASSERT_TRUE(focusField(r));
    type(r, u"7"_s);
    r->slider()->setSliderDown(true);
    r->slider()->setValue(position(r, 80));
    r->slider()->setSliderDown(false);
    EXPECT_DOUBLE_EQ(state->padding(), 80);
    EXPECT_EQ(r->textValue(), u"7"_s);
}

TEST_F(SliderRowTest, AnotherWindowTakingTheKeyboardCommitsNothing)
{
    state->setPadding(42);
    CompactSliderRow* r = row();
    ASSERT_TRUE(focusField(r));
    type(r, u"64"_s);
    QWidget other;
    other.setGeometry(500, 500, 50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_DOUBLE_EQ(state->padding(), 42);
    EXPECT_TRUE(r->isTextFieldFocused()) << "still the focus of its own window";
    EXPECT_EQ(r->textValue(), u"64"_s);

    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    ASSERT_TRUE(leaveField());
    EXPECT_DOUBLE_EQ(state->padding(), 64);
}

TEST(CompactSliderRowText, FormAndParse)
{
    const struct {
        double value;
        QString text;
    } forms[] = {{12.5, u"12"_s}, {13.5, u"14"_s}, {0.4, u"0"_s}, {0.6, u"1"_s}, {-0.4, u"-0"_s}, {300, u"300"_s}};
    for (const auto& c : forms)
        EXPECT_EQ(CompactSliderRow::formattedValue(c.value), c.text) << c.value;

    const struct {
        QString text;
        std::optional<double> number;
    } parses[] = {
        {u"12"_s, 12},      {u"+3.5"_s, 3.5}, {u"-2e1"_s, -20}, {u".5"_s, 0.5},       {u"0x10"_s, 16},
        {u"0x1p3"_s, 8},    {u"12,5"_s, {}},  {u"\t1"_s, {}},   {u"1\t"_s, {}},       {u"1 2"_s, {}},
        {u"twelve"_s, {}},  {u""_s, {}},      {u"NaN"_s, {}},   {u"１２"_s, {}},
    };
    for (const auto& c : parses)
        EXPECT_EQ(CompactSliderRow::parsedNumber(c.text), c.number) << qPrintable(c.text);
    EXPECT_EQ(CompactSliderRow::parsedNumber(u"-infinity"_s), -std::numeric_limits<double>::infinity());
}

// Compact colour grid ---------------------------------------------------------------------------------

struct ColorGridTest : SidebarComponentsTest {
    UserDefaults defaults{QString()};
    AnnotateColorPaletteStore store{defaults, [](const QString&) {}};
    int backgroundWrites = 0;

    ColorGridTest()
    {
        QObject::connect(state.get(), &AnnotateState::backgroundStyleChanged, [this] { ++backgroundWrites; });
    }
    // The grid over the state's solid-colour background.
    std::unique_ptr<CompactColorSwatchGrid> grid()
    {
        auto made = std::make_unique<CompactColorSwatchGrid>(
            Binding<std::optional<QColor>>{
                [this]() -> std::optional<QColor> {
                    if (const auto* solid = state->backgroundStyle().as<BackgroundStyle::SolidColor>())
                        return solid->color;
                    return std::nullopt;
                },
                [this](std::optional<QColor> c) {
                    state->setBackgroundStyle(c ? BackgroundStyle::solidColor(*c) : BackgroundStyle::none());
                }},
            store);
        made->resize(8 * 30, 3 * 30);
        return made;
    }
    static QList<bool> marks(const CompactColorSwatchGrid& g)
    {
        QList<bool> result;
        for (auto* swatch : g.swatchButtons())
            result.append(swatch->isSelected());
        return result;
    }
    QColor solidColor() const { return state->backgroundStyle().as<BackgroundStyle::SolidColor>()->color; }
};

TEST_F(ColorGridTest, NothingSelectedMarksNoCellAndThePickerEditsItsRedDraft)
{
    auto g = grid();
    const QList<QColor> builtIn{SystemColors::red(),    SystemColors::orange(), SystemColors::yellow(), SystemColors::green(),
                                SystemColors::blue(),   SystemColors::purple(), SystemColors::pink(),   SystemColors::gray(),
                                SystemColors::white(),  SystemColors::black()};
    EXPECT_EQ(CompactColorSwatchGrid::builtInColors(), builtIn);
    ASSERT_EQ(g->swatchButtons().size(), 10);
    EXPECT_EQ(marks(*g), QList<bool>(10, false));
    EXPECT_EQ(g->cellOf(g->pickerControl()), std::pair(1, 2)) << "right after black";
    EXPECT_EQ(g->draftCustomColor(), SystemColors::red());

    QTest::mouseClick(g->pickerControl(), Qt::LeftButton, {}, g->pickerControl()->rect().center());
    ASSERT_TRUE(g->pickerControl()->showsPicker());
    EXPECT_EQ(solidColor(), SystemColors::red()) << "the picker writes its draft into the background at once";
    g->pickerControl()->panel()->spectrumField()->updateHSBA({0, 0}, {176, 118});
    EXPECT_EQ(g->draftCustomColor(), solidColor());
    g->pickerControl()->panel()->applyButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(store.customColors(), QList<QColor>{solidColor()});
    ASSERT_EQ(g->swatchButtons().size(), 11) << "the applied colour is a new custom cell";
    EXPECT_TRUE(g->swatchButtons()[10]->isSelected());
    EXPECT_NE(g->swatchButtons()[10]->deleteButton(), nullptr);
    EXPECT_EQ(g->cellOf(g->pickerControl()), std::pair(1, 3));
}

TEST_F(ColorGridTest, ACellClickSetsTheBackgroundAndMatchingCellsAreAllMarked)
{
    store.addColor(SystemColors::white());
    store.addColor(QColor(10, 20, 30));
    auto g = grid();
    ASSERT_EQ(g->swatchButtons().size(), 12);
    EXPECT_EQ(g->cellOf(g->pickerControl()), std::pair(1, 4));

    QTest::mouseClick(g->swatchButtons()[8], Qt::LeftButton, {}, g->swatchButtons()[8]->circle().center().toPoint());
    EXPECT_EQ(solidColor(), SystemColors::white());
    EXPECT_EQ(backgroundWrites, 1);
    QList<bool> expected(12, false);
    expected[8] = expected[10] = true;
    EXPECT_EQ(marks(*g), expected) << "the built-in and the custom white";

    // Within 0.001 in every component still matches.
    state->setBackgroundStyle(BackgroundStyle::solidColor(QColor::fromRgbF(10 / 255.f + 0.0009f, 20 / 255.f, 30 / 255.f)));
    g->selectedColorDidChange();
    expected = QList<bool>(12, false);
    expected[11] = true;
    EXPECT_EQ(marks(*g), expected);
}

TEST_F(ColorGridTest, DeletingACustomColourRemovesItsCellAndKeepsTheSelection)
{
    store.addColor(QColor(10, 20, 30));
    auto g = grid();
    QTest::mouseClick(g->swatchButtons()[10], Qt::LeftButton, {}, g->swatchButtons()[10]->circle().center().toPoint());
    ASSERT_EQ(solidColor(), QColor(10, 20, 30));
    AnnotateColorSwatchButton* custom = g->swatchButtons()[10];
    QTest::mouseClick(custom->deleteButton(), Qt::LeftButton, {}, custom->deleteButton()->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(store.customColors().isEmpty());
    EXPECT_EQ(g->swatchButtons().size(), 10);
    EXPECT_EQ(g->cellOf(g->pickerControl()), std::pair(1, 2));
    EXPECT_EQ(solidColor(), QColor(10, 20, 30));
    EXPECT_EQ(backgroundWrites, 1);
}

// Ratio buttons ---------------------------------------------------------------------------------------

TEST(AspectRatioOptionButton, NamesForTheOrientation)
{
    const struct {
        AspectRatioOption option;
        QString horizontal, vertical;
    } cases[] = {
        {AspectRatioOption::auto_, u"Original"_s, u"Original"_s}, {AspectRatioOption::free, u"Free"_s, u"Free"_s},
        {AspectRatioOption::square, u"1:1"_s, u"1:1"_s},          {AspectRatioOption::ratio4x3, u"4:3"_s, u"3:4"_s},
        {AspectRatioOption::ratio3x2, u"3:2"_s, u"2:3"_s},        {AspectRatioOption::ratio16x9, u"16:9"_s, u"9:16"_s},
    };
    for (const auto& c : cases) {
        AspectRatioOptionButton button(c.option, false, AspectRatioOrientation::horizontal, {});
        EXPECT_EQ(button.displayName(), c.horizontal);
        button.setOrientation(AspectRatioOrientation::vertical);
        EXPECT_EQ(button.displayName(), c.vertical);
    }
}

TEST_F(SidebarComponentsTest, ARatioButtonRunsItsActionAndKeepsTheSelectedFillWhileHovered)
{
    AspectRatioOptionButton button(AspectRatioOption::ratio16x9, false, AspectRatioOrientation::vertical,
                                   [this] { state->setAspectRatio(AspectRatioOption::ratio16x9); });
    button.resize(60, 30);
    EXPECT_GE(button.minimumSizeHint().height(), 30);
    EXPECT_EQ(button.backgroundColor(), SidebarColors::itemDefault);
    sendEnter(&button);
    EXPECT_EQ(button.backgroundColor(), SidebarColors::itemHover);
    sendLeave(&button);
    EXPECT_EQ(button.backgroundColor(), SidebarColors::itemDefault);

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(state->aspectRatio(), AspectRatioOption::ratio16x9);
    button.setSelected(true);
    sendEnter(&button);
    EXPECT_EQ(button.backgroundColor(), SidebarColors::itemSelected);
}

// Background choice tiles -------------------------------------------------------------------------------

TEST(BlurredBackgroundEffectButton, PreviewLayerForTheBackground)
{
    const BackgroundURL url = BackgroundURL::fromLocalFile(u"/tmp/wall.png"_s);
    const struct {
        BackgroundStyle style;
        bool hasPreview;
        BlurredBackgroundEffectButton::PreviewLayer layer;
    } cases[] = {
        {BackgroundStyle::solidColor(Qt::red), false, BlurredBackgroundEffectButton::PreviewLayer::solidColor},
        {BackgroundStyle::solidColor(Qt::red), true, BlurredBackgroundEffectButton::PreviewLayer::solidColor},
        {BackgroundStyle::wallpaper(url), true, BlurredBackgroundEffectButton::PreviewLayer::image},
        {BackgroundStyle::blurred(url), true, BlurredBackgroundEffectButton::PreviewLayer::image},
        {BackgroundStyle::wallpaper(url), false, BlurredBackgroundEffectButton::PreviewLayer::placeholder},
        {BackgroundStyle::gradient(GradientPreset::bluePurple), true, BlurredBackgroundEffectButton::PreviewLayer::placeholder},
        {BackgroundStyle::none(), false, BlurredBackgroundEffectButton::PreviewLayer::placeholder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlurredBackgroundEffectButton::previewLayer(c.style, c.hasPreview), c.layer);
}

TEST(BlurredBackgroundEffectButton, DimOverASolidColourIsDarkenedAndTinted)
{
    const QColor base(200, 100, 50);
    BlurredBackgroundEffectButton tile(BlurredBackgroundEffect::dim, BackgroundStyle::solidColor(base), std::nullopt, false, {});
    EXPECT_EQ(tile.toolTip(), u"Dim"_s);
    tile.resize(40, 40);
    const QImage shot = tile.grab().toImage();
    const QColor probe = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    const auto expected = [](int channel) { return (channel / 255.0 - 0.06) * (1 - 0.24) * 255; };
    EXPECT_NEAR(probe.red(), expected(200), 2);
    EXPECT_NEAR(probe.green(), expected(100), 2);
    EXPECT_NEAR(probe.blue(), expected(50), 2);
}

TEST(BlurredBackgroundEffectButton, AWallpaperPreviewArrivesBlurredAndColourControlled)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    const BackgroundStyle wallpaper = BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(u"/tmp/wall.png"_s));
    BlurredBackgroundEffectButton tile(BlurredBackgroundEffect::frosted, BackgroundStyle::none(), std::nullopt, false, {});
    // Large enough that the middle lies beyond the blur's reach from the clear edges.
    tile.resize(200, 200);
    (void)tile.grab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile.isPreviewRendered(); })) << "the placeholder, blurred";

    tile.setBackground(wallpaper, picture);
    EXPECT_FALSE(tile.isPreviewRendered());
    (void)tile.grab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile.isPreviewRendered(); }));
    const QImage shot = tile.grab().toImage();
    // Frosted: saturation 0.85 about the luma, brightness + 0.06, then white at 28 %.
    const double luma = 0.2125 * 40 + 0.7154 * 120 + 0.0721 * 200;
    const auto expected = [&](double c) {
        const double controlled = std::clamp(luma + (c - luma) * 0.85 + 0.06 * 255, 0.0, 255.0);
        return controlled * 0.72 + 255 * 0.28;
    };
    const QColor centre = shot.pixelColor(100, 100);
    EXPECT_NEAR(centre.red(), expected(40), 3);
    EXPECT_NEAR(centre.green(), expected(120), 3);
    EXPECT_NEAR(centre.blue(), expected(200), 3);
    // The blur is not opaque: at the edge the picture fades out.
    EXPECT_GT(std::abs(shot.pixelColor(100, 1).blue() - centre.blue()), 5);
}

TEST(GradientPresetButton, DrawsThePresetCornerToCornerAndRunsItsAction)
{
    int clicks = 0;
    GradientPresetButton tile(GradientPreset::bluePurple, true, [&] { ++clicks; });
    tile.resize(40, 40);
    EXPECT_TRUE(tile.hasHeightForWidth());
    EXPECT_EQ(tile.heightForWidth(57), 57);
    const QImage shot = tile.grab().toImage();
    const auto pair = colors(GradientPreset::bluePurple);
    const QColor topLeft = shot.pixelColor(6, 6), bottomRight = shot.pixelColor(33, 33);
    EXPECT_LT(std::abs(topLeft.red() - pair[0].red()) + std::abs(topLeft.blue() - pair[0].blue()),
              std::abs(topLeft.red() - pair[1].red()) + std::abs(topLeft.blue() - pair[1].blue()));
    EXPECT_LT(std::abs(bottomRight.red() - pair[1].red()) + std::abs(bottomRight.blue() - pair[1].blue()),
              std::abs(bottomRight.red() - pair[0].red()) + std::abs(bottomRight.blue() - pair[0].blue()));
    QTest::mouseClick(&tile, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Wallpaper tiles over a manager with a picture in a temporary folder.
struct WallpaperTileTest : testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    SystemWallpaperManager wallpapers{defaults, dir.path()};
    QString picture = dir.filePath(u"mine.png"_s);
    QWidget grid;

    WallpaperTileTest()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(QColor(20, 160, 90));
        image.save(picture);
        grid.resize(200, 200);
    }
};

TEST_F(WallpaperTileTest, ADefaultTileTakesACachedThumbnailAtOnce)
{
    bool loaded = false;
    wallpapers.loadThumbnail(WallpaperItem{picture, std::nullopt, u"mine"_s}, [&](std::optional<QImage>) { loaded = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }));

    DefaultWallpaperButton tile(WallpaperItem{picture, std::nullopt, u"mine"_s}, false, {}, wallpapers, &grid);
    EXPECT_FALSE(tile.thumbnail());
    grid.show();
    ASSERT_TRUE(tile.thumbnail()) << "from the cache, inside the show";
    tile.resize(40, 40);
    const QImage shot = tile.grab().toImage();
    EXPECT_NEAR(shot.pixelColor(20, 20).green(), 160, 3);
}

TEST_F(WallpaperTileTest, ACustomTileLoadsItsThumbnailAndShowsTheRemoveBadgeWhileHovered)
{
    int chosen = 0, removed = 0;
    auto* tile = new CustomWallpaperButton(picture, false, [&] { ++chosen; }, [&] { ++removed; }, wallpapers, &grid);
    tile->setGeometry(20, 20, 40, 40);
    grid.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->thumbnail().has_value(); }));

    QAbstractButton* badge = tile->removeBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(badge->toolTip(), u"Remove custom wallpaper"_s);
    sendEnter(tile);
    EXPECT_TRUE(tile->isHoveringTile());
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->pos(), QPoint(16, 16)) << "overhanging the tile's corner by 4 points";

    QTest::mouseClick(badge, Qt::LeftButton, {}, badge->rect().center());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(chosen, 0);

    sendLeave(tile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tile->isHoveringTile(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !badge->isVisible(); })) << "faded out";
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(chosen, 1);
}

TEST_F(WallpaperTileTest, ACustomTileReadsOnlyARegularFile)
{
    const QString fifo = dir.filePath(u"pipe.png"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto* pipeTile = new CustomWallpaperButton(fifo, false, {}, {}, wallpapers, &grid);
    auto* missingTile = new CustomWallpaperButton(dir.filePath(u"gone.png"_s), false, {}, {}, wallpapers, &grid);
    auto* folderTile = new CustomWallpaperButton(dir.path(), false, {}, {}, wallpapers, &grid);
    auto* pictureTile = new CustomWallpaperButton(picture, false, {}, {}, wallpapers, &grid);
    grid.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureTile->thumbnail().has_value(); }));
    QApplication::processEvents();
    EXPECT_FALSE(pipeTile->thumbnail());
    EXPECT_FALSE(missingTile->thumbnail());
    EXPECT_FALSE(folderTile->thumbnail());
}

} // namespace
