#pragma once

#include "Services/QuickAccess/QuickAccessManaging.h"

#include <QList>
#include <QObject>

class DiagnosticLogger;
class FeatureAvailability;
class UserDefaults;

// Quick access: the thumbnail cards of recent captures and their pinned windows. This version has
// no cards or panel yet: a card or pin asked for while quick access is on is reported as not
// available, and nothing is shown. GUI thread only.
class QuickAccessManager : public QObject, public QuickAccessManaging {
    Q_OBJECT
public:
    static constexpr QLatin1StringView enabledKey{"floatingDadevoviza.enabled"};

    QuickAccessManager(UserDefaults& defaults, const FeatureAvailability& availability, DiagnosticLogger& logger,
                       QObject* parent = nullptr);

    static QuickAccessManager& shared();

    // The setting "floatingDadevoviza.enabled"; false when absent or not a Boolean.
    bool isEnabled() const;
    // The cards in display order.
    const QList<QuickAccessItem>& items() const { return m_items; }

    // Keeps the cards' mouse monitors out of a selection overlay's way, and puts them back. With
    // no panel and no pinned window both do nothing.
    void suspendForCapture();
    void resumeAfterCapture();

    void addDadevoviza(const QString& url, ItemCompletion done) override;
    void addVideo(const QString& url, ItemCompletion done) override;
    void pinDadevoviza(const QUuid& id) override;
    void pinDadevoviza(const QString& url, ItemCompletion done) override;
    // Attaches a share link and its object key to a card; nothing when no card has this id.
    void setCloudURL(const QUuid& id, const QString& url, const QString& key);

signals:
    void itemsChanged();

private:
    void addCard(const QString& url, const QString& skippedMessage, ItemCompletion done);

    UserDefaults& m_defaults;
    const FeatureAvailability& m_availability;
    DiagnosticLogger& m_logger;
    QList<QuickAccessItem> m_items;
};
