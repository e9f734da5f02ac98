// The one source of each target that holds the tests' precompiled headers (see
// cmake/GlyphoraTestHeaders.cmake): the headers are its content, it has no code of its own.
