#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"
#include "Features/VideoEditor/Components/VideoEditorExportCardParts.h"

#include <QList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QSlider;
class QVBoxLayout;
class SidebarLabel;
class VideoEditorState;

// The inspectors of the export card, in tab order.
enum class VideoEditorExportInspectorTab { quality, dimensions, audio };

struct VideoEditorExportInspectorTabInfo {
    VideoEditorExportInspectorTab tab;
    QStringView icon;
};
inline constexpr std::array kVideoEditorExportInspectorTabs {
    VideoEditorExportInspectorTabInfo {VideoEditorExportInspectorTab::quality, u"sparkles.tv"},
    VideoEditorExportInspectorTabInfo {VideoEditorExportInspectorTab::dimensions, u"aspectratio"},
    VideoEditorExportInspectorTabInfo {VideoEditorExportInspectorTab::audio, u"speaker.wave.2"},
};
QString title(VideoEditorExportInspectorTab tab);
// The tab's one-line summary of the current settings.
QString summary(VideoEditorExportInspectorTab tab, const VideoEditorState& state);

// The card under a video's timeline that sets how it is exported: tabs for quality, dimensions
// and audio, each with a summary, the estimated file size at the row's end, and at most one open
// inspector above the row. It keeps no copy of the settings: every control reads the state's
// export settings and stores the whole changed value through updateExportSettings() (no undo
// step); it follows the state's signals. GUI thread only.
class VideoExportSettingsPanel : public ExportCardFrame {
    Q_OBJECT
public:
    explicit VideoExportSettingsPanel(VideoEditorState& state, QWidget* parent = nullptr);

    std::optional<VideoEditorExportInspectorTab> expandedTab() const { return m_expandedTab; }
    // A tab click: closes the open tab, else opens this one.
    void toggleTab(VideoEditorExportInspectorTab tab);

    // The controls, for the window's tests.
    ExportCardTabButton* tabButton(VideoEditorExportInspectorTab tab) const { return m_tabButtons[std::size_t(tab)]; }
    ExportCardInspector* inspector() const { return m_inspector; }
    const QList<ExportCardChip*>& qualityChips() const { return m_qualityChips; }
    ExportCardDimensionsContent* dimensionsContent() const { return m_dimensions; }
    const QList<ExportCardChip*>& audioModeChips() const { return m_audioModeChips; }
    // One slider per custom volume role, while the audio mode is custom.
    const QList<QSlider*>& volumeSliders() const { return m_volumeSliders; }
    QString estimatedSizeText() const;

    // Slider positions per unit of volume (the slider spans 0 to 2).
    static constexpr int volumeSliderResolution = 1000;

private:
    QWidget* makeQualityContent();
    QWidget* makeAudioContent();
    void rebuildVolumeRows();
    void refresh();

    VideoEditorState& m_state;
    std::optional<VideoEditorExportInspectorTab> m_expandedTab;
    std::array<ExportCardTabButton*, 3> m_tabButtons {};
    ExportCardInspector* m_inspector = nullptr;
    std::array<QWidget*, 3> m_contents {};
    QList<ExportCardChip*> m_qualityChips;
    ExportCardDimensionsContent* m_dimensions = nullptr;
    QList<ExportCardChip*> m_audioModeChips;
    QWidget* m_volumeRows = nullptr;
    QVBoxLayout* m_volumeLayout = nullptr;
    std::vector<VideoEditorAudioTrackRole> m_volumeRoles;
    QList<QSlider*> m_volumeSliders;
    QList<SidebarLabel*> m_volumeReadouts;
    SidebarLabel* m_estimate = nullptr;
};
