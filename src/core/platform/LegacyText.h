#pragma once

#include <QByteArrayView>
#include <QString>

// Text in Windows code page 1251, as the game's Russian editions write the
// texts of their maps.
QString DecodeCp1251(QByteArrayView bytes);
