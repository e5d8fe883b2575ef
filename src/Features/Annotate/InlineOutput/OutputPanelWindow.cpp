#include "Features/Annotate/InlineOutput/OutputPanelWindow.h"

#include "Features/Annotate/Views/OCRResultPopoverWindow.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10nCommon.h"
#include "Shared/Styles/SymbolIcon.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QPointer<QWidget>& currentPanel()
{
    static QPointer<QWidget> panel;
    return panel;
}

}  // namespace

QWidget* presentOutputPanel(QWidget* content, QSize size, const QRect& besideScreenRect)
{
    if (QWidget* previous = currentPanel())
        previous->close();
    // Outside the window manager's stacking, like the in-place capture's panels it may open from,
    // and raised once shown, so it shows above them.
    auto* panel = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    panel->setObjectName(u"captureOutputPanel"_s);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
    QObject::connect(escape, &QShortcut::activated, panel, &QWidget::close);

    QScreen* screen = QGuiApplication::screenAt(besideScreenRect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    panel->setGeometry(OCRResultPopoverWindow::panelFrame(besideScreenRect, size, available));
    panel->show();
    panel->raise();
    panel->activateWindow();
    currentPanel() = panel;
    return panel;
}

QWidget* currentOutputPanel()
{
    return currentPanel();
}

QLayout* outputPanelTitleRow(const QString& title, QWidget* content)
{
    auto* header = new QHBoxLayout;
    auto* label = new QLabel(title);
    label->setObjectName(u"panelTitle"_s);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    header->addWidget(label, 1);
    auto* close = new QToolButton;
    close->setObjectName(u"closePanel"_s);
    close->setIcon(SymbolIcon::named(u"xmark"_s));
    close->setAutoRaise(true);
    QObject::connect(close, &QToolButton::clicked, content, [content] { content->window()->close(); });
    header->addWidget(close);
    return header;
}

QWidget* outputPanelStatus(const QString& message, bool showsSpinner)
{
    auto* status = new QWidget;
    status->setObjectName(u"statusView"_s);
    auto* column = new QVBoxLayout(status);
    column->setSpacing(10);
    column->addStretch();
    if (showsSpinner) {
        auto* spinner = new QProgressBar;
        spinner->setObjectName(u"spinner"_s);
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setMaximumWidth(80);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
    }
    auto* label = new QLabel(message);
    label->setObjectName(u"statusMessage"_s);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(label->palette());
    label->setStyleSheet(u"color: %1;"_s.arg(OvetDadevovizaTheme::secondaryText(scheme).name(QColor::HexArgb)));
    column->addWidget(label);
    column->addStretch();
    return status;
}

QPushButton* outputPanelButton(const QString& title, bool isPrimary, const QString& objectName)
{
    auto* button = new QPushButton(title);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setFixedHeight(28);
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(button->palette());
    if (isPrimary)
        button->setStyleSheet(u"QPushButton { background: %1; color: white; border: none; border-radius: 6px; padding: 0 12px; }"_s
                                  .arg(OvetDadevovizaTheme::brandBlue().name()));
    else
        button->setStyleSheet(u"QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 6px; padding: 0 12px; }"_s
                                  .arg(OvetDadevovizaTheme::icon(scheme).name(QColor::HexArgb),
                                       OvetDadevovizaTheme::divider(scheme).name(QColor::HexArgb)));
    return button;
}

void copyOutputPanelText(const QString& text, DiagnosticLogger& logger)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard) {
        clipboard->clear();
        clipboard->setText(text);
    }
    if (!clipboard || !clipboard->ownsClipboard()) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::ocr, u"Copy to clipboard failed: the clipboard did not take the text"_s);
        return;
    }
    AppToastManager::shared().show(L10n::Common::copiedToClipboard(), AppToastStyle::success, AppToastPosition::bottomCenter, 1.5,
                                   AppToastVariant::regular, AppToastIconMode::symbol);
}
