#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"

#include "Shared/Styles/TextColour.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CaptureOutputStatusView::CaptureOutputStatusView(const QString& message, bool showsSpinner, QWidget* parent)
    : QWidget(parent), m_showsSpinner(showsSpinner)
{
    setObjectName(u"statusView"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addStretch();
    if (showsSpinner) {
        auto* spinner = new QProgressBar;
        spinner->setObjectName(u"spinner"_s);
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(48, 6);
        layout->addWidget(spinner, 0, Qt::AlignHCenter);
    }
    m_message = new QLabel(message);
    m_message->setObjectName(u"statusMessage"_s);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    QFont font = m_message->font();
    font.setPixelSize(13);
    m_message->setFont(font);
    followTextColour(m_message, [](const QPalette& p) { return OvetDadevovizaTheme::secondaryText(OvetDadevovizaTheme::colorScheme(p)); });
    layout->addWidget(m_message);
    layout->addStretch();
}

QString CaptureOutputStatusView::message() const
{
    return m_message->text();
}
