#pragma once
// The stitches of a topstitch style: five stitch slots in layout order (slot 0 nearest the
// line) with one puckering entry per slot, both owned, and the name of the preset the
// settings came from. The slot offsets, the records and the preset file come with the
// stitch rendering.

#include "scene/Element.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Tessaline {

class PuckeringProperty;
class StitchProperty;

class MultiStitchProperty : public Element {
  public:
    static constexpr int kSlotCount = 5;

    // Five new slots, slot 0 in use, the preset "None".
    MultiStitchProperty();
    ~MultiStitchProperty() override;
    MultiStitchProperty(const MultiStitchProperty&) = delete;
    // Copies the values (preset name, offset, preset offset index, stitch count and which
    // slots are enabled); the element's identity stays.
    MultiStitchProperty& operator=(const MultiStitchProperty& other);
    // Whether any of those values differs.
    bool operator!=(const MultiStitchProperty& other) const;
    bool operator==(const MultiStitchProperty& other) const { return !(*this != other); }

    QString GetMultiStitchPresetName() const { return m_PresetName; }
    void SetMultiStitchPresetName(const QString& name) { m_PresetName = name; }
    // The entry at index; null outside the list.
    StitchProperty* GetStitchPropertyListItem(int index) const;
    PuckeringProperty* GetPuckeringPropertyListItem(int index) const;

    // The number of stitch slots.
    int GetNumberOfStitchProperty() const { return static_cast<int>(m_StitchList.size()); }

    // ---- offset and count of the stitches ----
    // The offset of the stitches from the line, in millimetres.
    void SetOffsetInSystemUnit(float offset) { m_fOffset = offset; }
    float GetOffsetInSystemUnit() const { return m_fOffset; }
    // The index of the preset offset last chosen (0: none chosen).
    void SetStitchOffset(int index) { m_StitchOffset = index; }
    int GetStitchOffset() const { return m_StitchOffset; }
    // The number of parallel stitches, 1 to 5 (a larger count gives 5, a smaller 1): slot 0
    // and the next count - 1 slots are enabled, the others disabled.
    void SetStitchCount(int count);
    int GetStitchCount() const { return m_StitchCount; }

  private:
    QString m_PresetName;
    std::vector<std::unique_ptr<StitchProperty>> m_StitchList;
    std::vector<std::unique_ptr<PuckeringProperty>> m_PuckeringList;

    // ---- offset and count of the stitches ----
    float m_fOffset = 0.0f;
    int m_StitchOffset = 0;
    int m_StitchCount = 1;
};

} // namespace Tessaline
