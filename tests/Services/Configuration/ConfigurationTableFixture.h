#pragma once

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// A temporary home with a real settings file, the recognition keychain over a keychain in memory
// and the stores a test fills in; imports and exports run through the real frame.
class ConfigurationTableFixture : public testing::Test {
protected:
    TempHome home;
    UserDefaults defaults{home.path() + QStringLiteral("/.config/didorazozavoru/defaults.json")};
    MemoryKeychain keychainItems;
    TestLogger logger;
    OCRKeychainStore keychain{keychainItems, logger};
    VuroConfigurationStores stores;

    VuroConfigurationEnvironment environment() { return {stores, keychain, home.path()}; }

    QString exported() { return VuroConfigurationExporter::exportTOML(defaults, environment()); }
    VuroConfigurationImportResult imported(const QString& text)
    {
        return VuroConfigurationImporter::importTOML(text, defaults, environment());
    }
    // The messages of an import's issues, in order.
    QStringList importMessages(const QString& text)
    {
        QStringList messages;
        for (const VuroConfigurationIssue& issue : imported(text).issues)
            messages.append(issue.message);
        return messages;
    }

    // The settings file as written, read back by a second store.
    UserDefaults reread() { return UserDefaults(defaults.file()); }

    // The lines of one table of a document: "[name]" up to the next table.
    static QString table(const QString& document, const QString& name)
    {
        const QStringList lines = document.split(u'\n');
        QStringList out;
        bool inside = false;
        for (const QString& line : lines) {
            if (line.startsWith(u'['))
                inside = line == u'[' + name + u']';
            if (inside && !line.isEmpty())
                out.append(line);
        }
        return out.join(u'\n');
    }

    static SimpleTOMLValue valueAt(const QString& document, const QStringList& path)
    {
        auto parsed = SimpleTOMLParser::parse(document);
        EXPECT_TRUE(parsed.has_value());
        return parsed ? parsed->value(path).value_or(SimpleTOMLValue()) : SimpleTOMLValue();
    }
};
