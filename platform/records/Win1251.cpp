// The Windows-1251 code table, in both directions.
#include "Win1251.h"

#include <QTextCodec>

#include <algorithm>
#include <array>

namespace {

// The codes 0x80 to 0xBF; ASCII lies below them and the letters А to я above.
constexpr char16_t irregular[] = u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x98™љ›њќћџ\xA0ЎўЈ¤Ґ¦§Ё©Є«¬\xAD®Ї°±Ііґµ¶·ё№є»јЅѕї";
// 64 codes and the closing NUL. A character lost from the literal would shift all those after it,
// so the build stops instead.
static_assert(std::size(irregular) == 64 + 1);

// Indexed by the byte. From 0xC0 on the letters run in Unicode order: 0xC1 is А + 1, which is Б.
constexpr auto characters = [] {
    std::array<char16_t, 256> table{};
    for (int code = 0; code < 256; ++code)
        table[code] = code < 0x80 ? code : code < 0xC0 ? irregular[code - 0x80] : u'А' + (code - 0xC0);
    return table;
}();

// The reverse table, indexed by the UTF-16 unit. It ends at ™ (U+2122), the highest character in
// use; a higher one added above would need a larger array.
constexpr auto codes = [] {
    std::array<char, u'™' + 1> table{};
    for (char& code : table)
        code = '?';
    for (int code = 0; code < 256; ++code)
        table[characters[code]] = char(code);
    return table;
}();

char CodeOf(QChar character)
{
    return character.unicode() < codes.size() ? codes[character.unicode()] : '?';
}

} // namespace

QTextCodec* Win1251Codec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

QString FromWin1251(const char* bytes, int length)
{
    if (!bytes)
        return {};
    QString text(length < 0 ? int(qstrlen(bytes)) : length, Qt::Uninitialized);
    // char may be signed, so without uchar the codes from 0x80 up would become negative indexes.
    std::transform(bytes, bytes + text.size(), text.data(),
                   [](char code) { return QChar(characters[uchar(code)]); });
    return text;
}

QByteArray ToWin1251(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.data(), CodeOf);
    return bytes;
}

bool FitsWin1251(const QString& text)
{
    // A real question mark must pass first, because CodeOf gives '?' both for it and for a missing
    // character.
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return character == '?' || CodeOf(character) != '?'; });
}
