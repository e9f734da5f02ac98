// The 27 letters of the transliteration alphabet in its two orders, as the typewriter and the
// transliteration table show them.
#pragma once

namespace glyphora {

inline constexpr const char* kEgyptologicalOrder =
    "A i y j a w b p f m n r h H x X z s S q o k g t T d D";
inline constexpr const char* kAlphabeticalOrder =
    "A a b d D f g h H x X i j k q m n p o r s S t T w y z";

} // namespace glyphora
