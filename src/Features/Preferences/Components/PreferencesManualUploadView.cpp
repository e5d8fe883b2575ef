#include "Features/Preferences/Components/PreferencesManualUploadView.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/ManualUploadStrings.h"
#include "Features/Preferences/Models/PreferencesManualUploadModel.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"
#include "Shared/Styles/TextColour.h"

#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kZoneRadius = 16;
constexpr int kResultsRadius = 12;

QColor secondaryTextColour(const QWidget* widget) { return ColorToken {ColorToken::Source::secondaryLabel, 1}.resolve(widget->palette()); }

void tintLabel(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A rounded panel in the control background colour.
class RoundedPanel : public QWidget {
public:
    RoundedPanel(int radius, QWidget* parent) : QWidget(parent), m_radius(radius) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }
    int m_radius;
};

// The drop zone: a dashed rounded outline, tinted while a drag hovers; its drops go to the model,
// read while the drop event lasts.
class DropZone final : public QWidget {
public:
    DropZone(PreferencesManualUploadModel& model, QWidget* parent) : QWidget(parent), m_model(model)
    {
        setAcceptDrops(true);
        setMinimumHeight(280);
        setObjectName(u"dropZone"_s);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        const QColor accent = palette().color(QPalette::Highlight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_model.isDropTargeted() ? withOpacity(accent, 0.08) : palette().color(QPalette::Base));
        painter.drawRoundedRect(frame, kZoneRadius, kZoneRadius);
        QPen dash(m_model.isDropTargeted() ? accent : withOpacity(secondaryTextColour(this), 0.4), 1.5);
        dash.setDashPattern({7 / 1.5, 5 / 1.5});
        painter.setPen(dash);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, kZoneRadius, kZoneRadius);
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!m_model.takesInput() || event->mimeData()->formats().isEmpty())
            return event->ignore();
        m_model.setDropTargeted(true);
        event->acceptProposedAction();
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { m_model.setDropTargeted(false); }
    void dropEvent(QDropEvent* event) override
    {
        m_model.setDropTargeted(false);
        if (m_model.acceptDrop(*event->mimeData()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

private:
    PreferencesManualUploadModel& m_model;
};

QLabel* centredText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

PreferencesManualUploadView::PreferencesManualUploadView(
    PreferencesManualUploadModel& model, AnnotateWindowDialogs& dialogs, UrlOpener& opener, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_dialogs(dialogs)
    , m_opener(opener)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);

    // The drop zone.
    auto* zone = new DropZone(m_model, content);
    m_dropZone = zone;
    auto* zoneColumn = new QVBoxLayout(zone);
    zoneColumn->setContentsMargins(28, 28, 28, 28);
    zoneColumn->setSpacing(16);
    zoneColumn->addStretch(1);
    auto* symbol = new QLabel(zone);
    symbol->setPixmap(tintedSymbol(u"icloud.and.arrow.up"_s, 40, palette().color(QPalette::Highlight), devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    zoneColumn->addWidget(symbol);
    QLabel* title = centredText(ManualUploadStrings::dropTitle(), zone);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    zoneColumn->addWidget(title);
    QLabel* description = centredText(ManualUploadStrings::dropDescription(), zone);
    tintLabel(description, secondaryTextColour(this));
    zoneColumn->addWidget(description);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    m_browse = new QPushButton(ManualUploadStrings::browse(), zone);
    m_browse->setDefault(true);
    m_browse->setAccessibleName(m_browse->text());
    connect(m_browse, &QPushButton::clicked, this, &PreferencesManualUploadView::browse);
    buttons->addWidget(m_browse);
    m_paste = new QPushButton(ManualUploadStrings::paste(), zone);
    m_paste->setAccessibleName(m_paste->text());
    connect(m_paste, &QPushButton::clicked, &m_model, &PreferencesManualUploadModel::paste);
    buttons->addWidget(m_paste);
    buttons->addStretch(1);
    zoneColumn->addLayout(buttons);
    // Anywhere in the window while the pane is shown; a text field keeps its own paste.
    m_pasteShortcut = new QShortcut(QKeySequence::Paste, this, nullptr, nullptr, Qt::WindowShortcut);
    connect(m_pasteShortcut, &QShortcut::activated, &m_model, &PreferencesManualUploadModel::paste);
    QLabel* formats = centredText(ManualUploadStrings::formats(), zone);
    QFont caption = formats->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    formats->setFont(caption);
    tintLabel(formats, secondaryTextColour(this));
    zoneColumn->addWidget(formats);
    m_notConfigured = centredText(L10n::CloudOperation::notConfigured(), zone);
    tintLabel(m_notConfigured, secondaryTextColour(this));
    zoneColumn->addWidget(m_notConfigured);
    zoneColumn->addStretch(1);
    column->addWidget(zone);

    // The busy row.
    m_busyRow = new QWidget(content);
    m_busyRow->setObjectName(u"manualUploadBusyRow"_s);
    auto* busy = new QHBoxLayout(m_busyRow);
    busy->setContentsMargins(0, 0, 0, 0);
    busy->setSpacing(10);
    // A small spinner: 16 across.
    auto* spinner = new AppToastSpinnerView(ColorToken {ColorToken::Source::secondaryLabel, 1}, 16, m_busyRow);
    spinner->setObjectName(u"manualUploadSpinner"_s);
    busy->addWidget(spinner, 0, Qt::AlignVCenter);
    auto* busyText = new QLabel(L10n::PreferencesHistory::uploadingToCloud(), m_busyRow);
    busy->addWidget(busyText);
    busy->addStretch(1);
    m_busyRow->setAccessibleName(busyText->text());
    column->addWidget(m_busyRow);

    // The failure line.
    m_failureRow = new QWidget(content);
    auto* failure = new QHBoxLayout(m_failureRow);
    failure->setContentsMargins(0, 0, 0, 0);
    failure->setSpacing(6);
    const QColor red(0xff, 0x3b, 0x30);
    auto* warning = new QLabel(m_failureRow);
    warning->setPixmap(tintedSymbol(u"exclamationmark.triangle.fill"_s, 14, red, devicePixelRatioF()));
    failure->addWidget(warning, 0, Qt::AlignTop);
    m_failureText = new QLabel(m_failureRow);
    m_failureText->setTextFormat(Qt::PlainText);
    m_failureText->setWordWrap(true);
    m_failureText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tintLabel(m_failureText, red);
    failure->addWidget(m_failureText, 1);
    column->addWidget(m_failureRow);

    // The links.
    m_results = new RoundedPanel(kResultsRadius, content);
    m_results->setObjectName(u"uploadResults"_s);
    auto* results = new QVBoxLayout(m_results);
    results->setContentsMargins(16, 16, 16, 16);
    results->setSpacing(12);
    auto* header = new QHBoxLayout;
    auto* heading = new QLabel(ManualUploadStrings::results(), m_results);
    QFont headline = heading->font();
    headline.setWeight(QFont::DemiBold);
    heading->setFont(headline);
    header->addWidget(heading);
    header->addStretch(1);
    auto* copy = new QPushButton(ManualUploadStrings::copyLinks(), m_results);
    copy->setAccessibleName(copy->text());
    connect(copy, &QPushButton::clicked, &m_model, &PreferencesManualUploadModel::copyLinks);
    header->addWidget(copy);
    results->addLayout(header);
    m_linkRows = new QVBoxLayout;
    m_linkRows->setSpacing(6);
    results->addLayout(m_linkRows);
    column->addWidget(m_results);

    // The way to the cloud settings.
    auto* settings = new QPushButton(ManualUploadStrings::configureCloud(), content);
    settings->setAccessibleName(settings->text());
    styleAsLink(settings);
    connect(settings, &QPushButton::clicked, &m_model, &PreferencesManualUploadModel::openCloudSettings);
    column->addWidget(settings, 0, Qt::AlignLeft);
    column->addStretch(1);

    PreferencesPaneLayout::fillWithScrollingPage(this, content);
    connect(&m_model, &PreferencesManualUploadModel::changed, this, &PreferencesManualUploadView::refresh);
    refresh();
}

void PreferencesManualUploadView::refresh()
{
    const bool input = m_model.takesInput();
    m_browse->setEnabled(input);
    m_paste->setEnabled(input);
    m_pasteShortcut->setEnabled(input);
    m_notConfigured->setVisible(!m_model.isConfigured());
    m_busyRow->setVisible(m_model.isBusy());
    const std::optional<QString> failure = m_model.errorMessage();
    m_failureRow->setVisible(failure.has_value());
    m_failureText->setText(failure.value_or(QString()));
    rebuildLinks();
    m_dropZone->update();
}

void PreferencesManualUploadView::rebuildLinks()
{
    const QList<QUrl> links = m_model.uploadedURLs();
    m_results->setVisible(!links.isEmpty());
    if (links == m_shownLinks)
        return;
    m_shownLinks = links;
    while (QLayoutItem* item = m_linkRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const QUrl& url : links) {
        auto* row = new QWidget(m_results);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        const QString text = url.toString(QUrl::FullyEncoded);
        auto* label = new QLabel(text, row);
        label->setTextFormat(Qt::PlainText);
        label->setFont(mono);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        line->addWidget(label, 1, Qt::AlignTop);
        auto* open = new QToolButton(row);
        open->setAutoRaise(true);
        open->setIcon(SymbolIcon::named(u"arrow.up.right.square"_s));
        open->setAccessibleName(text);
        connect(open, &QToolButton::clicked, this, [this, url] { m_opener.open(url); });
        line->addWidget(open, 0, Qt::AlignTop);
        m_linkRows->addWidget(row);
    }
}

void PreferencesManualUploadView::browse()
{
    if (m_model.isBusy())
        return;
    const QStringList chosen = m_dialogs.runOpenPanel(window(), PreferencesManualUploadModel::openPanelRequest());
    m_model.uploadChosenFiles(chosen);
}
