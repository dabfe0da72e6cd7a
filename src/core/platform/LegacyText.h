#pragma once

#include <QByteArrayView>
#include <QString>

// Text in the single-byte code pages of Russian systems of the game's time:
// Windows code page 1251 and DOS code page 866. Old map files and old map
// collections' file names use them.

QString DecodeCp1251(QByteArrayView bytes);
QString DecodeCp866(QByteArrayView bytes);

// Decodes `bytes` in whichever of the two code pages reads as more Cyrillic
// letters; 1251 when they read alike.
QString DecodeRussianBytes(QByteArrayView bytes);
