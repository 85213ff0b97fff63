#include "core/system/CommonUtility.h"

#include <exception>

namespace Tessaline {

bool CommonUtility::m_bThrowWhenAssert = false;

void CommonUtility::EnableThrowWhenAssert(bool enable)
{
    m_bThrowWhenAssert = enable;
}

void CommonUtility::ThrowAssertException(const char* /*message*/)
{
    if (m_bThrowWhenAssert)
        throw std::exception();
}

} // namespace Tessaline
