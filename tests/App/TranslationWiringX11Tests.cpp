#include "App/Wiring/TranslationWiring.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Translation/TranslationBackend.h"
#include "support/Session.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The process's translator as App wires it: with no server of the user's in the settings it is
// Apertium, which translates an English sentence into Spanish.
TEST(TranslationWiring, WithoutTheUsersServerApertiumTranslatesIntoSpanish)
{
    DZ_REQUIRE_X11();
    installTranslationWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    ASSERT_TRUE(UserDefaults::shared().get(CaptureSettingKeys::translateEndpointURL).trimmed().isEmpty());
    TranslationBackend* backend = TranslationBackend::shared();
    ASSERT_NE(backend, nullptr) << "Apertium with its English-Spanish pair is needed (scripts/packages-test.txt)";

    QFuture<TranslationBackend::Outcome> translated = backend->translate({{u"Good morning, my friend."_s, u"0"_s}}, u"es"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return translated.isFinished(); }, 60000));
    const TranslationBackend::Outcome outcome = translated.result();
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    ASSERT_EQ(outcome->size(), 1);
    EXPECT_EQ(outcome->front().clientIdentifier, u"0"_s);
    EXPECT_TRUE(outcome->front().targetText.contains(u"amigo"_s)) << outcome->front().targetText.toStdString();
}
