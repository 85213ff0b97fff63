#pragma once
// A library of style elements (topstitch styles, puckering styles): an ElementVector of
// T* that may hand every new element to a second library, its container, as well. It
// names new elements uniquely, copies and resets elements keeping undo copies, keeps one
// fixed (current) element and loads elements from preset files.
//
// The registry keeps for each kind of style a full library, which owns every style, and
// a non-owning current list whose container is the full library; elements added through
// the current list therefore land in both and the full library deletes them.
//
// Requirements on T: derived from Element; constructible from the new element's name
// (QString) and by default, the default constructor setting the element's default name
// and name prefix; copy assignment; operator== (value equality); Reset() (back to the
// built-in defaults); the virtual LoadFile(QString) of Element.

#include "core/system/Assertion.h"
#include "scene/ElementVector.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessaline {

class Element;

template <typename T> class ElementPointerLibrary : public ElementVector<T*> {
  public:
    static constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;

    explicit ElementPointerLibrary(bool ownsElements, ElementPointerLibrary<T>* container = nullptr)
        : ElementVector<T*>(ownsElements), m_pContainerLibrary(container)
    {
    }
    // Copies are member-wise: the same entries, ownership flag and container.
    ElementPointerLibrary(const ElementPointerLibrary&) = default;
    ElementPointerLibrary& operator=(const ElementPointerLibrary&) = default;
    ~ElementPointerLibrary() override = default;

    // The position of the first entry that is this pointer, 0xFFFFFFFF when absent.
    virtual std::uint32_t GetIndex(T* element) const { return SuperVector<T*>::GetIndex(element); }

    // The position of the first entry whose value equals the element's (T's operator==),
    // 0xFFFFFFFF when none does or the element is null.
    virtual std::uint32_t GetSameValueElement(T* element) const
    {
        if (!element)
            return kNotFound;
        for (std::size_t i = 0; i < this->size(); ++i) {
            const T* const entry = (*this)[i];
            if (entry && *entry == *element)
                return static_cast<std::uint32_t>(i);
        }
        return kNotFound;
    }

    // Appends every entry that is listed in the list widget and selected.
    virtual void GetSelectedList(std::vector<T*>& selected) const
    {
        AppendListedAndSelected(*this, selected);
    }

    virtual void SetContainerLibrary(ElementPointerLibrary<T>* container)
    {
        m_pContainerLibrary = container;
    }

    // One new element per file, in order: kept in loaded when its LoadFile succeeds,
    // deleted otherwise.
    virtual void AddElementListFromFileImplement(QStringList paths, std::vector<T*>& loaded)
    {
        for (const QString& path : paths) {
            T* const element = MakeNewElement();
            if (element->LoadFile(path))
                loaded.push_back(element);
            else
                delete element;
        }
    }

    // Hooks of the concrete libraries; nothing here.
    virtual void LoadFile(int /*kind*/, QString /*path*/, bool /*flag*/) {}
    // Sets the highlighted flag of the styles that the selected lines use.
    virtual void UpdateHighlighted() {}
    // Sets the referred flag of the styles that the garment uses.
    virtual void UpdateReferred() {}

    ElementPointerLibrary<T>* GetContainerLibrary() const { return m_pContainerLibrary; }

    // The entry at index; null when index is negative or past the end.
    T* GetIndexElement(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= this->size())
            return nullptr;
        return (*this)[static_cast<std::size_t>(index)];
    }

    // The first fixed entry, null when none is fixed.
    T* GetFixedElement() const
    {
        const auto found = std::find_if(this->begin(), this->end(),
                                        [](T* entry) { return entry && entry->IsFixed(); });
        return found == this->end() ? nullptr : *found;
    }

    void UnFixAllElement()
    {
        for (T* entry : *this) {
            if (entry)
                entry->unfix();
        }
    }

    // A name for a new element. An empty base gives the default name in an empty library,
    // else "<prefix> <n>"; another base gives "<base> Copy <n>", or "<stem> Copy <n>" when
    // base already ends in "Copy <number>". n is one above the largest number that the
    // listed entries carry in that place; hidden entries do not count.
    QString MakeNewElementName(const QString& base) const
    {
        if (base.isEmpty())
            return MakeDefaultElementName();
        const QString stem = CopyNameStem(base);
        int largest = 0;
        for (T* entry : *this) {
            if (!entry || !entry->IsShowOnListWidget())
                continue;
            const QString afterStem = entry->GetName().section(stem, 1, 1);
            if (afterStem.isEmpty())
                continue;
            bool isNumber = false;
            const int number = afterStem.section(QLatin1Char(' '), 1, 1).toInt(&isNumber);
            if (isNumber)
                largest = std::max(largest, number);
        }
        return stem + QLatin1Char(' ') + QString::number(largest + 1);
    }

    // New elements; the caller owns each until it puts it into a library.
    T* MakeNewElement() const { return new T(MakeNewElementName(QString())); }
    T* MakeNewElement(const QString& name) const { return new T(MakeNewElementName(name)); }
    // A default element, assigned from source when source is set.
    T* MakeNewElement(const T* source) const
    {
        T* const element = new T();
        if (source)
            *element = *source;
        return element;
    }

    // Makes a new element the current one: appended to the container (without a
    // reference), to this library and to added, the only selected and fixed entry here.
    void AddElement(std::vector<T*>& added)
    {
        T* const element = MakeNewElement();
        if (m_pContainerLibrary)
            m_pContainerLibrary->push_back(element);
        this->push_back(element);
        added.push_back(element);
        this->UnselectAll();
        element->Select();
        UnFixAllElement();
        element->fix();
    }

    // Appends an existing element: to the container first, where it takes one reference,
    // then to this library. Nothing for null.
    void InsertElement(T* element)
    {
        if (!element)
            return;
        if (m_pContainerLibrary) {
            m_pContainerLibrary->push_back(element);
            element->PlusRefer();
        }
        this->push_back(element);
    }

    // Appends a copy of each listed entry, in the order of indices, named as a copy of its
    // source; the copies are selected and the last one is fixed. Positions outside the
    // library as it was on entry are skipped.
    void CopyElementList(const std::vector<int>& indices, std::vector<T*>& added)
    {
        this->UnselectAll();
        UnFixAllElement();
        const std::size_t sourceCount = this->size();
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const int index = indices[i];
            if (index < 0 || static_cast<std::size_t>(index) >= sourceCount)
                continue;
            T* const source = (*this)[static_cast<std::size_t>(index)];
            tsAssert(source != nullptr, "../../Source/Ingredient/Element", 787);
            if (!source)
                continue;
            const QString name = MakeNewElementName(source->GetName());
            T* const copy = MakeNewElement();
            *copy = *source;
            copy->SetName(name);
            copy->Select();
            if (i + 1 == indices.size())
                copy->fix();
            this->push_back(copy);
            added.push_back(copy);
            if (m_pContainerLibrary)
                m_pContainerLibrary->push_back(copy);
        }
    }

    // Resets the entry at index. For the undo of it, copies receives a copy of every
    // entry as it was before (owned by the caller) and elements the live entries, both in
    // library order.
    void ResetElement(int index, std::vector<T*>& copies, std::vector<T*>& elements)
    {
        ResetListed([index](int position) { return position == index; }, copies, elements);
    }

    // As ResetElement, resetting every entry whose position is listed in indices.
    void ResetElementList(const std::vector<int>& indices, std::vector<T*>& copies,
                          std::vector<T*>& elements)
    {
        ResetListed(
            [&indices](int position) {
                return std::find(indices.begin(), indices.end(), position) != indices.end();
            },
            copies, elements);
    }

    // Loads one element per preset file. Files that fail to load are skipped; when at
    // least one loads, added is replaced by the loaded elements, which are selected,
    // fixed and appended here and to the container. The fixed marks of the entries are
    // cleared in every case.
    void AddElementListFromFile(const QStringList& paths, std::vector<T*>& added)
    {
        std::vector<T*> loaded;
        AddElementListFromFileImplement(paths, loaded);
        UnFixAllElement();
        if (loaded.empty())
            return;
        added.clear();
        for (T* element : loaded) {
            added.push_back(element);
            element->Select();
            element->fix();
            this->push_back(element);
            if (m_pContainerLibrary)
                m_pContainerLibrary->push_back(element);
        }
    }

    // Appends every element of the container that is listed and selected; nothing
    // without a container.
    void GetSelectedElementListToUpdateProperty(std::vector<Element*>& selected) const
    {
        if (m_pContainerLibrary)
            AppendListedAndSelected(*m_pContainerLibrary, selected);
    }

  private:
    template <typename Out>
    static void AppendListedAndSelected(const ElementPointerLibrary<T>& library,
                                        std::vector<Out*>& selected)
    {
        for (T* entry : library) {
            if (entry && entry->IsShowOnListWidget() && entry->IsSelected())
                selected.push_back(entry);
        }
    }

    QString MakeDefaultElementName() const
    {
        const T defaults;
        if (this->empty())
            return defaults.GetDefaultName();
        const QString prefix = defaults.GetNamePrefix();
        int largest = 0;
        for (T* entry : *this) {
            if (!entry || !entry->IsShowOnListWidget())
                continue;
            const QString name = entry->GetName();
            if (name.section(QLatin1Char(' '), 0, 0) != entry->GetNamePrefix())
                continue;
            bool isNumber = false;
            const int number = name.section(QLatin1Char(' '), 1, 1).toInt(&isNumber);
            if (isNumber)
                largest = std::max(largest, number);
        }
        return prefix + QLatin1Char(' ') + QString::number(largest + 1);
    }

    // The text that copy numbers follow: base + " Copy", or base without its number when
    // base already reads "... Copy <number>".
    static QString CopyNameStem(const QString& base)
    {
        const QStringList words = base.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            return base;
        const int count = words.size();
        bool endsInNumber = false;
        words.last().toInt(&endsInNumber);
        const bool isCopyName =
            endsInNumber && count >= 2 &&
            words[count - 2].compare(QLatin1String("Copy"), Qt::CaseInsensitive) == 0;
        if (!isCopyName)
            return base + QLatin1String(" Copy");
        return base.section(QLatin1Char(' '), 0, count - 2);
    }

    template <typename IsListed>
    void ResetListed(IsListed isListed, std::vector<T*>& copies, std::vector<T*>& elements)
    {
        for (std::size_t position = 0; position < this->size(); ++position) {
            T* const element = (*this)[position];
            if (!element)
                continue;
            T* const copy = MakeNewElement();
            *copy = *element;
            copies.push_back(copy);
            if (isListed(static_cast<int>(position)))
                element->Reset();
            elements.push_back(element);
        }
    }

    ElementPointerLibrary<T>* m_pContainerLibrary;
};

} // namespace Tessaline
