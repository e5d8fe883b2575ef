#include "Features/Annotate/State/AnnotateState.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool withinTolerance(double value, double target)
{
    return std::abs(value - target) <= kCanvasPresetTolerance;
}

bool payloadsMatch(const std::optional<AnnotateCanvasPresetPayload>& a, const std::optional<AnnotateCanvasPresetPayload>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->approximatelyEquals(*b, kCanvasPresetTolerance);
}

const AnnotateCanvasPreset* findPreset(const QList<AnnotateCanvasPreset>& presets, const std::optional<QUuid>& id)
{
    if (!id)
        return nullptr;
    const auto found = std::ranges::find(presets, *id, &AnnotateCanvasPreset::id);
    return found == presets.end() ? nullptr : &*found;
}

} // namespace

// Tracked setters ---------------------------------------------------------------------------------

void AnnotateState::setBackgroundStyle(BackgroundStyle value)
{
    m_backgroundStyle = std::move(value);
    emit backgroundStyleChanged();
    if (const auto url = m_backgroundStyle.blurredEffectImageURL()) {
        loadBackgroundImage(*url);
    } else {
        m_backgroundLoadOperationID.reset();
        setCachedBackgroundImage(std::nullopt);
        setCachedBlurredImage(std::nullopt);
        m_cachedBackgroundURL.reset();
        m_loadingBackgroundURL.reset();
    }
    if (!m_backgroundStyle.supportsBlurredBackgroundEffect() && m_isBlurredBackgroundEnabled)
        setIsBlurredBackgroundEnabled(false);
    else
        refreshCachedBlurredBackgroundImage();
    handleCanvasEffectDidChange();
}

void AnnotateState::setIsBlurredBackgroundEnabled(bool value)
{
    m_isBlurredBackgroundEnabled = value;
    emit isBlurredBackgroundEnabledChanged();
    refreshCachedBlurredBackgroundImage();
    handleCanvasEffectDidChange();
}

void AnnotateState::setBlurredBackgroundEffect(BlurredBackgroundEffect value)
{
    m_blurredBackgroundEffect = value;
    emit blurredBackgroundEffectChanged();
    refreshCachedBlurredBackgroundImage();
    handleCanvasEffectDidChange();
}

void AnnotateState::handleCanvasEffectDidChange()
{
    recomputeCanvasPresetDirtyState();
    if (m_suppressCanvasEffectChangeTracking)
        return;
    setIsDefaultCanvasPresetAutoApplied(false);
    setHasUnsavedChanges(true);
}

void AnnotateState::withCanvasEffectChangeTrackingSuspended(const std::function<void()>& body)
{
    m_suppressCanvasEffectChangeTracking = true;
    body();
    m_suppressCanvasEffectChangeTracking = false;
}

// Derived values -------------------------------------------------------------------------------------

std::optional<AnnotateCanvasPreset> AnnotateState::selectedCanvasPreset() const
{
    const AnnotateCanvasPreset* preset = findPreset(m_canvasPresets, m_selectedCanvasPresetId);
    return preset ? std::optional(*preset) : std::nullopt;
}

std::optional<AnnotateCanvasPreset> AnnotateState::defaultCanvasPreset() const
{
    const AnnotateCanvasPreset* preset = findPreset(m_canvasPresets, m_defaultCanvasPresetId);
    return preset ? std::optional(*preset) : std::nullopt;
}

QString AnnotateState::nextSuggestedCanvasPresetName() const
{
    return u"Preset "_s + QString::number(m_canvasPresets.size() + 1);
}

bool AnnotateState::isNoneCanvasEffectsActive() const
{
    return m_backgroundStyle.isNone() && withinTolerance(m_padding, 0) && withinTolerance(m_shadowIntensity, 0)
        && withinTolerance(m_cornerRadius, 0) && m_aspectRatio == AspectRatioOption::auto_;
}

AnnotationCanvasEffects AnnotateState::canvasEffectsSnapshot() const
{
    return {
        .backgroundStyle = m_backgroundStyle,
        .isBlurredBackgroundEnabled = m_isBlurredBackgroundEnabled,
        .blurredBackgroundEffect = m_blurredBackgroundEffect,
        .padding = m_padding,
        .inset = m_inset,
        .autoBalance = m_autoBalance,
        .shadowIntensity = m_shadowIntensity,
        .cornerRadius = m_cornerRadius,
        .imageAlignment = m_imageAlignment,
        .aspectRatio = m_aspectRatio,
        .aspectRatioOrientation = m_aspectRatioOrientation,
    };
}

