// Conversion to and from Windows-1251, the encoding of every record text. Table-driven, because it runs
// for each name that is painted, sorted or searched.
#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

QTextCodec* Win1251Codec();
QString FromWin1251(const char* bytes, int length = -1); // -1: up to the NUL; null gives the empty text
QByteArray ToWin1251(const QString& text);               // '?' for a character that has no code
bool FitsWin1251(const QString& text);
