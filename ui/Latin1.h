// The program's texts are 8-bit bytes; windows show them through Latin-1 so they round-trip.
#pragma once

#include <QString>
#include <string>

namespace glyphora {

inline QString ToQt(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

/// Characters outside Latin-1 (typed or pasted) become "?", as an 8-bit code page would do.
/// Straight into the bytes, without a QByteArray between: a field may be megabytes long.
inline std::string FromQt(const QString& text) {
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    const QChar* characters = text.constData();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char16_t unit = characters[i].unicode();
        bytes[i] = unit > 0xFF ? '?' : static_cast<char>(unit);
    }
    return bytes;
}

} // namespace glyphora
