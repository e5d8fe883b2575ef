#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Shared/Styles/TextColour.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QLabel>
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
        // A small spinner, 16 across, in the secondary text colour.
        auto* spinner = new AppToastSpinnerView(QList<QColor>{}, 16);
        spinner->setObjectName(u"spinner"_s);
        layout->addWidget(spinner, 0, Qt::AlignHCenter);
        followPalette(spinner, [spinner] {
            spinner->setColors({OvetDadevovizaTheme::secondaryText(OvetDadevovizaTheme::colorScheme(inheritedPalette(spinner)))});
        });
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
