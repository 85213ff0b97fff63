#pragma once
// The undo command of a value set on one or more objects through a getter and a setter:
// it keeps the old values, reads the new ones from the objects when it is made, and on
// every Undo sets the kept values again and swaps the two lists, so that Redo (the same
// operation) applies the other side. An optional second getter and setter pair works the
// same way on a second value.

#include "core/system/Assertion.h"
#include "scene/UnReFunctionCloth.h"

#include <functional>
#include <utility>
#include <vector>

namespace Tessaline {

template <typename Object, typename Value> class UnReSetParameter : public UnReFunctionCloth {
  public:
    using Getter = Value (Object::*)();
    using Setter = void (Object::*)(Value);

    // The object list must not be empty and its first object must exist (an internal
    // error otherwise). The second pair and the data object may be null.
    UnReSetParameter(Editor2D* editor, const QString& name, const std::vector<Object*>& objects,
                     const std::vector<Value>& oldValues, ModificationMode mode, Getter getter,
                     Setter setter, Getter secondGetter = nullptr, Setter secondSetter = nullptr,
                     void* data = nullptr)
        : UnReFunctionCloth(editor, name), m_Objects(objects), m_OldValues(oldValues),
          m_Getter(getter), m_Setter(setter), m_SecondGetter(secondGetter),
          m_SecondSetter(secondSetter), m_ModifMode(mode), m_pData(data)
    {
        CheckObjects();
        for (Object* object : m_Objects)
            m_NewValues.push_back(m_Getter(object));
    }

    // The same with accessors of other forms: a constant getter, a setter taking a constant
    // reference, or members of a base class of Object.
    template <typename GetterFunction, typename SetterFunction>
    UnReSetParameter(Editor2D* editor, const QString& name, const std::vector<Object*>& objects,
                     const std::vector<Value>& oldValues, ModificationMode mode,
                     GetterFunction getter, SetterFunction setter)
        : UnReFunctionCloth(editor, name), m_Objects(objects), m_OldValues(oldValues),
          m_Getter(getter), m_Setter(setter), m_SecondGetter(nullptr), m_SecondSetter(nullptr),
          m_ModifMode(mode), m_pData(nullptr)
    {
        CheckObjects();
        for (Object* object : m_Objects)
            m_NewValues.push_back(m_Getter(object));
    }

    void Undo(Editor2D* editor) override
    {
        CheckObjects();
        UnReFunctionCloth::Undo(editor);
        for (std::size_t i = 0; i < m_Objects.size() && i < m_OldValues.size(); ++i)
            m_Setter(m_Objects[i], m_OldValues[i]);
        std::swap(m_OldValues, m_NewValues);
    }

    // With the lists swapped by the last Undo, the same operation applies the new values.
    void Redo(Editor2D* editor) override { Undo(editor); }

    ModificationMode GetModifMode() override { return m_ModifMode; }
    ModificationMode UpdateModifMode() override { return m_ModifMode; }

  private:
    void CheckObjects() const
    {
        tsAssert(!m_Objects.empty(), __FILE__, __LINE__);
        tsAssert(!m_Objects.empty() && m_Objects.front() != nullptr, __FILE__, __LINE__);
    }

    std::vector<Object*> m_Objects;
    std::vector<Value> m_OldValues;
    std::vector<Value> m_NewValues;
    std::function<Value(Object*)> m_Getter;
    std::function<void(Object*, const Value&)> m_Setter;
    Getter m_SecondGetter;
    Setter m_SecondSetter;
    ModificationMode m_ModifMode;
    void* m_pData;
};

} // namespace Tessaline
