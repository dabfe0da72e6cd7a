#pragma once

#include "core/stats/TerrainKind.h"

#include <QString>

#include <array>

// The texts that name the counts wherever they are shown.
inline QString TerrainKindLabel(TerrainKind kind)
{
    static const std::array<QString, kTerrainKindCount> labels = {
        QStringLiteral("Вода:"),   QStringLiteral("Трава:"),   QStringLiteral("Снег:"),
        QStringLiteral("Болото:"), QStringLiteral("Лава:"),    QStringLiteral("Пустыня:"),
        QStringLiteral("Грязь:"),  QStringLiteral("Пустошь:"), QStringLiteral("Побережье:"),
    };
    return labels[static_cast<std::size_t>(kind)];
}

inline QString TotalTilesLabel() { return QStringLiteral("Всего тайлов:"); }
