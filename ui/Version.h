// The program's version, from the project version of the build.
#pragma once

#include <string>

namespace glyphora {

/// "major.minor.revision", e.g. "1.0.0".
std::string ProgramVersion();

} // namespace glyphora
