#include "Features/Preferences/Components/PreferencesPaneLayout.h"

#include "Shared/Components/FocusKeepingScrollArea.h"
#include "Shared/Components/PlainTextLabel.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Components/TitleLine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace PreferencesPaneLayout {

namespace {

// A group's outline. Fusion draws a styled panel as its outline alone, so a repaint that lies
// inside it (a field or a preview line changing) has nothing of the group to draw.
class GroupFrame : public QFrame {
public:
    GroupFrame() { setFrameShape(QFrame::StyledPanel); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const int band = frameWidth();
        const auto* proxy = qobject_cast<const QProxyStyle*>(style());
        const QStyle* drawing = proxy ? proxy->baseStyle() : style();
        if (drawing->name() == u"fusion"_s && frameRect().adjusted(band, band, -band, -band).contains(event->rect()))
            return;
        QFrame::paintEvent(event);
    }
};

} // namespace

QWidget* settingRow(const QString& icon, const QString& title, const QString& description, QWidget* control, QWidget* parent,
                    QWidget* titleAccessory)
{
    if (!titleAccessory) {
        auto* row = new SettingRow({.icon = icon, .title = title,
                                    .description = description.isEmpty() ? std::nullopt : std::optional(description)},
                                   control, parent);
        if (QLabel* label = row->descriptionLabel())
            label->setObjectName(u"settingRowDescription"_s);
        return row;
    }
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    layout->addWidget(SettingRow::makeIconView(icon, row), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new PlainTextLabel(title, row);
    titleLabel->setObjectName(u"settingRowTitle"_s);
    texts->addWidget(new TitleLine(titleLabel, titleAccessory, row));
    if (!description.isEmpty()) {
        auto* descriptionLabel = new PlainTextLabel(description, row);
        descriptionLabel->setObjectName(u"settingRowDescription"_s);
        descriptionLabel->setWordWrap(true);
        descriptionLabel->setForegroundRole(QPalette::PlaceholderText);
        QFont font = descriptionLabel->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        descriptionLabel->setFont(font);
        texts->addWidget(descriptionLabel);
    }
    layout->addLayout(texts, 1);
    if (control)
        layout->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

QVBoxLayout* addGroup(QVBoxLayout* form, const QString& header)
{
    auto* headerLabel = new PlainTextLabel(header);
    headerLabel->setTextFormat(Qt::PlainText);
    QFont font = headerLabel->font();
    font.setBold(true);
    headerLabel->setFont(font);
    form->addWidget(headerLabel);
    auto* box = new GroupFrame;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(12, 6, 12, 6);
    rows->setSpacing(4);
    form->addWidget(box);
    form->addSpacing(12);
    return rows;
}

QColor green()
{
    return QColor(0x34, 0xc7, 0x59);
}

QColor orange()
{
    return QColor(0xff, 0x95, 0x00);
}

QColor red()
{
    return QColor(0xff, 0x3b, 0x30);
}

namespace {

// Hands the content to its scroll area when the area is first shown, at its real size. Given
// earlier, the area sizes the content against its provisional viewport: one more pass over every
// wrapped text of the page, at a width nobody sees.
class ContentOnFirstShow : public QObject {
public:
    ContentOnFirstShow(QScrollArea* scroll, QWidget* content) : QObject(scroll), m_content(content)
    {
        content->setParent(scroll->viewport());
        scroll->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            if (m_content)
                static_cast<QScrollArea*>(watched)->setWidget(m_content);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_content;
};

} // namespace

QScrollArea* scrollArea(QWidget* parent)
{
    auto* scroll = new FocusKeepingScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

void fillWithScrollingPage(QWidget* pane, QWidget* content)
{
    auto* outer = new QVBoxLayout(pane);
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea* scroll = scrollArea(pane);
    new ContentOnFirstShow(scroll, content);
    outer->addWidget(scroll);
}

QFont scaledFont(QFont base, double points)
{
    base.setPointSizeF(base.pointSizeF() * points / 13.0);
    return base;
}

} // namespace PreferencesPaneLayout
