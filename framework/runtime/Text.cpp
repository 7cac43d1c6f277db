/*
 * UTF-8 text helpers: taking characters from the end, converting numbers and codes to text, and a
 * case-insensitive compare that handles ASCII itself and leaves the rest to Qt.
 */
#include "Text.h"

#include <QString>

#include <algorithm>

namespace fw {

namespace {
bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
int asciiLower(char byte) {
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}
} // namespace

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

std::string_view Right(std::string_view text, int32_t n) {
    size_t start = text.size();
    // Each turn steps back over one lead byte and its continuation bytes. For "aé" (3 bytes) and n
    // = 1, start goes 3→2→1, which gives "é". An n of 0 or less gives an empty view.
    for (int32_t taken = 0; taken < n && start > 0; ++taken) {
        --start;
        while (start > 0 && isContinuationByte(text[start]))
            --start;
    }
    return text.substr(start);
}

std::string Str(int32_t number) {
    return std::to_string(number);
}

std::string Chr(uint32_t code) {
    char32_t character = code;
    // The code is taken as one UCS-4 code point and comes back encoded as UTF-8.
    return QString::fromUcs4(&character, 1).toStdString();
}

int32_t stringCompare(std::string_view a, std::string_view b) {
    if (a == b)
        return 0;
    // Two ASCII texts compare without a conversion: a folder walk compares every entry's name.
    if (isAscii(a) && isAscii(b)) {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            // Only A–Z are folded. The first differing byte decides, so "B" against "a" gives 'b'
            // − 'a' = 1.
            int difference = asciiLower(a[i]) - asciiLower(b[i]);
            if (difference != 0)
                return difference;
        }
        // When one text is a prefix of the other, the shorter sorts first: "ab" against "abc"
        // gives −1.
        return int32_t(a.size()) - int32_t(b.size());
    }
    return QString::compare(QString::fromUtf8(a.data(), qsizetype(a.size())),
                            QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive);
}

} // namespace fw
