/*
 * Keeps a customisation in the profile's Workspace group and brings it back. Save writes each bar
 * under its key with "/" turned into ".", then the keys, usage and options, each as one compact
 * JSON text. Load walks the saved bar keys, skips any that name neither a bar present nor a user
 * toolbar id, decodes each and hands it to LoadBar. A value that is not text or not a JSON object
 * is skipped, so that piece stays as it was. Load expects the customisation's declared bars to be
 * in place before it runs.
 */
#include "ui/customize/WorkspaceStore.h"

#include "ui/customize/Customization.h"

#include <QJsonDocument>
#include <QSettings>

#include <optional>

namespace {

const QString kGroup = QStringLiteral("Workspace");
const QString kBars = QStringLiteral("Bars");
const QString kKeyboard = QStringLiteral("Keyboard");
const QString kUsage = QStringLiteral("Usage");
const QString kOptions = QStringLiteral("Options");

// A menu's key is a path with "/", which the profile would take for groups.
QString SettingsKey(QString barKey) { return barKey.replace('/', '.'); }
QString BarKey(QString settingsKey) { return settingsKey.replace('.', '/'); }

QString Encode(const QJsonObject& json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// None when the stored value is not text, or its text does not parse as a JSON object (an array or
// damaged text); the caller then skips that piece.
std::optional<QJsonObject> Decode(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

bool IsUserToolbarKey(const QString& key, const Customization& customization)
{
    bool idIsNumber = false;
    // toInt accepts only a whole number, so "12" may pass while "12a" or an empty key never does.
    const int id = key.toInt(&idIsNumber);
    return idIsNumber && customization.IsUserToolbarId(id);
}

void LoadBar(const QString& key, const QJsonObject& saved, Customization& customization,
             const std::function<bool(int)>& exists)
{
    CommandBarSet& bars = customization.Bars();
    const bool userBar = IsUserToolbarKey(key, customization) && saved[QStringLiteral("user")].toBool();
    // A saved user toolbar is added only when no bar of that key exists yet; it starts nameless
    // and gets everything from Restore, and a failed Restore adds nothing.
    if (userBar && !bars.Contains(key)) {
        CommandBar bar(QString(), {}, true);
        if (bar.Restore(saved, exists))
            bars.Add(key, std::move(bar));
        return;
    }
    // A declared bar is restored in place through Edit; a bar already present that is the user's
    // is left untouched.
    if (bars.Contains(key) && !bars.Bar(key).IsUser())
        bars.Edit(key, [&](CommandBar& bar) { bar.Restore(saved, exists); });
}

} // namespace

namespace WorkspaceStore {

void Save(QSettings& settings, const Customization& customization)
{
    settings.beginGroup(kGroup);
    // Only the bars that exist now: a deleted toolbar leaves nothing behind.
    settings.remove(kBars);
    settings.beginGroup(kBars);
    // For example, a key "A/B" is stored as "A.B" and read back by Load through BarKey.
    for (const QString& key : customization.Bars().Keys())
        settings.setValue(SettingsKey(key), Encode(customization.Bars().Bar(key).ToJson()));
    settings.endGroup();
    settings.setValue(kKeyboard, Encode(customization.Shortcuts().ToJson()));
    settings.setValue(kUsage, Encode(customization.Usage().ToJson()));
    settings.setValue(kOptions, Encode(customization.Options().ToJson()));
    settings.endGroup();
}

void Load(QSettings& settings, Customization& customization, const std::function<bool(int)>& exists)
{
    settings.beginGroup(kGroup);
    settings.beginGroup(kBars);
    // A key of no bar this window has or may have is not even decoded.
    for (const QString& settingsKey : settings.childKeys()) {
        const QString key = BarKey(settingsKey);
        if (!customization.Bars().Contains(key) && !IsUserToolbarKey(key, customization))
            continue;
        if (const auto saved = Decode(settings.value(settingsKey)))
            LoadBar(key, *saved, customization, exists);
    }
    // Leaves Bars; the other three values sit directly in Workspace.
    settings.endGroup();
    if (const auto saved = Decode(settings.value(kKeyboard)))
        customization.Shortcuts().Restore(*saved, exists);
    if (const auto saved = Decode(settings.value(kUsage)))
        customization.Usage().Restore(*saved, exists);
    if (const auto saved = Decode(settings.value(kOptions))) {
        // Options change only when FromJson accepts the saved object; otherwise the current ones
        // stay.
        if (const auto options = CustomizeOptions::FromJson(*saved))
            customization.SetOptions(*options);
    }
    settings.endGroup();
}

} // namespace WorkspaceStore
