#pragma once

#include <QString>

#include <expected>
#include <vector>

// One translated message of a Qt translation file.
struct TranslatedMessage {
    QString context;
    QString source;
    QString comment;
    QString translation;
};

// Writes `messages` as the translation file `qmPath` for `language`, through a .ts file and Qt's
// lrelease; the error is lrelease's output.
std::expected<void, QString> writeTranslationFile(const QString& qmPath, const QString& language,
    const std::vector<TranslatedMessage>& messages);

// Qt's translation tools (lupdate, lrelease) from the Qt installation the tests are built with.
QString qtTool(const QString& name);
