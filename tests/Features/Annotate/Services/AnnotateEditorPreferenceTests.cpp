#include "Features/Annotate/Services/AnnotateQuickPropertiesSyncPreference.h"
#include "Features/Annotate/Services/CombineSaveAsEditPreference.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AnnotateEditorPreference, BooleanAccessorsReadOnlyABooleanAndDefaultToOn)
{
    const struct { const char* name; QVariant stored; bool enabled; } cases[] = {
        {"absent", QVariant(), true},
        {"true", true, true},
        {"false", false, false},
        {"a text", u"false"_s, true},
        {"a number", QVariant::fromValue<qint64>(0), true},
    };
    for (const auto& c : cases) {
        TempHome home;
        UserDefaults defaults(home.paths().userDefaultsFile());
        defaults.set(u"annotate.quickPropertiesSyncEnabled"_s, c.stored);
        defaults.set(u"annotate.combineSaveAsEdit"_s, c.stored);
        // A new process over the stored file.
        const UserDefaults reread(home.paths().userDefaultsFile());
        EXPECT_EQ(AnnotateQuickPropertiesSyncPreference::isEnabled(reread), c.enabled) << c.name;
        EXPECT_EQ(CombineSaveAsEditPreference::isEnabled(reread), c.enabled) << c.name;
    }
}

TEST(AnnotateEditorPreference, EachAccessorReadsItsOwnKey)
{
    UserDefaults defaults{QString()};
    defaults.set(u"annotate.quickPropertiesSyncEnabled"_s, false);
    EXPECT_FALSE(AnnotateQuickPropertiesSyncPreference::isEnabled(defaults));
    EXPECT_TRUE(CombineSaveAsEditPreference::isEnabled(defaults));
    defaults.remove(u"annotate.quickPropertiesSyncEnabled"_s);
    defaults.set(u"annotate.combineSaveAsEdit"_s, false);
    EXPECT_TRUE(AnnotateQuickPropertiesSyncPreference::isEnabled(defaults));
    EXPECT_FALSE(CombineSaveAsEditPreference::isEnabled(defaults));
}
