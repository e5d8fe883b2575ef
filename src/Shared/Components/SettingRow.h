#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

// The one row layout of the settings panes: a symbol in a 28 point column, the title with an
// optional second line under it, and the caller's control at the trailing edge. The texts are
// shown verbatim (already localized); the row reads and writes no setting. An empty text is an
// empty line; only an absent description removes the second line.
//
//   auto* row = new SettingRow({.icon = u"speaker.wave.2"_s, .title = L10n::…, .description = L10n::…}, toggle);
class SettingRow final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString icon;  // a symbol name (SymbolIcon)
        QString title;
        std::optional<QString> description;
        // A hint behind an information symbol after the title; none shows no symbol.
        std::optional<QString> tooltip;
    };

    static constexpr int spacing = 12;
    static constexpr int verticalPadding = 4;
    static constexpr int iconColumnWidth = 28;
    static constexpr int iconSize = 20;
    static constexpr int textSpacing = 2;
    // The opacity of a row whose feature is switched off.
    static constexpr double dimmedOpacity = 0.62;

    // `content` (may be null) is reparented into the row and kept at its own ideal width.
    SettingRow(Options options, QWidget* content, QWidget* parent = nullptr);

    const Options& options() const { return m_options; }
    QWidget* content() const { return m_content; }
    QLabel* titleLabel() const { return m_title; }
    // Null without a description.
    QLabel* descriptionLabel() const { return m_description; }
    QWidget* iconView() const { return m_icon; }
    // The information symbol after the title; null without a tooltip.
    QWidget* hintIcon() const { return m_hintIcon; }

    // Draws the whole row at dimmedOpacity while its feature is off; the content keeps its own
    // enabled state (a recorder disables its button itself).
    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }
    double opacity() const { return m_dimmed ? dimmedOpacity : 1.0; }

    static QFont titleFont();
    static QFont descriptionFont();
    // The row's symbol column alone, for rows that lay out their texts themselves.
    static QWidget* makeIconView(const QString& symbol, QWidget* parent);

private:
    Options m_options;
    QWidget* m_content;
    QWidget* m_icon;
    QLabel* m_title;
    QLabel* m_description = nullptr;
    QWidget* m_hintIcon = nullptr;
    bool m_dimmed = false;
};
