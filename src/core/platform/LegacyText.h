#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The code pages maps are written in: the Russian editions' (the default),
// the western European and the central European editions'.
enum class MapTextEncoding { Cp1251, Cp1252, Cp1250 };

// Text in one of those code pages.
QString Decode(QByteArrayView bytes, MapTextEncoding encoding);

// "cp1251", "cp1252", "cp1250", as the command line and the settings write
// them (any letter case).
std::optional<MapTextEncoding> MapTextEncodingFromName(QStringView name);
QString MapTextEncodingName(MapTextEncoding encoding);

// The code page every map's texts are read in from now on, CP1251 unless
// chosen: names, descriptions and every text inside a map.
void ChooseMapTextEncoding(MapTextEncoding encoding);
MapTextEncoding ChosenMapTextEncoding();
QString DecodeMapText(QByteArrayView bytes);
