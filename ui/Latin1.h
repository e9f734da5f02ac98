// The program's texts are 8-bit bytes; windows show them through Latin-1 so they round-trip.
#pragma once

#include <QString>
#include <string>

namespace glyphora {

inline QString ToQt(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

/// Characters outside Latin-1 (typed or pasted) become "?", as an 8-bit code page would do.
inline std::string FromQt(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace glyphora
