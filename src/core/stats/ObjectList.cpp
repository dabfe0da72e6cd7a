#include "core/stats/ObjectList.h"

#include "core/stats/ObjectLabels.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

ObjectGroup GroupOf(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Town:
    case ObjectKind::Castle:
        return ObjectGroup::Towns;
    case ObjectKind::Hero:
        return ObjectGroup::Heroes;
    case ObjectKind::Site:
        return ObjectGroup::Sites;
    case ObjectKind::Monster:
    case ObjectKind::RandomMonster:
        return ObjectGroup::Monsters;
    case ObjectKind::Artifact:
        return ObjectGroup::Artifacts;
    case ObjectKind::Resource:
        return ObjectGroup::Resources;
    case ObjectKind::Sign:
        return ObjectGroup::Signs;
    case ObjectKind::Bottle:
        return ObjectGroup::Bottles;
    case ObjectKind::Event:
        return ObjectGroup::Events;
    case ObjectKind::Sphinx:
        return ObjectGroup::Riddles;
    case ObjectKind::Obelisk:
        return ObjectGroup::Obelisks;
    }
    return ObjectGroup::Obelisks;
}

ObjectEntry PlacedEntry(const MapObjects& objects, const ObjectMarker& marker)
{
    ObjectEntry entry;
    entry.group = GroupOf(marker.kind);
    entry.x = marker.x;
    entry.y = marker.y;
    entry.label = ObjectLabel(objects, marker);
    switch (marker.kind) {
    case ObjectKind::Town:
    case ObjectKind::Castle:
        entry.owned = true;
        entry.owner = objects.towns[marker.index].owner;
        break;
    case ObjectKind::Hero:
        entry.owned = true;
        entry.owner = objects.heroes[marker.index].owner;
        break;
    case ObjectKind::Sphinx: {
        const QStringList answers =
            objects.riddles[marker.index].answers.filter(QRegularExpression(QStringLiteral("\\S")));
        if (!answers.isEmpty())
            entry.details += Text("Ответы: %1").arg(answers.join(QStringLiteral(", ")));
        break;
    }
    default:
        break;
    }
    return entry;
}

QString DayEventLabel(const DayEvent& event)
{
    const QString when = event.repeat ? Text("День %1, затем каждые %2 дн.").arg(event.day).arg(event.repeat)
                                      : Text("День %1, один раз").arg(event.day);
    return event.text.isEmpty() ? when : when + QStringLiteral(": ") + event.text;
}

} // namespace

QString ObjectGroupLabel(ObjectGroup group)
{
    static const std::array<const char*, kObjectGroupCount> labels = {
        "Города и замки", "Герои",   "Шахты и постройки", "Монстры", "Артефакты", "Ресурсы",  "Указатели",
        "Бутылки",        "События", "События по дням",   "Загадки", "Слухи",     "Обелиски",
    };
    return Text(labels[static_cast<std::size_t>(group)]);
}

std::vector<ObjectEntry> ListObjects(const MapObjects& objects)
{
    std::vector<ObjectEntry> entries;
    entries.reserve(objects.markers.size() + objects.dayEvents.size()
                    + static_cast<std::size_t>(objects.rumours.size()));
    for (const ObjectMarker& marker : objects.markers)
        entries.push_back(PlacedEntry(objects, marker));
    for (const DayEvent& event : objects.dayEvents)
        entries.push_back({ObjectGroup::DayEvents, {}, {}, false, {}, DayEventLabel(event), {}});
    for (const QString& rumour : objects.rumours) {
        if (!rumour.trimmed().isEmpty())
            entries.push_back({ObjectGroup::Rumours, {}, {}, false, {}, Text("Слух: %1").arg(rumour), {}});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ObjectEntry& a, const ObjectEntry& b) { return a.group < b.group; });
    return entries;
}
