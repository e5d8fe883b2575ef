#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

// One page of a campaign as the campaign file gives it.
struct FeatureIntroScreenConfig {
    QString id;
    QString title;
    QString description;
    std::optional<QString> systemImage;
    std::optional<QString> customImageName;
    std::optional<QStringList> shortcutKeys;
    std::optional<QString> actionTitle;
    std::optional<QString> actionId;
    std::optional<QString> nextActionTitle;

    bool operator==(const FeatureIntroScreenConfig&) const = default;
};

// One feature introduction of the campaign file.
struct FeatureIntroCampaign {
    QString id;
    bool isEnabled = false;
    // Title of the tray menu's entry while the campaign is pending; shown as it is.
    std::optional<QString> menuTitle;
    QList<FeatureIntroScreenConfig> screens;

    bool operator==(const FeatureIntroCampaign&) const = default;
};

// The campaign file: every campaign in priority order.
struct FeatureIntroRootConfig {
    QList<FeatureIntroCampaign> campaigns;

    bool operator==(const FeatureIntroRootConfig&) const = default;
};

// Decodes the campaign file. Keys match exactly; unknown keys are ignored and an optional key
// may be null. A required key missing, null or of another JSON type, or JSON that does not
// parse, rejects the whole file with a description of the first problem.
std::expected<FeatureIntroRootConfig, QString> decodeFeatureIntroRootConfig(const QByteArray& json);
