#pragma once

#include <string>

namespace zorvanta {

/// Writes `bytes` to `fileName` whole or not at all: into a new file beside it, flushed, then
/// renamed over it, so an existing file stays as it was if anything fails. Throws
/// std::runtime_error saying why.
void WriteWhole(const std::string& fileName, const std::string& bytes);

}  // namespace zorvanta
