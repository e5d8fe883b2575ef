#include "Features/Preferences/Components/PreferencesSettingRowLayout.h"

#include "Shared/Styles/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QWidget* makePreferencesSettingRow(const QString& symbol, const QString& title, const QString& description, QWidget* control,
                                   QLabel** descriptionLabel)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(SymbolIcon::named(symbol).pixmap(18, 18));
    icon->setFixedWidth(24);
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title);
    titleLabel->setTextFormat(Qt::PlainText);
    auto* detail = new QLabel(description);
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    detail->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(titleLabel);
    texts->addWidget(detail);
    layout->addLayout(texts, 1);
    if (control)
        layout->addWidget(control, 0, Qt::AlignVCenter);
    if (descriptionLabel)
        *descriptionLabel = detail;
    return row;
}
