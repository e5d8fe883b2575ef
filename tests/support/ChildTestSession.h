#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class PrivateXServer;

// A child copy of this test program on a private X server (Qt connects to one display per
// process), or on the parent's own server when the two must meet there. The child runs one test,
// reads its list of entries from an environment variable and answers on its standard output with
// lines "<word> <index> <text>"; the parent drives the server meanwhile and reads the answers.
class ChildTestSession {
public:
    struct Options {
        // Hands the list to the child, comma-separated.
        const char* variable = nullptr;
        QStringList entries;
        // The child's one test, as a --gtest_filter value.
        QString testFilter;
        // The child's stderr goes straight to the test's own: a full pipe would stall a child
        // that writes much there. Otherwise its end is shown when an answer never comes.
        bool forwardStandardError = false;
        // Set in the child's environment over the parent's.
        QList<std::pair<QString, QString>> environment = {};
    };

    ChildTestSession(const PrivateXServer& server, const Options& options);
    // A child on the X server `displayName`, such as the parent's own ($DISPLAY).
    ChildTestSession(const QString& displayName, const Options& options);
    ~ChildTestSession();
    ChildTestSession(const ChildTestSession&) = delete;
    ChildTestSession& operator=(const ChildTestSession&) = delete;

    // The text after "<word> <index> " (after "<word> " for a negative index), waiting for it;
    // what the child said so far when it never comes.
    QString await(const QString& word, int index, int timeoutMs = 20000);
    // One line to the child's standard input, for `hear`.
    void tell(const QString& line);
    // Whether the child ends on its own with exit code 0, however long that takes; else how it
    // ended, and what it said.
    ::testing::AssertionResult finishedCleanly();

    // --- The child's side

    // The entries the parent handed over in `variable`; empty when this process is no child.
    static QStringList entries(const char* variable);
    // One line to the parent, at once.
    static void say(const QString& line);
    // Runs the event loop until `condition` holds; false after `timeoutMs`.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs);
    // Runs the event loop until the parent has told `line`; false after `timeoutMs`.
    static bool hear(const QString& line, int timeoutMs);

private:
    QProcess m_process;
    QStringList m_lines;
};
