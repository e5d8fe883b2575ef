#include "Features/QuickAccess/QuickAccessCardActions.h"

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Localization/Texts/QuickAccess.h"

#include <algorithm>
#include <cmath>

using K = QuickAccessActionKind;

namespace QuickAccessCard {

bool canPerformActions(const QuickAccessCardState& state)
{
    return state.item.processingState.kind() == QuickAccessProcessingState::Kind::idle;
}

bool alreadyUploadedToCloud(const QuickAccessCardState& state)
{
    return state.item.cloudURL.has_value() && !state.item.isCloudStale;
}

bool isAvailable(K action, const QuickAccessCardState& state)
{
    return action != K::uploadToCloud || state.cloudConfigured;
}

bool isEnabled(K action, const QuickAccessCardState& state)
{
    switch (action) {
    case K::uploadToCloud:
        return state.cloudConfigured && !alreadyUploadedToCloud(state) && !state.isCloudUploading;
    case K::pinToScreen:
        return !state.item.isVideo();
    default:
        return true;
    }
}

QString title(K action, const QuickAccessCardState& state)
{
    switch (action) {
    case K::copy:
        return L10n::Common::copy();
    case K::saveOrOpen:
        return state.isTempFile ? L10n::Common::save() : L10n::Common::open();
    case K::dismiss:
        return L10n::Common::close();
    case K::delete_:
        return state.isTempFile ? L10n::Common::deleteAction() : L10n::Common::moveToTrash();
    case K::edit:
        return state.item.isVideo() ? L10n::QuickAccess::editVideo() : L10n::AnnotateUI::modeAnnotate();
    case K::uploadToCloud:
        if (alreadyUploadedToCloud(state))
            return L10n::AnnotateUI::uploadedToCloud();
        return state.item.isCloudStale ? L10n::AnnotateUI::reuploadToCloud() : L10n::AnnotateUI::uploadToCloud();
    case K::pinToScreen:
        return state.item.isPinned ? L10n::PreferencesQuickAccess::unpinAction()
                                   : L10n::PreferencesQuickAccess::pinToScreenAction();
    }
    return {};
}

QString icon(K action, const QuickAccessCardState& state)
{
    switch (action) {
    case K::saveOrOpen:
        return state.isTempFile ? QStringLiteral("square.and.arrow.down") : QStringLiteral("folder");
    case K::uploadToCloud:
        return alreadyUploadedToCloud(state) ? QStringLiteral("checkmark.icloud") : QStringLiteral("icloud.and.arrow.up");
    case K::pinToScreen:
        return state.item.isPinned ? QStringLiteral("pin.fill") : QStringLiteral("pin");
    default:
        return systemImage(action).toString();
    }
}

QString helpText(K action, const QuickAccessCardState& state, const QuickAccessActionShortcutStore& shortcuts)
{
    QString text = title(action, state);
    if (!shortcuts.isEnabled() || !shortcuts.isEnabled(action))
        return text;
    const auto shortcut = shortcuts.shortcut(action);
    if (!shortcut || QuickAccessActionShortcutStore::containsFunctionModifier(*shortcut))
        return text;
    return text + QStringLiteral("  ") + shortcut->displayString();
}

std::optional<K> overlayAction(QuickAccessActionSlot slot, const QuickAccessCardState& state,
                               const QuickAccessActionConfigurationStore& configuration)
{
    const auto action = configuration.action(slot);
    if (!action || !configuration.isEnabled(*action) || !isAvailable(*action, state))
        return std::nullopt;
    return action;
}

bool hasCornerActions(const QuickAccessCardState& state, const QuickAccessActionConfigurationStore& configuration)
{
    return std::ranges::any_of(cornerSlots, [&](auto slot) { return overlayAction(slot, state, configuration).has_value(); });
}

bool hasOverlayActions(const QuickAccessCardState& state, const QuickAccessActionConfigurationStore& configuration)
{
    return hasCornerActions(state, configuration)
        || std::ranges::any_of(centerSlots, [&](auto slot) { return overlayAction(slot, state, configuration).has_value(); });
}

bool isPinActionOnCard(const QuickAccessActionConfigurationStore& configuration)
{
    return configuration.assignedSlot(K::pinToScreen).has_value() && configuration.isEnabled(K::pinToScreen);
}

double revealDelay(QuickAccessActionSlot slot)
{
    return static_cast<int>(slot) * 0.05;  // slot declaration order is the reveal order
}

std::vector<std::optional<K>> contextMenuActions(const QuickAccessCardState& state,
                                                 const QuickAccessActionConfigurationStore& configuration)
{
    std::vector<std::optional<K>> rows;
    if (!canPerformActions(state) || state.isCloudUploading)
        return rows;
    bool separatorHandled = false;
    for (const K action : configuration.orderedActions(false)) {
        if (!isAvailable(action, state))
            continue;
        if (isContextMenuDestructiveGroup(action) && !separatorHandled) {
            if (!rows.empty())
                rows.push_back(std::nullopt);
            separatorHandled = true;
        }
        rows.push_back(action);
    }
    return rows;
}

QRect tooltipFrame(const QRect& button, const QRect& card, const std::vector<QRect>& neighbours, QSize tip,
                   const QRect& screen)
{
    constexpr int gap = 4;
    const int x = button.center().x() - tip.width() / 2;
    const std::array<QRect, 4> places{
        QRect(QPoint(x, button.bottom() + 1 + gap), tip),
        QRect(QPoint(x, button.top() - gap - tip.height()), tip),
        QRect(QPoint(x, card.bottom() + 1 + gap), tip),
        QRect(QPoint(x, card.top() - gap - tip.height()), tip),
    };
    const auto ontoScreen = [&](QRect frame) {
        if (frame.right() > screen.right())
            frame.moveRight(screen.right());
        if (frame.left() < screen.left())
            frame.moveLeft(screen.left());
        return frame;
    };
    const auto fits = [&](const QRect& frame) { return frame.top() >= screen.top() && frame.bottom() <= screen.bottom(); };
    std::optional<QRect> onScreen;
    for (const QRect& place : places) {
        const QRect frame = ontoScreen(place);
        if (!fits(frame))
            continue;
        if (std::ranges::none_of(neighbours, [&](const QRect& other) { return other.intersects(frame); }))
            return frame;
        if (!onScreen)
            onScreen = frame;
    }
    return onScreen.value_or(ontoScreen(places.front()));
}

double cardOpacity(bool isDragging, bool isDismissing, bool reduceMotion, double swipeOffset)
{
    if (isDragging)
        return 0.6;
    if (isDismissing)
        return 0;
    if (reduceMotion)
        return 1;
    return std::clamp(1 - std::abs(swipeOffset) / 200, 0.0, 1.0);
}

std::optional<QuickAccessSwipeMove> swipeMove(double translation, bool reduceMotion, std::optional<K> leftAction,
                                              std::optional<K> rightAction)
{
    if (reduceMotion)
        return std::nullopt;
    if ((translation > 0 && !rightAction) || (translation < 0 && !leftAction))
        return QuickAccessSwipeMove{};
    return QuickAccessSwipeMove{translation, translation != 0};
}

QuickAccessSwipeEnd swipeEnd(const QuickAccessSwipeRequest& request, const QuickAccessCardState& state)
{
    double translation = request.translation, velocity = request.velocity;
    if ((translation > 0 && !request.rightAction) || (translation < 0 && !request.leftAction))
        translation = velocity = 0;
    if (!(std::abs(translation) > 80 || std::abs(velocity) > 300))
        return {};
    const bool right = translation > 0;
    const auto action = right ? request.rightAction : request.leftAction;
    if (!action || !isEnabled(*action, state))
        return {};
    QuickAccessSwipeEnd end{.action = action};
    const bool destructive = *action == K::dismiss || *action == K::delete_;
    const bool opensWindow = *action == K::pinToScreen || *action == K::edit;
    if (destructive || (request.hideCardWhenWindowOpen && opensWindow)) {
        end.flyOut = true;
        end.targetOffset = (request.scaledWidth + 200) * (right ? 1 : -1);
        end.dismissing = destructive;
    }
    return end;
}

} // namespace QuickAccessCard
