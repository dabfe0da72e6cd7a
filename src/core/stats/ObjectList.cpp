/*
 * Builds the flat list of everything a map holds, grouped by kind, and turns each entry back into
 * its text. ListObjects sorts placed markers, day events and non-blank rumours into the group
 * buckets of ObjectGroup, keeping their order within each group, and joins the buckets in the
 * order of the enumerators. An entry's index means a position in the markers, the day events or
 * the rumours, depending on its group. TextsOf reads that index back the same way, so the entries
 * must come from ListObjects on the same MapObjects. The labels themselves come from ObjectLabels.
 */
#include "core/stats/ObjectList.h"

#include "core/stats/ObjectLabels.h"

#include <QCoreApplication>

#include <array>

namespace {

// Gives tr the context "ObjectList", which matches the QT_TRANSLATE_NOOP marks in
// ObjectGroupLabel.
struct UserText {
    Q_DECLARE_TR_FUNCTIONS(ObjectList)
};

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
    // Reached only for a kind value outside the enumerators.
    return ObjectGroup::Obelisks;
}

ObjectEntry PlacedEntry(const MapObjects& objects, const ObjectMarker& marker, std::size_t index)
{
    // The index is the marker's position in the markers list, not its position within its kind.
    // TextsOf looks the marker up by it.
    ObjectEntry entry{GroupOf(marker.kind), marker.x, marker.y, false, {}, index};
    // Only towns, castles and heroes are marked as owned. Their owner is copied as it is, with or
    // without a value.
    if (marker.kind == ObjectKind::Town || marker.kind == ObjectKind::Castle) {
        entry.owned = true;
        entry.owner = objects.towns[marker.index].owner;
    } else if (marker.kind == ObjectKind::Hero) {
        entry.owned = true;
        entry.owner = objects.heroes[marker.index].owner;
    }
    return entry;
}

QStringList RiddleDetails(const RiddleOnMap& riddle)
{
    const QStringList answers = GivenAnswers(riddle);
    if (answers.isEmpty())
        return {};
    return {UserText::tr("Ответы: %1").arg(answers.join(QStringLiteral(", ")))};
}

QString DayEventLabel(const DayEvent& event)
{
    const QString when = event.repeat
                             ? UserText::tr("День %1, затем каждые %n дн.", nullptr, event.repeat).arg(event.day)
                             : UserText::tr("День %1, один раз").arg(event.day);
    return event.text.isEmpty() ? when : when + QStringLiteral(": ") + event.text;
}

} // namespace

QString ObjectGroupLabel(ObjectGroup group)
{
    // The array is indexed by the group's enumerator value, so the entries must stay in the order
    // of ObjectGroup.
    static const std::array<const char*, kObjectGroupCount> labels = {
        QT_TRANSLATE_NOOP("ObjectList", "Города и замки"),    QT_TRANSLATE_NOOP("ObjectList", "Герои"),
        QT_TRANSLATE_NOOP("ObjectList", "Шахты и постройки"), QT_TRANSLATE_NOOP("ObjectList", "Монстры"),
        QT_TRANSLATE_NOOP("ObjectList", "Артефакты"),         QT_TRANSLATE_NOOP("ObjectList", "Ресурсы"),
        QT_TRANSLATE_NOOP("ObjectList", "Указатели"),         QT_TRANSLATE_NOOP("ObjectList", "Бутылки"),
        QT_TRANSLATE_NOOP("ObjectList", "События"),           QT_TRANSLATE_NOOP("ObjectList", "События по дням"),
        QT_TRANSLATE_NOOP("ObjectList", "Загадки"),           QT_TRANSLATE_NOOP("ObjectList", "Слухи"),
        QT_TRANSLATE_NOOP("ObjectList", "Обелиски"),
    };
    return UserText::tr(labels[static_cast<std::size_t>(group)]);
}

std::vector<ObjectEntry> ListObjects(const MapObjects& objects)
{
    // Each kind gathers its entries in order, and the kinds are joined in theirs.
    std::array<std::vector<ObjectEntry>, kObjectGroupCount> groups;
    // Appending to the bucket of each entry's group keeps every group's entries in the order they
    // were added.
    const auto add = [&groups](const ObjectEntry& entry) {
        groups[static_cast<std::size_t>(entry.group)].push_back(entry);
    };
    for (std::size_t i = 0; i < objects.markers.size(); ++i)
        add(PlacedEntry(objects, objects.markers[i], i));
    for (std::size_t i = 0; i < objects.dayEvents.size(); ++i)
        add({ObjectGroup::DayEvents, {}, {}, false, {}, i});
    // Blank rumours are skipped, but each kept entry holds its position in the full rumours list
    // so that TextsOf reads the right rumour.
    for (qsizetype i = 0; i < objects.rumours.size(); ++i) {
        if (!objects.rumours[i].trimmed().isEmpty())
            add({ObjectGroup::Rumours, {}, {}, false, {}, static_cast<std::size_t>(i)});
    }
    std::vector<ObjectEntry> entries;
    // The reserve is an upper bound, because skipped blank rumours are counted in it.
    entries.reserve(objects.markers.size() + objects.dayEvents.size()
                    + static_cast<std::size_t>(objects.rumours.size()));
    for (const std::vector<ObjectEntry>& group : groups)
        entries.insert(entries.end(), group.begin(), group.end());
    return entries;
}

ObjectTexts TextsOf(const MapObjects& objects, const ObjectEntry& entry)
{
    // Day events and rumours have no marker. Their index points into their own lists.
    switch (entry.group) {
    case ObjectGroup::DayEvents:
        return {DayEventLabel(objects.dayEvents[entry.index]), {}};
    case ObjectGroup::Rumours:
        return {UserText::tr("Слух: %1").arg(objects.rumours[static_cast<qsizetype>(entry.index)]), {}};
    default:
        break;
    }
    const ObjectMarker& marker = objects.markers[entry.index];
    ObjectTexts texts{ObjectLabel(objects, marker), {}};
    // Only a sphinx has details: its non-blank answers, when it has any.
    if (marker.kind == ObjectKind::Sphinx)
        texts.details = RiddleDetails(objects.riddles[marker.index]);
    return texts;
}