std::optional<AnnotateCanvasPresetPayload> AnnotateState::currentCanvasPresetPayload() const
{
    const auto background = CodableBackgroundStyle::fromBackgroundStyle(m_backgroundStyle);
    if (!background)
        return std::nullopt;
    return AnnotateCanvasPresetPayload {
        .backgroundStyle = *background,
        .isBlurredBackgroundEnabled = isBlurredBackgroundEffectActive(),
        .blurredBackgroundEffect = m_blurredBackgroundEffect,
        .padding = m_padding,
        .shadowIntensity = m_shadowIntensity,
        .cornerRadius = m_cornerRadius,
        .aspectRatio = m_aspectRatio,
        .aspectRatioOrientation = m_aspectRatioOrientation,
    };
}

void AnnotateState::recomputeCanvasPresetDirtyState()
{
    const AnnotateCanvasPreset* selected = findPreset(m_canvasPresets, m_selectedCanvasPresetId);
    if (!selected) {
        setIsSelectedCanvasPresetDirty(false);
        return;
    }
    const auto current = currentCanvasPresetPayload();
    setIsSelectedCanvasPresetDirty(!current || !selected->payload.approximatelyEquals(*current, kCanvasPresetTolerance));
}

// Applying effects --------------------------------------------------------------------------------------

void AnnotateState::applyCanvasEffects(const AnnotationCanvasEffects& effects, std::optional<QUuid> preferredSelectedCanvasPresetId,
    std::optional<bool> preferredPresetDirtyState)
{
    withCanvasEffectChangeTrackingSuspended([&] {
        setBackgroundStyle(effects.backgroundStyle);
        setIsBlurredBackgroundEnabled(effects.isBlurredBackgroundEnabled && effects.backgroundStyle.supportsBlurredBackgroundEffect());
        setBlurredBackgroundEffect(effects.blurredBackgroundEffect);
        setPadding(effects.padding);
        setInset(effects.inset);
        setAutoBalance(effects.autoBalance);
        setShadowIntensity(effects.shadowIntensity);
        setCornerRadius(effects.cornerRadius);
        setImageAlignment(effects.imageAlignment);
        setAspectRatio(effects.aspectRatio);
        setAspectRatioOrientation(effects.aspectRatioOrientation);
    });
    recomputeCanvasPresetDirtyState();
    restoreCanvasPresetSelection(preferredSelectedCanvasPresetId, preferredPresetDirtyState);
    setIsDefaultCanvasPresetAutoApplied(false);
    setPreviewPadding(std::nullopt);
    setPreviewInset(std::nullopt);
    setPreviewShadowIntensity(std::nullopt);
    setPreviewCornerRadius(std::nullopt);
}

void AnnotateState::restoreCanvasPresetSelection(
    std::optional<QUuid> preferredSelectedCanvasPresetId, std::optional<bool> preferredPresetDirtyState)
{
    if (findPreset(m_canvasPresets, preferredSelectedCanvasPresetId)) {
        setSelectedCanvasPresetId(preferredSelectedCanvasPresetId);
        if (preferredPresetDirtyState)
            setIsSelectedCanvasPresetDirty(*preferredPresetDirtyState);
        else
            recomputeCanvasPresetDirtyState();
        return;
    }
    if (const auto current = currentCanvasPresetPayload()) {
        for (const AnnotateCanvasPreset& preset : std::as_const(m_canvasPresets)) {
            if (preset.payload.approximatelyEquals(*current, kCanvasPresetTolerance)) {
                setSelectedCanvasPresetId(preset.id);
                setIsSelectedCanvasPresetDirty(false);
                return;
            }
        }
    }
    setSelectedCanvasPresetId(std::nullopt);
    setIsSelectedCanvasPresetDirty(false);
}

