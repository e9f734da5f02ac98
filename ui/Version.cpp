// The version number comes from the CMake project version (see ui/CMakeLists.txt).
#include "ui/Version.h"

namespace glyphora {

std::string ProgramVersion() {
    return GLYPHORA_VERSION_TEXT;
}

} // namespace glyphora
