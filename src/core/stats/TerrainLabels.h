/*
 * Gives the translatable names of the terrain kinds and of the tile total. Both are looked up in
 * the "TerrainLabels" context, so that one translation serves every place the counts appear.
 */
#pragma once

#include "core/stats/TerrainKind.h"

#include <QCoreApplication>
#include <QString>

#include <array>

// The texts that name the counts wherever they are shown.
inline QString TerrainKindLabel(TerrainKind kind)
{
    // QT_TRANSLATE_NOOP lets the translation tools collect these texts. Their order must follow
    // TerrainKind, because the kind's value indexes this array.
    static constexpr std::array<const char*, kTerrainKindCount> labels = {
        QT_TRANSLATE_NOOP("TerrainLabels", "Вода:"),      QT_TRANSLATE_NOOP("TerrainLabels", "Трава:"),
        QT_TRANSLATE_NOOP("TerrainLabels", "Снег:"),      QT_TRANSLATE_NOOP("TerrainLabels", "Болото:"),
        QT_TRANSLATE_NOOP("TerrainLabels", "Лава:"),      QT_TRANSLATE_NOOP("TerrainLabels", "Пустыня:"),
        QT_TRANSLATE_NOOP("TerrainLabels", "Грязь:"),     QT_TRANSLATE_NOOP("TerrainLabels", "Пустошь:"),
        QT_TRANSLATE_NOOP("TerrainLabels", "Побережье:"),
    };
    return QCoreApplication::translate("TerrainLabels", labels[static_cast<std::size_t>(kind)]);
}

inline QString TotalTilesLabel() { return QCoreApplication::translate("TerrainLabels", "Всего тайлов:"); }
