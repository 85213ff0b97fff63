#pragma once
// An anonymous temporary file for the tests of legacy sequential records, closed (and
// removed) when it goes out of scope.

#include <cstdio>
#include <memory>

namespace Geometry2DTestSupport {

struct StreamCloser {
    void operator()(FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};
using TempFile = std::unique_ptr<FILE, StreamCloser>;

inline TempFile OpenTempFile()
{
    return TempFile(std::tmpfile());
}

} // namespace Geometry2DTestSupport
