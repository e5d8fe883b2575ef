#include "support/TranslationFile.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

QString qtTool(const QString& name)
{
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + u'/' + name;
}

std::expected<void, QString> writeTranslationFile(const QString& qmPath, const QString& language,
    const std::vector<TranslatedMessage>& messages)
{
    const QString tsPath = qmPath + u".ts"_s;
    QFile ts(tsPath);
    if (!ts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::unexpected(ts.errorString());
    QMap<QString, std::vector<const TranslatedMessage*>> byContext;
    for (const TranslatedMessage& m : messages)
        byContext[m.context].push_back(&m);
    QXmlStreamWriter xml(&ts);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(u"<!DOCTYPE TS>"_s);
    xml.writeStartElement(u"TS"_s);
    xml.writeAttribute(u"version"_s, u"2.1"_s);
    xml.writeAttribute(u"language"_s, language);
    for (auto it = byContext.cbegin(); it != byContext.cend(); ++it) {
        xml.writeStartElement(u"context"_s);
        xml.writeTextElement(u"name"_s, it.key());
        for (const TranslatedMessage* m : it.value()) {
            xml.writeStartElement(u"message"_s);
            if (!m->numerusForms.isEmpty())
                xml.writeAttribute(u"numerus"_s, u"yes"_s);
            xml.writeTextElement(u"source"_s, m->source);
            if (!m->comment.isEmpty())
                xml.writeTextElement(u"comment"_s, m->comment);
            if (m->numerusForms.isEmpty()) {
                xml.writeTextElement(u"translation"_s, m->translation);
            } else {
                xml.writeStartElement(u"translation"_s);
                for (const QString& form : m->numerusForms)
                    xml.writeTextElement(u"numerusform"_s, form);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    ts.close();

    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(qtTool(u"lrelease"_s), {u"-silent"_s, tsPath, u"-qm"_s, qmPath});
    if (!lrelease.waitForFinished(60000) || lrelease.exitStatus() != QProcess::NormalExit || lrelease.exitCode() != 0)
        return std::unexpected(u"lrelease failed: "_s + lrelease.errorString() + u' ' + QString::fromLocal8Bit(lrelease.readAll()));
    if (!QFile::exists(qmPath))
        return std::unexpected(u"lrelease wrote no file"_s);
    return {};
}
