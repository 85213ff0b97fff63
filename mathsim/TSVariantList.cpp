#include "mathsim/TSVariantList.h"

const TSVariant& TSVariantList::operator[](std::size_t index) const
{
    static const TSVariant kInvalid;
    return index < m_values.size() ? m_values[index] : kInvalid;
}
