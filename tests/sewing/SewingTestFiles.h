#pragma once
// Temporary files for the legacy sequential records of the sewing tests.

#include <cstdio>
#include <memory>

namespace SewingTestFiles {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using TempFile = std::unique_ptr<FILE, FileCloser>;

} // namespace SewingTestFiles
