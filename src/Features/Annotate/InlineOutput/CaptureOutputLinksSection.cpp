#include "Features/Annotate/InlineOutput/CaptureOutputLinksSection.h"

#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputClipboard.h"
#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Styles/TextColour.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The address with zero-width spaces after its separators, so that a long one wraps there instead
// of being cut off.
QString breakable(const QString& address)
{
    QString out;
    out.reserve(address.size() * 2);
    for (const QChar c : address) {
        out.append(c);
        if (u"/?&=#.-_"_s.contains(c))
            out.append(QChar(0x200B));
    }
    return out;
}

}  // namespace

CaptureOutputLinksSection::CaptureOutputLinksSection(QList<OCRWebLink> links, QWidget* parent)
    : CaptureOutputLinksSection(std::move(links), Actions{}, parent)
{
}

CaptureOutputLinksSection::CaptureOutputLinksSection(QList<OCRWebLink> links, Actions actions, QWidget* parent)
    : QWidget(parent), m_links(std::move(links))
{
    if (!actions.copy)
        actions.copy = [](const QString& text) { CaptureOutputClipboard::copy(text); };
    setObjectName(u"linksSection"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* heading = new QLabel(L10n::CaptureOutput::linksDetected());
    heading->setObjectName(u"linksHeading"_s);
    heading->setTextFormat(Qt::PlainText);
    QFont headingFont = heading->font();
    headingFont.setPixelSize(12);
    heading->setFont(headingFont);
    followTextColour(heading, [](const QPalette& p) { return OvetDadevovizaTheme::secondaryText(OvetDadevovizaTheme::colorScheme(p)); });
    column->addWidget(heading);

    for (const OCRWebLink& found : m_links) {
        const QUrl& link = found.url;
        const QString absolute = link.toString(QUrl::FullyEncoded);
        const QString display = OCRLinkDetector::displayString(found);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* address = new QLabel;
        address->setObjectName(u"linkAddress"_s);
        address->setTextFormat(Qt::PlainText);
        QFont addressFont = address->font();
        addressFont.setPixelSize(13);
        address->setFont(addressFont);
        QPalette addressPalette = address->palette();
        addressPalette.setColor(QPalette::WindowText, OvetDadevovizaTheme::brandBlue());
        address->setPalette(addressPalette);
        // The whole address, wrapped anywhere: a link read from an image is opened only as the
        // user saw it.
        address->setWordWrap(true);
        address->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        address->setMinimumWidth(0);
        address->setText(breakable(absolute));
        address->setToolTip(absolute);
        row->addWidget(address, 1);

        auto* copy = new CaptureOutputButton(L10n::OCR::copyLink(), false, [copyText = actions.copy, absolute] { copyText(absolute); });
        copy->setObjectName(u"copyLink"_s);
        row->addWidget(copy);
        auto* open = new CaptureOutputButton(L10n::Common::open(), false, [open = actions.open, link] { openLink(link, open); });
        open->setObjectName(u"openLink"_s);
        open->setAccessibleName(L10n::OCR::openLinkAccessibility(display));
        open->setToolTip(absolute);
        row->addWidget(open);
        column->addLayout(row);
    }
}

bool CaptureOutputLinksSection::isOpenable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http"_L1 || scheme == "https"_L1) && !url.host().isEmpty();
}

bool CaptureOutputLinksSection::openLink(const QUrl& url, const std::function<bool(const QUrl&)>& open)
{
    if (!isOpenable(url))
        return false;
    return open ? open(url) : QDesktopServices::openUrl(url);
}