void AnnotateState::applyCanvasPreset(const AnnotateCanvasPreset& preset, bool marksUnsaved)
{
    const auto before = currentCanvasPresetPayload();
    const AnnotateCanvasPresetPayload& payload = preset.payload;
    withCanvasEffectChangeTrackingSuspended([&] {
        const BackgroundStyle style = payload.backgroundStyle.toBackgroundStyle();
        setBackgroundStyle(style);
        setIsBlurredBackgroundEnabled(payload.isBlurredBackgroundEnabled && style.supportsBlurredBackgroundEffect());
        setBlurredBackgroundEffect(payload.blurredBackgroundEffect);
        setPadding(payload.padding);
        setShadowIntensity(payload.shadowIntensity);
        setCornerRadius(payload.cornerRadius);
        setAspectRatio(payload.aspectRatio);
        setAspectRatioOrientation(payload.aspectRatioOrientation);
        setPreviewPadding(std::nullopt);
        setPreviewShadowIntensity(std::nullopt);
        setPreviewCornerRadius(std::nullopt);
    });
    recomputeCanvasPresetDirtyState();
    setSelectedCanvasPresetId(preset.id);
    setIsSelectedCanvasPresetDirty(false);

    const bool lookChanged = !payloadsMatch(before, currentCanvasPresetPayload());
    if (marksUnsaved) {
        if (lookChanged) {
            setIsDefaultCanvasPresetAutoApplied(false);
            setHasUnsavedChanges(true);
        }
    } else {
        setIsDefaultCanvasPresetAutoApplied(lookChanged);
    }
}

void AnnotateState::resetCanvasEffectsToNone()
{
    const auto before = currentCanvasPresetPayload();
    withCanvasEffectChangeTrackingSuspended([&] {
        setBackgroundStyle(BackgroundStyle::none());
        setIsBlurredBackgroundEnabled(false);
        setBlurredBackgroundEffect(BlurredBackgroundEffect::soft);
        setPadding(0);
        setShadowIntensity(0);
        setCornerRadius(0);
        setAspectRatio(AspectRatioOption::auto_);
        setAspectRatioOrientation(AspectRatioOrientation::horizontal);
        setPreviewPadding(std::nullopt);
        setPreviewShadowIntensity(std::nullopt);
        setPreviewCornerRadius(std::nullopt);
    });
    recomputeCanvasPresetDirtyState();
    setSelectedCanvasPresetId(std::nullopt);
    setIsSelectedCanvasPresetDirty(false);
    setIsDefaultCanvasPresetAutoApplied(false);
    const auto after = currentCanvasPresetPayload();
    if (before && after && !after->approximatelyEquals(*before, kCanvasPresetTolerance))
        setHasUnsavedChanges(true);
}

// Preset list ---------------------------------------------------------------------------------------------

void AnnotateState::adoptStoredCanvasPresets(PresetList presets)
{
    setCanvasPresets(std::move(presets));
    if (m_selectedCanvasPresetId && !findPreset(m_canvasPresets, m_selectedCanvasPresetId))
        setSelectedCanvasPresetId(std::nullopt);
    if (m_defaultCanvasPresetId && !findPreset(m_canvasPresets, m_defaultCanvasPresetId))
        setDefaultCanvasPresetId(std::nullopt);
    recomputeCanvasPresetDirtyState();
}

bool AnnotateState::adoptWrittenCanvasPresets(const std::expected<PresetList, AnnotateCanvasPresetStoreError>& written)
{
    if (written) {
        adoptStoredCanvasPresets(*written);
        return true;
    }
    reportCanvasPresetStoreFailure(written.error());
    return false;
}

void AnnotateState::reportCanvasPresetStoreFailure(const AnnotateCanvasPresetStoreError& error)
{
    m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Canvas presets could not be stored"_s,
        {{u"count"_s, QString::number(m_canvasPresets.size())}, {u"reason"_s, error.reason}});
    emit canvasPresetsNotStored(error.description());
}

QString AnnotateState::uniqueCanvasPresetName(const QString& from, const std::optional<QUuid>& excludingId) const
{
    const QString trimmed = from.trimmed();
    if (trimmed.isEmpty())
        return nextSuggestedCanvasPresetName();
    QSet<QString> taken;
    for (const AnnotateCanvasPreset& preset : m_canvasPresets) {
        if (!excludingId || preset.id != *excludingId)
            taken.insert(preset.name.toLower());
    }
    if (!taken.contains(trimmed.toLower()))
        return trimmed;
    for (int n = 2; n <= 999; ++n) {
        const QString candidate = trimmed + u' ' + QString::number(n);
        if (!taken.contains(candidate.toLower()))
            return candidate;
    }
    return trimmed + u' ' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(4);
}

