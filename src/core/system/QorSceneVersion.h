#pragma once
// The library's own version, as the build sets it.

namespace Tessaline {

const char* GetQorSceneVersion();

} // namespace Tessaline
