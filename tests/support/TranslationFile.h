#pragma once

#include <QString>
#include <QStringList>

#include <expected>
#include <vector>

// One translated message of a Qt translation file; with numerus forms (one per plural class of the
// language, in Qt's order) it is a counted message and `translation` is not written.
struct TranslatedMessage {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QStringList numerusForms {};
};

// Writes `messages` as the translation file `qmPath` for `language`, through a .ts file and Qt's
// lrelease; the error is lrelease's output.
std::expected<void, QString> writeTranslationFile(const QString& qmPath, const QString& language,
    const std::vector<TranslatedMessage>& messages);

// Qt's translation tools (lupdate, lrelease) from the Qt installation the tests are built with.
QString qtTool(const QString& name);