AnnotateState::CanvasPresetMutationResult AnnotateState::saveCurrentCanvasAsPreset(const QString& name)
{
    if (name.trimmed().isEmpty())
        return CanvasPresetMutationResult::emptyName;
    PresetList stored = m_deps.canvasPresetStore.loadPresets();
    if (stored.size() >= canvasPresetLimit)
        return CanvasPresetMutationResult::limitReached;
    const auto payload = currentCanvasPresetPayload();
    if (!payload)
        return CanvasPresetMutationResult::unavailable;

    adoptStoredCanvasPresets(std::move(stored));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const AnnotateCanvasPreset preset {
        .id = QUuid::createUuid(),
        .name = uniqueCanvasPresetName(name, std::nullopt),
        .payload = *payload,
        .createdAt = now,
        .updatedAt = now,
    };
    PresetList presets = m_canvasPresets;
    presets.prepend(preset);
    setCanvasPresets(std::move(presets));
    setSelectedCanvasPresetId(preset.id);
    setIsSelectedCanvasPresetDirty(false);
    return adoptWrittenCanvasPresets(m_deps.canvasPresetStore.storeFirst(preset)) ? CanvasPresetMutationResult::success
                                                                                   : CanvasPresetMutationResult::writeFailed;
}

AnnotateState::CanvasPresetMutationResult AnnotateState::updateSelectedCanvasPreset()
{
    if (!findPreset(m_canvasPresets, m_selectedCanvasPresetId))
        return CanvasPresetMutationResult::noSelection;
    const auto payload = currentCanvasPresetPayload();
    if (!payload)
        return CanvasPresetMutationResult::unavailable;

    // A preset another window deleted meanwhile is gone: the selection goes with it.
    adoptStoredCanvasPresets(m_deps.canvasPresetStore.loadPresets());
    const AnnotateCanvasPreset* found = findPreset(m_canvasPresets, m_selectedCanvasPresetId);
    if (!found)
        return CanvasPresetMutationResult::noSelection;

    AnnotateCanvasPreset updated = *found;
    updated.payload = *payload;
    updated.updatedAt = QDateTime::currentDateTimeUtc();
    PresetList presets = m_canvasPresets;
    presets.removeIf([&](const AnnotateCanvasPreset& preset) { return preset.id == updated.id; });
    presets.prepend(updated);
    setCanvasPresets(std::move(presets));
    setSelectedCanvasPresetId(updated.id);
    setIsSelectedCanvasPresetDirty(false);
    return adoptWrittenCanvasPresets(m_deps.canvasPresetStore.storeFirst(updated)) ? CanvasPresetMutationResult::success
                                                                                    : CanvasPresetMutationResult::writeFailed;
}

bool AnnotateState::deleteCanvasPreset(const QUuid& presetId)
{
    // A copy: the caller's id may live in the list replaced below.
    const QUuid id = presetId;
    PresetList stored = m_deps.canvasPresetStore.loadPresets();
    const bool inStore = findPreset(stored, id) != nullptr;
    if (!inStore && !findPreset(m_canvasPresets, id))
        return false;

    const bool wasSelected = m_selectedCanvasPresetId == id;
    stored.removeIf([&](const AnnotateCanvasPreset& preset) { return preset.id == id; });
    setCanvasPresets(std::move(stored));
    if (wasSelected) {
        setSelectedCanvasPresetId(std::nullopt);
        setIsSelectedCanvasPresetDirty(false);
    }
    if (m_defaultCanvasPresetId == id)
        clearDefaultCanvasPreset();
    adoptStoredCanvasPresets(m_canvasPresets);
    if (inStore)
        adoptWrittenCanvasPresets(m_deps.canvasPresetStore.remove(id));
    return true;
}

void AnnotateState::setDefaultCanvasPreset(const QUuid& presetId)
{
    const QUuid id = presetId;  // may live in the list replaced below
    // A preset another window deleted meanwhile cannot become the default.
    adoptStoredCanvasPresets(m_deps.canvasPresetStore.loadPresets());
    if (!findPreset(m_canvasPresets, id))
        return;
    setDefaultCanvasPresetId(id);
    if (const auto stored = m_deps.canvasPresetStore.saveDefaultPresetId(id); !stored)
        reportCanvasPresetStoreFailure(stored.error());
}

void AnnotateState::clearDefaultCanvasPreset()
{
    setDefaultCanvasPresetId(std::nullopt);
    if (const auto stored = m_deps.canvasPresetStore.clearDefaultPresetId(); !stored)
        reportCanvasPresetStoreFailure(stored.error());
}

void AnnotateState::toggleDefaultCanvasPreset(const QUuid& id)
{
    if (m_defaultCanvasPresetId == id)
        clearDefaultCanvasPreset();
    else
        setDefaultCanvasPreset(id);
}
