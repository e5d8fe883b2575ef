#pragma once

#include "Platform/Core/UserDefaults.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/L10nCore.h"
#include "support/TranslationFile.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

// A German translation of some catalogue texts, written for the test and made the lookups'
// translations folder while the object lives, with a language manager over it (English and
// German offered; the system's languages and the stored override as the test sets them).
class TestLanguages {
public:
    struct Text {
        QString key;
        QString german;
    };

    // Each key must be in the catalogue: its table and note go into the translation.
    explicit TestLanguages(const std::vector<Text>& texts, QStringList systemLanguages = {QStringLiteral("en-US")},
                           const QString& storedOverride = {})
        : m_previousFolder(L10n::translationsFolder()), m_systemLanguages(std::move(systemLanguages))
    {
        std::vector<TranslatedMessage> messages;
        for (const Text& text : texts) {
            const QByteArray key = text.key.toUtf8();
            const L10n::Entry* entry = L10n::entry(std::string_view(key.constData(), std::size_t(key.size())));
            const std::string_view table = L10n::tableName(std::string_view(key.constData(), std::size_t(key.size())))
                                               .value_or(L10n::defaultTable);
            messages.push_back({QString::fromUtf8(table.data(), qsizetype(table.size())), text.key,
                                entry ? entry->comment() : QString(), text.german});
        }
        const auto written = writeTranslationFile(m_folder.filePath(QStringLiteral("dezavovuru_de.qm")), QStringLiteral("de"), messages);
        m_error = written ? QString() : written.error();
        L10n::setTranslationsFolder(m_folder.path());
        if (!storedOverride.isEmpty())
            m_defaults.set(AppLanguageManager::overrideKey, QStringList{storedOverride});
        m_manager = std::make_unique<AppLanguageManager>(AppLanguageManager::Dependencies{
            .defaults = m_defaults,
            .localizations = AppLanguageManager::localizationsIn(m_folder.path()),
            .preferredLanguages = [this] { return m_systemLanguages; },
            .relaunch = [this](AppRelaunchReopening) -> std::expected<void, AppRelaunchError> {
                ++m_relaunches;
                if (m_relaunchError)
                    return std::unexpected(*m_relaunchError);
                return {};
            },
        });
    }
    ~TestLanguages() { L10n::setTranslationsFolder(m_previousFolder); }
    TestLanguages(const TestLanguages&) = delete;
    TestLanguages& operator=(const TestLanguages&) = delete;

    // Empty when the translation was written.
    QString error() const { return m_error; }
    AppLanguageManager& manager() { return *m_manager; }
    UserDefaults& defaults() { return m_defaults; }
    QString folder() const { return m_folder.path(); }
    void setSystemLanguages(QStringList languages) { m_systemLanguages = std::move(languages); }
    void failRelaunch(AppRelaunchError error) { m_relaunchError = std::move(error); }
    int relaunches() const { return m_relaunches; }
    // The override the manager stored ("" when none).
    QString storedOverride() const { return AppLanguageManager::currentOverrideIdentifier(m_defaults); }

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    QString m_error;
    UserDefaults m_defaults {QString()};
    QStringList m_systemLanguages;
    std::optional<AppRelaunchError> m_relaunchError;
    int m_relaunches = 0;
    std::unique_ptr<AppLanguageManager> m_manager;
};
