#pragma once

#include "Features/VideoEditor/Components/VideoEditorExportCardParts.h"

#include <QWidget>

#include <array>
#include <optional>

class SidebarLabel;
class VideoEditorState;

// The inspectors of the GIF card, in tab order.
enum class VideoEditorGIFInspectorTab { dimensions, info };

struct VideoEditorGIFInspectorTabInfo {
    VideoEditorGIFInspectorTab tab;
    QStringView icon;
};
inline constexpr std::array kVideoEditorGIFInspectorTabs {
    VideoEditorGIFInspectorTabInfo {VideoEditorGIFInspectorTab::dimensions, u"aspectratio"},
    VideoEditorGIFInspectorTabInfo {VideoEditorGIFInspectorTab::info, u"info.circle"},
};
QString title(VideoEditorGIFInspectorTab tab);
// The tab's one-line summary: the output size, or what is known of the GIF.
QString summary(VideoEditorGIFInspectorTab tab, const VideoEditorState& state);

// The card under a GIF's preview: tabs for the output size and the GIF's facts, the current and
// estimated file size at the row's end, and at most one open inspector above the row. It edits
// only the size fields of the export settings, each time storing the whole changed value through
// updateExportSettings() (no undo step), and follows the state's signals. GUI thread only.
class VideoEditorGIFSettingsPanel : public ExportCardFrame {
    Q_OBJECT
public:
    explicit VideoEditorGIFSettingsPanel(VideoEditorState& state, QWidget* parent = nullptr);

    std::optional<VideoEditorGIFInspectorTab> expandedTab() const { return m_expandedTab; }
    // A tab click: closes the open tab, else opens this one.
    void toggleTab(VideoEditorGIFInspectorTab tab);

    // The controls, for the window's tests.
    ExportCardTabButton* tabButton(VideoEditorGIFInspectorTab tab) const { return m_tabButtons[std::size_t(tab)]; }
    ExportCardInspector* inspector() const { return m_inspector; }
    ExportCardDimensionsContent* dimensionsContent() const { return m_dimensions; }
    // The size, frames and duration badges; hidden while their value is unknown.
    const std::array<ExportCardCapsule*, 3>& infoBadges() const { return m_infoBadges; }
    QString currentSizeText() const;
    // Empty while the estimate is hidden.
    QString estimatedSizeText() const;

private:
    QWidget* makeInfoContent();
    void refresh();

    VideoEditorState& m_state;
    std::optional<VideoEditorGIFInspectorTab> m_expandedTab;
    std::array<ExportCardTabButton*, 2> m_tabButtons {};
    ExportCardInspector* m_inspector = nullptr;
    std::array<QWidget*, 2> m_contents {};
    ExportCardDimensionsContent* m_dimensions = nullptr;
    std::array<ExportCardCapsule*, 3> m_infoBadges {};
    SidebarLabel* m_currentSize = nullptr;
    SidebarLabel* m_estimateTitle = nullptr;
    SidebarLabel* m_estimate = nullptr;
};
