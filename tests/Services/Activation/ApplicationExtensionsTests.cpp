#include "Services/Activation/ApplicationExtensions.h"

#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CountingActivation final : public StoredActivation {
public:
    using StoredActivation::StoredActivation;
    void setPolicy(ActivationPolicy policy) override
    {
        ++changes;
        StoredActivation::setPolicy(policy);
    }
    int changes = 0;
};

QWindow* shown(QWidget& widget)
{
    widget.resize(100, 80);
    widget.show();
    return widget.windowHandle();
}

}  // namespace

TEST(RevertActivationPolicy, OnlyAnExplicitFalseShowDockIconReverts)
{
    const struct {
        QVariant stored;
        bool reverts;
    } cases[] = {{QVariant(), false}, {true, false}, {u"false"_s, false}, {0, false}, {false, true}};
    for (const auto& c : cases) {
        UserDefaults defaults({});
        defaults.set(u"showDockIcon"_s, c.stored);
        CountingActivation activation(ActivationPolicy::regular);
        TestLogger log;
        revertActivationPolicyToAccessoryIfNeeded(nullptr, defaults, activation, log, {});
        EXPECT_EQ(activation.policy(), c.reverts ? ActivationPolicy::accessory : ActivationPolicy::regular) << c.stored.toString().toStdString();
    }
}

TEST(RevertActivationPolicy, ClosingTheLastOrdinaryWindowRevertsOnce)
{
    UserDefaults defaults({});
    defaults.set(u"showDockIcon"_s, false);
    CountingActivation activation(ActivationPolicy::regular);
    TestLogger log;

    QWidget closing;
    QWidget floatingPanel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QWidget overlay(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QWidget tooltip(nullptr, Qt::ToolTip);
    QWidget hiddenEditor;
    hiddenEditor.winId();  // created but never shown
    QList<QWindow*> windows{shown(closing), shown(floatingPanel), shown(overlay), shown(tooltip), hiddenEditor.windowHandle()};

    revertActivationPolicyToAccessoryIfNeeded(windows[0], defaults, activation, log, windows);
    EXPECT_EQ(activation.policy(), ActivationPolicy::accessory);
    EXPECT_EQ(activation.changes, 1);
    revertActivationPolicyToAccessoryIfNeeded(windows[0], defaults, activation, log, windows);
    EXPECT_EQ(activation.changes, 1);
}

TEST(RevertActivationPolicy, AVisibleNormalWindowKeepsTheRegularPolicy)
{
    UserDefaults defaults({});
    defaults.set(u"showDockIcon"_s, false);
    CountingActivation activation(ActivationPolicy::regular);
    TestLogger log;

    QWidget closing;
    QWidget editor;
    QWidget historyPanel(nullptr, Qt::Tool);  // a panel at the normal level counts too
    const QList<QWindow*> withEditor{shown(closing), shown(editor)};
    revertActivationPolicyToAccessoryIfNeeded(withEditor[0], defaults, activation, log, withEditor);
    EXPECT_EQ(activation.policy(), ActivationPolicy::regular);

    // The closing window itself counts when it is not the one excluded.
    revertActivationPolicyToAccessoryIfNeeded(nullptr, defaults, activation, log, {withEditor[0]});
    EXPECT_EQ(activation.policy(), ActivationPolicy::regular);

    const QList<QWindow*> withPanel{withEditor[0], shown(historyPanel)};
    revertActivationPolicyToAccessoryIfNeeded(withPanel[0], defaults, activation, log, withPanel);
    EXPECT_EQ(activation.policy(), ActivationPolicy::regular);

    editor.hide();
    historyPanel.hide();
    revertActivationPolicyToAccessoryIfNeeded(withEditor[0], defaults, activation, log, QGuiApplication::topLevelWindows());
    EXPECT_EQ(activation.policy(), ActivationPolicy::accessory);
    EXPECT_EQ(activation.changes, 1);
}
