#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QVariantAnimation;
class SidebarLabel;
class VideoEditorState;

// The pieces the export card and the GIF card share: painted chips, tabs, capsules and frames, and
// the dimensions inspector that both cards show. Sizes in points; GUI thread only.

// The system font at a pixel size and weight.
QFont exportCardFont(int pixelSize, QFont::Weight weight);
// The green of the reduction hint and the estimate.
QColor exportCardGreen(double opacity = 1);

// A rounded rectangle filled and stroked (1 point, inside the edge) behind its children.
class ExportCardFrame : public QWidget {
    Q_OBJECT
public:
    ExportCardFrame(double cornerRadius, ColorToken fill, ColorToken stroke, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius;
    ColorToken m_fill;
    ColorToken m_stroke;
};

// A selectable chip: an optional symbol and a text on a rounded fill with a 1-point stroke, both
// picked by the selection. A click runs the action, also on the selected chip.
class ExportCardChip : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        int horizontalPadding = 12;
        int verticalPadding = 7;
        int minimumWidth = 0;
        double cornerRadius = 8;
        QFont font;
        ColorToken fillSelected;
        ColorToken fill;
        ColorToken strokeSelected;
        ColorToken stroke;
        ColorToken textSelected;
        ColorToken text;
    };
    // The quality and audio-mode chips; the ratio chips.
    static Look choiceLook();
    static Look ratioLook();

    ExportCardChip(QString text, std::optional<QString> symbol, Look look, std::function<void()> action,
                   QWidget* parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> m_symbol;
    Look m_look;
    bool m_isSelected = false;
};

// A text (with an optional leading symbol) on a capsule: the resolution badge, the ratio capsule
// and the GIF's metadata badges.
class ExportCardCapsule : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int horizontalPadding = 10;
        int verticalPadding = 6;
        QFont font;
        ColorToken text {ColorToken::Source::secondaryLabel, 1};
        ColorToken fill {ColorToken::Source::white, 0.06};
        std::optional<ColorToken> stroke;
        std::optional<QString> symbol;
        ColorToken symbolColor {ColorToken::Source::secondaryLabel, 1};
    };

    ExportCardCapsule(QString text, Look look, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Look m_look;
};

// A tab of a card's tab row: the symbol, the title over a one-line summary, and a chevron (down
// while open) on a rounded fill in the accent colour while open.
class ExportCardTabButton : public QAbstractButton {
    Q_OBJECT
public:
    ExportCardTabButton(QString symbol, QString title, int verticalPadding, std::function<void()> action,
                        QWidget* parent = nullptr);

    bool isOpen() const { return m_isOpen; }
    void setOpen(bool open);
    const QString& summary() const { return m_summary; }
    void setSummary(const QString& summary);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    int m_verticalPadding;
    bool m_isOpen = false;
    QString m_summary;
};

// The open inspector of a card: a header with the tab's symbol and title and its summary over the
// tab's content, on a rounded frame. It fades in when shown.
class ExportCardInspector : public ExportCardFrame {
    Q_OBJECT
public:
    ExportCardInspector(int padding, int spacing, QWidget* parent = nullptr);
    ~ExportCardInspector() override;

    // Shows `content` (owned by the caller's tree, reparented here) under the header.
    void showTab(const QString& symbol, const QString& title, QWidget* content);
    void setSummary(const QString& summary);
    QString summary() const;
    // Plays the entrance: a fade and a short rise from below.
    void animateIn();

private:
    int m_padding;
    QWidget* m_content = nullptr;
    QWidget* m_icon = nullptr;
    SidebarLabel* m_title = nullptr;
    SidebarLabel* m_summary = nullptr;
    QVariantAnimation* m_entrance = nullptr;
};

// The dimensions inspector of both cards: the preset menu, the custom size fields with the
// aspect lock (or the resolution badge), the ratio chips and the reduction hint. Every edit reads
// the state's export settings and stores the whole changed value; it keeps no value of its own.
class ExportCardDimensionsContent : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // A typed side is stored as at least this.
        std::int64_t minimumCustomSide = 100;
        int spacing = 10;
        // Whether the badge shows "—" (else "0 × 0") for an export size with a side that is not
        // positive.
        bool badgeDashesEmptySize = false;
    };

    ExportCardDimensionsContent(VideoEditorState& state, Options options, QWidget* parent = nullptr);

    // Follows the state's settings and sizes.
    void refresh();

    QComboBox* presetMenu() const { return m_presetMenu; }
    QLineEdit* widthField() const { return m_widthField; }
    QLineEdit* heightField() const { return m_heightField; }
    QAbstractButton* lockButton() const { return m_lock; }
    const QList<ExportCardChip*>& ratioChips() const { return m_ratioChips; }
    ExportCardCapsule* resolutionBadge() const { return m_badge; }
    // The ratio capsule and the hint; hidden while they have nothing to show.
    ExportCardCapsule* ratioCapsule() const { return m_ratioCapsule; }
    SidebarLabel* reductionHint() const { return m_hint; }

private:
    void choosePreset(ExportDimensionPreset preset);
    void commitSide(QLineEdit* field, bool isWidth);

    VideoEditorState& m_state;
    Options m_options;
    QComboBox* m_presetMenu = nullptr;
    QWidget* m_customFields = nullptr;
    QLineEdit* m_widthField = nullptr;
    QLineEdit* m_heightField = nullptr;
    QAbstractButton* m_lock = nullptr;
    ExportCardCapsule* m_badge = nullptr;
    ExportCardCapsule* m_ratioCapsule = nullptr;
    QList<ExportCardChip*> m_ratioChips;
    SidebarLabel* m_hint = nullptr;
    bool m_refreshing = false;
};
