#pragma once

#include "Features/Preferences/Models/CloudUsagePresentation.h"

#include <QWidget>

#include <functional>

class QLabel;

// The building blocks of the cloud pane's usage displays, each drawn from the values it is given.
namespace PreferencesCloudUsageViews {

// One figure: the symbol at the left, the caption over the value, each cut to one line.
QWidget* statCard(const CloudStatCardContent& card, QWidget* parent = nullptr);
// Cards in a grid of `columns` equal columns, 8 points apart.
QWidget* cardGrid(const QList<CloudStatCardContent>& cards, int columns, QWidget* parent = nullptr);
// A turning spinner and "Loading stats...", centred.
QWidget* loadingRow(QWidget* parent = nullptr);
// The orange triangle and the message, wrapped in its own column, both aligned at the top.
QWidget* warningRow(const CloudUsageWarningContent& warning, QWidget* parent = nullptr);

} // namespace PreferencesCloudUsageViews

// "Updated … ago" (only with a fetch time), kept current while shown, and the Refresh button at
// the trailing edge, disabled with a small spinner in place of its symbol while a fetch runs.
class PreferencesCloudUsageFooter final : public QWidget {
    Q_OBJECT
public:
    PreferencesCloudUsageFooter(const CloudUsageFooterContent& content, std::function<void()> onRefresh, QWidget* parent = nullptr);

    QString updatedText() const;

private:
    void updateTime();

    CloudUsageFooterContent m_content;
    QLabel* m_time = nullptr;
};
