// The registry's display units: conversion between millimetres and the unit the user
// sees, with the unit's symbol, decimals and input step.

#include "core/system/Assertion.h"
#include "registry/Library.h"

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace {

constexpr char kSourceFile[] = "src/registry/LibraryUnits.cpp";

// What the user interface shows of each display unit.
struct DisplayUnit {
    TSUnit unit;
    const char* symbol;
    int decimals;
    float minimumStep;
};

constexpr DisplayUnit kDisplayUnits[] = {
    {UNIT_INCH, "in", 3, 0.001f},
    {UNIT_CENTIMETER, "cm", 2, 0.01f},
    {UNIT_MILLIMETER, "mm", 1, 0.1f},
};

const DisplayUnit* Find(TSUnit unit)
{
    const auto found =
        std::find_if(std::begin(kDisplayUnits), std::end(kDisplayUnits),
                     [unit](const DisplayUnit& entry) { return entry.unit == unit; });
    return found == std::end(kDisplayUnits) ? nullptr : found;
}

// The display unit of the current unit; any other unit fails the consistency check.
const DisplayUnit* FindChecked(TSUnit unit, int line)
{
    const DisplayUnit* entry = Find(unit);
    if (!entry)
        tsAssert(false, kSourceFile, line);
    return entry;
}

} // namespace

float Library::ToDisplayUnit(float length) const
{
    return ChangeUnit(length, UNIT_MILLIMETER, m_CurrentUnit);
}

float Library::ToDisplayUnit(float length, const TSUnit& unit) const
{
    return ChangeUnit(length, UNIT_MILLIMETER, unit);
}

float Library::ToSystemUnit(float length) const
{
    return ChangeUnit(length, m_CurrentUnit, UNIT_MILLIMETER);
}

int Library::GetDecimalForUnit() const
{
    const auto* entry = FindChecked(m_CurrentUnit, __LINE__);
    return entry ? entry->decimals : 0;
}

float Library::GetMinimumForUnit() const
{
    const auto* entry = FindChecked(m_CurrentUnit, __LINE__);
    return entry ? entry->minimumStep : 0.0f;
}

QString Library::GetCurrentUnitString() const
{
    const auto* entry = Find(m_CurrentUnit);
    return entry ? QString::fromLatin1(entry->symbol) : QString();
}

QString Library::GetCurrentButtonUnitString() const
{
    return m_bUseLigneSize ? QStringLiteral("L") : GetCurrentUnitString();
}

} // namespace Tessaline
