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
    MultiStitchProperty& operator=(const MultiStitchProperty&) = delete;

    QString GetMultiStitchPresetName() const { return m_PresetName; }
    void SetMultiStitchPresetName(const QString& name) { m_PresetName = name; }
    // The entry at index; null outside the list.
    StitchProperty* GetStitchPropertyListItem(int index) const;
    PuckeringProperty* GetPuckeringPropertyListItem(int index) const;

    // added for tline
    // The number of stitch slots.
    int GetNumberOfStitchProperty() const { return static_cast<int>(m_StitchList.size()); }

  private:
    QString m_PresetName;
    std::vector<std::unique_ptr<StitchProperty>> m_StitchList;
    std::vector<std::unique_ptr<PuckeringProperty>> m_PuckeringList;
};

} // namespace Tessaline
