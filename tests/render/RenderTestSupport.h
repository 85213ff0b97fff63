#pragma once
// Shared pieces of the render geometry tests: a fixture under which failed internal checks
// throw instead of ending the program, and small record helpers.

#include "support/ReportTestSupport.h"

#include "core/system/CommonUtility.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace RenderTestSupport {

struct InternalCheckTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }
};

// The stored bytes under key read as 32-bit unsigned values.
inline std::vector<unsigned int> StoredUInts(const TSVariantMap& map, const char* key)
{
    std::vector<char> bytes;
    map.toByteArray(key, bytes);
    std::vector<unsigned int> values(bytes.size() / sizeof(unsigned int));
    if (!values.empty())
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(unsigned int));
    return values;
}

inline TSVariant UIntBytes(const std::vector<unsigned int>& values)
{
    return TSVariant(reinterpret_cast<const char*>(values.data()),
                     values.size() * sizeof(unsigned int));
}

} // namespace RenderTestSupport
