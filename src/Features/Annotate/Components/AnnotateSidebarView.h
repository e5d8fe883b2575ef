#pragma once

#include "Features/Annotate/Models/AnnotateCanvasPreset.h"
#include "Features/Annotate/Models/AnnotateEditorMode.h"
#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Features/Annotate/Models/CombineSessionSnapshot.h"

#include <QColor>
#include <QList>
#include <QToolButton>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QUuid>

#include <functional>
#include <map>
#include <optional>

class AlignmentGrid;
class AnnotateColorPaletteStore;
class AnnotateState;
class AnnotateWindowDialogs;
class AspectRatioOptionButton;
class CompactColorSwatchGrid;
class CompactSliderRow;
class GradientPresetButton;
class QAbstractButton;
class QFrame;
class QVBoxLayout;
class SidebarBlurredSection;
class SidebarWallpaperSection;
class SystemWallpaperManager;

// The alignment handler's debugging lines; off unless enabled ("dezavovuru.annotate.alignment.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSidebarAlignment)

// The members of the editor state the sidebar shows. Two are equal when every field is.
struct AnnotateSidebarSnapshot {
    AnnotateEditorMode editorMode;
    BackgroundStyle backgroundStyle;
    bool isBlurredBackgroundEnabled;
    BlurredBackgroundEffect blurredBackgroundEffect;
    double padding;
    std::optional<double> previewPadding;
    double shadowIntensity;
    std::optional<double> previewShadowIntensity;
    double cornerRadius;
    std::optional<double> previewCornerRadius;
    ImageAlignment imageAlignment;
    AspectRatioOption aspectRatio;
    AspectRatioOrientation aspectRatioOrientation;
    QList<AnnotateCanvasPreset> canvasPresets;
    std::optional<QUuid> selectedCanvasPresetId;
    bool isSelectedCanvasPresetDirty;
    std::optional<QUuid> defaultCanvasPresetId;
    bool isCombineMode;
    CombineImagesMode combineMode;
    CombineImagesDirection combineDirection;
    CombineImagesDirection combineResolvedDirection;
    double combineGap;

    explicit AnnotateSidebarSnapshot(const AnnotateState& state);
    bool operator==(const AnnotateSidebarSnapshot&) const = default;
};

// The panel beside the canvas that sets the canvas effects: the canvas presets, the background
// (gradient, wallpaper, blurred look, solid colour), padding, shadow, corners, the background
// ratio with its orientation and the image's alignment; the mockup controls in mockup mode and
// the combine controls (in place of ratio and alignment) while images are combined. It edits
// nothing itself: every control reads the window's AnnotateState and writes its public members.
// It refreshes its controls only when the snapshot of the members it shows changes. GUI thread.
class AnnotateSidebarView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int spacing = 16;
    static constexpr int sectionSpacing = 8;

    // Builds one of the parts other views provide; empty: the part is left out.
    using PartFactory = std::function<QWidget*(AnnotateState& state)>;
    struct Dependencies {
        SystemWallpaperManager& wallpaperManager;
        AnnotateColorPaletteStore& paletteStore;
        // The wallpaper section's open panel and alert.
        AnnotateWindowDialogs& dialogs;
        PartFactory presetControls = {};
        PartFactory mockupControls = {};
        PartFactory combineControls = {};
    };

    AnnotateSidebarView(AnnotateState& state, Dependencies dependencies, QWidget* parent = nullptr);
    ~AnnotateSidebarView() override;

    const AnnotateSidebarSnapshot& snapshot() const { return m_snapshot; }

    // The sections' rules, as the controls run them.
    void selectGradient(GradientPreset preset);
    // The solid colour of the background; none for any other background.
    std::optional<QColor> backgroundColor() const;
    // A colour makes the background that solid colour; none changes nothing.
    void setBackgroundColor(const std::optional<QColor>& color);
    // Writes the padding, then gives a background of none solid white when the padding is positive.
    void commitPadding(double padding);
    void handleAlignmentChange(ImageAlignment alignment);

    QWidget* presetControls() const { return m_presetControls; }
    GradientPresetButton* gradientButton(GradientPreset preset) const { return m_gradientButtons.at(preset); }
    SidebarWallpaperSection* wallpaperSection() const { return m_wallpaperSection; }
    SidebarBlurredSection* blurredSection() const { return m_blurredSection; }
    CompactColorSwatchGrid* colorGrid() const { return m_colorGrid; }
    CompactSliderRow* paddingRow() const { return m_paddingRow; }
    CompactSliderRow* shadowRow() const { return m_shadowRow; }
    CompactSliderRow* cornersRow() const { return m_cornersRow; }
    QWidget* ratioSection() const { return m_ratioSection; }
    QAbstractButton* orientationSegment(AspectRatioOrientation orientation) const { return m_orientationSegments.at(orientation); }
    AspectRatioOptionButton* ratioButton(AspectRatioOption option) const { return m_ratioButtons.at(option); }
    QWidget* alignmentSection() const { return m_alignmentSection; }
    AlignmentGrid* alignmentGrid() const { return m_alignmentGrid; }
    QWidget* mockupControls() const { return m_mockupControls; }
    QWidget* combineControls() const { return m_combineControls; }

signals:
    // The controls were brought up to date with a changed snapshot.
    void refreshed();

private:
    QWidget* makeGradientSection();
    QWidget* makeColorSection();
    QWidget* makeSlidersSection();
    QWidget* makeRatioSection();
    QWidget* makeAlignmentSection();
    QWidget* makeSection(QWidget* header);
    // A slider row's write and its preview report; neither writes while the view is torn down.
    std::function<void(double)> guardedWrite(std::function<void(double)> write);
    std::function<void(bool, double)> guardedPreview(std::function<void(std::optional<double>)> write);
    void stateDidChange();
    void refresh();

    AnnotateState& m_state;
    Dependencies m_deps;
    bool m_isTearingDown = false;
    AnnotateSidebarSnapshot m_snapshot;
    QVBoxLayout* m_stack = nullptr;
    QWidget* m_presetControls = nullptr;
    std::map<GradientPreset, GradientPresetButton*> m_gradientButtons;
    SidebarWallpaperSection* m_wallpaperSection = nullptr;
    SidebarBlurredSection* m_blurredSection = nullptr;
    CompactColorSwatchGrid* m_colorGrid = nullptr;
    CompactSliderRow* m_paddingRow = nullptr;
    CompactSliderRow* m_shadowRow = nullptr;
    CompactSliderRow* m_cornersRow = nullptr;
    QWidget* m_ratioSection = nullptr;
    std::map<AspectRatioOrientation, QToolButton*> m_orientationSegments;
    std::map<AspectRatioOption, AspectRatioOptionButton*> m_ratioButtons;
    QWidget* m_alignmentSection = nullptr;
    AlignmentGrid* m_alignmentGrid = nullptr;
    QFrame* m_mockupDivider = nullptr;
    QWidget* m_mockupControls = nullptr;
    QWidget* m_combineControls = nullptr;
};
