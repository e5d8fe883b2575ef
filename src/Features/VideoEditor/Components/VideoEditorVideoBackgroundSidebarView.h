#pragma once

#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"

#include <QList>
#include <QWidget>

#include <map>
#include <optional>

class AddWallpaperButton;
class AnnotateColorPaletteStore;
class AnnotateWindowDialogs;
class AspectRatioOptionButton;
class CompactColorSwatchGrid;
class CompactSliderRow;
class CustomWallpaperButton;
class DefaultWallpaperButton;
class GradientPresetButton;
class QAbstractButton;
class QGridLayout;
class QScrollArea;
class QToolButton;
class VideoEditorState;

// The canvas behind the video, edited in the left sidebar: none, a gradient, a wallpaper (the
// packaged ones, the user's own and a tile that adds one) or a solid colour; the padding, shadow
// and corner radius; and the output ratio, which is the export's dimension preset. Reads the
// state at every change it publishes and writes each choice at once (a slider when its drag ends
// or a typed number is applied); keeps only the ratio orientation of its own. Scrolls vertically.
// GUI thread.
class VideoBackgroundSidebarView : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // The wallpaper library, shared with the image editor.
        SystemWallpaperManager& wallpaperManager;
        // The user's custom colours, shared with the image editor.
        AnnotateColorPaletteStore& paletteStore;
        // The open panel of "add wallpaper".
        AnnotateWindowDialogs& dialogs;
    };

    VideoBackgroundSidebarView(VideoEditorState& state, Dependencies dependencies, QWidget* parent = nullptr);
    ~VideoBackgroundSidebarView() override;

    AspectRatioOrientation aspectRatioOrientation() const { return m_orientation; }
    // Sets the orientation, then makes a selected 4:3, 3:2 or 16:9 follow it.
    void setAspectRatioOrientation(AspectRatioOrientation orientation);
    std::optional<AspectRatioOption> selectedAspectRatioOption() const;

    // The choices, as a click on their controls makes them.
    void selectNone();
    void selectGradient(GradientPreset preset);
    void selectWallpaper(const WallpaperItem& item);
    void selectColor(const QColor& color);
    void removeCustomWallpaper(const WallpaperItem& item);
    // Runs the open panel for one image and selects the wallpaper the library makes of it; a
    // cancelled panel or a file the library refuses changes nothing.
    void addCustomWallpaper();
    void applyBackgroundRatio(AspectRatioOption option);

    // The controls, for the window and tests.
    QScrollArea* scrollArea() const { return m_scroll; }
    QAbstractButton* noneButton() const { return m_noneButton; }
    GradientPresetButton* gradientButton(GradientPreset preset) const { return m_gradientButtons.at(preset); }
    DefaultWallpaperButton* defaultWallpaperButton(const QString& path) const;
    CustomWallpaperButton* customWallpaperButton(const QString& path) const;
    AddWallpaperButton* addWallpaperButton() const { return m_addButton; }
    QWidget* loadingRow() const { return m_loadingRow; }
    CompactColorSwatchGrid* colorGrid() const { return m_colorGrid; }
    CompactSliderRow* paddingRow() const { return m_paddingRow; }
    CompactSliderRow* shadowRow() const { return m_shadowRow; }
    CompactSliderRow* cornersRow() const { return m_cornersRow; }
    QToolButton* orientationSegment(AspectRatioOrientation orientation) const { return m_orientationSegments.at(orientation); }
    AspectRatioOptionButton* ratioButton(AspectRatioOption option) const { return m_ratioButtons.at(option); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeGradientSection(QWidget* parent);
    QWidget* makeWallpaperSection(QWidget* parent);
    QWidget* makeColorSection(QWidget* parent);
    QWidget* makeSlidersSection(QWidget* parent);
    QWidget* makeRatioSection(QWidget* parent);
    void rebuildWallpaperGrid();
    // The shared rule of a chosen background: padding raised, then the style.
    void chooseBackground(const BackgroundStyle& style);
    void commitPadding(double padding);
    void refreshBackground();
    void refreshRatio();
    void syncOrientationWithExportPreset();

    VideoEditorState& m_state;
    Dependencies m_deps;
    AspectRatioOrientation m_orientation = AspectRatioOrientation::horizontal;

    QScrollArea* m_scroll = nullptr;
    QAbstractButton* m_noneButton = nullptr;
    std::map<GradientPreset, GradientPresetButton*> m_gradientButtons;
    QGridLayout* m_wallpaperGrid = nullptr;
    QList<DefaultWallpaperButton*> m_defaultButtons;
    QList<CustomWallpaperButton*> m_customButtons;
    AddWallpaperButton* m_addButton = nullptr;
    QWidget* m_loadingRow = nullptr;
    CompactColorSwatchGrid* m_colorGrid = nullptr;
    CompactSliderRow* m_paddingRow = nullptr;
    CompactSliderRow* m_shadowRow = nullptr;
    CompactSliderRow* m_cornersRow = nullptr;
    std::map<AspectRatioOrientation, QToolButton*> m_orientationSegments;
    std::map<AspectRatioOption, AspectRatioOptionButton*> m_ratioButtons;
};
